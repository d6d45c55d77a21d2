// Imported and exported goods, batches, vehicles, medicines, weapons and fuels.
#include "base/text.h"
#include "nfe/json/groups.h"

namespace zarvo::nfe {
namespace {

// One import declaration with its additions nested as a list of its own under "adi".
void Bind(json::Binder& x, TDICollectionItem& di) {
  x.Key("nDI", di.nDi);
  x.Date("dDI", di.dDi);
  x.Key("xLocDesemb", di.xLocDesemb);
  x.Key("UFDesemb", di.UFDesemb);
  x.Date("dDesemb", di.dDesemb);
  x.Key("tpViaTransp", di.tpViaTransp, StrToTipoViaTransp);
  x.Key("vAFRMM", di.vAFRMM);
  x.Key("tpIntermedio", di.tpIntermedio, StrToTipoIntermedio);
  // The field goes through the same call as the numbers of the parties, which is given no key
  // here.
  x.CNPJCPF(di.CNPJ);
  x.Key("UFTerceiro", di.UFTerceiro);
  x.Key("cExportador", di.cExportador);
  // The inner list belongs to this declaration: its loop runs to the end before the next "DI"
  // entry is bound.
  for (auto& addition : x.List("adi", di.adi)) {
    x.Key("nAdicao", addition.nAdicao);
    x.Key("nSeqAdic", addition.nSeqAdi);
    x.Key("cFabricante", addition.cFabricante);
    x.Key("vDescDI", addition.vDescDI);
    x.Key("nDraw", addition.nDraw);
  }
}

// One entry of "detExport". nDraw stands outside the nested group, so it can be written alone.
void Bind(json::Binder& x, TdetExportCollectionItem& detail) {
  x.Key("nDraw", detail.nDraw);
  // One of the three is enough: a chNFe with qExport 0 writes "exportInd", while an entry with
  // only nDraw does not. On reading this is worked out from fields not yet filled and has no say.
  const bool indirect = AnyFilled(detail.nRE, detail.chNFe) || detail.qExport > 0;
  if (const auto group = x.Object("exportInd", indirect)) {
    x.Key("nRE", detail.nRE);
    x.Key("chNFe", detail.chNFe);
    x.Key("qExport", detail.qExport);
  }
}

// Fills "veicProd", which the caller has opened. Only tpOp and condVeic are given a function from
// text to enumeration; the remaining fields are bound directly.
void Bind(json::Binder& x, TveicProd& vehicle) {
  x.Key("tpOp", vehicle.tpOP, StrTotpOP);
  x.Key("chassi", vehicle.chassi);
  x.Key("cCor", vehicle.cCor);
  x.Key("xCor", vehicle.xCor);
  x.Key("pot", vehicle.pot);
  x.Key("cilin", vehicle.Cilin);
  x.Key("pesoL", vehicle.pesoL);
  x.Key("pesoB", vehicle.pesoB);
  x.Key("nSerie", vehicle.nSerie);
  x.Key("tpComb", vehicle.tpComb);
  x.Key("nMotor", vehicle.nMotor);
  x.Key("CMT", vehicle.CMT);
  x.Key("dist", vehicle.dist);
  x.Key("anoMod", vehicle.anoMod);
  x.Key("anoFab", vehicle.anoFab);
  x.Key("tpPint", vehicle.tpPint);
  x.Key("tpVeic", vehicle.tpVeic);
  x.Key("espVeic", vehicle.espVeic);
  x.Key("VIN", vehicle.VIN);
  x.Key("condVeic", vehicle.condVeic, StrTocondVeic);
  x.Key("cMod", vehicle.cMod);
  x.Key("cCorDENATRAN", vehicle.cCorDENATRAN);
  x.Key("lota", vehicle.lota);
  x.Key("tpRest", vehicle.tpRest);
}

// Fills one medicine. It sees no difference between a single object and an element of an array;
// the options given to List settle that.
void Bind(json::Binder& x, TMedCollectionItem& medicine) {
  x.Key("cProdANVISA", medicine.cProdANVISA);
  x.Key("xMotivoIsencao", medicine.xMotivoIsencao);
  x.Key("nLote", medicine.nLote);
  x.Key("qLote", medicine.qLote);
  x.Date("dFab", medicine.dFab);
  x.Date("dVal", medicine.dVal);
  x.Key("vPMC", medicine.vPMC);
}

// Adds up to three groups to the fuel's object. Each hangs on its own base amount, so any of them
// can be written without the others.
void BindFuelICMS(json::Binder& x, TComb& comb) {
  if (const auto group = x.Object("ICMSComb", comb.ICMS.vBCICMS != 0)) {
    x.Key("vBCICMS", comb.ICMS.vBCICMS);
    x.Key("vICMS", comb.ICMS.vICMS);
    x.Key("vBCICMSST", comb.ICMS.vBCICMSST);
    x.Key("vICMSST", comb.ICMS.vICMSST);
  }
  if (const auto group = x.Object("ICMSInter", comb.ICMSInter.vBCICMSSTDest != 0)) {
    x.Key("vBCICMSSTDest", comb.ICMSInter.vBCICMSSTDest);
    x.Key("vICMSSTDest", comb.ICMSInter.vICMSSTDest);
  }
  if (const auto group = x.Object("ICMSCons", comb.ICMSCons.vBCICMSSTCons != 0)) {
    x.Key("vBCICMSSTCons", comb.ICMSCons.vBCICMSSTCons);
    x.Key("vICMSSTCons", comb.ICMSCons.vICMSSTCons);
    // A second "UFCons", separate from the one BindComb binds in the fuel's own object. The
    // nesting keeps the two apart, and each has its own field.
    x.Key("UFCons", comb.ICMSCons.UFcons);
  }
}

}  // namespace

// Every kind is tried for every product, and nothing here makes one exclude another. Lists are
// passed without a condition, while single objects need one text that shows they are in use.
void BindSpecialGoods(json::Binder& x, TProd& prod) {
  for (auto& di : x.List("DI", prod.DI)) Bind(x, di);
  for (auto& detail : x.List("detExport", prod.detExport)) Bind(x, detail);
  // Batches are bound in place, as they have no nested groups.
  for (auto& batch : x.List("rastro", prod.rastro)) {
    x.Key("nLote", batch.nLote);
    x.Key("qLote", batch.qLote);
    x.Date("dFab", batch.dFab);
    x.Date("dVal", batch.dVal);
    x.Key("cAgreg", batch.cAgreg);
  }
  // The group hangs on cProdFisco: cOperNFF alone does not bring it out.
  if (const auto group = x.Object("infProdNFF", !IsBlank(prod.infProdNFF.cProdFisco))) {
    x.Key("cProdFisco", prod.infProdNFF.cProdFisco);
    x.Key("cOperNFF", prod.infProdNFF.cOperNFF);
  }
  // Likewise decided by xEmb; a quantity or unit without it is not written.
  if (const auto group = x.Object("infProdEmb", !IsBlank(prod.infProdEmb.xEmb))) {
    x.Key("xEmb", prod.infProdEmb.xEmb);
    x.Key("qVolEmb", prod.infProdEmb.qVolEmb);
    x.Key("uEmb", prod.infProdEmb.uEmb);
  }
  // The chassis decides, whatever the other vehicle fields hold.
  if (const auto group = x.Object("veicProd", !IsBlank(prod.veicProd.chassi))) Bind(x, prod.veicProd);
  // One medicine is an object, as the layout has it; more are an array of such objects.
  for (auto& medicine : x.List("med", prod.med, {.append = true, .single_as_object = true})) Bind(x, medicine);
  for (auto& weapon : x.List("arma", prod.arma)) {
    x.Key("tpArma", weapon.tpArma, StrTotpArma);
    x.Key("nSerie", weapon.nSerie);
    x.Key("nCano", weapon.nCano);
    x.Key("descr", weapon.descr);
  }
}

// Opens no group for itself, so the caller must have the fuel's object open. Its plain keys come
// first, then the nested groups.
void BindComb(json::Binder& x, TComb& comb) {
  x.Key("cProdANP", comb.cProdANP);
  x.Key("qMixGN", comb.pMixGN);
  x.Key("descANP", comb.descANP);
  x.Key("pGLP", comb.pGLP);
  x.Key("pGNn", comb.pGNn);
  x.Key("pGNi", comb.pGNi);
  x.Key("vPart", comb.vPart);
  x.Key("CODIF", comb.CODIF);
  x.Key("qTemp", comb.qTemp);
  x.Key("UFCons", comb.UFcons);
  x.Key("pBio", comb.pBio);
  // Written when qBCProd is not 0; the rate and the value alone do not bring it out.
  if (const auto group = x.Object("CIDE", comb.CIDE.qBCProd != 0)) {
    x.Key("qBCProd", comb.CIDE.qBCProd);
    x.Key("vAliqProd", comb.CIDE.vAliqProd);
    x.Key("vCIDE", comb.CIDE.vCIDE);
  }
  // nBico 0 stands for no group at all, so the readings vEncIni and vEncFin are written only along
  // with a number other than 0.
  if (const auto group = x.Object("encerrante", comb.encerrante.nBico != 0)) {
    x.Key("nBico", comb.encerrante.nBico);
    x.Key("nBomba", comb.encerrante.nBomba);
    x.Key("nTanque", comb.encerrante.nTanque);
    x.Key("vEncIni", comb.encerrante.vEncIni);
    x.Key("vEncFin", comb.encerrante.vEncFin);
  }
  for (auto& origin : x.List("origComb", comb.origComb)) {
    x.Key("indImport", origin.indImport, StrToindImport);
    x.Key("cUFOrig", origin.cUFOrig);
    x.Key("pOrig", origin.pOrig);
  }
  // Still inside the fuel's object, so the ICMS groups become its children, beside "CIDE" and
  // "origComb".
  BindFuelICMS(x, comb);
}

}  // namespace zarvo::nfe
