// "transp": the carrier, its vehicles and the volumes.
#include "nfe/json/groups.h"

namespace zarvo::nfe {
namespace {

// Fills "transporta". The address is flat, in xEnder, xMun and UF, so the nested address of the
// issuer and recipient is not used.
void Bind(json::Binder& x, TTransporta& carrier) {
  x.CNPJCPF(carrier.CNPJCPF);
  x.Key("xNome", carrier.xNome);
  x.Key("IE", carrier.IE);
  x.Key("xEnder", carrier.xEnder);
  x.Key("xMun", carrier.xMun);
  x.Key("UF", carrier.UF);
}

// The tax withheld on the freight; whether it is written at all is decided in BindTransp.
void Bind(json::Binder& x, TretTransp& tax) {
  x.Key("vServ", tax.vServ);
  x.Key("vBCRet", tax.vBCRet);
  x.Key("pICMSRet", tax.pICMSRet);
  x.Key("vICMSRet", tax.vICMSRet);
  x.Key("CFOP", tax.CFOP);
  x.Key("cMunFG", tax.cMunFG);
}

void Bind(json::Binder& x, TveicTransp& vehicle) {
  x.Key("placa", vehicle.placa);
  x.Key("UF", vehicle.UF);
  x.Key("RNTC", vehicle.RNTC);
}

// One entry of "vol", with its seals nested in a list of their own.
void Bind(json::Binder& x, TVolCollectionItem& volume) {
  x.Key("qVol", volume.qVol);
  x.Key("esp", volume.esp);
  x.Key("marca", volume.marca);
  x.Key("nVol", volume.nVol);
  x.Key("pesoL", volume.pesoL);
  x.Key("pesoB", volume.pesoB);
  // Each seal is an object with the one key "nLacre", not a bare text.
  for (auto& seal : x.List("lacres", volume.Lacres)) x.Key("nLacre", seal.nLacre);
}

}  // namespace

// Expects "transp" to be open. The freight mode, "vagao" and "balsa" are passed without
// conditions, the three single groups depend on IsPresent, and trailers and volumes are lists.
void BindTransp(json::Binder& x, TTransp& transp) {
  x.Key("modFrete", transp.modFrete, StrTomodFrete);
  // The groups are written whenever the XML has them.
  if (const auto group = x.Object("transporta", IsPresent(transp.Transporta))) Bind(x, transp.Transporta);
  if (const auto group = x.Object("retTransp", IsPresent(transp.retTransp))) Bind(x, transp.retTransp);
  if (const auto group = x.Object("veicTransp", IsPresent(transp.veicTransp))) Bind(x, transp.veicTransp);
  // Any number of trailers, each bound as an object of its own, whether or not "veicTransp" is
  // there.
  for (auto& trailer : x.List("reboque", transp.Reboque)) Bind(x, trailer);
  x.Key("vagao", transp.vagao);
  x.Key("balsa", transp.balsa);
  for (auto& volume : x.List("vol", transp.Vol)) Bind(x, volume);
}

}  // namespace zarvo::nfe
