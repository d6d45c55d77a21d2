// Billing, payments, and the platform that the sale went through.
#include "nfe/xml/groups.h"

namespace zarvo::nfe {
namespace {

constexpr std::string_view kPaid = "Valor do Pagamento";

// An invoice counts as filled when its number is not blank or one of its three amounts is
// positive, so zeros and blanks alone ask for no group. BindCobr uses the same test for the outer
// `cobr`, which keeps the two decisions in step.
bool IsFilled(const TFat& invoice) {
  return !IsBlank(invoice.nFat) || AnyPositive(invoice.vOrig, invoice.vDesc, invoice.vLiq);
}

void BindInvoice(NoteBinder& x, TFat& invoice) {
  const auto group = x.Group("fat", IsFilled(invoice));
  if (!group) return;
  // One occurrence serves the number and the three amounts: they turn required together, and only
  // when the option is set and the layout is 4.00 or later.
  const Occurrence occurrence = RequiredIf(x.Options().CamposFatObrigatorios && x.From(kLayout400));
  x.Field("Y03", "nFat", invoice.nFat, tcStr, {1, 60}, occurrence, "Número da fatura");
  x.Amount("Y04", "vOrig", invoice.vOrig, occurrence, "Valor Original da Fatura");
  x.Amount("Y05", "vDesc", invoice.vDesc, occurrence, "Valor do desconto");
  x.Amount("Y06", "vLiq", invoice.vLiq, occurrence, "Valor Líquido da Fatura");
}

void BindCard(NoteBinder& x, TpagCollectionItem& payment) {
  // Only layout 4.00 requires `tpIntegra`.
  const bool described = !payment.CNPJ.empty() || payment.tBand != bcNaoInformada || !payment.cAut.empty();
  // A stated `tpIntegra` is enough in any layout. Without it, the CNPJ, the brand or the
  // authorisation counts only below 4.00: a 4.00 payment that has just a `cAut` makes `described`
  // true but still fails the test. `CNPJReceb` and `idTermPag` never ask for the group by
  // themselves.
  const auto group = x.Group("card", payment.tpIntegra != tiNaoInformado || (described && x.Below(kLayout400)));
  if (!group) return;
  x.Field("YA04a", "tpIntegra", payment.tpIntegra, StrToTtpIntegra, {1, 1}, kOptional,
          "Tipo de Integração para pagamento");
  x.Field("YA05", "CNPJ", payment.CNPJ, tcStr, {14, 14}, kOptional, "CNPJ(MF)");
  x.Field("YA06", "tBand", payment.tBand, StrToBandeiraCartao, {2, 2}, kOptional, "Bandeira da Operadora de Cartão");
  x.Field("YA07", "cAut", payment.cAut, tcStr, {1, 128}, kOptional, "Número da Autorização");
  x.Field("YA07a", "CNPJReceb", payment.CNPJReceb, tcStr, {14, 14}, kOptional, "CNPJ do beneficiário do pagamento");
  x.Field("YA07b", "idTermPag", payment.idTermPag, tcStr, {0, 40}, kOptional, "Identificador do terminal de pagamento");
}

// The tag comes from BindPag, because the same payment is a `pag` below layout 4.00 and a `detPag`
// inside `pag` from then on.
void BindPayments(NoteBinder& x, std::string_view tag, TpagCollection& payments) {
  for (TpagCollectionItem& payment : x.List(tag, payments, {.id = "YA01", .most = 100, .tag = "pag"})) {
    if (x.WrittenFrom(kLayout400)) {
      x.Field("YA01b", "indPag", payment.indPag, StrToIndicadorPagamento, {1, 1}, kOptional,
              "Indicador da forma de pagamento");
    }
    x.Field("YA02", "tPag", payment.tPag, StrToFormaPagamento, {2, 2}, kRequired, "Forma de Pagamento");
    x.Field("YA02a", "xPag", payment.xPag, tcStr, {2, 60}, kOptional, "Descrição da forma de Pagamento");
    x.Amount("YA03", "vPag", payment.vPag, kRequired, kPaid);
    x.Date("YA03a", "dPag", payment.dPag, kOptional, "Data de pagamento do Documento de Arrecadação");
    // Either value brings in both fields, and both are required: a CNPJ without its UF is not
    // passed over as optional.
    if (x.When(!payment.CNPJPag.empty() || !payment.UFPag.empty())) {
      x.Field("YA03c", "CNPJPag", payment.CNPJPag, tcStr, {14, 14}, kRequired, "CNPJ Transacional do Pagamento");
      x.Field("YA03d", "UFPag", payment.UFPag, tcStr, {2, 2}, kRequired,
              "UF do CNPJ do estabelecimento onde o pagamento foi processado/transacionado/recebido");
    }
    BindCard(x, payment);
  }
}

}  // namespace

void BindCobr(NoteBinder& x, TCobr& cobr) {
  // Instalments alone are enough for `cobr`. BindInvoice then makes its own test, so `fat` can be
  // left out while the `dup` entries stay.
  const auto group = x.Group("cobr", IsFilled(cobr.Fat) || !cobr.Dup.empty());
  if (!group) return;
  BindInvoice(x, cobr.Fat);
  // Layout 4.00 makes the number and the due date of an instalment required; the value is required
  // in every layout.
  const Occurrence occurrence = RequiredIf(x.From(kLayout400));
  for (auto& instalment : x.List("dup", cobr.Dup, {.id = "Y07", .most = 120, .description = "Numero do item"})) {
    x.Field("Y08", "nDup", instalment.nDup, tcStr, {1, 60}, occurrence, "Número da duplicata");
    x.Date("Y09", "dVenc", instalment.dVenc, occurrence, "Data de vencimento");
    x.Amount("Y10", "vDup", instalment.vDup, kRequired, "Valor da duplicata");
  }
}

void BindPag(NoteBinder& x, TpagCollection& payments) {
  if (x.Below(kLayout400)) {
    // One `pag` a payment, and in the NFC-e only.
    if (x.From(kLayout300) && x.When(!x.IsNFe())) BindPayments(x, "pag", payments);
  } else if (const auto group = x.Group("pag")) {
    BindPayments(x, "detPag", payments);
    // The change belongs to the collection and not to one payment, so it is bound once, after the
    // list and still inside `pag`.
    x.Amount("YA09", "vTroco", payments.vTroco, kOptional, kPaid);
  } else {
    // Reached only from layout 4.00 on, when there is no `pag` group: the collection must not keep
    // payments from before. The branch for older layouts does not clear it.
    payments.clear();
  }
}

void BindInfIntermed(NoteBinder& x, TinfIntermed& intermediary) {
  // Both conditions must hold, so a filled intermediary in an older layout does not ask for the
  // group.
  const auto group = x.Group("infIntermed", x.From(kLayout400) && IsPresent(intermediary));
  if (!group) return;
  x.Field("YB02", "CNPJ", intermediary.CNPJ, tcStr, {14, 14}, kRequired, "CNPJ do Intermediador da Transação");
  x.Field("YB03", "idCadIntTran", intermediary.idCadIntTran, tcStr, {2, 60}, kRequired,
          "Nome do usuário ou identificação do perfil do vendedor no site do intermediador");
}

}  // namespace zarvo::nfe
