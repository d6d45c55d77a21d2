// Writes a CT-e of any form as the XML of its layout. What is wrong with the content becomes alert lines, and the XML
// is written all the same.
#pragma once

#include <string>

#include "cte/ZUZeCTe.Classes.h"
#include "dfe/xml/ZUZeXmlWriter.h"

namespace zarvo::cte {

struct TCTeXmlWriterOptions : TZUZeXmlWriterOptions {
  /// Fills a short house number with zeros.
  bool AjustarTagNro = false;
  /// Looks up a municipality's missing code or name in the table of `PathArquivoMunicipios`.
  bool NormatizarMunicipios = false;
  std::string PathArquivoMunicipios;
  TZUZeTagAssinatura GerarTagAssinatura = taSomenteSeAssinada;
  /// Checks state and SUFRAMA registrations.
  bool ValidarInscricoes = false;
};

class TCTeXmlWriter : public TZUZeXmlWriter {
 public:
  /// `cte` must outlive the writer.
  explicit TCTeXmlWriter(TCTe& cte) : TZUZeXmlWriter(&Opcoes), CTe(cte) {}

  /// Builds `Document` anew, inside its wrapper when the CT-e has a protocol number; true when there is no alert.
  /// The key is stored in the CT-e (`infCTe.Id`, `ide.cCT`, `ide.cDV`), so a second generation gives the same XML.
  bool GerarXml();

  /// Appends the group outside the signed element, as the last generation would have written it, to `document`: the
  /// document element of that generation's tree.
  void WriteSupplement(TZUZeXmlNode document);

  /// "<key>-cte.xml", for every form.
  std::string ObterNomeArquivo() const;

  TCTe& CTe;
  TCTeXmlWriterOptions Opcoes;
  /// The technical responsible's security code. Only its hash is written.
  int IdCSRT = 0;
  std::string CSRT;
  /// The key of the last generation.
  std::string ChaveCTe;
};

}  // namespace zarvo::cte
