// The INI form of a batch: a section EVENTOnnn an event, and sections of the taker and of the lists, which carry no
// event number and so serve every event that has a use for them.
#include "dfe/events/event_ini.h"

#include <fmt/core.h>

#include "cte/events/ZUZeCTe.EnvEvento.h"
#include "dfe/ini/loader.h"

namespace zarvo::cte {
namespace {

void ReadEpec(const IniSection& s, TDetEvento& det) {
  det.vICMS = s.Money("vICMS");
  det.vICMSST = s.Money("vICMSST");
  det.vTPrest = s.Money("vTPrest");
  det.vCarga = s.Money("vCarga");
  // The fallback gives the converter a code where the key is missing: "01" here, and "1" for the
  // taker below.
  det.modal = StrToTpModal(s.Text("modal", "01"));
  det.UFIni = s.Text("UFIni");
  det.UFFim = s.Text("UFFim");
  det.dhEmi = s.Moment("dhEmi");

  const IniSection taker{s.ini, "TOMADOR"};
  det.toma = StrToTpTomador(taker.Text("toma", "1"));
  // For an EPEC this is the taker's state, not one from the event's own section. The XML checks IE
  // against it and passes it on with dhEmi.
  det.UF = taker.Text("UF");
  det.CNPJCPF = taker.Text("CNPJCPF");
  det.IE = taker.Text("IE");
}

void ReadCorrections(const TMemIniFile& ini, TDetEvento& det) {
  for (const IniSection& s : NumberedSections(ini, "DETEVENTO", 3, "grupoAlterado")) {
    // The values go in by position, so their order must follow the fields of the correction item.
    det.infCorrecao.push_back(
        {s.Text("grupoAlterado"), s.Text("campoAlterado"), s.Text("valorAlterado"), s.Integer("nroItemAlterado")});
  }
}

void ReadMultimodal(const IniSection& s, TDetEvento& det) {
  det.xRegistro = s.Text("xRegistro");
  det.nDoc = s.Text("nDoc");
}

// The document number decides alone: without CNPJCPF the party stays as it was, even if a name or
// a state is given, and the false result ends the caller's list.
bool ReadParty(const IniSection& s, TInfRemDest& party) {
  if (!s.GivesValue("CNPJCPF")) return false;
  party = {s.Text("CNPJCPF"), s.Text("IE"), s.Text("UF"), s.Text("xNome")};
  return true;
}

/// A waybill without sender or recipient is the last.
void ReadWaybills(const TMemIniFile& ini, TDetEvento& det) {
  for (const IniSection& s : NumberedSections(ini, "infGTV", 3, "nDoc")) {
    det.infGTV.push_back({.nDoc = s.Text("nDoc"),
                          .id = s.Text("id"),
                          .serie = s.Text("serie"),
                          .subserie = s.Text("subserie"),
                          .dEmi = s.Moment("dEmi"),
                          .nDV = s.Integer("nDV"),
                          .qCarga = s.Money("qCarga"),
                          .placa = s.Text("placa"),
                          .UF = s.Text("UF"),
                          .RNTRC = s.Text("RNTRC")});
    // Taken anew in each round, because the next push_back may move the elements.
    TInfGTVCollectionItem& gtv = det.infGTV.back();
    // The number counts the waybills read so far, this one included, and does not come from the
    // section's own name. The second waybill gives "002" and so looks for rem002, dest002 and the
    // sections that begin with infEspecie002.
    const std::string number = fmt::format("{:03}", det.infGTV.size());
    for (const IniSection& kind : NumberedSections(ini, "infEspecie" + number, 3, "tpEspecie")) {
      gtv.infEspecie.push_back({StrToTEspecie(kind.Text("tpEspecie")), kind.Money("vEspecie")});
    }
    // The waybill is already in the list here, so the one that ends the reading is kept. A missing
    // sender also leaves the recipient unread, because the second call is then skipped.
    if (!ReadParty({ini, "rem" + number}, gtv.rem) || !ReadParty({ini, "dest" + number}, gtv.dest)) return;
  }
}

// Serves both the delivery and the failed delivery. The position comes from the event's section,
// the notes from sections of their own in the same text.
void ReadPlaceAndNotes(const IniSection& s, TDetEvento& det) {
  det.latitude = s.Decimal("latitude");
  det.longitude = s.Decimal("longitude");
  for (const IniSection& note : NumberedSections(s.ini, "infEntrega", 4, "chNFe")) {
    det.infEntrega.push_back({note.Text("chNFe")});
  }
}

void ReadDelivery(const IniSection& s, TDetEvento& det) {
  // Needed although the receipt's XML has no use of its own for it: BindReceipt hands it on with
  // both moments.
  det.UF = s.Text("UF");
  det.dhEntrega = s.Moment("dhEntrega");
  det.nDoc = s.Text("nDoc");
  det.xNome = s.Text("xNome");
  det.hashEntrega = s.Text("hashEntrega");
  det.dhHashEntrega = s.Moment("dhHashEntrega");
  ReadPlaceAndNotes(s, det);
}

void ReadFailedDelivery(const IniSection& s, TDetEvento& det) {
  det.dhTentativaEntrega = s.Moment("dhTentativaEntrega");
  det.nTentativa = s.Integer("nTentativa");
  det.tpMotivo = StrTotpMotivo(s.Text("tpMotivo", "1"));
  det.xJustMotivo = s.Text("xJustMotivo");
  det.hashTentativaEntrega = s.Text("hashTentativaEntrega");
  det.dhHashTentativaEntrega = s.Moment("dhHashTentativaEntrega");
  ReadPlaceAndNotes(s, det);
}

// Fills the fields that several types share first and then those of the one type. Cancellations
// have no case below, since the shared fields are all they need: teCancComprEntrega, for example,
// takes nProt and nProtCE.
void ReadDetail(const IniSection& s, TdfeTpEvento type, TDetEvento& det) {
  det.xJust = s.Text("xJust");
  det.nProt = s.Text("nProt");
  det.nProtCE = s.Text("nProtCE");
  det.nProtIE = s.Text("nProtIE");

  switch (type) {
    case teEPEC: return ReadEpec(s, det);
    case teCCe: return ReadCorrections(s.ini, det);
    case teMultiModal: return ReadMultimodal(s, det);
    // The key is spelt xObs, as in the XML, while the member is xOBS.
    case tePrestDesacordo: det.xOBS = s.Text("xObs"); return;
    case teGTV: return ReadWaybills(s.ini, det);
    case teComprEntrega: return ReadDelivery(s, det);
    case teInsucessoEntregaCTe: return ReadFailedDelivery(s, det);
    default: return;
  }
}

}  // namespace

void TEventoCTe::LerFromIni(std::string_view text_or_path) {
  // The old events go before the text is loaded, so they are lost even if loading fails.
  Evento.clear();
  const TMemIniFile ini = LerIniArquivoOuString(text_or_path);
  idLote = ReadLotNumber(ini);
  for (const IniSection& section : EventSections(ini, kCTeEvents)) {
    TInfEvento& event = Evento.emplace_back().InfEvento;
    // The head comes first because it fills tpEvento, by which ReadDetail chooses the fields.
    ReadEventHead(section, event, kCTeEvents);
    ReadDetail(section, event.tpEvento, event.detEvento);
  }
}

}  // namespace zarvo::cte
