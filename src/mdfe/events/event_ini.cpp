// The INI form of a batch: a section EVENTOnnn an event, and sections of documents, trips and payments that carry no
// event number and so belong to every event.
#include "dfe/events/event_ini.h"

#include <fmt/core.h>

#include "dfe/ini/loader.h"
#include "mdfe/events/ZUZeMDFe.EnvEvento.h"

namespace zarvo::mdfe {
namespace {

TIndicador ReadIndicator(const IniSection& s, std::string_view key) {
  return s.Text(key).empty() ? tiNao : StrToTIndicador(s.Text(key));
}

void ReadDocuments(const TMemIniFile& ini, std::vector<TInfDocCollectionItem>& documents) {
  for (const IniSection& s : NumberedSections(ini, "infDoc", 4, "chNFe")) {
    documents.push_back({s.Integer("cMunDescarga"), s.Text("xMunDescarga"), s.Text("chNFe")});
  }
}

/// The sections of one of a payment's lists, in which even an empty `key` opens an item.
std::vector<IniSection> PaymentSections(const TMemIniFile& ini, std::string_view word, int payment,
                                        std::string_view key) {
  return NumberedSections(ini, fmt::format("{}{:03}", word, payment), 3,
                          [key](const IniSection& s) { return s.Gives(key); });
}

void ReadComponents(const TMemIniFile& ini, int payment, std::vector<TCompCollectionItem>& components) {
  for (const IniSection& s : PaymentSections(ini, "Comp", payment, "vComp")) {
    components.push_back({StrToTComp(s.Text("tpComp")), s.Decimal("vComp"), s.Text("xComp")});
  }
}

void ReadInstalments(const TMemIniFile& ini, int payment, std::vector<TInfPrazoCollectionItem>& instalments) {
  for (const IniSection& s : PaymentSections(ini, "infPrazo", payment, "vParcela")) {
    instalments.push_back({s.Integer("nParcela", 1), s.Moment("dVenc"), s.Decimal("vParcela")});
  }
}

TinfBanc ReadBank(const IniSection& s) {
  if (!s.Text("PIX").empty()) return {.PIX = s.Text("PIX")};
  if (!s.Text("CNPJIPEF").empty()) return {.CNPJIPEF = s.Text("CNPJIPEF")};
  return {.codBanco = s.Text("codBanco"), .codAgencia = s.Text("codAgencia")};
}

void ReadPayments(const TMemIniFile& ini, std::vector<TinfPagCollectionItem>& payments) {
  for (int number = 1;; ++number) {
    const IniSection s{ini, fmt::format("infPag{:03}", number)};
    if (!s.Gives(ini.ValueExists(s.name, "CNPJCPF") ? "CNPJCPF" : "idEstrangeiro")) return;

    TinfPagCollectionItem& payment = payments.emplace_back();
    payment.xNome = s.Text("xNome");
    payment.idEstrangeiro = s.Text("idEstrangeiro");
    if (payment.idEstrangeiro.empty()) payment.CNPJCPF = s.Text("CNPJCPF");
    payment.vContrato = s.Decimal("vContrato");
    payment.indPag = StrToTIndPag(s.Text("indPag"));
    payment.vAdiant = s.Decimal("vAdiant");
    payment.indAntecipaAdiant = ReadIndicator(s, "indAntecipaAdiant");
    payment.tpAntecip = StrTotpAntecip(s.Text("tpAntecip"));
    ReadComponents(ini, number, payment.Comp);
    if (payment.indPag == ipPrazo) ReadInstalments(ini, number, payment.infPrazo);
    payment.infBanc = ReadBank({ini, fmt::format("infBanc{:03}", number)});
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

  ReadDocuments(s.ini, detail.infDoc);
  const IniSection trips{s.ini, "infViagens"};
  detail.infViagens = {trips.Integer("qtdViagens"), trips.Integer("nroViagem")};
  ReadPayments(s.ini, detail.infPag);
}

}  // namespace

void TEventoMDFe::LerFromIni(std::string_view text_or_path) {
  Evento.clear();
  const TMemIniFile ini = LerIniArquivoOuString(text_or_path);
  idLote = ReadLotNumber(ini);
  for (const IniSection& section : EventSections(ini, kEventsMDFe)) {
    TInfEvento& event = Evento.emplace_back().InfEvento;
    ReadEventHead(section, event, kEventsMDFe, "CNPJCPF");
    ReadDetail(section, event.detEvento);
  }
}

}  // namespace zarvo::mdfe
