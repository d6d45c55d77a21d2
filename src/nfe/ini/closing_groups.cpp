// Remarks, export, public purchase, sugar cane, farming, and what else follows the payments.
#include "dfe/ini/common_groups.h"
#include "nfe/ini/sections.h"

namespace zarvo::nfe {
namespace {

// Carries the last groups of a note between its members and INI sections, with the same functions
// for reading and writing. BindClosingGroups is the way in and hands one binder from group to
// group. A group that may be missing opens its section with two tests: one on the members, for
// writing, and one on the text, for reading. When neither direction has anything to carry, the
// keys of that group are skipped. No group here uses a value that another one has read.
void BindRemarks(ini::Binder& x, const ini::Names& name, std::vector<TobsItem>& remarks) {
  for (auto& remark : x.List(name, remarks, ini::Filled({"xCampo", "Campo"}))) {
    x.Key({"xCampo", "Campo"}, remark.xCampo);
    x.Key({"xTexto", "Texto"}, remark.xTexto);
  }
}

void Bind(ini::Binder& x, TInfAdic& additional) {
  const auto section = x.Section({"DadosAdicionais", "infAdic"});
  x.Key({"infAdFisco", "Fisco"}, additional.infAdFisco);
  x.Key({"infCpl", "Complemento"}, additional.infCpl);
  // The remarks go out under the group's own second name, and only the number tells their sections
  // from the single "infAdic" one. Reading accepts "obsCont" as well.
  BindRemarks(x, ini::Names("obsCont", "InfAdic").WrittenAs("InfAdic"), additional.obsCont);
  BindRemarks(x, "ObsFisco", additional.obsFisco);
  // The process number keeps the list going: on reading, a section without "nProc" ends it, and
  // those after it are not reached.
  for (auto& process : x.List("procRef", additional.procRef, ini::Filled("nProc"))) {
    x.Key("nProc", process.nProc);
    x.Key("indProc", process.indProc, StrToindProc, "0");
    x.Key("tpAto", process.tpAto, StrTotpAto);
  }
}

void Bind(ini::Binder& x, TExporta& exporta) {
  // Either state opens the section. The places alone do not, so an export that has only xLocEmbarq
  // is not written.
  const bool written = !exporta.UFembarq.empty() || !exporta.UFSaidaPais.empty();
  const auto section = x.Section("Exporta", written, EitherFilled("UFembarq", "UFSaidaPais"));
  if (!section) return;
  x.Key("UFembarq", exporta.UFembarq);
  x.Key("xLocEmbarq", exporta.xLocEmbarq);
  x.Key("UFSaidaPais", exporta.UFSaidaPais);
  x.Key("xLocExporta", exporta.xLocExporta);
  x.Key("xLocDespacho", exporta.xLocDespacho);
}

// Joining the three texts tests them at once: an order "123" with no commitment and no contract
// gives "123", which is enough. Bind joins the members in the same way, so both directions agree
// on what a purchase is.
bool IsPurchase(const ini::Binder& x) { return !(x.Text("xNEmp") + x.Text("xPed") + x.Text("xCont")).empty(); }

void Bind(ini::Binder& x, TCompra& compra) {
  const auto section = x.Section("Compra", !(compra.xNEmp + compra.xPed + compra.xCont).empty(), IsPurchase);
  if (!section) return;
  x.Key("xNEmp", compra.xNEmp);
  x.Key("xPed", compra.xPed);
  x.Key("xCont", compra.xCont);
}

void Bind(ini::Binder& x, Tcana& cana) {
  const auto section = x.Section("cana");
  x.Key("safra", cana.safra);
  x.Key("ref", cana.ref);
  x.Key("qTotMes", cana.qTotMes);
  x.Key("qTotAnt", cana.qTotAnt);
  x.Key("qTotGer", cana.qTotGer);
  x.Key("vFor", cana.vFor);
  x.Key("vTotDed", cana.vTotDed);
  x.Key("vLiqFor", cana.vLiqFor);
  for (auto& supply : x.List("forDia", cana.fordia, ini::Filled("dia"))) {
    // The list has already made sure that a day is given, so the strict reading can fail only on
    // text that is no integer.
    BindStrictInteger(x, "dia", supply.dia);
    x.Key("qtde", supply.qtde);
  }
  for (auto& deduction : x.List("deduc", cana.deduc, ini::Filled("xDed"))) {
    x.Key("xDed", deduction.xDed);
    x.Key("vDed", deduction.vDed);
  }
}

void Bind(ini::Binder& x, Tagropecuario& farming) {
  for (auto& pesticide : x.List("defensivo", farming.defensivo, ini::Filled("nReceituario"), {.width = 2})) {
    x.Key("nReceituario", pesticide.nReceituario);
    x.Key("CPFRespTec", pesticide.CPFRespTec);
  }
  TguiaTransito& permit = farming.guiaTransito;
  // The kind of permit alone decides the writing: with tpgNenhum, a filled nGuia is left out too.
  if (const auto section = x.Section("guiaTransito", permit.tpGuia != tpgNenhum, ini::SectionExists)) {
    x.Key("UFGuia", permit.UFGuia);
    x.Key("tpGuia", permit.tpGuia, StrTotpGuia);
    x.Key("serieGuia", permit.serieGuia);
    x.Key("nGuia", permit.nGuia, "0");
  }
}

}  // namespace

void BindClosingGroups(ini::Binder& x, TNFe& note) {
  if (const auto section = x.Section("infIntermed")) {
    x.Key("CNPJ", note.infIntermed.CNPJ);
    x.Key("idCadIntTran", note.infIntermed.idCadIntTran);
  }
  Bind(x, note.InfAdic);
  Bind(x, note.exporta);
  Bind(x, note.compra);
  Bind(x, note.cana);
  // Nothing in the members holds back the writing of this section; on reading, its mere presence
  // is enough, whatever keys it has.
  if (const auto section = x.Section("infNFeSupl", true, ini::SectionExists)) {
    x.Key("qrCode", note.infNFeSupl.qrCode);
    x.Key("urlChave", note.infNFeSupl.urlChave);
  }
  if (const auto section = x.Section("infRespTec", true, ini::SectionExists)) Bind(x, note.infRespTec);
  ini::Bind(x, note.infSolicNFF);
  Bind(x, note.agropecuario);
  // Never read: a note made from INI text is a new one, which no protocol covers.
  if (x.Writing() && !note.procNFe.nProt.empty()) ini::WriteProtocol(x, "procNFe", "chNFe", note.procNFe);
}

}  // namespace zarvo::nfe
