// The totals of a note.
#include "nfe/ini/sections.h"

namespace zarvo::nfe {
namespace {

void Bind(ini::Binder& x, TICMSTot& total) {
  x.Key({"vBC", "BaseICMS"}, total.vBC);
  x.Key({"vICMS", "ValorICMS"}, total.vICMS);
  x.Key("vICMSDeson", total.vICMSDeson);
  x.Key({"vFCP", "ValorFCP"}, total.vFCP);
  x.Key("vICMSUFDest", total.vICMSUFDest);
  x.Key("vICMSUFRemet", total.vICMSUFRemet);
  x.Key("vFCPUFDest", total.vFCPUFDest);
  x.Key({"vBCST", "BaseICMSSubstituicao"}, total.vBCST);
  x.Key({"vST", "ValorICMSSubstituicao"}, total.vST);
  x.Key({"vFCPST", "ValorFCPST"}, total.vFCPST);
  x.Key({"vFCPSTRet", "ValorFCPSTRet"}, total.vFCPSTRet);
  x.Key("qBCMono", total.qBCMono);
  x.Key("vICMSMono", total.vICMSMono);
  x.Key("qBCMonoReten", total.qBCMonoReten);
  x.Key("vICMSMonoReten", total.vICMSMonoReten);
  x.Key("qBCMonoRet", total.qBCMonoRet);
  x.Key("vICMSMonoRet", total.vICMSMonoRet);
  x.Key({"vProd", "ValorProduto"}, total.vProd);
  x.Key({"vFrete", "ValorFrete"}, total.vFrete);
  x.Key({"vSeg", "ValorSeguro"}, total.vSeg);
  x.Key({"vDesc", "ValorDesconto"}, total.vDesc);
  x.Key({"vII", "ValorII"}, total.vII);
  x.Key({"vIPI", "ValorIPI"}, total.vIPI);
  x.Key({"vIPIDevol", "ValorIPIDevol"}, total.vIPIDevol);
  x.Key({"vPIS", "ValorPIS"}, total.vPIS);
  x.Key({"vCOFINS", "ValorCOFINS"}, total.vCOFINS);
  x.Key({"vOutro", "ValorOutrasDespesas"}, total.vOutro);
  x.Key({"vNF", "ValorNota"}, total.vNF);
  x.Key("vTotTrib", total.vTotTrib);
}

void Bind(ini::Binder& x, TISSQNtot& total) {
  x.Key({"vServ", "ValorServicos"}, total.vServ);
  x.Key({"vBC", "ValorBaseISS"}, total.vBC);
  x.Key({"vISS", "ValorISSQN"}, total.vISS);
  x.Key({"vPIS", "ValorPISISS"}, total.vPIS);
  x.Key({"vCOFINS", "ValorCONFINSISS"}, total.vCOFINS);
  x.Key("dCompet", total.dCompet);
  x.Key("vDeducao", total.vDeducao);
  x.Key("vOutro", total.vOutro);
  x.Key("vDescIncond", total.vDescIncond);
  x.Key("vDescCond", total.vDescCond);
  x.Key("vISSRet", total.vISSRet);
  x.Key("cRegTrib", total.cRegTrib, StrTocRegTrib, "0");
}

void Bind(ini::Binder& x, TretTrib& withheld) {
  x.Key("vRetPIS", withheld.vRetPIS);
  x.Key("vRetCOFINS", withheld.vRetCOFINS);
  x.Key("vRetCSLL", withheld.vRetCSLL);
  x.Key("vBCIRRF", withheld.vBCIRRF);
  x.Key("vIRRF", withheld.vIRRF);
  x.Key("vBCRetPrev", withheld.vBCRetPrev);
  x.Key("vRetPrev", withheld.vRetPrev);
}

}  // namespace

void BindTotals(ini::Binder& x, TTotal& total) {
  if (const auto section = x.Section("Total")) {
    Bind(x, total.ICMSTot);
    x.Key("vNFTot", total.vNFTot);
  }
  BindReformTotals(x, total);
  if (const auto section = x.Section("ISSQNtot")) Bind(x, total.ISSQNtot);
  if (const auto section = x.Section("retTrib")) Bind(x, total.retTrib);
}

}  // namespace zarvo::nfe
