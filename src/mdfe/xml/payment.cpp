/*
 * Binds the payment group `infPag` for writing and reading, with one description for the manifest
 * and the payment events. `BindPayments` sets up a short-lived `PaymentBinder`, whose `Bind`
 * overloads lead from the payments down to components, instalments and bank data. The flag
 * `in_event_` is shared by them all and settles alert IDs, list rules and the one field that only
 * a manifest has. `indPag` must be bound before the instalments, which depend on it.
 */
#include "mdfe/xml/payment.h"

namespace zarvo::mdfe {
namespace {

class PaymentBinder {
 public:
  PaymentBinder(xml::Binder& binder, PaymentsIn place) : x_(binder), in_event_(place == PaymentsIn::kEvent) {}

  void Bind(std::vector<TinfPagCollectionItem>& payments) {
    for (auto& payment : x_.List("infPag", payments, Limit())) Bind(payment);
  }

 private:
  // Callers pass the event's ID. `Id("HP08")` gives `HP08` in an event, but in a manifest these
  // fields all report `#25`.
  std::string_view Id(std::string_view in_event) const { return in_event_ ? in_event : "#25"; }
  xml::ListRule Limit() const { return {.id = in_event_ ? "#1" : "#15", .most = kMostItems, .append = in_event_}; }

  void Bind(TinfPagCollectionItem& payment) {
    BindParty(x_, payment, in_event_ ? PartyIds{"HP07", "HP07", "EP11", "EP12"} : kManifestPartyIds);
    for (auto& component : x_.List("Comp", payment.Comp, Limit())) Bind(component);
    x_.Field(Id("HP08"), "vContrato", payment.vContrato, tcDe2, {1, 15}, kRequired, "Valor do Contrato");
    if (!in_event_) x_.Field("#25", "indAltoDesemp", payment.indAltoDesemp, StrToindAltoDesemp, {1, 1}, kOptional);
    x_.Field(Id("HP09"), "indPag", payment.indPag, StrToTIndPag, {1, 1}, kRequired, "Indicador da forma de pagamento");
    x_.Field(Id("HP08"), "vAdiant", payment.vAdiant, tcDe2, {1, 15}, kOptional, "Valor do Adiantamento");
    // On writing the value decides, so anything but `tiSim` is expressed by leaving the element
    // out. On reading its presence decides, and without it the member keeps its value.
    if (x_.Writing() ? payment.indAntecipaAdiant == tiSim : !x_.Text("indAntecipaAdiant").empty()) {
      x_.Field(Id("HP08"), "indAntecipaAdiant", payment.indAntecipaAdiant, StrToTIndicador, {1, 1}, kRequired);
    }
    // Written for `ipPrazo` only. A manifest's instalments are read whatever `indPag` says, while
    // an event's are read only if the `indPag` just bound is `ipPrazo`.
    if (payment.indPag == ipPrazo || (x_.Reading() && !in_event_)) {
      for (auto& instalment : x_.List("infPrazo", payment.infPrazo, Limit())) Bind(instalment);
    }
    x_.Field(Id("HP08"), "tpAntecip", payment.tpAntecip, StrTotpAntecip, {1, 1}, kOptional,
             "Tipo de Permissão de Antecipação das parcelas");
    if (const auto group = x_.Group("infBanc")) Bind(payment.infBanc);
  }

  void Bind(TCompCollectionItem& component) {
    x_.Field(Id("HP07"), "tpComp", component.tpComp, StrToTComp, {2, 2}, kRequired,
             "Tipo de Componente de Pagamento do Frete");
    x_.Field(Id("HP08"), "vComp", component.vComp, tcDe2, {1, 15}, kRequired,
             "Valor do Componente de Pagamento do Frete");
    x_.Field(Id("HP09"), "xComp", component.xComp, tcStr, {2, 60}, kOptional,
             "Descrição do Componente de Pagamento do Frete (Outros)");
  }

  void Bind(TInfPrazoCollectionItem& instalment) {
    x_.Field(Id("HP07"), "nParcela", instalment.nParcela, tcInt, {3, 3}, kRequired, "Numero da Parcela");
    x_.Field(Id("HP08"), "dVenc", instalment.dVenc, tcDat, {10, 10}, kRequired, "Data de vencimento");
    x_.Field(Id("HP09"), "vParcela", instalment.vParcela, tcDe2, {1, 15}, kRequired, "Valor da Parcela");
  }

  void Bind(TinfBanc& bank) {
    const std::string_view id = in_event_ ? "HP19" : "#";
    // On writing exactly one way of payment is chosen: the PIX key first, then `CNPJIPEF`, else
    // bank and agency. With both PIX and `CNPJIPEF` filled, only PIX is written; with neither, the
    // bank's required fields are. On reading all three branches run.
    const bool by_pix = !bank.PIX.empty();
    const bool by_institution = !by_pix && !bank.CNPJIPEF.empty();
    if (x_.When(by_pix)) x_.Field(id, "PIX", bank.PIX, tcStr, {2, 60}, kRequired, in_event_ ? "" : "Chave PIX");
    if (x_.When(by_institution)) {
      x_.Field(id, "CNPJIPEF", bank.CNPJIPEF, tcStr, {14, 14}, kRequired,
               "CNPJ da Instituição de pagamento Eletrônico do Frete");
    }
    if (x_.When(!by_pix && !by_institution)) {
      x_.Field(id, "codBanco", bank.codBanco, tcStr, {3, 5}, kRequired, "Código do Banco");
      x_.Field(id, "codAgencia", bank.codAgencia, tcStr, {1, 10}, kRequired, "Código da Agência");
    }
  }

  xml::Binder& x_;
  bool in_event_;
};

}  // namespace

void BindPayments(xml::Binder& x, std::vector<TinfPagCollectionItem>& payments, PaymentsIn place) {
  PaymentBinder(x, place).Bind(payments);
}

}  // namespace zarvo::mdfe
