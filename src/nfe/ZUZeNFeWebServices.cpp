/*
 * Adapts two engine services to the NF-e: the voiding of number ranges and the administration of
 * the NFC-e's security codes. The base classes run the calls, and the overrides here check the
 * model, write the request, judge the answer and mask the codes in saved messages.
 */
#include "nfe/ZUZeNFeWebServices.h"

#include <algorithm>

#include <fmt/core.h>

#include "nfe/exception.h"
#include "nfe/model/codes.h"
#include "nfe/services/voiding_request.h"

namespace zarvo::nfe {
namespace {

constexpr VoidingRules kVoiding{
    .record = "ProcInutNFe",
    .no_justification = "Informar uma Justificativa para Inutilização de numeração da Nota Fiscal Eletronica",
    .short_justification =
        "A Justificativa para Inutilização de numeração da Nota Fiscal Eletronica deve ter no minimo 15 caracteres",
    .signing_failed = "Falha ao assinar Inutilização Nota Fiscal Eletrônica ",
    .repeated = 563,
    .accepts_cpf = true};

/// Puts asterisks for the content of every `codigoCsc`, also in an answer that came as escaped text.
std::string WithoutCodes(std::string text) {
  for (const auto& [opening, closing] : {std::pair("codigoCsc>", "<"), std::pair("codigoCsc&gt;", "&lt;")}) {
    // Start tags and end tags take turns; behind an end tag there is nothing to cover.
    for (std::size_t at = text.find(opening); at != std::string::npos; at = text.find(opening, at)) {
      at += std::string_view(opening).size();
      // Without a closing mark `find` gives `npos`, and the minimum turns that into the end of the
      // text, so a message that was cut off is covered to its end.
      const std::size_t end = std::min(text.find(closing, at), text.size());
      // `ABC` becomes `***`: the length stays the same, so `at` remains a valid place to search on
      // from.
      std::fill(text.begin() + static_cast<std::ptrdiff_t>(at), text.begin() + static_cast<std::ptrdiff_t>(end), '*');
    }
  }
  return text;
}

}  // namespace

TNFeInutilizacao::TNFeInutilizacao(Component& owner) : VoidingService(owner, kVoiding) {}

void TNFeInutilizacao::Describe(Call& call) {
  // Checked before the base describes the call; `ModelFolder` converts the same number without a
  // check of its own.
  if (!StrToModeloDF.Find(std::to_string(Modelo))) throw EZUZeNFeException(fmt::format("Modelo Inválido: {}", Modelo));
  VoidingService::Describe(call);
}

std::string TNFeInutilizacao::WriteRequest(TinutDFe& request) {
  TinutNFe own{request};
  std::string text = own.GerarXML();
  // Read after `GerarXML` and carried back to the request, because `own` ends with this method.
  request.ID = own.ID;
  return text;
}

std::string_view TNFeInutilizacao::ModelFolder() const {
  return ModeloDFToPrefixo(StrToModeloDF(std::to_string(Modelo)));
}

TAdministrarCSCNFCe::TAdministrarCSCNFCe(Component& owner)
    : Service(owner, {Activity::kSecurityCodes, "TAdministrarCSCNFCe", "ped-csc", "csc",
                      "WebService Administrar CSC da NFC-e:"}) {}

void TAdministrarCSCNFCe::Clear() {
  Service::Clear();
  // Only the answer is emptied here, not this class's request fields.
  retAdmCSCNFCe = {};
}

void TAdministrarCSCNFCe::DefinirDadosMsg() {
  // The values go by position, and two are strings: swapping `RaizCNPJ` and `codigoCsc` would
  // still compile.
  SetMessage(TAdmCSCNFCe{VersaoServico, tpAmb, indOP, RaizCNPJ, idCsc, codigoCsc}.GerarXML());
}

// `WithoutCodes` works on copies, so `DadosMsg` and `EnvelopeSoap` keep the real code.
void TAdministrarCSCNFCe::SalvarEnvio() { SaveMessages(ArqEnv, WithoutCodes(DadosMsg), WithoutCodes(EnvelopeSoap)); }

bool TAdministrarCSCNFCe::TratarResposta() {
  constexpr StatusSet kDone{150, 151, 152, 153};
  // Must come before the test, which looks at the status of the answer just read.
  Read(retAdmCSCNFCe);
  return kDone.Has(cStat);
}

void TAdministrarCSCNFCe::SalvarResposta() { SaveMessages(ArqResp, WithoutCodes(RetWS), WithoutCodes(RetornoWS)); }

std::string TAdministrarCSCNFCe::GerarMsgLog() {
  return fmt::format("Versão Layout: {} \r\nAmbiente: {} \r\n{}", versao, TpAmbToStr(tpAmb), LogStatus());
}

}  // namespace zarvo::nfe
