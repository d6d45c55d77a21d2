/*
 * Checks the texts that a printer of the DANFE makes from a note's fields. The tests call the
 * printer's text methods directly and nothing is printed. Most of them call a method, switch an
 * option on the same printer and call it again, so the expectations depend on the order of the
 * statements. The note is a minimal NFC-e with one item of 100.
 */
#include <gmock/gmock.h>

#include "nfe/ZUZeNFeDANFCEClass.h"
#include "nfe/sample_notes.h"

namespace zarvo::nfe {
namespace {

// Passes a name to the base class, so that the fixture can hold a printer without constructor
// arguments.
struct PlainPrinter : TZUZeNFeDANFCEClass {
  PlainPrinter() : TZUZeNFeDANFCEClass("PlainPrinter") {}
};

class DanfeTexts : public testing::Test {
 protected:
  PlainPrinter printer_;
  TNFe note_ = test::MinimalNFCe();
};

TEST_F(DanfeTexts, OptionsChooseWhatIsPrinted) {
  // Called once before and once after the options change, so both expectations cover the same six
  // calls.
  const auto texts = [&] {
    return std::vector{printer_.ManterCodigo("789 ", " P1"),
                       printer_.ManterCodigo("SEM GTIN", "P1"),
                       printer_.ManterNomeImpresso("Ltda", "Loja"),
                       printer_.ManterNomeImpresso("Ltda", ""),
                       printer_.ManterVprod(1100, 10),
                       printer_.ManterdvTotTrib(1.5_cur)};
  };
  EXPECT_THAT(texts(), testing::ElementsAre("P1", "P1", "Ltda", "Ltda", "1.100,00", "0,00"));
  printer_.ImprimeCodigoEan = printer_.ImprimeNomeFantasia = true;
  printer_.ImprimeTotalLiquido = printer_.ExibeTotalTributosItem = true;
  // With the options on, the text falls back where the preferred one is no use: "SEM GTIN" still
  // gives the code P1, and an empty trade name gives "Ltda". The net total is 1100 - 10 = 1090.
  EXPECT_THAT(texts(), testing::ElementsAre("789", "P1", "Loja", "Ltda", "1.090,00", "1,50"));
}

TEST_F(DanfeTexts, FieldsAreWrittenAlike) {
  EXPECT_EQ(printer_.ManterUnidades(" CX", "UN "), "CX\r\nUN");
  EXPECT_EQ(printer_.ManterQuantidades(2, 24), "2,00\r\n24,00");
  // A second value of zero adds no second line.
  EXPECT_EQ(printer_.ManterValoresUnitarios(1.5, 0), "1,50");
  EXPECT_EQ(printer_.TrataDocumento("11222333000181"), " CNPJ: 11.222.333/0001-81");
  EXPECT_EQ(printer_.TrataDocumento("52998224725"), " CPF: 529.982.247-25");
  // The regime chooses between the two codes: crtMEI prints the CSOSN and crtRegimeNormal the CST.
  // cst61 is printed even under crtSimplesNacional.
  EXPECT_EQ(printer_.ManterCst(crtMEI, csosn102, cst00), "102");
  EXPECT_EQ(printer_.ManterCst(crtSimplesNacional, csosn102, cst61), "61");
  EXPECT_EQ(printer_.ManterCst(crtRegimeNormal, csosn102, cst00), "00");
}

TEST_F(DanfeTexts, AnItemsDetailsFollowItsDescription) {
  note_.Det[0].infAdProd = " lote 1|série 2 ";
  note_.Det[0].Prod.xPed = "42";
  EXPECT_EQ(printer_.ManterXProd(note_, 0), "Caneta azul\r\nlote 1\r\nsérie 2");
  // The same parts now stand on one line, joined by " - " where the line breaks were.
  printer_.QuebraLinhaEmDetalhamentos = false;
  printer_.ImprimeXPedNItemPed = true;
  EXPECT_EQ(printer_.ManterXProd(note_, 0), "Caneta azul - lote 1 - série 2 - N.Pedido = 42  N.Item = ");
  printer_.ExibeInforAdicProduto = infSeparadamente;
  EXPECT_EQ(printer_.ManterinfAdProd(note_, 0), "");
  // An index past the last item, or a negative one, gives an empty text and no failure.
  EXPECT_EQ(printer_.ManterXProd(note_, 1) + printer_.ManterXPedNItemPed(note_, -1), "");
}

TEST_F(DanfeTexts, RemarksEndInTheLineBreakWhenMoreMayFollow) {
  note_.InfAdic.infAdFisco = "Regime\r\n";
  // With nothing to follow, the remark loses its own line break. Once obsFisco has an entry, the
  // same remark ends in "|".
  EXPECT_EQ(printer_.ManterInfAdFisco(note_), "Regime");
  note_.InfAdic.obsCont = {{"a", "1"}, {"b", "2"}};
  note_.InfAdic.obsFisco = {{"c", "3"}};
  note_.InfAdic.procRef = {{"77", ipSEFAZ}};
  EXPECT_EQ(printer_.ManterInfAdFisco(note_), "Regime|");
  EXPECT_EQ(printer_.ManterInfContr(note_), "a: 1|b: 2| ");
  EXPECT_EQ(printer_.ManterProcreferenciado(note_), "PROCESSO OU ATO CONCESSÓRIO Nº: 77 - ORIGEM: SEFAZ| ");
  printer_.ImprimeInfContr = false;
  EXPECT_EQ(printer_.ManterInfContr(note_) + printer_.ManterObsFisco(note_), "c: 3| ");
}

TEST_F(DanfeTexts, NetValuesCountWhatIsAskedFor) {
  TProd& product = note_.Det[0].Prod;
  // The amounts are different powers of two, so a result tells which of them were counted.
  product.vDesc = note_.Total.ICMSTot.vDesc = 1;
  product.vFrete = 2;
  product.vSeg = 4;
  product.vOutro = 8;
  note_.Det[0].Imposto.ICMS.vICMSDeson = note_.Total.ICMSTot.vICMSDeson = 16;
  // 100 - 1 + 2 + 4 + 8 = 113. The relieved ICMS of 16 stays out until the option below is set.
  EXPECT_EQ(printer_.CalcularValorLiquidoItem(note_, 0), 113);
  EXPECT_EQ(printer_.CalcularValorLiquidoItem(note_, 0, {TVLSeguros}), 106);
  EXPECT_EQ(printer_.CalcularValorLiquidoItem(note_, 1), 0);
  EXPECT_EQ(printer_.CalcularValorDescontoTotal(note_), 1);
  printer_.ExibeICMSDesoneradoComoDesconto = true;
  // 100 - 1 + 8 - 16 = 91: the relieved ICMS now counts as a discount, and freight and insurance
  // were not asked for.
  EXPECT_EQ(printer_.CalcularValorLiquidoItem(note_, 0, {TVLDesconto, TVLOutros}), 91);
  EXPECT_EQ(printer_.CalcularValorDescontoTotal(note_), 17);
}

TEST_F(DanfeTexts, APaymentIsDescribedByTheChosenParts) {
  const TpagCollectionItem card{.tPag = fpCartaoCredito, .tBand = bcElo, .cAut = "A1"};
  EXPECT_EQ(printer_.ManterDescricaoPagamentos(card), "Cartão de Crédito Elo ");
  // xPag takes the place of the type's own text. The second blank remains because there is no card
  // brand to stand between the two.
  EXPECT_EQ(printer_.ManterDescricaoPagamentos({.tPag = fpOutro, .xPag = "Permuta"}), "Permuta  ");
  printer_.DescricaoPagamentos = {icaBandeira, icaAutorizacao};
  EXPECT_EQ(printer_.ManterDescricaoPagamentos(card), "Elo - Aut: A1");
}

TEST_F(DanfeTexts, OneLineAndTwoLinesExcludeEachOther) {
  printer_.SetImprimeEmDuasLinhas(true);
  printer_.SetImprimeEmUmaLinha(true);
  EXPECT_FALSE(printer_.ImprimeEmDuasLinhas());
  // Switching one layout off leaves the other as it was; only switching one on clears the other.
  printer_.SetImprimeEmDuasLinhas(false);
  EXPECT_TRUE(printer_.ImprimeEmUmaLinha());
}

}  // namespace
}  // namespace zarvo::nfe
