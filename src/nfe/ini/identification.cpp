// What identifies a note, and the documents that it refers to.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/text.h"
#include "nfe/ini/sections.h"
#include "platform/locale.h"

namespace zarvo::nfe {
namespace {

// Carries the identification of a note, and its list of referenced documents, to and from INI
// text. BindIdentification opens the one section in which operation, emission and reform keys lie
// together, then goes through the numbered sections of advance payments and references. A
// reference is of one kind, which is settled first and then picks the keys to bind. Dates and
// times that must not follow the regional format are written as ready text and read by a separate
// call.
constexpr ini::Names kModelKey = ini::Names("mod", "Modelo").WrittenAs("Modelo");

/// Whatever the region, always with a time, "/" and ":"; only the order of the date is that in which it is read.
std::string InFixedForm(DateTime moment) {
  std::vector<std::string> date;
  for (const char part : platform::DateOrder(platform::CurrentRegionalFormat())) {
    // The count and the letter build a run of that letter, so the order d, m, y gives "dd", "mm"
    // and "yyyy". Joined, the pattern is "dd/mm/yyyy hh:nn:ss", and 5 March at 14:30 starts with
    // "05/03/". In such patterns "nn" stands for minutes, as "mm" is the month.
    date.emplace_back(part == 'y' ? 4 : 2, part);
  }
  return FormatDateTime(Join(date, "/") + " hh:nn:ss", moment);
}

void BindOperation(ini::Binder& x, TIde& ide) {
  x.Write("cUF", std::to_string(ide.cUF));  // Read from the issuer's section.
  x.Key({"cNF", "Codigo"}, ide.cNF);
  x.Key({"natOp", "NaturezaOperacao"}, ide.natOp);
  x.Key({"indPag", "FormaPag"}, ide.indPag, StrToIndicadorPagamento, "0");
  // A text that names no model is taken for an NFC-e, and one without a series, below, for series
  // 1.
  x.Key(kModelKey, ide.modelo, kModeloNFCe);
  x.Key("Serie", ide.serie, 1);
  x.Key({"nNF", "Numero"}, ide.nNF);
  x.Key({"dhEmi", "dEmi", "Emissao"}, ide.dEmi);
  x.Key({"dhSaiEnt", "dSaiEnt", "Saida"}, ide.dSaiEnt);
  x.Date("dPrevEntrega", ide.dPrevEntrega);
  x.Key({"tpNF", "Tipo"}, ide.tpNF, StrToTpNF, "1");
  x.Key("idDest", ide.idDest, StrToDestinoOperacao, "1");
  x.Key("cMunFG", ide.cMunFG);
}

void BindEmission(ini::Binder& x, TIde& ide, const IniDefaults& defaults) {
  // Environment and, below, form of emission have no fixed default: the caller supplies them,
  // since the text alone cannot tell what their absence means.
  x.Key("tpAmb", ide.tpAmb, StrToTpAmb, defaults.tpAmb);
  x.Key("tpImp", ide.tpImp, StrToTpImp, "1");
  x.Key("tpemis", ide.tpEmis, StrToTpEmis, defaults.tpEmis);
  x.Key({"finNFe", "Finalidade"}, ide.finNFe, StrTofinNFe, "0");
  x.Key("indFinal", ide.indFinal, StrToConsumidorFinal, "0");
  x.Key("indPres", ide.indPres, StrToPresencaComprador, "0");
  x.Key("indIntermed", ide.indIntermed, StrToindIntermed);
  x.Key("procEmi", ide.procEmi, StrToprocEmi, "0");
  x.Key("verProc", ide.verProc, "ZUZeNFe");
  x.Write("dhCont", InFixedForm(ide.dhCont));
  // Kept to reading, because on writing this call would put the moment out a second time, in a
  // form other than the fixed one above.
  if (x.Reading()) x.Key("dhCont", ide.dhCont);
  x.Key("xJust", ide.xJust);
}

void BindReform(ini::Binder& x, TIde& ide) {
  x.Key("cMunFGIBS", ide.cMunFGIBS);
  x.Key("tpNFDebito", ide.tpNFDebito, StrTotpNFDebito);
  x.Key("tpNFCredito", ide.tpNFCredito, StrTotpNFCredito);
  // These three keys share the identification's section. With tcgNenhum none of them is written,
  // not even a filled pRedutor.
  if (x.When(ide.gCompraGov.tpEnteGov != tcgNenhum)) {
    x.Key("tpEnteGov", ide.gCompraGov.tpEnteGov, StrTotpEnteGov);
    x.Key("pRedutor", ide.gCompraGov.pRedutor);
    x.Key("tpOperGov", ide.gCompraGov.tpOperGov, StrTotpOperGov);
  }
}

void Bind(ini::Binder& x, TRefNF& ref) {
  x.Key("cUF", ref.cUF);
  x.Key("AAMM", ref.AAMM);
  x.Key("CNPJ", ref.CNPJ);
  x.Key(kModelKey, ref.modelo);
  x.Key("Serie", ref.serie);
  x.Key("nNF", ref.nNF);
}

void Bind(ini::Binder& x, TRefNFP& ref) {
  x.Key("cUF", ref.cUF);
  x.Key("AAMM", ref.AAMM);
  // The producer may be a company or a person, so one member takes whichever of the three keys is
  // there.
  x.Key({"CNPJ", "CPF", "CNPJCPF"}, ref.CNPJCPF);
  x.Key("IE", ref.IE);
  x.Key(kModelKey, ref.modelo);
  x.Key("Serie", ref.serie);
  x.Key("nNF", ref.nNF);
}

void Bind(ini::Binder& x, TRefECF& ref) {
  x.Key(ini::Names("mod", "ModECF", "modelo").WrittenAs("modelo"), ref.modelo, StrToECFModRef);
  x.Key("nECF", ref.nECF);
  x.Key("nCOO", ref.nCOO);
}

/// The "Tipo" of a reference; empty when it refers to nothing.
std::string_view KindOf(const TNFrefCollectionItem& ref) {
  // The first filled member decides: an item with both refNFe and refCTe is an "NFe", and its
  // refCTe is not written.
  if (!IsBlank(ref.refNFe) || !IsBlank(ref.refNFeSig)) return "NFe";
  if (!IsBlank(ref.RefNF.CNPJ)) return "NF";
  if (!IsBlank(ref.RefNFP.CNPJCPF)) return "NFP";
  if (!IsBlank(ref.refCTe)) return "CTe";
  return IsBlank(ref.RefECF.nCOO) ? "" : "ECF";
}

/// The "Tipo" of the current section in capitals, or else the one that its keys give away; empty ends the list.
std::string KindInText(const ini::Binder& x) {
  // The order matters. A producer's note has both "IE" and "CNPJ", so "IE" must be tried first;
  // otherwise it would pass for an "NF".
  static constexpr std::pair<std::string_view, std::string_view> kTellingKeys[] = {
      {"refNFe", "NFE"}, {"refNFeSig", "NFE"}, {"refCTe", "CTE"}, {"nECF", "ECF"}, {"IE", "NFP"}, {"CNPJ", "NF"}};
  if (ini::Filled("Tipo")(x)) return UpperCase(x.Text("Tipo"));
  for (const auto& [key, kind] : kTellingKeys) {
    if (!x.Text(key).empty()) return std::string(kind);
  }
  return {};
}

void Bind(ini::Binder& x, TNFrefCollectionItem& ref) {
  x.Write("Tipo", KindOf(ref));
  // On writing, this finds the "Tipo" written just above, so the same branches serve both
  // directions.
  const std::string kind = KindInText(x);
  // "SAT" is accepted from a text, but KindOf does not give it: such a reference is written back
  // as "NFe". A kind that fits no branch binds nothing, yet it does not end the list.
  if (OneOf(kind, "NFE", "SAT")) {
    // Without a plain key, the reference is written by its secret one; the two are not written
    // together.
    const bool secret = IsBlank(ref.refNFe);
    if (x.When(!secret)) x.Key("refNFe", ref.refNFe);
    if (x.When(secret)) x.Key("refNFeSig", ref.refNFeSig);
  }
  if (kind == "NF") Bind(x, ref.RefNF);
  if (kind == "NFP") Bind(x, ref.RefNFP);
  if (kind == "CTE") x.Key("refCTe", ref.refCTe);
  if (kind == "ECF") Bind(x, ref.RefECF);
}

}  // namespace

void BindIdentification(ini::Binder& x, TIde& ide, const IniDefaults& defaults) {
  const auto section = x.Section({"Identificacao", "ide"});
  BindOperation(x, ide);
  BindEmission(x, ide, defaults);
  BindReform(x, ide);
  // A time of zero stands for none given, so the key is left out.
  if (!ide.hSaiEnt.IsZero()) x.Write("hSaiEnt", FormatDateTime("hh:nn:ss", ide.hSaiEnt));
  if (x.Reading()) x.Key("hSaiEnt", ide.hSaiEnt);

  for (auto& advance : x.List("gPagAntecipado", ide.gPagAntecipado, ini::Filled("refNFe"), {.width = 2})) {
    x.Key("refNFe", advance.refNFe);
  }
  const auto has_kind = [](const ini::Binder& entry) { return !KindInText(entry).empty(); };
  for (auto& ref : x.List("NFRef", ide.NFref, has_kind)) Bind(x, ref);
}

}  // namespace zarvo::nfe
