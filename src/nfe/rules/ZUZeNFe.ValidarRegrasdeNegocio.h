// Checks a note against the authority's rejection rules before it is sent, without any network access, so that the
// caller learns which rejections it would get, each with the authority's own code and text.
#pragma once

#include <string>

#include "base/date_time.h"
#include "nfe/ZUZeNFe.Classes.h"

namespace zarvo::nfe {

class TNFeValidarRegras {
 public:
  /// Reads `NFe`, which must outlive the check, and never changes it.
  explicit TNFeValidarRegras(const TNFe& note) : NFe(&note) {}

  /// Evaluates every rule of the note's model and answers whether none failed. `Agora` is the moment against which the
  /// rules on time are measured: no clock is read, so the same note and moment always give the same findings.
  bool Validar(DateTime Agora);

  const TNFe* NFe;

  // Where the note is to be sent, as the component is configured.

  TdfeVersaoDF VersaoDF = ve400;  ///< The rules go by the note's own layout.
  TZUZeTipoAmbiente Ambiente = taProducao;
  int tpEmis = 1;  ///< The configured emission type as its layout code: 1 normal, 3 SCAN, 6 SVC-AN ...
  int CodigoUF = 0;
  std::string UF;

  /// Of the last `Validar`: empty when no rule failed, else a header with the note's number and a line a failure.
  std::string Erros;
};

}  // namespace zarvo::nfe
