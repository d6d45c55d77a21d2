// The INI form of a batch: a section EVENTOnnn an event, and sections of documents, trips and payments that carry no
// event number and so belong to every event.
#include "dfe/events/event_ini.h"

#include "dfe/ini/binder.h"
#include "dfe/ini/loader.h"
#include "mdfe/events/ZUZeMDFe.EnvEvento.h"
#include "mdfe/ini/sections.h"

namespace zarvo::mdfe {
namespace {

// A blank value is settled here as no, so StrToTIndicador never sees an empty text.
TIndicador ReadIndicator(const IniSection& s, std::string_view key) {
  return s.Text(key).empty() ? tiNao : StrToTIndicador(s.Text(key));
}

// Appends without clearing; LerFromIni passes the detail of an event it has just added.
void ReadDocuments(const TMemIniFile& ini, std::vector<TInfDocCollectionItem>& documents) {
  for (const IniSection& s : NumberedSections(ini, "infDoc", 4, "chNFe")) {
    documents.push_back({s.Integer("cMunDescarga"), s.Text("xMunDescarga"), s.Text("chNFe")});
  }
}

void ReadDetail(const IniSection& s, TDetEvento& detail) {
  detail.xJust = s.Text("xJust");
  detail.nProt = s.Text("nProt");
  detail.dtEnc = s.Moment("dtEnc");
  detail.cUF = s.Integer("cUF");
  detail.cMun = s.Integer("cMun");
  detail.xNome = s.Text("xNome");
  detail.CPF = s.Text("CPF");
  detail.indEncPorTerceiro = ReadIndicator(s, "indEncPorTerceiro");
  detail.cMunCarrega = s.Integer("cMunCarrega");
  detail.xMunCarrega = s.Text("xMunCarrega");

  // From here on the whole text is read through `s.ini`, not the event's section. With two events
  // and three documents, each event therefore gets its own copy of all three.
  ReadDocuments(s.ini, detail.infDoc);
  const IniSection trips{s.ini, "infViagens"};
  detail.infViagens = {trips.Integer("qtdViagens"), trips.Integer("nroViagem")};
  ini::Binder payments(s.ini);
  BindPayments(payments, detail.infPag);
}

}  // namespace

// The old events are dropped before the text is loaded, so if loading raises, the batch is already
// empty.
void TEventoMDFe::LerFromIni(std::string_view text_or_path) {
  Evento.clear();
  const TMemIniFile ini = LerIniArquivoOuString(text_or_path);
  idLote = ReadLotNumber(ini);
  for (const IniSection& section : EventSections(ini, kEventsMDFe)) {
    // This reference points into the vector and holds until the next emplace_back, so it must not
    // be kept beyond the current turn of the loop.
    TInfEvento& event = Evento.emplace_back().InfEvento;
    ReadEventHead(section, event, kEventsMDFe, "CNPJCPF");
    ReadDetail(section, event.detEvento);
  }
}

}  // namespace zarvo::mdfe
