// Voids a range of document numbers, and saves the authority's proof of it.
#pragma once

#include <string>
#include <string_view>

#include "dfe/services/messages/voiding.h"
#include "dfe/services/service.h"

namespace zarvo::dfe {

/// How a family words the voiding.
struct VoidingRules {
  /// The root of the proof, as the family's schema names it.
  std::string_view record;
  std::string_view no_justification;
  std::string_view short_justification;
  std::string_view signing_failed;
  /// The status of a range that was voided before.
  int repeated = 0;
  bool accepts_cpf = false;
};

/// A family derives its own, which writes the request.
class VoidingService : public Service {
 public:
  void Clear() override;

  /// Checks the number, fills the service and runs it; a refusal is reported through GerarException.
  bool Inutiliza(std::string_view ACNPJ, std::string_view AJustificativa, int AAno, int AModelo, int ASerie,
                 int ANumeroInicial, int ANumeroFinal);

  std::string CNPJ;
  int Ano = 0;
  int Modelo = 0;
  int Serie = 0;
  int NumeroInicial = 0;
  int NumeroFinal = 0;
  const std::string& Justificativa() const { return justification_; }
  /// Refuses fewer than 15 characters.
  void SetJustificativa(std::string_view text);

  std::string ID;
  std::string Protocolo;
  DateTime dhRecbto;
  /// The signed request joined to its answer, and the file for it.
  std::string XML_ProcInut;
  std::string NomeArquivo;
  /// Why that proof is not on the disk, though the settings save it; empty when it is.
  std::string filing_failure;
  /// The authority's reason, followed, on a line of its own, by what the host must learn of a proof that could not be
  /// saved.
  std::string Reason() const;

 protected:
  VoidingService(Component& owner, const VoidingRules& rules);

  /// Gives the request's text and sets its `ID`.
  virtual std::string WriteRequest(TinutDFe& request) = 0;
  /// The model's folder; empty for that of the configured model.
  virtual std::string_view ModelFolder() const { return {}; }

  void Describe(Call& call) override;
  void DefinirDadosMsg() override;
  bool TratarResposta() override;
  std::string GerarPrefixoArquivo() override;
  std::string GerarMsgLog() override;

 private:
  /// By the published schema of the request, before it is sent.
  void ValidateRequest();
  void KeepProof();

  VoidingRules rules_;
  std::string justification_;
};

}  // namespace zarvo::dfe
