// The value of the service, `vPrest`, and its taxes, `imp`.
#include "base/text.h"
#include "cte/xml/cte_binder.h"
#include "dfe/validation/document_number.h"

namespace zarvo::cte {
namespace {

constexpr std::string_view kSituation = "Código da situação tributária";
constexpr std::string_view kBase = "Valor da BC do ICMS";
constexpr std::string_view kRate = "Alíquota do imposto";
constexpr std::string_view kTax = "Valor do ICMS";
constexpr std::string_view kReduction = "Percentual da Redução de BC";
constexpr std::string_view kCredit = "Valor do Crédito outorgado/presumido";

// The code comes from the group's own CST, not from the SituTrib that picks the group, so the
// caller must set both alike.
void BindSituation(CTeBinder& x, std::string_view id, TCSTIcms& CST) {
  x.Field(id, "CST", CST, StrToCSTICMS, {2, 2}, kRequired, kSituation);
}

// Adds its two elements straight into the group that the caller has open. The amount decides: a
// cBenef without a positive vICMSDeson is not written, and with one it is required.
void BindRelief(CTeBinder& x, TIcmsRelief& relief) {
  if (!x.When(relief.vICMSDeson > 0)) return;
  x.Money("#227", "vICMSDeson", relief.vICMSDeson, kRequired, "Valor de ICMS de Desoneração");
  x.Field("#228", "cBenef", relief.cBenef, tcStr, {8, 10}, kRequired, "Código do Benefício Fiscal");
}

void Bind(CTeBinder& x, TCST00& icms) {
  BindSituation(x, "#217", icms.CST);
  x.Money("#218", "vBC", icms.vBC, kRequired, kBase);
  x.Field("#219", "pICMS", icms.pICMS, tcDe2, {1, 5}, kRequired, kRate);
  x.Money("#220", "vICMS", icms.vICMS, kRequired, kTax);
}

void Bind(CTeBinder& x, TCST20& icms) {
  BindSituation(x, "#217", icms.CST);
  x.Field("#223", "pRedBC", icms.pRedBC, tcDe2, {1, 5}, kRequired, kReduction);
  x.Money("#224", "vBC", icms.vBC, kRequired, kBase);
  x.Field("#225", "pICMS", icms.pICMS, tcDe2, {1, 5}, kRequired, kRate);
  x.Money("#226", "vICMS", icms.vICMS, kRequired, kTax);
  BindRelief(x, icms);
}

// In this group the rate follows the tax, while the other situations put it before. The order of
// the calls is the order of the elements, so it must not be evened out.
void Bind(CTeBinder& x, TCST60& icms) {
  BindSituation(x, "#230", icms.CST);
  x.Money("#231", "vBCSTRet", icms.vBCSTRet, kRequired, kBase);
  x.Money("#232", "vICMSSTRet", icms.vICMSSTRet, kRequired, kTax);
  x.Field("#233", "pICMSSTRet", icms.pICMSSTRet, tcDe2, {1, 5}, kRequired, kRate);
  x.Money("#234", "vCred", icms.vCred, kOptional, kCredit);
  BindRelief(x, icms);
}

void Bind(CTeBinder& x, TCST90& icms) {
  BindSituation(x, "#236", icms.CST);
  // The reduction is optional in this situation, whereas TCST20 requires it.
  x.Field("#237", "pRedBC", icms.pRedBC, tcDe2, {1, 5}, kOptional, kReduction);
  x.Money("#238", "vBC", icms.vBC, kRequired, kBase);
  x.Field("#239", "pICMS", icms.pICMS, tcDe2, {1, 5}, kRequired, kRate);
  x.Money("#240", "vICMS", icms.vICMS, kRequired, kTax);
  x.Money("#241", "vCred", icms.vCred, kOptional, kCredit);
  BindRelief(x, icms);
}

void Bind(CTeBinder& x, TICMSOutraUF& icms) {
  BindSituation(x, "#243", icms.CST);
  x.Field("#244", "pRedBCOutraUF", icms.pRedBCOutraUF, tcDe2, {1, 5}, kOptional, kReduction);
  x.Money("#245", "vBCOutraUF", icms.vBCOutraUF, kRequired, kBase);
  x.Field("#246", "pICMSOutraUF", icms.pICMSOutraUF, tcDe2, {1, 5}, kRequired, kRate);
  x.Money("#247", "vICMSOutraUF", icms.vICMSOutraUF, kRequired, kTax);
  BindRelief(x, icms);
}

void Bind(CTeBinder& x, TICMSSN& icms) {
  // Any CST found in a file is read into the member, but the member is never written. From layout
  // 3.00 on, the fixed code 90 goes out whatever the member holds; in 2.00 no CST is written here.
  x.Read("CST", icms.CST, StrToCSTICMS);
  if (x.Since(ve300)) x.Write("#248", "CST", "90", tcStr, {2, 2}, kRequired, kSituation);
  x.Field("#249", "indSN", icms.indSN, tcInt, {1, 1}, kRequired, "Indicador de Simples Nacional");
}

/// One of the groups that belong to a single situation: written when that is `chosen`, and choosing it when read.
template <typename Group>
void BindChoice(CTeBinder& x, std::string_view tag, Group& icms, TCSTIcms situation, TCSTIcms& chosen) {
  // When reading, the element's presence opens the group, whatever `chosen` holds. A file with
  // ICMS20 thus sets `chosen` to cst20, and the later calls, whose groups are missing, leave it
  // so. When writing, the assignment below changes nothing.
  if (const auto group = x.Group(tag, chosen == situation)) {
    chosen = situation;
    Bind(x, icms);
  }
}

// These three situations share the group ICMS45, which is why it cannot go through BindChoice: the
// tag alone does not say which of them applies.
bool IsUntaxed(TCSTIcms situation) { return OneOf(situation, cst40, cst41, cst51); }

void Bind(CTeBinder& x, TICMS& icms) {
  BindChoice(x, "ICMS00", icms.ICMS00, cst00, icms.SituTrib);
  BindChoice(x, "ICMS20", icms.ICMS20, cst20, icms.SituTrib);
  if (const auto group = x.Group("ICMS45", IsUntaxed(icms.SituTrib))) {
    BindSituation(x, "#228", icms.ICMS45.CST);
    BindRelief(x, icms.ICMS45);
    // The situation has to be taken from the CST inside the group. A code other than the three
    // leaves SituTrib as it was.
    if (x.Reading() && IsUntaxed(icms.ICMS45.CST)) icms.SituTrib = icms.ICMS45.CST;
  }
  BindChoice(x, "ICMS60", icms.ICMS60, cst60, icms.SituTrib);
  BindChoice(x, "ICMS90", icms.ICMS90, cst90, icms.SituTrib);
  BindChoice(x, "ICMSOutraUF", icms.ICMSOutraUF, cstICMSOutraUF, icms.SituTrib);
  BindChoice(x, "ICMSSN", icms.ICMSSN, cstICMSSN, icms.SituTrib);
}

// Binds the share of the ICMS that is due to the state of destination.
void BindDestinationShare(CTeBinder& x, TICMSUFFim& share) {
  const TIde& ide = x.CTe.ide;
  const bool has_values = share.vBCUFFim != 0 || share.pFCPUFFim != 0 || share.pICMSUFFim != 0 ||
                          share.vFCPUFFim != 0 || share.vICMSUFFim != 0 || share.vICMSUFIni != 0;
  // A service between two states for a taker who is no contributor needs the group even with all
  // values at zero. From SP to RJ for such a taker it is written; within SP it takes a value other
  // than 0. A filled pICMSInter does not count as one.
  const bool is_due = ide.UFIni != ide.UFFim && ide.indIEToma == inNaoContribuinte;
  if (const auto group = x.Group("ICMSUFFim", has_values || is_due)) {
    x.Money("#244", "vBCUFFim", share.vBCUFFim, kRequired, kBase);
    x.Field("#245", "pFCPUFFim", share.pFCPUFFim, tcDe2, {1, 5}, kRequired, kRate);
    x.Field("#246", "pICMSUFFim", share.pICMSUFFim, tcDe2, {1, 5}, kRequired, kRate);
    x.Field("#247", "pICMSInter", share.pICMSInter, tcDe2, {1, 5}, kRequired, kRate);
    // Accepted when a file has it, but never written.
    x.Read("pICMSInterPart", share.pICMSInterPart, tcDe2);
    x.Money("#247", "vFCPUFFim", share.vFCPUFFim, kRequired, kTax);
    x.Money("#247", "vICMSUFFim", share.vICMSUFFim, kRequired, kTax);
    x.Money("#247", "vICMSUFIni", share.vICMSUFIni, kRequired, kTax);
  }
}

/// Carrying passengers or their luggage for a company or a foreigner must state the INSS, even a zero one.
bool InformarINSS(const TCTe& cte) {
  // A document of 14 characters is a company's CNPJ; a person's CPF has 11. Any country but
  // kBrazil counts as foreign, so cPais must be filled even for a Brazilian taker with a CPF.
  const bool company_or_foreigner =
      CNPJCPFCharacters(cte.toma.CNPJCPF).size() == 14 || cte.toma.enderToma.cPais != kBrazil;
  return company_or_foreigner && OneOf(cte.ide.tpServ, tsTranspPessoas, tsExcessoBagagem);
}

void BindFederalTaxes(CTeBinder& x, TinfTribFed& taxes) {
  const bool states_inss = InformarINSS(x.CTe);
  const bool has_values = taxes.vPIS > 0 || taxes.vCOFINS > 0 || taxes.vIR > 0 || taxes.vINSS > 0 || taxes.vCSLL > 0;
  // One positive tax or the duty to state the INSS opens the group. For a company's passenger
  // service with all taxes at zero, it is still written, and vINSS is then the one required field.
  if (const auto group = x.Group("infTribFed", has_values || states_inss)) {
    x.Money("#244", "vPIS", taxes.vPIS, kOptional, "Valor do PIS");
    x.Money("#244", "vCOFINS", taxes.vCOFINS, kOptional, "Valor do COFINS");
    x.Money("#244", "vIR", taxes.vIR, kOptional, "Valor do IR");
    x.Money("#244", "vINSS", taxes.vINSS, RequiredIf(states_inss), "Valor do INSS");
    x.Money("#244", "vCSLL", taxes.vCSLL, kOptional, "Valor do CSLL");
  }
}

}  // namespace

void BindComponents(CTeBinder& x, std::vector<TCompCollectionItem>& components) {
  // The list itself opens no element; the inner group does, and so it can skip entries. Of FRETE
  // with 100, a blank name with 5 and PEDAGIO with 0, just the first is written. A negative amount
  // passes, because the test is for a value other than 0.
  for (auto& component : x.Repeated("Comp", components, {"#211", 990})) {
    if (const auto group = x.Group("Comp", !IsBlank(component.xNome) && component.vComp != 0)) {
      x.Field("#212", "xNome", component.xNome, tcStr, {1, 15}, kRequired, "Nome do Componente");
      x.Money("#213", "vComp", component.vComp, kRequired, "Valor do Componente");
    }
  }
}

void Bind(CTeBinder& x, TVPrest& price) {
  // The total comes from the record; it is not worked out from the components bound below.
  x.Money("#209", "vTPrest", price.vTPrest, kRequired, "Valor total da prestação do serviço");
  x.Money("#210", "vRec", price.vRec, kRequired, "Valor a Receber");
  BindComponents(x, price.Comp);
}

void Bind(CTeBinder& x, TImp& imp) {
  if (const auto group = x.Group("ICMS")) Bind(x, imp.ICMS);
  x.Money("#250", "vTotTrib", imp.vTotTrib, kOptional, "Valor do Componente");
  x.Field("#251", "infAdFisco", imp.infAdFisco, tcStr, {1, 2000}, kOptional,
          "Informações adicionais de interesse do Fisco");
  BindDestinationShare(x, imp.ICMSUFFim);
  // The federal taxes belong to the CT-e OS from layout 3.00 on; filled values in another form are
  // ignored.
  if (x.Since(ve300) && x.In(moCTeOS)) BindFederalTaxes(x, imp.infTribFed);
  // Everything below belongs to layout 4.00 and later, so an element for older layouts must go
  // above this line.
  if (!x.Since(ve400)) return;
  // Both a situation and a classification are needed; a record with one of them writes no IBSCBS.
  if (const auto group = x.Group("IBSCBS", imp.IBSCBS.CST != cstNenhum && !imp.IBSCBS.cClassTrib.empty()))
    Bind(x, imp.IBSCBS);
  // The document's total is bound for these two forms; a GTV-e or a simplified CT-e has none here.
  if (x.In(moCTe, moCTeOS)) x.Money("#250", "vTotDFe", imp.vTotDFe, kOptional, "Valor total do documento fiscal");
}

}  // namespace zarvo::cte
