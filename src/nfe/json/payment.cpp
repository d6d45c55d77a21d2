// "cobr" and "pag": the invoice, its instalments and the payments.
#include "base/decimal.h"
#include "base/text.h"
#include "nfe/json/groups.h"

namespace zarvo::nfe {
namespace {

// Any amount other than zero or a number is enough. BindCobr asks this twice, once for "cobr" and
// once for "fat".
bool IsFilled(const TFat& invoice) {
  return !IsBlank(invoice.nFat) || AnyNonZero(invoice.vOrig, invoice.vDesc, invoice.vLiq);
}

// Fills one entry of "detPag". Keys under When are left out on writing if their test fails; on
// reading the test does not hold them back.
void Bind(json::Binder& x, TpagCollectionItem& payment) {
  x.Key("indPag", payment.indPag, StrToIndicadorPagamento);
  x.Key("tPag", payment.tPag, StrToFormaPagamento);
  if (x.When(!IsBlank(payment.xPag))) x.Key("xPag", payment.xPag);
  x.Key("vPag", payment.vPag);
  // A default DateTime means that no date was given.
  if (x.When(payment.dPag > DateTime())) x.Key("dPag", payment.dPag);
  x.Key("CNPJPag", payment.CNPJPag);
  x.Key("UFPag", payment.UFPag);
  // tpIntegra alone decides whether the card is written: with tiNaoInformado the other card fields
  // stay out, even if filled.
  if (const auto card = x.Object("card", payment.tpIntegra != tiNaoInformado)) {
    x.Key("tpIntegra", payment.tpIntegra, StrToTtpIntegra);
    x.Key("CNPJ", payment.CNPJ);
    x.Key("tBand", payment.tBand, StrToBandeiraCartao);
    x.Key("cAut", payment.cAut);
    x.Key("CNPJReceb", payment.CNPJReceb);
    x.Key("idTermPag", payment.idTermPag);
  }
}

}  // namespace

void BindCobr(json::Binder& x, TCobr& cobr) {
  // Either part is enough. With an empty invoice and two instalments, "cobr" holds "dup" with two
  // entries and no "fat".
  const auto group = x.Object("cobr", IsFilled(cobr.Fat) || !cobr.Dup.empty());
  if (!group) return;
  // Tested again because "cobr" may be open for the sake of the instalments alone.
  if (const auto invoice = x.Object("fat", IsFilled(cobr.Fat))) {
    x.Key("nFat", cobr.Fat.nFat);
    x.Key("vOrig", cobr.Fat.vOrig);
    x.Key("vDesc", cobr.Fat.vDesc);
    x.Key("vLiq", cobr.Fat.vLiq);
  }
  for (auto& instalment : x.List("dup", cobr.Dup)) {
    x.Key("nDup", instalment.nDup);
    x.Date("dVenc", instalment.dVenc);
    x.Key("vDup", instalment.vDup);
  }
}

// The collection carries the change, vTroco, besides its entries, and both go into "pag".
void BindPag(json::Binder& x, TpagCollection& payments) {
  // The entries decide on writing: change without any payment writes nothing.
  const auto group = x.Object("pag", !payments.empty());
  if (!group) return;
  // On reading, the key "vTroco" is looked for after this, so a "pag" without it leaves the field
  // untouched.
  for (auto& payment : x.List("detPag", payments)) Bind(x, payment);
  // The change, without which a note read back would pay more than it costs.
  if (x.When(payments.vTroco != 0) && x.ReadWhen(x.Has("vTroco"))) x.Key("vTroco", payments.vTroco);
}

}  // namespace zarvo::nfe
