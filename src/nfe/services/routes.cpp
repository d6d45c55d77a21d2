// Which authority gets each call of the NF-e, what its service is called there, and which schemas judge its messages.

#include <fmt/core.h>

#include "base/decimal.h"
#include "dfe/transport/integrador/ZUZeIntegrador.h"
#include "dfe/xml/element_text.h"
#include "nfe/ZUZeNFe.h"
#include "platform/files.h"

namespace zarvo::nfe {
namespace {

// IBGE state codes, the form in which `UFCodigo()` and `cUF` give a state. Amazonas decides only
// in `EhAutorizacao`, Bahia only in `RouteOf`, and São Paulo only in `RouteEvent`.
constexpr int kAmazonas = 13;
constexpr int kBahia = 29;
constexpr int kSaoPaulo = 35;

/// A service's namespace, and what its SOAP action adds to that.
struct Names {
  std::string_view wsdl;
  std::string_view action;
};

// One service's fixed facts, before version, model and state are weighed. `RouteOf` picks one of
// the three sets of names and copies it into a `Route`; `PrepareBridge` takes only
// `bridge_method`. Trailing members that a row leaves out stay empty, and the readers of the row
// test for that.
struct ServiceRow {
  TLayOut layout;
  Names before_400;
  // An empty `wsdl` here means that the service got no new names with 4.00, so `RouteOf` goes on
  // using `before_400` for every version.
  Names since_400;
  // Names the result element may have. The row mixes those of several versions, and `RouteOf`
  // passes the whole list on without choosing.
  std::vector<std::string_view> results;
  std::string_view bridge_method;
  /// Bahia had names of its own for the NF-e of layout 3.10.
  Names bahia_310;
};

ServiceRow RowOf(Activity service, bool authorisation) {
  switch (service) {
    case Activity::kStatus:
      return {LayNfeStatusServico,
              {"NfeStatusServico2"},
              {"NFeStatusServico4", "/nfeStatusServicoNF"},
              {"nfeStatusServicoNF2Result", "NfeStatusServicoNFResult", "nfeResultMsg"},
              "NfeStatusServico2Soap12",
              {"NfeStatusServico", "/NfeStatusServicoNF"}};
    case Activity::kReception:
      return {authorisation ? LayNfeAutorizacao : LayNfeRecepcao,
              {authorisation ? "NfeAutorizacao" : "NfeRecepcao2"},
              {"NFeAutorizacao4", "/nfeAutorizacaoLote"},
              {"nfeAutorizacaoLoteResult", "nfeAutorizacaoResult", "nfeAutorizacaoLoteZipResult", "nfeResultMsg",
               "nfeResultMsgZip", "nfeRecepcaoLote2Result"},
              "NfeAutorizacaoLote12"};
    case Activity::kResult:
    case Activity::kReceipt:
      return {authorisation ? LayNfeRetAutorizacao : LayNfeRetRecepcao,
              {authorisation ? "NfeRetAutorizacao" : "NfeRetRecepcao2"},
              {"NFeRetAutorizacao4", "/nfeRetAutorizacaoLote"},
              {"nfeRetAutorizacaoResult", "nfeRetAutorizacaoLoteResult", "nfeResultMsg", "nfeRetRecepcao2Result"},
              "NfeRetAutorizacaoLote12"};
    case Activity::kSituation:
      return {LayNfeConsulta,
              {"NfeConsulta2"},
              {"NFeConsultaProtocolo4", "/nfeConsultaNF"},
              {"NfeConsultaNF2Result", "NfeConsultaNFResult", "nfeResultMsg"},
              "NfeConsulta2Soap12",
              {"NfeConsulta"}};
    case Activity::kVoiding:
      return {LayNfeInutilizacao,
              {"NfeInutilizacao2"},
              {"NFeInutilizacao4", "/nfeInutilizacaoNF"},
              {"nfeInutilizacaoNF2Result", "nfeInutilizacaoNFResult", "nfeResultMsg"},
              "NfeInutilizacao2Soap12",
              {"NfeInutilizacao", "/NfeInutilizacao"}};
    case Activity::kRegister:
      return {LayNfeCadastro,
              {"CadConsultaCadastro2"},
              {"CadConsultaCadastro4", "/consultaCadastro"},
              {"consultaCadastroResult", "consultaCadastro2Result", "nfeResultMsg", "consultaCadastro4Result"},
              "CadConsultaCadastro2Soap12"};
    case Activity::kEvent:
      return {LayNFeEvento,
              {"RecepcaoEvento"},
              {"NFeRecepcaoEvento4", "/nfeRecepcaoEvento"},
              {"nfeRecepcaoEventoResult", "nfeRecepcaoEventoNFResult", "nfeResultMsg"},
              "RecepcaoEvento"};
    // The empty braces keep `since_400` blank, so `CscNFCe` is used at 4.00 too. There is no
    // bridge method, which makes `PrepareBridge` stop early.
    case Activity::kSecurityCodes: return {LayAdministrarCSCNFCe, {"CscNFCe", "/admCscNFCe"}, {}, {"admCscNFCeResult"}};
    case Activity::kDistribution:
      return {LayDistDFeInt,
              {"NFeDistribuicaoDFe", "/nfeDistDFeInteresse"},
              {},
              {"nfeDistDFeInteresseResult", "nfeResultMsg"}};
    default: return {LayURLConsultaNFe};  // No service of the table: the caller gives the address.
  }
}

// The call's own model wins. A number that `StrToModeloDF` does not know falls back to the
// configured model, so this never fails.
TdfeModeloDF ModelOf(const Call& call, const TConfiguracoesNFe& settings) {
  return StrToModeloDF.Find(std::to_string(call.model)).value_or(settings.Geral.ModeloDF);
}

/// The contingency authority that the form of emission names; else the state.
std::string AuthorityOf(int cUF, TZUZeTipoEmissao form) {
  if (form == teSVCAN) return "SVC-AN";
  if (form == teSVCRS) return "SVC-RS";
  // Every other form of emission, contingency or not, stays with the state of `cUF`.
  return CUFtoUF(cUF);
}

/// A state registers the events that change its own note; most others go to the national environment.
void RouteEvent(Route& route, const Call& call, const TConfiguracoesNFe& settings) {
  const bool is_consumer = settings.Geral.ModeloDF == moNFCe;
  if (call.event == teEPECNFe && is_consumer && settings.WebServices.UFCodigo() == kSaoPaulo) {
    // Only the table key changes here: the authority stays as `RouteOf` set it. Since the chain
    // ends at this branch, the event is also kept from the national environment below.
    route.table_key = LayOutToServico(LayNFCeEPEC);
  } else if (OneOf(call.event, teInsucessoEntregaNFe, teCancInsucessoEntregaNFe)) {
    route.authority = "SVRS";
  } else if (OneOf(call.event, teConcFinanceira, teCancConcFinanceira)) {
    // For an NFC-e this is the plain state of `cUF`, which drops a contingency authority chosen
    // earlier; for other models it is SVRS whatever the state.
    route.authority = is_consumer ? CUFtoUF(call.cUF) : "SVRS";
  } else if (!OneOf(call.event, teCCe, teCancelamento, teCancSubst, tePedProrrog1, tePedProrrog2, teCanPedProrrog1,
                    teCanPedProrrog2)) {
    route.authority = "AN";
  }
}

// Maps an event to the schema of its own details. `EventSchemaFile` scans it from the top and
// takes the first match; an event with no row gets an empty path.
constexpr std::pair<TdfeTpEvento, TSchemaNFe> kEventSchemas[] = {
    {teCCe, schEnvCCe},
    {teCancelamento, schcancNFe},
    {teManifDestConfirmacao, schManifDestConfirmacao},
    {teManifDestCiencia, schManifDestCiencia},
    {teManifDestDesconhecimento, schManifDestDesconhecimento},
    {teManifDestOperNaoRealizada, schManifDestOperNaoRealizada},
    {teEPECNFe, schEnvEPEC},
    {tePedProrrog1, schPedProrrog1},
    {tePedProrrog2, schPedProrrog2},
    {teCanPedProrrog1, schCanPedProrrog1},
    {teCanPedProrrog2, schCanPedProrrog2},
    {teCancSubst, schCancSubst},
    {teComprEntregaNFe, schCompEntrega},
    {teCancComprEntregaNFe, schCancCompEntrega},
    {teAtorInteressadoNFe, schAtorInteressadoNFe},
    {teInsucessoEntregaNFe, schInsucessoEntregaNFe},
    {teCancInsucessoEntregaNFe, schCancInsucessoEntregaNFe},
    {teConcFinanceira, schConcFinanceira},
    {teCancConcFinanceira, schCancConcFinanceira},
    {teCancGenerico, schCancGenerico},
    {tePagIntegLibCredPresAdq, schPagIntegLibCredPresAdq},
    {teImporALCZFM, schImporALCZFM},
    {tePerecPerdaRouboFurtoTranspContratFornec, schPerecPerdaRouboFurtoTranspContratFornec},
    {teFornecNaoRealizPagAntec, schFornecNaoRealizPagAntec},
    {teSolicApropCredPres, schSolicApropCredPres},
    {teDestItemConsPessoal, schDestItemConsPessoal},
    {tePerecPerdaRouboFurtoTranspContratAqu, schPerecPerdaRouboFurtoTranspContratAqu},
    {teAceiteDebitoApuracaoNotaCredito, schAceiteDebitoApuracaoNotaCredito},
    {teImobilizacaoItem, schImobilizacaoItem},
    {teSolicApropCredCombustivel, schSolicApropCredCombustivel},
    {teSolicApropCredBensServicos, schSolicApropCredBensServicos},
    {teManifPedTransfCredIBSSucessao, schManifPedTransfCredIBSSucessao},
    {teManifPedTransfCredCBSSucessao, schManifPedTransfCredCBSSucessao}};

}  // namespace

// Works in two passes. The first fills the route from the service's row, the version and the form
// of emission; the switch then changes what a single service does differently. The switch reads
// values of the first pass, such as `body`, so it must come after it.
Route TZUZeNFe::RouteOf(const Call& call) const {
  const TGeralConfNFe& general = Configuracoes.Geral;
  const TdfeModeloDF model = ModelOf(call, Configuracoes);
  const bool since_400 = call.version >= kLayout400;
  // The state counts here: an NFC-e of 3.10 from Amazonas (13) gets the `NfeRecepcao2` row, while
  // one from São Paulo (35) gets `NfeAutorizacao`.
  const ServiceRow row = RowOf(call.service, EhAutorizacao(DblToVersaoDF(call.version), model, call.cUF));

  // All four conditions must hold, and the version must be exactly 3.10. A contingency emission
  // leaves Bahia's names aside, as the call then may go to another authority.
  const bool in_bahia_310 = Configuracoes.WebServices.UFCodigo() == kBahia && model == moNFe &&
                            call.version == kLayout310 && general.FormaEmissao == teNormal;
  // Stays false at 4.00 for services without new names, which also keeps `table_may_rename` false
  // for them.
  const bool has_new_names = since_400 && !row.since_400.wsdl.empty();
  Names names = has_new_names ? row.since_400 : row.before_400;
  // Only status, situation and voiding have Bahian names; for the others the blank `wsdl` leaves
  // the general names in place.
  if (in_bahia_310 && !row.bahia_310.wsdl.empty()) names = row.bahia_310;

  Route route{.model = ModeloDFToPrefixo(model),
              .authority = AuthorityOf(call.cUF, call.tpEmis),
              .table_key = LayOutToServico(row.layout),
              .wsdl = std::string(names.wsdl),
              .action = std::string(names.action),
              .table_may_rename = has_new_names && !call.zipped,
              .header = since_400 ? "" : "nfeCabecMsg",
              .body = "nfeDadosMsg",
              .results = row.results,
              .through_bridge = general.ModeloDF == moNFCe};

  switch (call.service) {
    case Activity::kReception:
      // The suffix extends the action already chosen: at 4.00 "/nfeAutorizacaoLote" becomes
      // "/nfeAutorizacaoLoteZIP", while before it the empty action of `NfeAutorizacao` becomes
      // "LoteZip".
      if (call.zipped) route.action += since_400 ? "ZIP" : "LoteZip";
      if (call.zipped) route.body = "nfeDadosMsgZip";
      break;
    // Voiding goes to the state itself, so this undoes any SVC-AN or SVC-RS that the form of
    // emission had set.
    case Activity::kVoiding: route.authority = CUFtoUF(call.cUF); break;
    case Activity::kRegister:
      route.authority = call.UF;
      // `std::exchange` moves the old body name inwards: `body` becomes "consultaCadastro" and
      // `inner` becomes "nfeDadosMsg". The authority comes from `call.UF`, the state being asked,
      // rather than from `cUF`.
      if (since_400 && call.UF == "MT") route.inner = std::exchange(route.body, "consultaCadastro");
      break;
    case Activity::kEvent: RouteEvent(route, call, Configuracoes); break;
    // Puts back the header that the first pass leaves blank from 4.00 on.
    case Activity::kSecurityCodes: route.header = "nfeCabecMsg"; break;
    case Activity::kDistribution:
      route.authority = "AN";
      // Distribution has no header at any version, so the one set for versions below 4.00 is
      // cleared.
      route.header.clear();
      route.inner = std::exchange(route.body, "nfeDistDFeInteresse");
      break;
    default: break;
  }
  return route;
}

// Either the configured model or the call's model is enough to make the shipment an NFC-e one,
// with a single note per batch instead of 50.
Shipment TZUZeNFe::ShipmentOf(const Call& call) const {
  const bool is_consumer = Configuracoes.Geral.ModeloDF == moNFCe || ModelOf(call, Configuracoes) == moNFCe;
  const bool has_indSinc = is_consumer || call.version >= kLayout310;
  // An NFC-e is always synchronous, whatever the call asks. An NF-e is so only on request and from
  // 3.10 on: a request at 2.00 gives false, because that layout has no `indSinc` to carry it.
  return {.synchronous = is_consumer || (call.synchronous && has_indSinc),
          .most = is_consumer ? 1U : 50U,
          .display_name = is_consumer ? "NFC-e" : "NF-e",
          .transmitted = "transmitidas",
          .batch_element = "enviNFe",
          .has_indSinc = has_indSinc,
          .zipped = call.zipped,
          .declared_before_zipping = true,
          .answered = {104}};
}

void TZUZeNFe::PrepareBridge(TZUZeIntegrador& bridge, const Call& call) {
  bridge.NomeComponente = UpperCase(GetNomeModeloDFe());
  // The flag does not affect `bridge_method`, so a constant will do.
  const std::string_view method = RowOf(call.service, /*authorisation=*/true).bridge_method;
  // Services without a bridge method get the component name and nothing more.
  if (method.empty()) return;
  bridge.SetNomeMetodo(method, Configuracoes.WebServices.Ambiente == taHomologacao);
  bridge.Parametros.Set("versaoDados", ConfiguredVersion().ToString());

  // The note's details accompany only a reception or a cancellation, and only the first loaded
  // note is used. The test for an empty list must precede the access to element 0.
  if (NotasFiscais.Empty() || (call.service != Activity::kReception && call.event != teCancelamento)) return;
  const NotaFiscal& first = NotasFiscais[0];
  // Replaces the configured version set above with the one the note itself carries.
  bridge.Parametros.Set("versaoDados", first.NFe.infNFe.Versao.ToString());
  bridge.Parametros.Set("NumeroNFCe", first.NumID());
  bridge.Parametros.Set("DataHoraNFCeGerado", FormatDateTime("yyyymmddhhnnss", first.NFe.Ide.dEmi));
  bridge.Parametros.Set("ValorNFCe", FormatDecimal(first.NFe.Total.ICMSTot.vNF, 2));
}

bool TZUZeNFe::EhAutorizacao(TdfeVersaoDF AVersao, TdfeModeloDF AModelo, int AUFCodigo) {
  // The conditional covers the whole `&&`: an NFC-e of 3.10 is decided by state alone, and
  // everything else by version. So an NFC-e of 3.10 gives false for 13 and true for 35, and an
  // NF-e of 3.10 gives true for both.
  return AModelo == moNFCe && AVersao == ve310 ? AUFCodigo != kAmazonas : AVersao >= ve310;
}

ServiceAddress TZUZeNFe::LerServicoDeParams(TLayOut LayOutServico) {
  const TWebServicesConf& settings = Configuracoes.WebServices;
  // Follows the configured form of emission, so in SVC contingency the address is that of SVC-AN
  // or SVC-RS. `LerVersaoDeParams` below looks under the state itself instead.
  return LerServicoDeParams(GetNomeModeloDFe(), AuthorityOf(settings.UFCodigo(), Configuracoes.Geral.FormaEmissao),
                            settings.Ambiente, LayOutToServico(LayOutServico), ConfiguredVersion());
}

std::string TZUZeNFe::LerVersaoDeParams(TLayOut LayOutServico) {
  const TWebServicesConf& settings = Configuracoes.WebServices;
  return LerVersaoDeParams(GetNomeModeloDFe(), settings.UF(), settings.Ambiente, LayOutToServico(LayOutServico),
                           ConfiguredVersion())
      .ToString();
}

// Looks for the element that identifies each kind of message, in a fixed order. Text with none of
// them is taken for a note, so the result never tells that nothing was recognised.
TSchemaNFe TZUZeNFe::IdentificaSchema(std::string_view AXML) {
  if (Contains(AXML, "<infNFe")) return schNfe;
  if (Contains(AXML, "<infCanc")) return schcancNFe;
  if (Contains(AXML, "<infInut")) return schInutNFe;
  if (!Contains(AXML, "<infEvento")) return schNfe;

  const TdfeTpEvento type = StrToTpEventoNFe(Trim(ElementContent(AXML, "tpEvento")));
  if (type == teCancelamento) return schEnvEventoCancNFe;
  if (type == teEPECNFe) return schEnvEPEC;
  const bool is_manifestation =
      OneOf(type, teManifDestConfirmacao, teManifDestCiencia, teManifDestDesconhecimento, teManifDestOperNaoRealizada);
  // Any other event type, known or not, ends at the correction letter's schema.
  return is_manifestation ? schEnvConfRecebto : schEnvCCe;
}

std::string TZUZeNFe::NomeServicoToNomeSchema(std::string_view NomeServico) const {
  const std::optional<TLayOut> layout = ServicoToLayOut.Find(NomeServico);
  // An unknown service name gives an empty string rather than an error.
  return layout ? SchemaNFeToStr(LayOutToSchema(*layout)) : "";
}

std::string TZUZeNFe::GerarNomeArqSchema(TLayOut ALayOut, LayoutVersion VersaoServico) {
  // Goes from layout to service name and back to a layout, so a layout must be in both tables to
  // get a schema name.
  return AchaArquivoSchema(NomeServicoToNomeSchema(LayOutToServico(ALayOut)), VersaoServico).path;
}

std::string TZUZeNFe::GerarNomeArqSchemaEvento(TSchemaNFe ASchemaEventoNFe, LayoutVersion VersaoServico) const {
  const std::string stem = SchemaEventoToStr(ASchemaEventoNFe);
  // Each model may have an EPEC of its own; the national package has just the one.
  if (ASchemaEventoNFe == schEnvEPEC) {
    // The model's own file is used only if it exists; otherwise the shared EPEC name below is
    // returned, with no check that it exists.
    std::string own = SchemaFileNamed(stem + GetNomeModeloDFe(), VersaoServico);
    if (platform::FindFileIgnoringCase(own)) return own;
  }
  return SchemaFileNamed(stem, VersaoServico);
}

std::string TZUZeNFe::EventRequestSchemaFile(TdfeTpEvento type, LayoutVersion version) const {
  // The national EPEC is the NF-e's; an NFC-e's goes to its own state.
  if (type == teEPECNFe && Configuracoes.Geral.ModeloDF != moNFe) return {};
  for (const auto& [event, stem] : kEventRequestSchemas) {
    if (event == type) return SchemaFileNamed(stem, version);
  }
  return {};
}

std::string TZUZeNFe::EventSchemaFile(TdfeTpEvento type, LayoutVersion version) const {
  for (const auto& [event, schema] : kEventSchemas) {
    if (event == type) return GerarNomeArqSchemaEvento(schema, version);
  }
  return {};
}

}  // namespace zarvo::nfe
