// The JSON form of a batch, which is shaped like the request: {"envEvento": {"idLote": "1", "evento": [...]}}.
#include <vector>

#include "base/decimal.h"
#include "base/text.h"
#include "dfe/json/loader.h"
#include "nfe/events/ZUZeNFe.EnvEvento.h"

namespace zarvo::nfe {
namespace {

using dfe::json::Json;

/// A view of a JSON object, which tests false when there is none. A missing key reads as empty, 0 or no date, and it
/// does not matter whether a number is quoted.
class Object {
 public:
  // An array, a string or a JSON null is treated like a missing object, so callers need no check
  // of the kind.
  explicit Object(const Json* value) : object_(value && value->is_object() ? value : nullptr) {}

  explicit operator bool() const { return object_ != nullptr; }

  // A quoted "12.5" and a bare 12.5 both give 12.5 as text. A boolean, a null, an array or an
  // object gives an empty text. The other readers of single values build on this one.
  std::string Text(const char* key) const {
    const Json* value = Find(key);
    if (value && value->is_string()) return value->get<std::string>();
    return value && value->is_number() ? value->dump() : std::string();
  }
  // The fallback serves a missing key and a text that is no integer alike.
  int Integer(const char* key, int fallback = 0) const { return StrToIntDef(Text(key), fallback); }
  double Decimal(const char* key) const { return StringToFloatDef(Text(key), 0); }
  // Goes through Decimal, so a missing or unreadable amount becomes 0 and raises nothing here.
  Currency Money(const char* key) const { return Currency::FromDouble(Decimal(key)); }
  DateTime Moment(const char* key) const { return EncodeDataHora(Text(key)).value_or(DateTime()); }

  // Calls can be chained without a test between them, because the child of an empty view is again
  // an empty view.
  Object Child(const char* key) const { return Object(Find(key)); }
  // An empty array passes this test, while a missing key or a value of another kind does not.
  bool HasArray(const char* key) const { return Find(key) && Find(key)->is_array(); }
  /// The objects among the elements of an array.
  std::vector<Object> Items(const char* key) const {
    // The views point into the parsed document. Elements that are not objects are passed over
    // without notice, so [{}, 5, {}] gives two items and positions can shift.
    std::vector<Object> items;
    if (!HasArray(key)) return items;
    for (const Json& element : *Find(key)) {
      if (element.is_object()) items.emplace_back(&element);
    }
    return items;
  }

 private:
  // The test with contains comes first because at() raises for a missing key. A key whose value is
  // null is found, and it is left to the callers to reject its kind.
  const Json* Find(const char* key) const { return object_ && object_->contains(key) ? &object_->at(key) : nullptr; }

