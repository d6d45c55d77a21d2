// The invoice, its instalments and the payments.
#include "base/decimal.h"
#include "nfe/ini/sections.h"

namespace zarvo::nfe {
namespace {

constexpr ini::Names kInstalmentNumber = {"nDup", "Numero"};
constexpr ini::Names kInstalmentAmount = {"vDup", "Valor"};

/// Below layout 4.00 an instalment needs no number.
bool IsInstalment(const ini::Binder& x) {
  const std::string number = x.Text(kInstalmentNumber);
  return number.empty() ? StringToFloatDef(x.Text(kInstalmentAmount), 0) > 0 : number != ini::kEndOfList;
}

void Bind(ini::Binder& x, TpagCollectionItem& payment) {
  x.Key("tPag", payment.tPag, StrToFormaPagamento);
  x.Key("xPag", payment.xPag);
  x.Key("vPag", payment.vPag);
  x.Date("dPag", payment.dPag);
  x.Key("CNPJPag", payment.CNPJPag);
  x.Key("UFPag", payment.UFPag);
  x.Key("indPag", payment.indPag, StrToIndicadorPagamento);
  x.Key("tpIntegra", payment.tpIntegra, StrTotpIntegra);
  x.Key("CNPJ", payment.CNPJ);
  x.Key("tBand", payment.tBand, StrToBandeiraCartao);
  x.Key("cAut", payment.cAut);
  x.Key("CNPJReceb", payment.CNPJReceb);
  x.Key("idTermPag", payment.idTermPag);
}

}  // namespace

void BindBilling(ini::Binder& x, TCobr& cobr) {
  const auto section = x.Section({"Fatura", "fat"});
  x.Key({"nFat", "Numero"}, cobr.Fat.nFat);
  x.Key({"vOrig", "ValorOriginal"}, cobr.Fat.vOrig);
  x.Key({"vDesc", "ValorDesconto"}, cobr.Fat.vDesc);
  x.Key({"vLiq", "ValorLiquido"}, cobr.Fat.vLiq);
  for (auto& instalment : x.List({"Duplicata", "dup"}, cobr.Dup, IsInstalment)) {
    x.Key(kInstalmentNumber, instalment.nDup);
    x.Date({"dVenc", "DataVencimento"}, instalment.dVenc);
    x.Key(kInstalmentAmount, instalment.vDup);
  }
}

void BindPayments(ini::Binder& x, TpagCollection& payments) {
  for (auto& payment : x.List("pag", payments, ini::Filled("tPag"))) {
    Bind(x, payment);
    // The change is written with the last payment, and read from the last one that has any.
    Currency change = payments.vTroco;
    if (x.When(&payment == &payments.back())) x.Key("vTroco", change);
    if (change > 0) payments.vTroco = change;
  }
}

}  // namespace zarvo::nfe
