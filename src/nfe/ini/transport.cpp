// The carrier, its vehicles and the volumes.
#include <algorithm>
#include <array>

#include "nfe/ini/sections.h"

namespace zarvo::nfe {
namespace {

constexpr ini::Names kCount = {"qVol", "Quantidade"};
constexpr ini::Names kKind = {"esp", "Especie"};
constexpr ini::Names kBrand = "marca";
constexpr ini::Names kNumbering = {"nVol", "Numeracao"};
constexpr ini::Names kNetWeight = {"pesoL", "PesoLiquido"};
constexpr ini::Names kGrossWeight = {"pesoB", "PesoBruto"};

bool IsVolume(const ini::Binder& x) {
  return std::ranges::any_of(std::array{kCount, kKind, kBrand, kNumbering, kNetWeight, kGrossWeight},
                             [&](const ini::Names& key) { return !x.Text(key).empty(); });
}

void Bind(ini::Binder& x, TVolCollectionItem& volume) {
  x.Key(kCount, volume.qVol);
  x.Key(kKind, volume.esp);
  x.Key(kBrand, volume.marca);
  x.Key(kNumbering, volume.nVol);
  x.Key(kNetWeight, volume.pesoL);
  x.Key(kGrossWeight, volume.pesoB);
  for (auto& seal : x.List(ini::Names("lacres", "Lacre").WrittenAs("Lacre"), volume.Lacres, ini::Filled("nLacre"))) {
    x.Key("nLacre", seal.nLacre);
  }
}

void Bind(ini::Binder& x, TTransporta& carrier) {
  x.Key("CNPJCPF", carrier.CNPJCPF);
  x.Key({"xNome", "NomeRazao"}, carrier.xNome);
  x.Key("IE", carrier.IE);
  x.Key({"xEnder", "Endereco"}, carrier.xEnder);
  x.Key({"xMun", "Cidade"}, carrier.xMun);
  x.Key("UF", carrier.UF);
}

void Bind(ini::Binder& x, TretTransp& withheld) {
  x.Key({"vServ", "ValorServico"}, withheld.vServ);
  x.Key({"vBCRet", "ValorBase"}, withheld.vBCRet);
  x.Key({"pICMSRet", "Aliquota"}, withheld.pICMSRet);
  x.Key({"vICMSRet", "Valor"}, withheld.vICMSRet);
  x.Key("CFOP", withheld.CFOP);
  x.Key({"cMunFG", "CidadeCod"}, withheld.cMunFG);
}

}  // namespace

void BindTransport(ini::Binder& x, TTransp& transp) {
  const auto section = x.Section({"Transportador", "transp"});
  x.Key({"modFrete", "FretePorConta"}, transp.modFrete, StrTomodFrete, "0");
  Bind(x, transp.Transporta);
  Bind(x, transp.retTransp);
  x.Key("Placa", transp.veicTransp.placa);
  x.Key("UFPlaca", transp.veicTransp.UF);
  x.Key("RNTC", transp.veicTransp.RNTC);
  x.Key("vagao", transp.vagao);
  x.Key("balsa", transp.balsa);
  for (auto& trailer : x.List("Reboque", transp.Reboque, ini::Filled("placa"))) {
    x.Key("placa", trailer.placa);
    x.Key("UF", trailer.UF);
    x.Key("RNTC", trailer.RNTC);
  }
  for (auto& volume : x.List({"Volume", "vol"}, transp.Vol, IsVolume)) Bind(x, volume);
}

}  // namespace zarvo::nfe
