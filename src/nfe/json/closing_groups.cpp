// Intermediary, remarks, export, public purchase, sugar cane, technical responsible and farming.
#include "base/text.h"
#include "nfe/json/groups.h"

namespace zarvo::nfe {
namespace {

// Binds the last groups of a note to JSON, with one description that serves both directions.
// BindClosingGroups is the way in: it works out from a group's members whether there is anything
// to write, opens the object under its key and hands the larger groups to the Bind overload for
// their type. The opened object is held in a variable of the if, so the keys bound in the body
// fall within it. The conditions are for the writer; a reader goes by what the JSON holds, since
// its members are still to be filled.
void BindRemarks(json::Binder& x, const char* key, std::vector<TobsItem>& remarks) {
  for (auto& remark : x.List(key, remarks, {.append = true})) {
    x.Key("xCampo", remark.xCampo);
    x.Key("xTexto", remark.xTexto);
  }
}

void Bind(json::Binder& x, TInfAdic& info) {
  x.Key("infAdFisco", info.infAdFisco);
  x.Key("infCpl", info.infCpl);
  BindRemarks(x, "obsCont", info.obsCont);
  BindRemarks(x, "obsFisco", info.obsFisco);
  for (auto& process : x.List("procRef", info.procRef)) {
    x.Key("nProc", process.nProc);
    x.Key("indProc", process.indProc, StrToindProc);
    x.Key("tpAto", process.tpAto, StrTotpAto);
  }
}

void Bind(json::Binder& x, TExporta& exporta) {
  x.Key("UFEmbarq", exporta.UFembarq);
  x.Key("xLocEmbarq", exporta.xLocEmbarq);
  // The layouts since 3.10 name the place of exit otherwise.
  for (auto [key, member] :
       {std::pair{"UFSaidaPais", &exporta.UFSaidaPais}, std::pair{"xLocExporta", &exporta.xLocExporta},
        std::pair{"xLocDespacho", &exporta.xLocDespacho}}) {
    // The writer skips an empty member, and the reader binds a key only when the JSON has it, so a
    // key from another layout that is missing leaves its member as it was.
    if (x.When(!member->empty()) && x.ReadWhen(x.Has(key))) x.Key(key, *member);
  }
}

void Bind(json::Binder& x, Tcana& cana) {
  x.Key("safra", cana.safra);
  x.Key("ref", cana.ref);
  x.Key("qTotMes", cana.qTotMes);
  x.Key("qTotAnt", cana.qTotAnt);
  x.Key("qTotGer", cana.qTotGer);
  x.Key("vFor", cana.vFor);
  x.Key("vTotDed", cana.vTotDed);
  x.Key("vLiqFor", cana.vLiqFor);
  for (auto& supply : x.List("forDia", cana.fordia)) {
    x.Key("dia", supply.dia);
    x.Key("qtde", supply.qtde);
  }
  for (auto& deduction : x.List("deduc", cana.deduc)) {
    x.Key("xDed", deduction.xDed);
    x.Key("vDed", deduction.vDed);
  }
}

void Bind(json::Binder& x, TinfRespTec& responsible) {
  x.Key("CNPJ", responsible.CNPJ);
  x.Key("xContato", responsible.xContato);
  x.Key("email", responsible.email);
  x.Key("fone", responsible.fone);
  x.Key("idCSRT", responsible.idCSRT);
  x.Key("hashCSRT", responsible.hashCSRT);
}

void Bind(json::Binder& x, Tagropecuario& farming) {
  for (auto& pesticide : x.List("defensivo", farming.defensivo, {.append = true})) {
    x.Key("nReceituario", pesticide.nReceituario);
    x.Key("CPFRespTec", pesticide.CPFRespTec);
  }
  TguiaTransito& permit = farming.guiaTransito;
  // A permit number or a kind of permit is enough to open the object; a state or a series alone is
  // not. BindClosingGroups repeats this test for the outer group, so the two have to change
  // together.
  if (const auto group = x.Object("guiaTransito", !IsBlank(permit.nGuia) || permit.tpGuia != tpgNenhum)) {
    x.Key("UFGuia", permit.UFGuia);
    x.Key("tpGuia", permit.tpGuia, StrTotpGuia);
    x.Key("serieGuia", permit.serieGuia);
    x.Key("nGuia", permit.nGuia);
  }
}

}  // namespace

void BindClosingGroups(json::Binder& x, TNFe& note) {
  TinfIntermed& intermediary = note.infIntermed;
  if (const auto group = x.Object("infIntermed", IsPresent(intermediary))) {
    x.Key("CNPJ", intermediary.CNPJ);
    x.Key("idCadIntTran", intermediary.idCadIntTran);
  }
  TInfAdic& info = note.InfAdic;
  if (const auto group = x.Object("infAdic", IsPresent(info))) Bind(x, info);
  TExporta& exporta = note.exporta;
  const bool exported =
      AnyFilled(exporta.UFembarq, exporta.xLocEmbarq, exporta.UFSaidaPais, exporta.xLocExporta, exporta.xLocDespacho);
  if (const auto group = x.Object("exporta", exported)) Bind(x, exporta);
  TCompra& compra = note.compra;
  if (const auto group = x.Object("compra", IsPresent(compra))) {
    x.Key("xNEmp", compra.xNEmp);
    x.Key("xPed", compra.xPed);
    x.Key("xCont", compra.xCont);
  }
  Tcana& cana = note.cana;
  if (const auto group = x.Object("cana", IsPresent(cana))) Bind(x, cana);
  // The CNPJ decides for the whole group: a contact, e-mail or phone without it is not written.
  if (const auto group = x.Object("infRespTec", !IsBlank(note.infRespTec.CNPJ))) Bind(x, note.infRespTec);
  if (const auto group = x.Object("infSolicNFF", !IsBlank(note.infSolicNFF.xSolic))) {
    x.Key("xSolic", note.infSolicNFF.xSolic);
  }
  Tagropecuario& farming = note.agropecuario;
  // The outer object has to open for whatever Bind can write inside it. One pesticide without a
  // permit opens "agropecuario" but not "guiaTransito"; a permit number without pesticides opens
  // both.
  const bool farmed =
      !farming.defensivo.empty() || !IsBlank(farming.guiaTransito.nGuia) || farming.guiaTransito.tpGuia != tpgNenhum;
  if (const auto group = x.Object("agropecuario", farmed)) Bind(x, farming);
}

}  // namespace zarvo::nfe