  // Not owned. The parsed document has to outlive the view and must not change meanwhile.
  const Json* object_;
};

// There are no fallbacks here: a missing verAplic stays empty, where the INI form would put 1.0.
void ReadApplication(const Object& o, TDetEvento& det) {
  det.cOrgaoAutor = o.Integer("cOrgaoAutor");
  det.verAplic = o.Text("verAplic");
}

void ReadAuthor(const Object& o, TDetEvento& det) {
  ReadApplication(o, det);
  det.tpAutor = StrToTipoAutor(o.Text("tpAutor"));
}

void ReadCorrection(const Object& o, TDetEvento& det) {
  det.xCorrecao = o.Text("xCorrecao");
  det.xCondUso = CondicaoDeUso(o.Text("xCondUso"));
}

void ReadCancellation(const Object& o, TDetEvento& det) {
  det.nProt = o.Text("nProt");
  det.xJust = o.Text("xJust");
}

void ReadSubstitution(const Object& o, TDetEvento& det) {
  ReadAuthor(o, det);
  ReadCancellation(o, det);
  det.chNFeRef = o.Text("chNFeRef");
}

void ReadEpec(const Object& o, TDetEvento& det) {
  ReadAuthor(o, det);
  det.dhEmi = o.Moment("dhEmi");
  det.tpNF = StrToTipoNFe(o.Text("tpNF"));
  det.IE = o.Text("IE");
  const Object dest = o.Child("dest");
  // Filled by position, so the order here has to follow the declaration of the struct.
  det.dest = {dest.Text("UF"), dest.Text("CNPJCPF"), dest.Text("idEstrangeiro"), dest.Text("IE")};

  // An NFC-e has its totals beside `dest`, an NF-e inside it.
  const bool inside = o.Money("vNF") == 0 && o.Money("vICMS") == 0;
  // One amount beside `dest` settles it for both. With vNF 100 and no vICMS there, the result is
  // 100 and 0, and `dest` is not asked. With both missing or 0 there, all three amounts come from
  // `dest`.
  det.vNF = (inside ? dest : o).Money("vNF");
  det.vICMS = (inside ? dest : o).Money("vICMS");
  if (inside) det.vST = dest.Money("vST");
}

void ReadExtension(const Object& o, TDetEvento& det) {
  det.nProt = o.Text("nProt");
  for (const Object& item : o.Items("itemPedido")) {
    det.itemPedido.push_back({.qtdeItem = item.Money("qtdeItem"), .numItem = item.Integer("numItem")});
  }
}

void ReadExtensionCancelled(const Object& o, TDetEvento& det) {
  det.idPedidoCancelado = o.Text("idPedidoCancelado");
  det.nProt = o.Text("nProt");
}

void ReadDelivery(const Object& o, TDetEvento& det) {
  ReadAuthor(o, det);
  det.dhEntrega = o.Moment("dhEntrega");
  det.nDoc = o.Text("nDoc");
  det.xNome = o.Text("xNome");
  det.latGPS = o.Decimal("latGPS");
  det.longGPS = o.Decimal("longGPS");
  det.hashComprovante = o.Text("hashComprovante");
  det.dhHashComprovante = o.Moment("dhHashComprovante");
}

void ReadInterestedParty(const Object& o, TDetEvento& det) {
  ReadAuthor(o, det);
  det.tpAutorizacao = StrToAutorizacao(o.Text("tpAutorizacao"));
  det.xCondUso = CondicaoDeUso(o.Text("xCondUso"));
  // A single object is expected here, so at most one party is added. An array under this key reads
  // as no party.
  if (const Object party = o.Child("autXML")) det.autXML.push_back({party.Text("CNPJCPF")});
}

void ReadFailedDelivery(const Object& o, TDetEvento& det) {
  ReadApplication(o, det);
  det.dhTentativaEntrega = o.Moment("dhTentativaEntrega");
  // A missing count gives 0 here, while the INI form starts at 1.
  det.nTentativa = o.Integer("nTentativa");
  det.tpMotivo = StrTotpMotivo(o.Text("tpMotivo"));
  det.xJustMotivo = o.Text("xJustMotivo");
  det.latGPS = o.Decimal("latGPS");
  det.longGPS = o.Decimal("longGPS");
  det.hashTentativaEntrega = o.Text("hashTentativaEntrega");
  det.dhHashTentativaEntrega = o.Moment("dhHashTentativaEntrega");
  det.UF = o.Text("UF");
}

// Takes verAplic alone and not ReadApplication, because the XML layout of this event has no
// cOrgaoAutor.
void ReadReconciliation(const Object& o, TDetEvento& det) {
  det.verAplic = o.Text("verAplic");
  for (const Object& payment : o.Items("detPag")) {
    det.detPag.push_back({.indPag = StrToIndicadorPagamento(payment.Text("indPag")),
                          .tPag = StrToFormaPagamento(payment.Text("tPag")),
                          .xPag = payment.Text("xPag"),
                          .vPag = payment.Money("vPag"),
                          .dPag = payment.Moment("dPag"),
                          .CNPJPag = payment.Text("CNPJPag"),
                          .UFPag = payment.Text("UFPag"),
                          .CNPJIF = payment.Text("CNPJIF"),
                          .tBand = StrToBandeiraCartao(payment.Text("tBand")),
                          .cAut = payment.Text("cAut"),
                          .CNPJReceb = payment.Text("CNPJReceb"),
                          .UFReceb = payment.Text("UFReceb")});
  }
}

void ReadDetail(const Object& o, TdfeTpEvento type, TDetEvento& det) {
  det.versao = o.Text("versao");
  det.descEvento = o.Text("descEvento");
  // The protocol of the event being cancelled is read up front for all three types, so their cases
  // below add only what differs.
  if (OneOf(type, teCancComprEntregaNFe, teCancInsucessoEntregaNFe, teCancConcFinanceira)) {
    det.nProtEvento = o.Text("nProtEvento");
  }

  // Types without fields of their own, such as teManifDestConfirmacao, end in the default and keep
  // just what was read above.
  switch (type) {
    case teCCe: return ReadCorrection(o, det);
    case teCancelamento: return ReadCancellation(o, det);
    case teCancSubst: return ReadSubstitution(o, det);
    case teManifDestDesconhecimento:
    case teManifDestOperNaoRealizada: det.xJust = o.Text("xJust"); return;
    case teEPECNFe: return ReadEpec(o, det);
    case tePedProrrog1:
    case tePedProrrog2: return ReadExtension(o, det);
    case teCanPedProrrog1:
    case teCanPedProrrog2: return ReadExtensionCancelled(o, det);
    case teComprEntregaNFe: return ReadDelivery(o, det);
    case teCancComprEntregaNFe: return ReadAuthor(o, det);
    case teAtorInteressadoNFe: return ReadInterestedParty(o, det);
    case teInsucessoEntregaNFe: return ReadFailedDelivery(o, det);
    case teCancInsucessoEntregaNFe: return ReadApplication(o, det);
    case teConcFinanceira: return ReadReconciliation(o, det);
    case teCancConcFinanceira: det.verAplic = o.Text("verAplic"); return;
    default: return;
  }
}

void ReadEvent(const Object& o, TInfEvento& event) {
  event.cOrgao = o.Integer("cOrgao");
  event.CNPJCPF = o.Text("CNPJ");
  event.chDFe = o.Text("chNFe");
  event.dhEvento = o.Moment("dhEvento");
  // Has to be known before the detail is read, since ReadDetail chooses its fields by this type.
  event.tpEvento = StrToTpEventoNFe(o.Text("tpEvento"));
  event.nSeqEvento = o.Integer("nSeqEvento", 1);
  // A missing key reads as an empty text, so both a missing and a blank version become 1.00.
  event.versaoEvento = IsBlank(o.Text("versaoEvento")) ? "1.00" : o.Text("versaoEvento");
  if (const Object detail = o.Child("detEvento")) ReadDetail(detail, event.tpEvento, event.detEvento);
}

}  // namespace

void TEventoNFe::LerFromJSON(std::string_view text_or_path) {
  // Must live until the end of the method, because each Object below is only a pointer into it.
  const Json root = dfe::json::ParseJsonArgument(text_or_path);
  const Object request = Object(&root).Child("envEvento");
  if (!request) throw EZUZeException(R"(Objeto JSON incorreto. Chave "envEvento" não encontrada)");
  // Both checks come before anything is changed, so a text that fails them leaves the earlier
  // idLote and events as they were. An empty array passes and gives an empty batch.
  if (!request.HasArray("evento")) throw EZUZeException(R"(Objeto JSON incorreto. Chave "evento" não encontrada)");

  // A lot number that is missing or cannot be read becomes 0.
  idLote = ParseInt64(request.Text("idLote")).value_or(0);
  Evento.clear();
  for (const Object& evento : request.Items("evento")) {
    // There is one Versao for the whole batch, so the last element decides, even one that has no
    // infEvento and so adds no event.
    Versao = evento.Text("versao");
    if (const Object infEvento = evento.Child("infEvento")) ReadEvent(infEvento, Evento.emplace_back().InfEvento);
  }
}

}  // namespace zarvo::nfe
