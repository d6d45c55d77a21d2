// Which authority gets each call of the CT-e, what its service is called there, and which schemas judge its messages.

#include <algorithm>
#include <utility>
#include <vector>

#include "cte/ZUZeCTe.h"
#include "dfe/transport/integrador/ZUZeIntegrador.h"
#include "dfe/xml/element_text.h"

namespace zarvo::cte {
namespace {

/// A service's namespace, and what its SOAP action adds to that.
struct Names {
  std::string_view wsdl;
  std::string_view action;
};

// RowOf fills this and RouteOf turns it into a route. `results` lists the element names under
// which the answer may come back.
struct ServiceRow {
  TLayOutCTe layout;
  Names names;
  /// Empty where layout 4.00 changed nothing.
  Names since_400;
  std::vector<std::string_view> results;
};

// All forms share one list of result names; only the layout and the names differ. The synchronous
// flag counts just for a plain CT-e, as the other three forms return from the switch first.
ServiceRow ReceptionRow(TModeloCTe form, bool synchronous) {
  const auto row = [](TLayOutCTe layout, Names names, Names since_400 = {}) {
    return ServiceRow{layout,
                      names,
                      since_400,
                      {"cteRecepcaoLoteResult", "cteRecepcaoOSResult", "cteOSRecepcaoResult", "cteRecepcaoOSCTResult",
                       "cteRecepcaoSincResult", "CTeRecepcaoGTVeResult", "cteRecepcaoSimpResult", "cteRecepcaoResult"}};
  };
  switch (form) {
    case moCTeOS:
      return row(LayCTeRecepcaoOS, {"CteRecepcaoOS", "/cteOSRecepcao"}, {"CTeRecepcaoOSV4", "/cteRecepcaoOS"});
    case moGTVe:
      return row(LayCTeRecepcaoGTVe, {"CTeRecepcaoGTVe", "/cteRecepcaoGTVe"},
                 {"CTeRecepcaoGTVeV4", "/cteRecepcaoGTVe"});
    // This form has a V4 name only, placed in the first slot, so RouteOf uses it whatever the
    // configured layout.
    case moCTeSimp: return row(LayCTeRecepcaoSimp, {"CTeRecepcaoSimpV4", "/cteRecepcaoSimp"});
    case moCTe: break;
  }
  if (!synchronous) return row(LayCTeRecepcao, {"CteRecepcao", "/cteRecepcaoLote"});
  return row(LayCTeRecepcaoSinc, {"CteRecepcaoSinc", "/cteRecepcaoSinc"}, {"CTeRecepcaoSincV4", "/cteRecepcao"});
}

// Pairs event types with the schema of their details. It also steers routing: a type missing here
// takes LayCTeEventoAN in RowOf and gets no file from EventSchemaFile.
constexpr std::pair<TdfeTpEvento, TSchemaCTe> kEventSchemas[] = {{teCCe, schevCCeCTe},
                                                                 {teCancelamento, schevCancCTe},
                                                                 {teEPEC, schevEPECCTe},
                                                                 {teMultiModal, schevRegMultimodal},
                                                                 {tePrestDesacordo, schevPrestDesacordo},
                                                                 {teCancPrestDesacordo, schevCancPrestDesacordo},
                                                                 {teGTV, schevGTV},
                                                                 {teComprEntrega, schevCECTe},
                                                                 {teCancComprEntrega, schevCancCECTe},
                                                                 {teInsucessoEntregaCTe, schevIECTe},
                                                                 {teCancInsucessoEntregaCTe, schevCancIECTe}};

/// schErro for an event that a taxpayer cannot register.
TSchemaCTe DetailSchema(TdfeTpEvento type) {
  for (const auto& [event, schema] : kEventSchemas) {
    if (event == type) return schema;
  }
  return schErro;
}

ServiceRow RowOf(const Call& call, TModeloCTe form) {
  switch (call.service) {
    case Activity::kStatus:
      return {LayCTeStatusServico,
              {"CteStatusServico", "/cteStatusServicoCT"},
              {"CTeStatusServicoV4", "/cteStatusServicoCT"},
              {"cteStatusServicoCTResult"}};
    case Activity::kReception: return ReceptionRow(form, call.synchronous);
    case Activity::kResult:
    case Activity::kReceipt:
      return {LayCTeRetRecepcao, {"CteRetRecepcao", "/cteRetRecepcao"}, {}, {"cteRetRecepcaoResult"}};
    case Activity::kSituation:
      return {LayCTeConsulta,
              {"CteConsulta", "/cteConsultaCT"},
              {"CTeConsultaV4", "/cteConsultaCT"},
              {"cteConsultaCTResult"}};
    case Activity::kEvent:
      // An EPEC has a schema in the table but still takes the AN layout, so it is tested by
      // itself; teCCe, for one, takes LayCTeEvento.
      return {call.event == teEPEC || DetailSchema(call.event) == schErro ? LayCTeEventoAN : LayCTeEvento,
              {"CteRecepcaoEvento", "/cteRecepcaoEvento"},
              {"CTeRecepcaoEventoV4", "/cteRecepcaoEvento"},
              {"cteRecepcaoEventoResult"}};
    case Activity::kVoiding:
      return {LayCTeInutilizacao, {"CteInutilizacao", "/cteInutilizacaoCT"}, {}, {"cteInutilizacaoCTResult"}};
    case Activity::kRegister:
      // The names stay empty because RouteRegister writes the namespace and the action itself.
      return {LayCTeCadastro, {}, {}, {"consultaCadastro2Result", "nfeResultMsg", "consultaCadastro4Result"}};
    case Activity::kDistribution:
      return {LayCTeDistDFeInt, {"CTeDistribuicaoDFe", "/cteDistDFeInteresse"}, {}, {"cteDistDFeInteresseResult"}};
    default: return {LayURLConsultaCTe};  // No service of the table: the caller gives the address.
  }
}

/// That of the call's document or key, else the configured one.
TModeloCTe FormOf(const Call& call, TModeloCTe configured) {
  // The root name of a document wins over all else. Without one, the three services below go by
  // the model number in the call, so a key of model 67 is routed as such even when the component
  // is set to another model.
  if (!call.root.empty()) return Lenient(kPrefixoCTe)(call.root);
  if (OneOf(call.service, Activity::kSituation, Activity::kEvent, Activity::kVoiding)) {
    return StrToModeloCTe(std::to_string(call.model));
  }
  return configured;
}

std::string AuthorityOf(int cUF, TZUZeTipoEmissao configured) {
  // The two contingency authorities stand in for every state; any other form goes to the state
  // itself, so 35 gives SP.
  if (configured == teSVCRS) return "SVC-RS";
  return configured == teSVCSP ? "SVC-SP" : CUFtoUF(cUF);
}

/// The register of taxpayers is a service of the NF-e, and speaks its words.
void RouteRegister(Route& route, const Call& call) {
  // Below 3.00 the service name ends in 2 and has no action; from 3.00 on it ends in 4. This runs
  // after RouteOf has filled the defaults, and overwrites them.
  const bool is_old = call.version < kLayout300;
  route.authority = call.UF;
  route.wsdl = "http://www.portalfiscal.inf.br/nfe/wsdl/CadConsultaCadastro" + std::string(is_old ? "2" : "4");
  route.action = is_old ? "" : "/consultaCadastro";
  route.table_may_rename = !is_old;
  route.header.clear();
  route.body = "nfeDadosMsg";
  // Here `inner` repeats the name in `body`, so `body` must be set first.
  if (!is_old && call.cUF == kMatoGrosso) route.inner = route.body;
}

constexpr std::pair<std::string_view, TSchemaCTe> kModalSchemas[] = {
    {"rodo", schcteModalRodoviario},  {"rodoOS", schcteModalRodoviarioOS}, {"aereo", schcteModalAereo},
    {"aquav", schcteModalAquaviario}, {"duto", schcteModalDutoviario},     {"ferrov", schcteModalFerroviario},
    {"multimodal", schcteMultiModal}};

TSchemaCTe SchemaOfModal(std::string_view element) {
  const auto* const found = std::ranges::find(kModalSchemas, element, &std::pair<std::string_view, TSchemaCTe>::first);
  return found != std::ranges::end(kModalSchemas) ? found->second : schErro;
}

}  // namespace

// Builds the route in two steps: defaults from the service's row and the configured layout, then
// the switch for the services that depart from them. The switch must come last, since several
// cases clear or replace what the defaults set.
Route TZUZeCTe::RouteOf(const Call& call) const {
  const bool since_400 = Configuracoes.Geral.VersaoDF >= ve400;
  const TModeloCTe form = FormOf(call, Configuracoes.Geral.ModeloDF);
  const ServiceRow row = RowOf(call, form);
  // Falls back to the older names where 4.00 brought none: voiding uses CteInutilizacao under
  // every layout. The reference points into `row`, so `row` must stay alive while it is used.
  const Names& names = since_400 && !row.since_400.wsdl.empty() ? row.since_400 : row.names;

  Route route{.model = ModeloCTeToPrefixo(form),
              .authority = AuthorityOf(call.cUF, call.tpEmis),
              .table_key = LayOutToServico(row.layout),
              .wsdl = std::string(names.wsdl),
              .action = std::string(names.action),
              .header = since_400 ? "" : "cteCabecMsg",
              .body = "cteDadosMsg",
              .results = row.results};

  switch (call.service) {
    case Activity::kStatus:
      // The authority comes from the configured state and form of emission, not from the call.
      route.authority = GetUFFormaEmissao();
      route.root_suffix = since_400 ? "CTe" : "Cte";
      route.names_state = since_400;
      break;
    case Activity::kReception:
      // A header is left only for these two layouts, and only below 4.00, where the default is not
      // empty.
      if (!OneOf(row.layout, LayCTeRecepcao, LayCTeRecepcaoOS)) route.header.clear();
      break;
    case Activity::kEvent:
      route.header.clear();
      if (Configuracoes.WebServices.UFCodigo() == kMatoGrosso) route.soap_prefix = "soap";
      break;
    // Set from the state alone, so a contingency form in the call does not send it to SVC-RS or
    // SVC-SP.
    case Activity::kVoiding: route.authority = CUFtoUF(call.cUF); break;
    case Activity::kRegister: RouteRegister(route, call); break;
    case Activity::kDistribution:
      route.authority = "AN";
      // std::exchange returns the old value: `inner` gets cteDadosMsg and `body` becomes
      // cteDistDFeInteresse.
      route.inner = std::exchange(route.body, "cteDistDFeInteresse");
      break;
    // Puts the header back for layout 4.00, where the default is empty.
    case Activity::kGeneric: route.header = "cteCabecMsg"; break;
    default: break;
  }
  return route;
}

Shipment TZUZeCTe::ShipmentOf(const Call& call) const {
  const bool since_400 = Configuracoes.Geral.VersaoDF >= ve400;
  switch (FormOf(call, Configuracoes.Geral.ModeloDF)) {
    case moCTeOS: return {.synchronous = true, .display_name = "CT-e OS", .zipped = since_400};
    case moGTVe: return {.synchronous = true, .display_name = "GTV-e", .zipped = true};
    case moCTeSimp: return {.synchronous = true, .display_name = "CT-e Simplificado", .zipped = since_400};
    case moCTe: break;
  }
  // A plain CT-e goes in a batch only below 4.00 and when the call is not synchronous; otherwise
  // it is sent synchronously and zipped.
  if (since_400 || call.synchronous) return {.synchronous = true, .display_name = "CT-e", .zipped = true};
  return {.most = kMostInBatch, .display_name = "CT-e", .batch_element = "enviCTe"};
}

void TZUZeCTe::PrepareBridge(TZUZeIntegrador& bridge, const Call& call) {
  // Only the register of taxpayers sets these values; for other calls the bridge is left as it is.
  if (call.service != Activity::kRegister) return;
  bridge.Parametros.Set("versaoDados", ConfiguredVersion().ToString());
  bridge.SetNomeMetodo("CadConsultaCadastro2Soap12", Configuracoes.WebServices.Ambiente == taHomologacao);
}

std::string TZUZeCTe::GetUFFormaEmissao() const {
  const int cUF = Configuracoes.WebServices.UFCodigo();
  // Under teDPEC, 35 gives SVC-RS and 31 gives SVC-SP. The default case covers teSVCRS, teSVCSP
  // and the forms served by the state.
  switch (const TZUZeTipoEmissao form = Configuracoes.Geral.FormaEmissao) {
    // An EPEC goes to the contingency authority that is not the state's usual one.
    case teDPEC: return OneOf(cUF, 26, 35, 50, kMatoGrosso) ? "SVC-RS" : "SVC-SP";
    case teSVCAN: return "SVC-AN";
    default: return AuthorityOf(cUF, form);
  }
}

ServiceAddress TZUZeCTe::LerServicoDeParams(TLayOutCTe LayOutServico) {
  return LerServicoDeParams(GetNomeModeloDFe(), GetUFFormaEmissao(), Configuracoes.WebServices.Ambiente,
                            LayOutToServico(LayOutServico), ConfiguredVersion());
}

// Looks the version up under the configured state itself, where LerServicoDeParams goes by the
// form of emission; contingency does not change the state asked for.
std::string TZUZeCTe::LerVersaoDeParams(TLayOutCTe LayOutServico) {
  const TWebServicesConf& settings = Configuracoes.WebServices;
  return LerVersaoDeParams(GetNomeModeloDFe(), settings.UF(), settings.Ambiente, LayOutToServico(LayOutServico),
                           ConfiguredVersion())
      .ToString();
}

// Goes by the first marker found. For a CT-e the schema follows the configured model, not the
// text, so ModeloDF must fit the document.
TSchemaCTe TZUZeCTe::IdentificaSchema(std::string_view AXML) const {
  if (Contains(AXML, "<infCte")) return LayOutToSchema(ReceptionLayout(Configuracoes.Geral.ModeloDF));
  if (Contains(AXML, "<infInut")) return schInutCTe;
  if (!Contains(AXML, "<infEvento")) return schErro;

  // The detail only decides whether the event is accepted here: a known type gives the common
  // schEventoCTe, while schevIECTe and schevCancIECTe give schErro like an unknown one.
  const TSchemaCTe detail = DetailSchema(StrToTpEventoCTe(Trim(ElementContent(AXML, "tpEvento"))));
  return OneOf(detail, schErro, schevIECTe, schevCancIECTe) ? schErro : schEventoCTe;
}

TSchemaCTe TZUZeCTe::IdentificaSchemaModal(std::string_view AXML) {
  const std::string_view modal = ElementContent(AXML, "infModal");
  for (const auto& [element, schema] : kModalSchemas) {
    if (FindElement(modal, element)) return schema;
  }
  return schErro;
}

std::string TZUZeCTe::NomeServicoToNomeSchema(std::string_view NomeServico) const {
  // An unknown service name gives an empty text instead of an error.
  const std::optional<TLayOutCTe> layout = ServicoToLayOut.Find(NomeServico);
  return layout ? SchemaCTeToStr(LayOutToSchema(*layout)) : "";
}

std::string TZUZeCTe::GerarNomeArqSchema(TLayOutCTe ALayOut, LayoutVersion VersaoServico) {
  // The layout goes through its service name and back to a layout before the schema is found, so
  // one that ServicoToLayOut does not know yields an empty schema name.
  return AchaArquivoSchema(NomeServicoToNomeSchema(LayOutToServico(ALayOut)), VersaoServico).path;
}

std::string TZUZeCTe::GerarNomeArqSchemaModal(std::string_view AXML, LayoutVersion VersaoServico) const {
  return SchemaFileNamed(SchemaCTeToStr(IdentificaSchemaModal(AXML)), VersaoServico);
}

std::string TZUZeCTe::ModalSchemaFile(std::string_view modal, LayoutVersion VersaoServico) const {
  return SchemaFileNamed(SchemaCTeToStr(SchemaOfModal(modal)), VersaoServico);
}

std::string TZUZeCTe::GerarNomeArqSchemaEvento(TSchemaCTe ASchemaEventoCTe, LayoutVersion VersaoServico) const {
  return SchemaFileNamed(SchemaCTeToStr(ASchemaEventoCTe), VersaoServico);
}

std::string TZUZeCTe::EventSchemaFile(TdfeTpEvento type, LayoutVersion version) const {
  const TSchemaCTe schema = DetailSchema(type);
  return schema == schErro ? "" : GerarNomeArqSchemaEvento(schema, version);
}

}  // namespace zarvo::cte
