// The INI form of a batch: a section EVENTOnnn an event, and sections of the recipient and of the lists, which carry no
// event number and so serve every event that has a use for them.
#include "dfe/events/event_ini.h"

#include "base/text.h"
#include "dfe/ini/loader.h"
#include "dfe/validation/document_number.h"
#include "nfe/events/ZUZeNFe.EnvEvento.h"

namespace zarvo::nfe {
namespace {

/// The authority that takes failed deliveries.
constexpr int kDeliveryAuthority = 92;

/// These lists end where `key` has no digit.
std::vector<IniSection> ItemSections(const TMemIniFile& ini, std::string_view word, std::size_t digits,
                                     std::string_view key) {
  // A digit is looked for, not an amount: a detPag section with vPag=0,00 still counts, while one
  // with an empty vPag ends the list, whatever the sections after it hold.
  return NumberedSections(ini, word, digits, [key](const IniSection& s) { return !OnlyNumber(s.Text(key)).empty(); });
}

void ReadEpec(const IniSection& s, TDetEvento& det) {
  det.dhEmi = s.Moment("dhEmi");
  det.tpNF = StrToTipoNFe(s.Text("tpNF", "1"));
  det.IE = s.Text("IE");
  // The recipient is looked up in the whole INI text and not in the event's section, so two EPEC
  // events in one text get the same recipient.
  const IniSection dest{s.ini, "DEST"};
  det.dest = {.UF = dest.Text("DestUF"), .CNPJCPF = dest.Text("DestCNPJCPF"), .IE = dest.Text("DestIE")};
  det.vNF = s.Money("vNF");
  det.vICMS = s.Money("vICMS");
  det.vST = s.Money("vST");
}

// Reads these keys without looking at the type. One that the type has no use for does no harm to
// the request, since the XML layout picks its fields by type.
void ReadUsualKeys(const IniSection& s, TDetEvento& det) {
  det.xCorrecao = s.Text("xCorrecao");
  det.xCondUso = CondicaoDeUso(s.Text("xCondUso"));
  det.nProt = s.Text("nProt");
  det.xJust = s.Text("xJust");
  det.chNFeRef = s.Text("chNFeRef");
  det.nProtEvento = s.Text("nProtEvento");
}

void ReadExtension(const TMemIniFile& ini, TDetEvento& det) {
  for (const IniSection& s : ItemSections(ini, "itemPedido", 3, "qtdeItem")) {
    det.itemPedido.push_back({.qtdeItem = s.Money("qtdeItem"), .numItem = s.Integer("numItem")});
  }
}

void ReadDelivery(const IniSection& s, TDetEvento& det) {
  det.dhEntrega = s.Moment("dhEntrega");
  det.nDoc = s.Text("nDoc");
  det.xNome = s.Text("xNome");
  det.latGPS = s.Decimal("latGPS");
  det.longGPS = s.Decimal("longGPS");
  det.hashComprovante = s.Text("hashComprovante");
  det.dhHashComprovante = s.Moment("dhHashComprovante");
}

void ReadInterestedParty(const IniSection& s, TDetEvento& det) {
  det.tpAutorizacao = StrToAutorizacao(s.Text("tpAutorizacao"));
  // A second section is accepted here, although the XML layout sets a limit of one autXML.
  for (const IniSection& party : ItemSections(s.ini, "autXML", 2, "CNPJCPF")) {
    det.autXML.push_back({CNPJCPFCharacters(party.Text("CNPJCPF"))});
  }
}

void ReadFailedDelivery(const IniSection& s, TDetEvento& det) {
  det.dhTentativaEntrega = s.Moment("dhTentativaEntrega");
  det.nTentativa = s.Integer("nTentativa", 1);
  det.tpMotivo = StrTotpMotivo(s.Text("tpMotivo", "1"));
  det.xJustMotivo = s.Text("xJustMotivo");
  det.latGPS = s.Decimal("latGPS");
  det.longGPS = s.Decimal("longGPS");
  det.hashTentativaEntrega = s.Text("hashTentativaEntrega");
  det.dhHashTentativaEntrega = s.Moment("dhHashTentativaEntrega");
  // Not an element of this event's XML: FailedDelivery uses it as the state for both of the
  // event's moments.
  det.UF = s.Text("UF");
}

void ReadPayments(const TMemIniFile& ini, TDetEvento& det) {
  for (const IniSection& s : ItemSections(ini, "detPag", 3, "vPag")) {
    // Designated initialisers have to keep the order in which the struct declares its members, so
    // a new field goes in at its declared place.
    det.detPag.push_back({.indPag = StrToIndPag(s.Text("indPag")),
                          .tPag = StrToFormaPagamento(s.Text("tPag", "01")),
                          .xPag = s.Text("xPag"),
                          .vPag = s.Money("vPag"),
                          .dPag = s.Moment("dPag"),
                          .CNPJPag = s.Text("CNPJPag"),
                          .UFPag = s.Text("UFPag"),
                          .CNPJIF = s.Text("CNPJIF"),
                          .tBand = StrToBandeiraCartao(s.Text("tBand")),
                          .cAut = s.Text("cAut"),
                          .CNPJReceb = s.Text("CNPJReceb"),
                          .UFReceb = s.Text("UFReceb")});
  }
}

void ReadDetail(const IniSection& s, TdfeTpEvento type, TDetEvento& det) {
  const bool failed_delivery = OneOf(type, teInsucessoEntregaNFe, teCancInsucessoEntregaNFe);
  // Without the key, a teInsucessoEntregaNFe gets 92 and a teCCe gets 0. A number in the text wins
  // in both cases.
  det.cOrgaoAutor = s.Integer("cOrgaoAutor", failed_delivery ? kDeliveryAuthority : 0);
  det.verAplic = s.Text("verAplic", "1.0");
  // Of these four types, only the interested party's layout writes the author read here. The other
  // three layouts write taEmpresaEmitente, whatever the text says.
  if (OneOf(type, teEPECNFe, teComprEntregaNFe, teCancComprEntregaNFe, teAtorInteressadoNFe)) {
    det.tpAutor = StrToTipoAutor(s.Text("tpAutor", "1"));
  }
  // The EPEC layouts use none of these keys.
  if (type != teEPECNFe) ReadUsualKeys(s, det);

  // The cases add to the usual keys. A teCanPedProrrog1 already has its nProt and needs only
  // idPedidoCancelado, and a teCCe is complete, so it takes the default.
  switch (type) {
    case teEPECNFe: return ReadEpec(s, det);
    case tePedProrrog1:
    case tePedProrrog2: return ReadExtension(s.ini, det);
    case teCanPedProrrog1:
    case teCanPedProrrog2: det.idPedidoCancelado = s.Text("idPedidoCancelado"); return;
    case teComprEntregaNFe: return ReadDelivery(s, det);
    case teAtorInteressadoNFe: return ReadInterestedParty(s, det);
    case teInsucessoEntregaNFe: return ReadFailedDelivery(s, det);
    case teConcFinanceira: return ReadPayments(s.ini, det);
    default: return;
  }
}

}  // namespace

void TEventoNFe::LerFromIni(std::string_view text_or_path, bool CCe) {
  // The old events go before the text is loaded, so they are gone even when loading fails.
  Evento.clear();
  const TMemIniFile ini = LerIniArquivoOuString(text_or_path);
  // An idLote in section EVENTO wins. CCE is consulted only when that key does not exist, and an
  // EVENTO key that is present but empty still counts as existing.
  idLote = ReadLotNumber(ini, ini.ValueExists("EVENTO", "idLote") ? "EVENTO" : "CCE");
  for (const IniSection& section : EventSections(ini, kNFeEvents)) {
    // The reference holds only until the next emplace_back, which may move the events, so it must
    // not be kept beyond this turn of the loop.
    TInfEvento& event = Evento.emplace_back().InfEvento;
    ReadEventHead(section, event, kNFeEvents);
    // Has to stand between the two reads: after the head, so that it wins over the type found
    // there, and before ReadDetail, which chooses its fields by type.
    if (CCe) event.tpEvento = teCCe;
    event.versaoEvento = section.Text("versaoEvento", "1.00");
    ReadDetail(section, event.tpEvento, event.detEvento);
  }
}

}  // namespace zarvo::nfe
