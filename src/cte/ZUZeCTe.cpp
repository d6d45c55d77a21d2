/*
 * Fits the engine's general Component to the CT-e. A constant Family record supplies the element
 * names, the messages and the status sets, and the constructor hands it over together with the
 * CT-e configuration. The operations then narrow the engine's sending, voiding and distribution to
 * what the CT-e takes, by fixing arguments or refusing the call. Printing is passed on to the
 * linked DACTE, so SetDACTE has to come first. UpdateFor decides from a situation answer whether
 * its protocol is joined to the document.
 */
#include "cte/ZUZeCTe.h"

#include "cte/ZUZeCTeDACTEClass.h"
#include "cte/xml/proc_wrapper.h"

namespace zarvo::cte {
namespace {

constexpr std::string_view kOtherWrappers[] = {"procCTe", "procGTVe", "procCTeOS", "procCTeSimp"};
// Serves as both `answered` and `registered` below, so a status added here changes both meanings
// at once.
constexpr StatusSet kEventRegistered{134, 135, 136};

// Designated initializers must follow the order in which Family declares its members, so a new
// entry goes in its declared place. The status sets overlap on purpose: 101, 151 and 155 are in
// `cancelled` and in `with_protocol`, while 100, 104 and 150 are in the latter alone. The `{}` in
// a text marks where a value is filled in.
constexpr Family kFamily{.name = "CTe",
                         .uri = kNamespaceCTe,
                         .signed_element = "infCte",
                         .file_suffix = "-cte.xml",
                         .wrapper = ProcCTeRules(),
                         .other_wrappers = kOtherWrappers,
                         .make_exception = MakeException<EZUZeCTeException>,
                         .texts = {.invalid_data = "Falha na validação dos dados do Conhecimento: ",
                                   .invalid_modal = "Falha na validação do Modal do Conhecimento: ",
                                   .invalid_signature = "Falha na validação da assinatura do Conhecimento: ",
                                   .nothing_to_send = "ERRO: Nenhum CT-e adicionado ao Lote",
                                   .nothing_to_query = "ERRO: Nenhum CT-e ou Chave Informada!",
                                   .nothing_to_cancel = "ERRO: Nenhum CT-e Informado!",
                                   .nothing_loaded = "Nenhum CTe carregado",
                                   .key_not_loaded = "Não existe CTe com a chave [{}] carregado",
                                   .not_confirmed = "Conhecimento(s) não confirmados:",
                                   .unanswered = "A SEFAZ pode ter autorizado o CT-e {}: CTe_Consultar (com a chave, "
                                                 "num programa iniciado de novo) diz a sua situação e salva o CT-e "
                                                 "autorizado."},
                         .events = {.StrToTpEvento = StrToTpEventoCTe,
                                    .element = "eventoCTe",
                                    .answered = kEventRegistered,
                                    .registered = kEventRegistered},
                         .distribution = {.names_by_nsu = true},
                         .generic = {.reports_activity = false, .needs_body = false},
                         .cancelled = {101, 151, 155},
                         .with_protocol = {100, 101, 104, 150, 151, 155},
                         .in_operation = {107, 113},
                         .always_extracts_events = true};

}  // namespace

// The configuration must be a TConfiguracoesCTe: the member `Configuracoes` is the base's
// reference cast down without a check. The base is constructed before the members, so the object
// already exists when that cast runs.
TZUZeCTe::TZUZeCTe() : Component(kFamily, std::make_unique<TConfiguracoesCTe>()) {}

// An activity without a CT-e status of its own reads as idle.
TStatusZUZeCTe TZUZeCTe::Status() const {
  switch (Doing()) {
    case Activity::kStatus: return stCTeStatusServico;
    case Activity::kReception: return stCTeRecepcao;
    case Activity::kResult: return stCTeRetRecepcao;
    case Activity::kReceipt: return stCTeRecibo;
    case Activity::kSituation: return stCTeConsulta;
    case Activity::kEvent: return stCTeEvento;
    case Activity::kVoiding: return stCTeInutilizacao;
    case Activity::kRegister: return stCTeCadastro;
    case Activity::kDistribution: return stCTeDistDFeInt;
    case Activity::kEmail: return stCTeEmail;
    default: return stCTeIdle;
  }
}

// The unchecked cast holds because SetDACTE accepts no other printer type; with no link the result
// is null. It stands here since the header only forward-declares the class.
TZUZeCTeDACTEClass* TZUZeCTe::DACTE() const { return static_cast<TZUZeCTeDACTEClass*>(LinkedPrinter()); }

void TZUZeCTe::SetDACTE(TZUZeCTeDACTEClass* printer) { Link(printer); }

TZUZeCTeDACTEClass& TZUZeCTe::RequireDACTE() const {
  return static_cast<TZUZeCTeDACTEClass&>(RequirePrinter("Componente DACTE não associado."));
}

bool TZUZeCTe::Enviar(std::string_view ALote, bool Imprimir, bool ASincrono) {
  // A synchronous call takes one document, a batch up to 50.
  return Send(ALote, Imprimir, ASincrono, /*zipped=*/false,
              {.most = ASincrono ? 1 : kMostInBatch, .display_name = "CT-e"});
}

bool TZUZeCTe::Inutilizar(std::string_view ACNPJ, std::string_view AJustificativa, int AAno, int ASerie,
                          int ANumInicial, int ANumFinal) {
  return WebServices.Inutilizacao.Inutiliza(ACNPJ, AJustificativa, AAno, Configuracoes.Geral.ModeloDFCodigo(), ASerie,
                                            ANumInicial, ANumFinal);
}

bool TZUZeCTe::DistribuicaoDFe(int AcUFAutor, std::string_view ACNPJCPF, std::string_view AultNSU,
                               std::string_view ANSU, std::string_view AchCTe) {
  // The calls by NSU leave the key empty and so pass this test.
  if (!AchCTe.empty()) return Refuse("Aguardando a SEFAZ implementar consulta pela chave, já existente para a NF-e.");
  return Distribute(AcUFAutor, ACNPJCPF, AultNSU, ANSU, {});
}

bool TZUZeCTe::DistribuicaoDFePorChaveCTe(int /*AcUFAutor*/, std::string_view /*ACNPJCPF*/,
                                          std::string_view /*AchCTe*/) {
  return Refuse("Aguardando a SEFAZ implementar esse recurso já existente para a NF-e.");
}

// These four pass no CT-e, so the printer takes its data from the component linked to it.
void TZUZeCTe::ImprimirEvento() { RequireDACTE().ImprimirEVENTO(); }
void TZUZeCTe::ImprimirEventoPDF() { RequireDACTE().ImprimirEVENTOPDF(); }
void TZUZeCTe::ImprimirInutilizacao() { RequireDACTE().ImprimirINUTILIZACAO(); }
void TZUZeCTe::ImprimirInutilizacaoPDF() { RequireDACTE().ImprimirINUTILIZACAOPDF(); }

Component::Update TZUZeCTe::UpdateFor(const TRetConsSitDFe& answer) const {
  if (answer.protDFe.XML_prot.empty()) return Update::kNone;
  // Mato Grosso gives the protocol of a cancelled document the cancellation's status.
  const bool cancelled_in_mato_grosso = answer.cUF == kMatoGrosso && answer.cStat == 101;
  // The exception needs both conditions: for a protocol whose status counts as cancelled, an
  // answer with cStat 101 gives kJoinProtocol when cUF is 51, but kNone when it is 35.
  return !cStatCancelado(answer.protDFe.cStat) || cancelled_in_mato_grosso ? Update::kJoinProtocol : Update::kNone;
}

}  // namespace zarvo::cte
