// What each service of the MDF-e is called at the authority, and which schemas judge its messages.

#include <algorithm>
#include <utility>

#include "base/text.h"
#include "dfe/xml/element_text.h"
#include "mdfe/ZUZeMDFe.h"
#include "mdfe/events/event_xml.h"

namespace zarvo::mdfe {
namespace {

// What differs from one service to the next. `RouteOf` adds the parts that are the same for all of
// them. The views point at literals, so a row stays valid after `RowOf` returns.
struct ServiceRow {
  TLayOutMDFe layout;
  std::string_view wsdl;
  std::string_view action;
  std::vector<std::string_view> results;
};

// The layout serves as the key to the address table, by way of `LayOutToServico`, so each row
// needs one, even the default row that has no names.
ServiceRow RowOf(Activity service) {
  switch (service) {
    case Activity::kStatus:
      return {LayMDFeStatusServico, "MDFeStatusServico", "/mdfeStatusServicoMDF", {"mdfeStatusServicoMDFResult"}};
    case Activity::kReception:
      // The one service listed with two names for its result.
      return {
          LayMDFeRecepcaoSinc, "MDFeRecepcaoSinc", "/mdfeRecepcao", {"mdfeRecepcaoLoteResult", "mdfeRecepcaoResult"}};
    // Both activities end at the same service and differ in nothing here.
    case Activity::kResult:
    case Activity::kReceipt:
      return {LayMDFeRetRecepcao, "MDFeRetRecepcao", "/mdfeRetRecepcao", {"mdfeRetRecepcaoResult"}};
    case Activity::kSituation: return {LayMDFeConsulta, "MDFeConsulta", "/mdfeConsultaMDF", {"mdfeConsultaMDFResult"}};
    case Activity::kEvent:
      return {LayMDFeEvento, "MDFeRecepcaoEvento", "/mdfeRecepcaoEvento", {"mdfeRecepcaoEventoResult"}};
    case Activity::kNotClosed:
      return {LayMDFeConsNaoEnc, "MDFeConsNaoEnc", "/mdfeConsNaoEnc", {"mdfeConsNaoEncResult"}};
    case Activity::kDistribution:
      return {LayMDFeDistDFeInt, "MDFeDistribuicaoDFe", "/mdfeDistDFeInteresse", {"mdfeDistDFeInteresseResult"}};
    default: return {LayURLConsultaMDFe};  // No service of the table: the caller gives the address.
  }
}

// Pairs the element found inside `infModal` with the schema that judges it. `SchemaOfModal` and
// `IdentificaSchemaModal` both read this table, so a new modal needs a single row here.
constexpr std::pair<std::string_view, TSchemaMDFe> kModalSchemas[] = {{"rodo", schmdfeModalRodoviario},
                                                                      {"aereo", schmdfeModalAereo},
                                                                      {"aquav", schmdfeModalAquaviario},
                                                                      {"ferrov", schmdfeModalFerroviario}};

// Takes the exact name of the element: "rodo" gives `schmdfeModalRodoviario`, while "Rodo" is in
// no row and gives `schErro`.
TSchemaMDFe SchemaOfModal(std::string_view element) {
  const auto* const found = std::ranges::find(kModalSchemas, element, &std::pair<std::string_view, TSchemaMDFe>::first);
  return found != std::ranges::end(kModalSchemas) ? found->second : schErro;
}

}  // namespace

// The state comes from the code in the call, whereas `LerServicoDeParams` below takes it from the
// configuration.
Route TZUZeMDFe::RouteOf(const Call& call) const {
  const ServiceRow row = RowOf(call.service);
  return {.model = GetNomeModeloDFe(),
          .authority = CUFtoUF(call.cUF),
          .table_key = LayOutToServico(row.layout),
          .wsdl = std::string(row.wsdl),
          .action = std::string(row.action),
          .header = "mdfeCabecMsg",
          .body = "mdfeDadosMsg",
          .results = row.results,
          .root_suffix = "MDFe",
          .names_state = false};
}

// The same terms for every call, whatever its service.
Shipment TZUZeMDFe::ShipmentOf(const Call& /*call*/) const {
  return {.synchronous = true, .display_name = "MDF-e", .zipped = true, .most_kbytes = 2048, .answered = {100}};
}

// Fills in the configured state, environment and version, and leaves the lookup to the overload
// that takes them.
ServiceAddress TZUZeMDFe::LerServicoDeParams(TLayOutMDFe LayOutServico) {
  const TWebServicesConf& settings = Configuracoes.WebServices;
  return LerServicoDeParams(GetNomeModeloDFe(), settings.UF(), settings.Ambiente, LayOutToServico(LayOutServico),
                            ConfiguredVersion());
}

TSchemaMDFe TZUZeMDFe::IdentificaSchema(std::string_view AXML) {
  // A text counts as an event only when it has `<infEvento` and no `<infMDFe`. One with neither is
  // taken for a manifest. The tags are matched without their closing bracket, so that attributes
  // do not matter.
  if (Contains(AXML, "<infMDFe") || !Contains(AXML, "<infEvento")) return schMDFe;
  // The schema of an event hangs on its type, and a type without a known kind gives `schErro`.
  const EventKind* kind = FindEventKind(StrToTpEventoMDFe(Trim(ElementContent(AXML, "tpEvento"))));
  return kind ? kind->schema : schErro;
}

TSchemaMDFe TZUZeMDFe::IdentificaSchemaModal(std::string_view AXML) {
  // The search stays inside this group, so an element of the same name elsewhere in the manifest
  // does not count.
  const std::string_view group = ElementContent(AXML, "infModal");
  for (const auto& [element, schema] : kModalSchemas) {
    if (FindElement(group, element)) return schema;
  }
  return schErro;
}

// Goes from service name to layout, to schema, to the schema's name. An unknown service gives an
// empty text instead of an error.
std::string TZUZeMDFe::NomeServicoToNomeSchema(std::string_view NomeServico) const {
  const std::optional<TLayOutMDFe> layout = ServicoToLayOut.Find(NomeServico);
  return layout ? SchemaMDFeToStr(LayOutToSchema(*layout)) : "";
}

// Passes through the service's name, so that it settles on the same schema as
// `NomeServicoToNomeSchema`.
std::string TZUZeMDFe::GerarNomeArqSchema(TLayOutMDFe ALayOut, LayoutVersion VersaoServico) {
  return AchaArquivoSchema(NomeServicoToNomeSchema(LayOutToServico(ALayOut)), VersaoServico).path;
}

// The modal is found by searching the XML. Without a known one, the name of `schErro` goes into
// the file name.
std::string TZUZeMDFe::GerarNomeArqSchemaModal(std::string_view AXML, LayoutVersion VersaoServico) const {
  return SchemaFileNamed(SchemaMDFeToStr(IdentificaSchemaModal(AXML)), VersaoServico);
}

// For a caller that knows the modal's element and has no XML to search.
std::string TZUZeMDFe::ModalSchemaFile(std::string_view modal, LayoutVersion VersaoServico) const {
  return SchemaFileNamed(SchemaMDFeToStr(SchemaOfModal(modal)), VersaoServico);
}

std::string TZUZeMDFe::GerarNomeArqSchemaEvento(TSchemaMDFe ASchemaEventoMDFe, LayoutVersion VersaoServico) const {
  return SchemaFileNamed(SchemaMDFeToStr(ASchemaEventoMDFe), VersaoServico);
}

// A type without a known kind gives an empty path, and no file name is built.
std::string TZUZeMDFe::EventSchemaFile(TdfeTpEvento type, LayoutVersion version) const {
  const EventKind* kind = FindEventKind(type);
  return kind ? GerarNomeArqSchemaEvento(kind->schema, version) : "";
}

}  // namespace zarvo::mdfe
