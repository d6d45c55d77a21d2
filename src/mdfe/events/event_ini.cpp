// The INI form of a batch: a section EVENTOnnn an event, and sections of documents, trips and payments that carry no
// event number and so belong to every event.
#include <fmt/core.h>

#include "base/decimal.h"
#include "base/text.h"
#include "dfe/ini/loader.h"
#include "mdfe/events/ZUZeMDFe.EnvEvento.h"
#include "platform/locale.h"

namespace zarvo::mdfe {
namespace {

constexpr std::string_view kEndOfList = "FIM";

struct Section {
  std::string Text(std::string_view key, std::string_view fallback = {}) const {
    return ini.ReadString(name, key, fallback);
  }
  int Integer(std::string_view key, int fallback = 0) const { return ini.ReadInteger(name, key, fallback); }
  double Decimal(std::string_view key) const { return StringToFloatDef(Text(key), 0); }
  DateTime Moment(std::string_view key) const { return platform::StringToDateTime(Text(key)); }
  TIndicador Indicator(std::string_view key) const { return Text(key).empty() ? tiNao : StrToTIndicador(Text(key)); }

  /// Whether the key that opens a list's item is there; the second form also wants it to have a value.
  bool Gives(std::string_view key) const { return Text(key, kEndOfList) != kEndOfList; }
  bool GivesValue(std::string_view key) const { return Gives(key) && !Text(key).empty(); }

  const TMemIniFile& ini;
  std::string name;
};

void ReadDocuments(const TMemIniFile& ini, std::vector<TInfDocCollectionItem>& documents) {
  for (int number = 1;; ++number) {
    const Section s{ini, fmt::format("infDoc{:04}", number)};
    if (!s.GivesValue("chNFe")) return;
    documents.push_back({s.Integer("cMunDescarga"), s.Text("xMunDescarga"), s.Text("chNFe")});
  }
}

void ReadComponents(const TMemIniFile& ini, int payment, std::vector<TCompCollectionItem>& components) {
  for (int number = 1;; ++number) {
    const Section s{ini, fmt::format("Comp{:03}{:03}", payment, number)};
    if (!s.Gives("vComp")) return;
    components.push_back({StrToTComp(s.Text("tpComp")), s.Decimal("vComp"), s.Text("xComp")});
  }
}

void ReadInstalments(const TMemIniFile& ini, int payment, std::vector<TInfPrazoCollectionItem>& instalments) {
  for (int number = 1;; ++number) {
    const Section s{ini, fmt::format("infPrazo{:03}{:03}", payment, number)};
    if (!s.Gives("vParcela")) return;
    instalments.push_back({s.Integer("nParcela", 1), s.Moment("dVenc"), s.Decimal("vParcela")});
  }
}

TinfBanc ReadBank(const Section& s) {
  if (!s.Text("PIX").empty()) return {.PIX = s.Text("PIX")};
  if (!s.Text("CNPJIPEF").empty()) return {.CNPJIPEF = s.Text("CNPJIPEF")};
  return {.codBanco = s.Text("codBanco"), .codAgencia = s.Text("codAgencia")};
}

void ReadPayments(const TMemIniFile& ini, std::vector<TinfPagCollectionItem>& payments) {
  for (int number = 1;; ++number) {
    const Section s{ini, fmt::format("infPag{:03}", number)};
    if (s.Text("CNPJCPF", s.Text("idEstrangeiro", kEndOfList)) == kEndOfList) return;

    TinfPagCollectionItem& payment = payments.emplace_back();
    payment.xNome = s.Text("xNome");
    payment.idEstrangeiro = s.Text("idEstrangeiro");
    if (payment.idEstrangeiro.empty()) payment.CNPJCPF = s.Text("CNPJCPF");
    payment.vContrato = s.Decimal("vContrato");
    payment.indPag = StrToTIndPag(s.Text("indPag"));
    payment.vAdiant = s.Decimal("vAdiant");
    payment.indAntecipaAdiant = s.Indicator("indAntecipaAdiant");
    payment.tpAntecip = StrTotpAntecip(s.Text("tpAntecip"));
    ReadComponents(ini, number, payment.Comp);
    if (payment.indPag == ipPrazo) ReadInstalments(ini, number, payment.infPrazo);
    payment.infBanc = ReadBank({ini, fmt::format("infBanc{:03}", number)});
  }
}

void ReadDetail(const Section& s, TDetEvento& detail) {
  detail.xJust = s.Text("xJust");
  detail.nProt = s.Text("nProt");
  detail.dtEnc = s.Moment("dtEnc");
  detail.cUF = s.Integer("cUF");
  detail.cMun = s.Integer("cMun");
  detail.xNome = s.Text("xNome");
  detail.CPF = s.Text("CPF");
  detail.indEncPorTerceiro = s.Indicator("indEncPorTerceiro");
  detail.cMunCarrega = s.Integer("cMunCarrega");
  detail.xMunCarrega = s.Text("xMunCarrega");

  ReadDocuments(s.ini, detail.infDoc);
  const Section trips{s.ini, "infViagens"};
  detail.infViagens = {trips.Integer("qtdViagens"), trips.Integer("nroViagem")};
  ReadPayments(s.ini, detail.infPag);
}

void ReadEvent(const Section& s, TInfEvento& event) {
  event.chDFe = s.Text("chMDFe");
  event.cOrgao = s.Integer("cOrgao");
  event.CNPJCPF = s.Text("CNPJCPF");
  event.dhEvento = s.Moment("dhEvento");
  event.tpEvento = StrToTpEventoMDFe(s.Text("tpEvento"));
  event.nSeqEvento = s.Integer("nSeqEvento", 1);
  ReadDetail(s, event.detEvento);
}

}  // namespace

void TEventoMDFe::LerFromIni(std::string_view text_or_path) {
  Evento.clear();
  const TMemIniFile ini = LerIniArquivoOuString(text_or_path);
  idLote = ParseInt64(ini.ReadString("EVENTO", "idLote")).value_or(ini.ReadInteger("EVENTO", "idLote"));
  for (int number = 1;; ++number) {
    const Section s{ini, fmt::format("EVENTO{:03}", number)};
    if (!s.GivesValue("chMDFe")) return;
    ReadEvent(s, Evento.emplace_back().InfEvento);
  }
}

}  // namespace zarvo::mdfe
