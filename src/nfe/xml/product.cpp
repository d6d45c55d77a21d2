// `prod`: what an item sells, its codes, quantities and values.
#include <string>

#include "dfe/validation/ZUZeDFeUtil.h"
#include "nfe/xml/groups.h"

namespace zarvo::nfe {
namespace {

// The text that takes the place of a barcode for goods without one. BindBarcode both puts it in
// and exempts it from validation.
constexpr std::string_view kNoBarcode = "SEM GTIN";

// Serves the commercial and the taxable barcode alike. `code` is the model's own member, so the
// text put in for a missing barcode stays in the note after writing.
void BindBarcode(NoteBinder& x, std::string_view id, std::string_view tag, std::string& code,
                 std::string_view description) {
  // A barcode that is read is taken as it stands, with no replacement and no validation.
  if (x.Reading()) return x.Read(tag, code);

  // After this day the authorities no longer accept an empty barcode.
  const DateTime last_day_for_empty(2018, 12, 1);
  // The comparison is strict and leaves out the time of day: a 4.00 note issued late on 1 December
  // 2018 keeps its empty code, one issued on the 2nd gets the replacement. This must come before
  // the validation, which would otherwise see the old code.
  if (IsBlank(code) && x.From(kLayout400) && x.Ide().dEmi.Date() > last_day_for_empty) code = kNoBarcode;
  // ValidarGTIN answers with the text of the problem, and an empty answer means that there is
  // none.
  const std::string problem = code.empty() || code == kNoBarcode ? std::string() : ValidarGTIN(code);
  x.Write(id, tag, code, tcStr, {0, 14}, kRequired, description).Check(problem.empty(), problem);
}

void BindTaxBenefits(NoteBinder& x, TProd& prod) {
  x.Field("I05f", "cBenef", prod.cBenef, tcStr, {8, 10}, kOptional,
          "Código de Benefício Fiscal na UF aplicado ao item");
  constexpr xml::ListRule kRule{
      .id = "I05g", .most = 4, .description = "Quantidade de Documento Fiscal", .append = true};
  // The list is optional, but each credit in it must have its code, percentage and amount.
  for (auto& credit : x.List("gCred", prod.CredPresumido, kRule)) {
    x.Field("I05h", "cCredPresumido", credit.cCredPresumido, tcStr, {8, 10}, kRequired,
            "Código de Benefício Fiscal de Crédito Presumido na UF aplicado ao item");
    x.Rate("I05i", "pCredPresumido", credit.pCredPresumido, kRequired, "Percentual do Crédito Presumido");
    x.Amount("I05j", "vCredPresumido", credit.vCredPresumido, kRequired, "Valor do Crédito Presumido");
  }
}

void BindClassification(NoteBinder& x, TProd& prod) {
  x.Field("I05", "NCM", prod.NCM, tcStr, {2, 8}, RequiredIf(x.From(kLayout200)), "Código NCM");
  for (auto& code :
       x.Repeated("NVE", prod.NVE, {.id = "I05a", .most = 8, .description = "Numero do item", .append = true})) {
    // The check runs for each code of the list, so one bad entry is reported even when the others
    // pass.
    x.Field("I05a", "NVE", code.NVE, tcStr, {6, 6}, kOptional, "Nomenclatura de Valor Aduaneiro e Estatística")
        .Check(ValidarNVE(code.NVE));
  }
  // Only the id depends on the layout; the tag and the value are the same in all of them.
  x.Field(x.From(kLayout400) ? "I05c" : "I05w", "CEST", DigitsOf(prod.CEST), tcStr, {7, 7}, kOptional,
          "Código Identificador da Substitução Tributária");
  if (x.From(kLayout400)) {
    // These two fields go with a CEST that has at least one digit: a CEST made of punctuation
    // alone counts as missing and leaves them out.
    if (x.When(!OnlyNumber(prod.CEST).empty())) {
      x.Field("I05d", "indEscala", prod.indEscala, StrToindEscala, {1, 1}, kOptional,
              "Indicador de Escala de Produção");
      x.Field("I05e", "CNPJFab", prod.CNPJFab, tcStr, {14, 14}, kOptional, "CNPJ do Fabricante da Mercadoria");
    }
    BindTaxBenefits(x, prod);
  }
  x.Field("I06", "tpCredPresIBSZFM", prod.tpCredPresIBSZFM, StrToTpCredPresIBSZFM, {1, 1}, kOptional,
          "Classificação de acordo com o art. 450, § 1º, da LC 214/25 para o cálculo do crédito presumido na ZFM");
  x.Field("I06", "EXTIPI", prod.EXTIPI, tcStr, {2, 3}, kOptional, "EX_TIPI");
  x.Field("I08", "CFOP", DigitsOf(prod.CFOP), tcEsp, {4, 4}, kRequired, "CFOP");
}

void BindQuantitiesAndValues(NoteBinder& x, TProd& prod) {
  // Unit prices have ten decimals from layout 2.00 on and four before it. The quantities keep four
  // in every layout, so only the two prices use this choice.
  const TZUZeTipoCampo unit_price = x.From(kLayout200) ? tcDe10 : tcDe4;
  x.Field("I09", "uCom", prod.uCom, tcStr, {1, 6}, kRequired, "Unidade Comercial");
  x.Field("I10", "qCom", prod.qCom, tcDe4, {0, 15}, kRequired, "Quantidade Comercial");
  x.Field("I10a", "vUnCom", prod.vUnCom, unit_price, {0, 21}, kRequired, "Valor Unitário de Comercialização");
  x.Amount("I11", "vProd", prod.vProd, kRequired, "Valor Total Bruto dos Produtos ou Serviços");
  BindBarcode(x, "I12", "cEANTrib", prod.cEANTrib, "Código de Barra do Item Tributação");
  x.Field("I12a", "cBarraTrib", prod.cBarraTrib, tcStr, {3, 30}, kOptional,
          "Código de Barras próprio ou de terceiros (Tributação)");
  x.Field("I13", "uTrib", prod.uTrib, tcStr, {1, 6}, kRequired, "Unidade Tributável");
  x.Field("I14", "qTrib", prod.qTrib, tcDe4, {0, 15}, kRequired, "Quantidade Tributável");
  x.Field("I14a", "vUnTrib", prod.vUnTrib, unit_price, {0, 21}, kRequired, "Valor unitário de Tributação");
  x.Amount("I15", "vFrete", prod.vFrete, kOptional, "Valor Total do Frete");
  x.Amount("I16", "vSeg", prod.vSeg, kOptional, "Valor Total do Seguro");
  x.Amount("I17", "vDesc", prod.vDesc, kOptional, "Valor do desconto");
  x.Amount("I17a", "vOutro", prod.vOutro, kOptional, "Outras Despesas Acessórias");
  if (x.WrittenFrom(kLayout200)) {
    x.Field("I17b", "indTot", prod.IndTot, StrToindTot, {1, 1}, kRequired, "Indicador de soma no total da NFe");
  }
}

}  // namespace

// The order of the calls is the order of the elements inside `prod`. The functions for trade,
// special goods and fuel bind their groups between the fields here, so moving a call moves all of
// its elements.
void BindProd(NoteBinder& x, TProd& prod) {
  const auto group = x.Group("prod");
  if (!group) return;
  // This changes the model and has to come before `xProd` is bound. It takes an NFC-e being
  // written in the test environment, and item 1 only: item 2 keeps its own description.
  if (x.Writing() && prod.nItem == 1 && x.Ide().tpAmb == taHomologacao && x.Ide().modelo == kModeloNFCe) {
    prod.xProd = "NOTA FISCAL EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL";
  }

  x.Field("I02", "cProd", prod.cProd, tcStr, {1, 60}, kRequired, "Código do produto ou serviço");
  BindBarcode(x, "I03", "cEAN", prod.cEAN, "Código de Barra do Item");
  x.Field("I03a", "cBarra", prod.cBarra, tcStr, {3, 30}, kOptional, "Código de Barras próprio ou de terceiros");
  x.Field("I04", "xProd", prod.xProd, tcStr, {1, 120}, kRequired, "Descrição do Produto ou Serviço");
  BindClassification(x, prod);
  BindQuantitiesAndValues(x, prod);
  // The indicator is given only for a yes; any other value is left out and not stated as a no.
  if (x.When(x.From(kLayout400) && prod.indBemMovelUsado == tieSim)) {
    x.Field("I17c", "indBemMovelUsado", prod.indBemMovelUsado, StrToIndicadorEx, {1, 1}, kRequired,
            "Indicador de fornecimento de bem móvel usado");
  }
  BindForeignTrade(x, prod);
  x.Field("I30", "xPed", prod.xPed, tcStr, {1, 15}, kOptional, "Pedido");
  x.Field("I31", "nItemPed", DigitsOf(prod.nItemPed), tcStr, {1, 6}, kOptional,
          "Item do Pedido de Compra da DI – adição");
  x.Field("I70", "nFCI", prod.nFCI, tcStr, {36, 36}, kOptional, "Número de Controle da FCI");
  BindSpecialGoods(x, prod);
  BindComb(x, prod.comb);
  // A blank number passes without being validated, since the field is optional.
  x.Field("L109", "nRECOPI", prod.nRECOPI, tcStr, {20, 20}, kOptional, "Número do RECOPI")
      .Check(IsBlank(prod.nRECOPI) || ValidarNumeroRECOPI(prod.nRECOPI));
}

}  // namespace zarvo::nfe
