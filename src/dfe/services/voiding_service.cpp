#include "dfe/services/voiding_service.h"

#include <fmt/core.h>

#include "base/text.h"
#include "dfe/services/component.h"
#include "dfe/services/event_proofs.h"
#include "dfe/validation/access_key.h"
#include "dfe/validation/document_number.h"
#include "dfe/xml/declaration.h"
#include "dfe/xml/xml_text.h"
#include "platform/files.h"

namespace zarvo::dfe {
namespace {

constexpr int kVoided = 102;
constexpr std::string_view kInvalidRequest = "Falha na validação dos dados da Inutilização: ";

}  // namespace

VoidingService::VoidingService(Component& owner, const VoidingRules& rules)
    : Service(owner, {Activity::kVoiding, "T{}Inutilizacao", "ped-inu", "inu"}), rules_(rules) {}

void VoidingService::Clear() {
  Service::Clear();
  Protocolo.clear();
  dhRecbto = {};
  XML_ProcInut.clear();
  NomeArquivo.clear();
  filing_failure.clear();
}

std::string VoidingService::Reason() const {
  if (filing_failure.empty()) return xMotivo;
  return fmt::format("{}\r\n{}", xMotivo, UnsavedProofNote("A inutilização foi homologada", Protocolo, filing_failure));
}

bool VoidingService::Inutiliza(std::string_view ACNPJ, std::string_view AJustificativa, int AAno, int AModelo,
                               int ASerie, int ANumeroInicial, int ANumeroFinal) {
  Clear();
  const std::string number = CNPJCPFCharacters(ACNPJ);
  if (!(rules_.accepts_cpf ? IsValidCNPJouCPF(number) : IsValidCNPJ(number))) {
    Traits().Raise(fmt::format("CNPJ: {}, inválido.", number));
  }
  CNPJ = number;
  Ano = AAno;
  Modelo = AModelo;
  Serie = ASerie;
  NumeroInicial = ANumeroInicial;
  NumeroFinal = ANumeroFinal;
  SetJustificativa(AJustificativa);
  const bool voided = Executar();
  if (!voided) GerarException(Msg);
  return voided;
}

void VoidingService::SetJustificativa(std::string_view text) {
  constexpr std::size_t kLeastLength = 15;
  const std::string trimmed = Trim(text);
  if (Length(trimmed) < kLeastLength)
    GerarException(trimmed.empty() ? rules_.no_justification : rules_.short_justification);
  justification_ = trimmed;
}

void VoidingService::Describe(Call& call) { call.model = Modelo; }

void VoidingService::DefinirDadosMsg() {
  // The layouts refuse typographic marks and line breaks in the justification, as they do in the event's.
  const std::string justification = FiltrarTextoXML(/*RetirarEspacos=*/true, justification_, /*RetirarAcentos=*/true,
                                                    /*SubstituirQuebrasLinha=*/true);
  TinutDFe request{{tpAmb, cUF, Ano, CNPJ, Modelo, Serie, NumeroInicial, NumeroFinal, justification}, VersaoServico};
  const std::string text = WriteRequest(request);
  ID = request.ID;
  AssinarXML(text, Traits().Named("inut"), "infInut", rules_.signing_failed);
  ValidateRequest();
}

void VoidingService::ValidateRequest() {
  std::string error;
  const SchemaFile schema =
      Owner().AchaArquivoSchema(Owner().NomeServicoToNomeSchema(ThisRoute().table_key), Version());
  if (!Owner().SSL.Validar(DadosMsg, schema.path, error)) Traits().Raise(std::string(kInvalidRequest) + error);
}

bool VoidingService::TratarResposta() {
  TRetInutDFe answer;
  Read(answer);
  Protocolo = answer.nProt;
  dhRecbto = answer.dhRecbto;
  if (OneOf(cStat, kVoided, rules_.repeated)) KeepProof();
  return cStat == kVoided;
}

void VoidingService::KeepProof() {
  const Family& family = Traits();
  XML_ProcInut = fmt::format(R"({0}<{1} versao="{2}" xmlns="{3}">{4}{5}</{1}>)", kUtf8Declaration, rules_.record,
                             VersaoServico, family.uri, DadosMsg, RemoverDeclaracaoXML(RetWS));

  TArquivosConf& files = Configuracoes().Arquivos;
  const std::string path = platform::JoinPath(files.GetPathInu({files.SepararPorCNPJ ? CNPJ : ""}, ModelFolder()),
                                              fmt::format("{}-procInut{}.xml", KeyCharacters(ID), family.name));
  // The answer to a repetition must not take the place of the first proof. The numbers are voided all the same: a
  // proof that cannot be saved is told, and handed to the host, since no query brings it back.
  if (files.Salvar && (cStat == kVoided || !platform::FileExists(path))) {
    filing_failure = SaveProof(Owner(), path, XML_ProcInut);
  }
  // The host is told where its proof belongs, but not the name of a file that could not be saved.
  if (!files.Salvar || (filing_failure.empty() && platform::FileExists(path))) NomeArquivo = path;
}

std::string VoidingService::GerarPrefixoArquivo() { return KeyCharacters(ID); }

std::string VoidingService::GerarMsgLog() {
  return fmt::format("{}{}{}Recebimento: {} \r\n", LogHead(), LogStatus(), LogState(), LogTime(dhRecbto));
}

}  // namespace zarvo::dfe
