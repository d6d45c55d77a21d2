// The sections of imported and exported goods, vehicles, medicines, weapons and fuels.
#include "nfe/ini/sections.h"

namespace zarvo::nfe {
namespace {

constexpr ini::Names kDeclarationNumber = ini::Names("NumeroDI", "nDi").WrittenAs("nDi");
constexpr ini::Names kAdditionNumber = {"nAdicao", "NumeroAdicao"};

void Bind(ini::Binder& x, TAdiCollectionItem& addition) {
  BindStrictInteger(x, kAdditionNumber, addition.nAdicao);
  x.Key("nSeqAdi", addition.nSeqAdi, x.Number());
  x.Key({"cFabricante", "CodigoFabricante"}, addition.cFabricante);
  x.Key({"vDescDI", "DescontoADI"}, addition.vDescDI);
  x.Key("nDraw", addition.nDraw);
}

void Bind(ini::Binder& x, TDICollectionItem& di) {
  x.Key(kDeclarationNumber, di.nDi);
  x.Date({"dDi", "DataRegistroDI"}, di.dDi);
  x.Key({"xLocDesemb", "LocalDesembaraco"}, di.xLocDesemb);
  x.Key({"UFDesemb", "UFDesembaraco"}, di.UFDesemb);
  x.Date({"dDesemb", "DataDesembaraco"}, di.dDesemb);
  x.Key({"cExportador", "CodigoExportador"}, di.cExportador);
  x.Key("tpViaTransp", di.tpViaTransp, StrToTipoViaTransp);
  if (x.When(di.tpViaTransp == tvMaritima || di.vAFRMM > 0)) x.Key("vAFRMM", di.vAFRMM);
  x.Key("tpIntermedio", di.tpIntermedio, StrToTipoIntermedio);
  if (x.When(di.tpIntermedio != tiContaPropria || !di.CNPJ.empty() || !di.UFTerceiro.empty())) {
    x.Key("CNPJ", di.CNPJ);
    x.Key("UFTerceiro", di.UFTerceiro);
  }
  for (auto& addition : x.List({"LADI", "adi"}, di.adi, ini::Filled(kAdditionNumber))) Bind(x, addition);
}

bool IsExportDetail(const ini::Binder& x) { return EitherFilled("nRE", "chNFe")(x) || ini::Filled("nDraw")(x); }

void Bind(ini::Binder& x, TveicProd& vehicle) {
  x.Key("tpOP", vehicle.tpOP, StrTotpOP, "0");
  x.Key("Chassi", vehicle.chassi);
  x.Key("cCor", vehicle.cCor);
  x.Key("xCor", vehicle.xCor);
  x.Key("pot", vehicle.pot);
  x.Key({"Cilin", "CM3"}, vehicle.Cilin);
  x.Key("pesoL", vehicle.pesoL);
  x.Key("pesoB", vehicle.pesoB);
  x.Key("nSerie", vehicle.nSerie);
  x.Key("tpComb", vehicle.tpComb);
  x.Key("nMotor", vehicle.nMotor);
  x.Key({"CMT", "CMKG"}, vehicle.CMT);
  x.Key("dist", vehicle.dist);
  x.Key("anoMod", vehicle.anoMod);
  x.Key("anoFab", vehicle.anoFab);
  x.Key("tpPint", vehicle.tpPint);
  x.Key("tpVeic", vehicle.tpVeic);
  x.Key("espVeic", vehicle.espVeic);
  x.Key("VIN", vehicle.VIN);
  x.Key("condVeic", vehicle.condVeic, StrTocondVeic, "1");
  x.Key("cMod", vehicle.cMod);
  x.Key("cCorDENATRAN", vehicle.cCorDENATRAN);
  x.Key("lota", vehicle.lota);
  x.Key("tpRest", vehicle.tpRest);
}

void Bind(ini::Binder& x, TMedCollectionItem& medicine, LayoutVersion layout) {
  if (x.When(layout >= kLayout400)) {
    x.Key("cProdANVISA", medicine.cProdANVISA);
    x.Key("xMotivoIsencao", medicine.xMotivoIsencao);
  }
  if (x.When(layout < kLayout400)) {
    x.Key("nLote", medicine.nLote);
    x.Key("qLote", medicine.qLote);
    x.Date("dFab", medicine.dFab);
    x.Date("dVal", medicine.dVal);
  }
  x.Key("vPMC", medicine.vPMC);
}

void BindFuelDetails(ini::Binder& x, TComb& comb) {
  for (auto& origin : x.List("origComb", comb.origComb, ini::Filled("cUFOrig"), {.width = 2})) {
    x.Key("indImport", origin.indImport, StrToindImport, "0");
    x.Key("cUFOrig", origin.cUFOrig);
    x.Key("pOrig", origin.pOrig);
  }
  if (const auto section = x.Section("CIDE")) {
    x.Key("qBCprod", comb.CIDE.qBCProd);
    x.Key("vAliqProd", comb.CIDE.vAliqProd);
    x.Key("vCIDE", comb.CIDE.vCIDE);
  }
  if (const auto section = x.Section("encerrante")) {
    x.Key("nBico", comb.encerrante.nBico);
    x.Key("nBomba", comb.encerrante.nBomba);
    x.Key("nTanque", comb.encerrante.nTanque);
    x.Key("vEncIni", comb.encerrante.vEncIni);
    x.Key("vEncFin", comb.encerrante.vEncFin);
  }
}

void BindFuelICMS(ini::Binder& x, TComb& comb) {
  if (const auto section = x.Section("ICMSComb")) {
    x.Key("vBCICMS", comb.ICMS.vBCICMS);
    x.Key("vICMS", comb.ICMS.vICMS);
    x.Key("vBCICMSST", comb.ICMS.vBCICMSST);
    x.Key("vICMSST", comb.ICMS.vICMSST);
  }
  if (const auto section = x.Section("ICMSInter", comb.ICMSInter.vBCICMSSTDest > 0, ini::Filled("vBCICMSSTDest"))) {
    x.Key("vBCICMSSTDest", comb.ICMSInter.vBCICMSSTDest);
    x.Key("vICMSSTDest", comb.ICMSInter.vICMSSTDest);
  }
  if (const auto section = x.Section("ICMSCons", comb.ICMSCons.vBCICMSSTCons > 0, ini::Filled("vBCICMSSTCons"))) {
    x.Key("vBCICMSSTCons", comb.ICMSCons.vBCICMSSTCons);
    x.Key("vICMSSTCons", comb.ICMSCons.vICMSSTCons);
    x.Key("UFCons", comb.ICMSCons.UFcons);
  }
}

}  // namespace

void BindForeignTrade(ini::Binder& x, TProd& prod) {
  for (auto& di : x.List("DI", prod.DI, ini::NotEmpty(kDeclarationNumber))) Bind(x, di);
  for (auto& detail : x.List("detExport", prod.detExport, IsExportDetail)) {
    x.Key("nDraw", detail.nDraw);
    x.Key("nRe", detail.nRE);
    x.Key("chNFe", detail.chNFe);
    x.Key("qExport", detail.qExport);
  }
}

void BindSpecialGoods(ini::Binder& x, TProd& prod, LayoutVersion layout) {
  if (const auto section = x.Section({"Veiculo", "veicProd"}, !prod.veicProd.chassi.empty(), ini::Filled("Chassi"))) {
    Bind(x, prod.veicProd);
  }
  for (auto& medicine : x.List({"Medicamento", "med"}, prod.med, EitherFilled("cProdANVISA", "nLote"))) {
    Bind(x, medicine, layout);
  }
  for (auto& weapon : x.List("Arma", prod.arma, ini::Filled("nSerie"))) {
    x.Key("tpArma", weapon.tpArma, StrTotpArma, "0");
    x.Key("nSerie", weapon.nSerie);
    x.Key("nCano", weapon.nCano);
    x.Key("descr", weapon.descr);
  }
}

void BindFuel(ini::Binder& x, TComb& comb) {
  const auto fuel = x.Section({"Combustivel", "comb"}, comb.cProdANP > 0, ini::Filled("cProdANP"));
  if (fuel) {
    x.Key("cProdANP", comb.cProdANP);
    x.Key("pMixGN", comb.pMixGN);
    x.Key("descANP", comb.descANP);
    x.Key("pGLP", comb.pGLP);
    x.Key("pGNn", comb.pGNn);
    x.Key("pGNi", comb.pGNi);
    x.Key("vPart", comb.vPart);
    x.Key("CODIF", comb.CODIF);
    x.Key("qTemp", comb.qTemp);
    x.Key("UFCons", comb.UFcons);
    x.Key("pBio", comb.pBio);
  }
  // These are written for every item, fuel or not.
  if (x.ReadWhen(static_cast<bool>(fuel))) {
    BindFuelDetails(x, comb);
    BindFuelICMS(x, comb);
  }
}

}  // namespace zarvo::nfe
