/*
 * Adapts the shared Component engine to the cargo manifest. The constant kFamily supplies the
 * names, messages and status codes, and the constructor hands it to the engine together with the
 * manifest's own configuration. The methods then translate between the engine's general terms and
 * the manifest's types: activities become statuses, and the linked printer is cast to its manifest
 * class. Sending and refusing are delegated to the engine, and event printing to the linked
 * printer.
 */
#include "mdfe/ZUZeMDFe.h"

#include "mdfe/ZUZeMDFeDAMDFeClass.h"

namespace zarvo::mdfe {
namespace {

constexpr WrappedKind kWrappedManifest[] = {{"mdfeProc", "MDFe"}};
constexpr std::string_view kOtherWrappers[] = {"MDFeProc", "procMDFe"};

// Designated initialisers must follow the order in which the fields are declared, so a new entry
// cannot go just anywhere. The status sets overlap: 101 is both in cancelled and in with_protocol,
// and 132 both in closed and in with_protocol. A change to one code may therefore concern several
// sets.
constexpr Family kFamily{.name = "MDFe",
                         .uri = kNamespaceMDFe,
                         .signed_element = "infMDFe",
                         .file_suffix = "-mdfe.xml",
                         .wrapper = {.family = "MDFe", .uri = kNamespaceMDFe, .kinds = kWrappedManifest},
                         .other_wrappers = kOtherWrappers,
                         .make_exception = MakeException<EZUZeMDFeException>,
                         .texts = {.invalid_data = "Falha na validação dos dados do Manifesto: ",
                                   .invalid_modal = "Falha na validação do Modal do Manifesto: ",
                                   .invalid_signature = "Falha na validação da assinatura do Manifesto: ",
                                   .nothing_to_send = "ERRO: Nenhum MDF-e adicionado ao Lote",
                                   .nothing_to_query = "ERRO: Nenhum MDF-e ou Chave Informada!",
                                   .nothing_to_cancel = "ERRO: Nenhum MDF-e Informado!",
                                   .nothing_loaded = "Nenhum {} carregado",
                                   .key_not_loaded = "Não existe MDFe com a chave [{}] carregado",
                                   .not_confirmed = "Manifesto(s) não confirmado(s):",
                                   .unanswered = "A SEFAZ pode ter autorizado o MDF-e {}: MDFe_Consulta (num programa "
                                                 "iniciado de novo, depois de MDFe_ImprimirPdf com o manifesto salvo) "
                                                 "diz a sua situação e salva o MDF-e autorizado."},
                         .events = {.StrToTpEvento = StrToTpEventoMDFe,
                                    .element = "eventoMDFe",
                                    .most = 1,
                                    .answered = {135, 136},
                                    .registered = {135, 136}},
                         .generic = {.reports_activity = false, .needs_body = false},
                         .processed = {100, 110, 150, 301, 302},
                         .cancelled = {101, 151, 155},
                         .closed = {132},
                         .with_protocol = {100, 101, 132},
                         .mirrors_reception = true};

}  // namespace

// The configuration must be a TConfiguracoesMDFe, because the member Configuracoes binds to the
// base's object through an unchecked cast.
TZUZeMDFe::TZUZeMDFe() : Component(kFamily, std::make_unique<TConfiguracoesMDFe>()) {}

TStatusZUZeMDFe TZUZeMDFe::Status() const {
  switch (Doing()) {
    case Activity::kStatus: return stMDFeStatusServico;
    case Activity::kReception: return stMDFeRecepcao;
    case Activity::kResult: return stMDFeRetRecepcao;
    case Activity::kReceipt: return stMDFeRecibo;
    // The query for manifests not yet closed has no status of its own and shows as a consultation.
    case Activity::kSituation:
    case Activity::kNotClosed: return stMDFeConsulta;
    case Activity::kEvent: return stMDFeEvento;
    case Activity::kDistribution: return stMDFeDistDFeInt;
    case Activity::kEmail: return stMDFeEmail;
    // An activity without a case above is also reported as idle.
    default: return stMDFeIdle;
  }
}

// The cast is unchecked: the linked printer has to be a TZUZeMDFeDAMDFeClass. A null link stays
// null.
TZUZeMDFeDAMDFeClass* TZUZeMDFe::DAMDFE() const { return static_cast<TZUZeMDFeDAMDFeClass*>(LinkedPrinter()); }

void TZUZeMDFe::SetDAMDFE(TZUZeMDFeDAMDFeClass* printer) { Link(printer); }

TZUZeMDFeDAMDFeClass& TZUZeMDFe::RequireDAMDFE() const {
  return static_cast<TZUZeMDFeDAMDFeClass&>(RequirePrinter("Componente DAMDFE não associado."));
}

bool TZUZeMDFe::Enviar(std::string_view ALote, bool Imprimir, bool Sincrono) {
  // The shipment is that of a default-constructed Call, and zipped is fixed here, so callers
  // cannot choose it.
  return Send(ALote, Imprimir, Sincrono, /*zipped=*/true, ShipmentOf({}));
}

// Neither argument is used, and the refusal does not depend on them.
bool TZUZeMDFe::DistribuicaoDFePorChaveMDFe(std::string_view /*ACNPJCPF*/, std::string_view /*AchMDFe*/) const {
  return Refuse("Aguardando a SEFAZ implementar esse recurso já existente para a NF-e.");
}

// No manifest is passed, so the printer gets null and takes those of its linked component. A
// missing printer raises before anything is printed.
void TZUZeMDFe::ImprimirEvento() { RequireDAMDFE().ImprimirEVENTO(); }
void TZUZeMDFe::ImprimirEventoPDF() { RequireDAMDFE().ImprimirEVENTOPDF(); }

Component::Update TZUZeMDFe::UpdateFor(const TRetConsSitDFe& answer) const {
  // Without a protocol there is nothing to join. A cancelled status also prevents the join, even
  // when the answer carries a protocol.
  return answer.protDFe.XML_prot.empty() || cStatCancelado(answer.cStat) ? Update::kNone : Update::kJoinProtocol;
}

}  // namespace zarvo::mdfe
