/*
 * Gives the shared `Component` engine what is particular to the NF-e and the NFC-e. The constant
 * `kFamily` carries texts, status codes and rules to the base constructor, and the overrides near
 * the end answer questions that depend on the call at hand. Most operations only put their
 * arguments into a service or an event batch, which keeps them afterwards, and let the base do the
 * work. Printing needs a printer linked through `SetDANFE` beforehand.
 */
#include "nfe/ZUZeNFe.h"

#include <cstdlib>

#include "dfe/validation/access_key.h"
#include "dfe/validation/time_zone.h"
#include "nfe/ZUZeDFeDANFeReport.h"
#include "nfe/xml/proc_wrapper.h"
#include "platform/clock.h"

namespace zarvo::nfe {
namespace {

constexpr std::string_view kOtherWrappers[] = {"procNFe"};

// The initializers must keep the order in which `Family` and its nested types declare their
// fields, or this does not compile. The status sets overlap: 155 is in `registered`, `cancelled`
// and `with_protocol`, so finding a code in one set does not rule out the others. A text with `{}`
// has a place for one value, which a rewording must keep.
constexpr Family kFamily{.name = "NFe",
                         .uri = kNamespaceNFe,
                         .signed_element = "infNFe",
                         .file_suffix = "-nfe.xml",
                         .wrapper = ProcNFeRules(),
                         .other_wrappers = kOtherWrappers,
                         .make_exception = MakeException<EZUZeNFeException>,
                         .texts = {.invalid_data = "Falha na validação dos dados da nota: ",
                                   .invalid_signature = "Falha na validação da assinatura da nota: ",
                                   .nothing_to_send = "ERRO: Nenhuma NF-e adicionada ao Lote",
                                   .nothing_to_query = "ERRO: Nenhuma Nota Fiscal Eletrônica ou Chave Informada!",
                                   .nothing_to_cancel = "ERRO: Nenhuma Nota Fiscal Eletrônica Informada!",
                                   .nothing_loaded = "Nenhuma {} carregada",
                                   .key_not_loaded = "Não existe NFe com a chave [{}] carregada",
                                   .not_confirmed = "Nota(s) não confirmadas:",
                                   .unanswered = "A SEFAZ pode ter autorizado a NF-e {}: ConsultarProcNFe (ou, num "
                                                 "programa iniciado de novo, ConsultarXMLNFe com a nota salva) diz a "
                                                 "sua situação e salva a nota autorizada.",
                                   .invalid_event = "Falha na validação da Mensagem do Evento: ",
                                   .error_line = "\r\n{}"},
                         .events = {.StrToTpEvento = StrToTpEventoNFe,
                                    .element = "evento",
                                    .batch_element = "envEvento",
                                    .answered = {128},
                                    .registered = {135, 136, 155}},
                         .distribution = {.lists_folders = true},
                         .cancelled = {101, 135, 151, 155},
                         .with_protocol = {100, 101, 104, 150, 151, 155},
                         .names_shared_file = true,
                         .takes_back_confirmed = true};

}  // namespace

// The header binds its own `Configuracoes` to the base's object with an unchecked cast, so the
// object made here must be a `TConfiguracoesNFe`.
TZUZeNFe::TZUZeNFe() : Component(kFamily, std::make_unique<TConfiguracoesNFe>()) {}

// An activity without a case reads as `stIdle`, so a new one that should show as busy needs its
// own line.
TStatusZUZeNFe TZUZeNFe::Status() const {
  switch (Doing()) {
    case Activity::kStatus: return stNFeStatusServico;
    case Activity::kReception: return stNFeRecepcao;
    case Activity::kResult: return stNFeRetRecepcao;
    case Activity::kReceipt: return stNFeRecibo;
    case Activity::kSituation: return stNFeConsulta;
    case Activity::kEvent: return stNFeEvento;
    case Activity::kVoiding: return stNFeInutilizacao;
    case Activity::kRegister: return stNFeCadastro;
    case Activity::kDistribution: return stDistDFeInt;
    case Activity::kGeneric: return stEnvioWebService;
    case Activity::kSecurityCodes: return stAdmCSCNFCe;
    case Activity::kEmail: return stNFeEmail;
    default: return stIdle;
  }
}

// The cast is unchecked and relies on the linked printer being of the type that `SetDANFE` takes.
// Null stays null.
TZUZeDFeDANFeReport* TZUZeNFe::DANFE() const { return static_cast<TZUZeDFeDANFeReport*>(LinkedPrinter()); }

void TZUZeNFe::SetDANFE(TZUZeDFeDANFeReport* printer) { Link(printer); }

TZUZeDFeDANFeReport& TZUZeNFe::RequireDANFE() const {
  return static_cast<TZUZeDFeDANFeReport&>(RequirePrinter("Componente DANFE não associado."));
}

bool TZUZeNFe::Enviar(std::string_view ALote, bool Imprimir, bool Sincrono, bool Zipado) {
  return Send(ALote, Imprimir, Sincrono, Zipado, {.most = 50, .display_name = "NF-e", .transmitted = "transmitidas"});
}

bool TZUZeNFe::EnviarCartaCorrecao(std::int64_t idLote) {
  // `EnviarEvento` sends `EventoNFe`, so the letters replace the events waiting there. Only
  // `Evento` is copied; the batch's other fields stay as they were, and `CartaCorrecao` keeps its
  // events.
  EventoNFe.Evento = CartaCorrecao.CCe.Evento;
  return EnviarEvento(idLote);
}

bool TZUZeNFe::Inutilizar(std::string_view ACNPJ, std::string_view AJustificativa, int AAno, int ASerie,
                          int ANumInicial, int ANumFinal) {
  // The model comes from the configuration, not from the loaded notes. `WebServices.Inutiliza`
  // takes it as an argument instead.
  return WebServices.Inutilizacao.Inutiliza(ACNPJ, AJustificativa, AAno, Configuracoes.Geral.ModeloDFCodigo(), ASerie,
                                            ANumInicial, ANumFinal);
}

bool TZUZeNFe::AdministrarCSC(std::string_view ARaizCNPJ, TdfeIndOperacao AIndOP, int AIdCSC,
                              std::string_view ACodigoCSC) {
  TAdministrarCSCNFCe& service = WebServices.AdministrarCSCNFCe;
  // All four fields are set on each call, the defaults 0 and empty included, so no number or code
  // of an earlier call goes out with this one.
  service.RaizCNPJ = ARaizCNPJ;
  service.indOP = AIndOP;
  service.idCsc = AIdCSC;
  service.codigoCsc = ACodigoCSC;
  return service.Executar() || Refuse(service.Msg);
}

// An event's receipt shows the protocol of its note too.
void TZUZeNFe::ImprimirEvento() {
  // The printer is asked for first: when none is linked, this raises before the notes' protocols
  // are touched.
  TZUZeDFeDANFeReport& printer = RequireDANFE();
  NotasFiscais.KeepOnlyOwnProtocols();
  printer.ImprimirEVENTO();
}

void TZUZeNFe::ImprimirEventoPDF() {
  TZUZeDFeDANFeReport& printer = RequireDANFE();
  NotasFiscais.KeepOnlyOwnProtocols();
  printer.ImprimirEVENTOPDF();
}
void TZUZeNFe::ImprimirInutilizacao() { RequireDANFE().ImprimirINUTILIZACAO(); }
void TZUZeNFe::ImprimirInutilizacaoPDF() { RequireDANFE().ImprimirINUTILIZACAOPDF(); }

DateTime TZUZeNFe::StatusTime(std::string_view url, int cUF, DateTime dhRecbto) const {
  // The shared authority of Rio Grande do Sul answers in its own daylight-saving time, also to states that have none.
  constexpr std::int64_t kMillisecondsInMinute = 60'000;
  // Whole minutes, rounded down: a difference of 50 minutes 59 seconds counts as 50 and changes
  // nothing below.
  const std::int64_t minutes_off =
      std::abs(dhRecbto.Milliseconds() - platform::Now().Milliseconds()) / kMillisecondsInMinute;
  // All four conditions must hold. If the clock says 14:00 and this server answers 15:02, the
  // difference is 62 minutes, and a state without daylight-saving time on that date gets 14:02.
  // The limit of 50 rather than 60 leaves room for clocks that differ by some minutes. An empty
  // time is returned as it came.
  const bool is_off = Contains(url, "svrs.rs.gov.br") && minutes_off > 50 && !dhRecbto.IsZero() &&
                      !IsHorarioDeVerao(CodigoUFparaUF(cUF), dhRecbto);
  return is_off ? dhRecbto.PlusSeconds(-3600) : dhRecbto;
}

std::optional<std::string_view> TZUZeNFe::ModelFolderOf(std::string_view key) const {
  // `Find` gives an empty result for an unknown model, which is passed on as "no folder" instead
  // of a guess.
  const std::optional<TdfeModeloDF> model = StrToModeloDF.Find(ExtrairModeloChaveAcesso(key));
  if (!model) return std::nullopt;
  return ModeloDFToPrefixo(*model);
}

// Two statuses count here: the answer's own, for the note's present situation, and that of the
// protocol inside it. Without protocol XML there is nothing to join. An answer of 101 whose
// protocol says 100 gives `kShowCancellation` when `AtualizarXMLCancelado` is on; when it is off,
// the protocol's 100 alone decides whether it is still joined.
Component::Update TZUZeNFe::UpdateFor(const TRetConsSitDFe& answer) const {
  if (answer.protDFe.XML_prot.empty()) return Update::kNone;
  if (!cStatCancelado(answer.cStat)) return Update::kJoinProtocol;
  if (Configuracoes.Geral.AtualizarXMLCancelado) return Update::kShowCancellation;
  return cStatConfirmado(answer.protDFe.cStat) ? Update::kJoinProtocol : Update::kNone;
}

}  // namespace zarvo::nfe
