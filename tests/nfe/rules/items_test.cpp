// The rules on each item, the totals that the items must add up to, and the payments.
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "nfe/rules/checked_note.h"
#include "nfe/sample_notes.h"

namespace zarvo::nfe {
namespace {

using test::ExpectLines;
using test::Findings;
using test::kInvalidCNPJ;
using test::kWrongDigit;
using test::SoundNFCe;
using test::SoundNFe;

constexpr int kLiquefiedPetroleumGas = 210203001;
constexpr const char* kGTIN = "7891000100103";
// The first twelve digits have the weighted sum 7 + 24 + 9 + 3 + 3 + 1 = 47, which calls for the
// check digit 3, as in kGTIN. This one ends in 4.
constexpr const char* kBadDigitGTIN = "7891000100104";
/// Its check digit is right, but GS1 has not given out the prefix 140.
constexpr const char* kUnassignedGTIN = "1400000000007";

// Returns a reference into the note, so an assignment through it changes the note itself. at()
// throws if the note has no item.
TProd& ProductOf(TNFe& note) { return note.Det.at(0).Prod; }
TImposto& TaxesOf(TNFe& note) { return note.Det.at(0).Imposto; }

// ExpectLines compares complete lists, so a row that names one line also shows that the change
// draws no other, and a row with an empty list marks what is still allowed. Where a change would
// upset a total or a payment, the row adjusts that as well to keep the other rules quiet.
TEST(BusinessRules, GiveEachItemsLinesWithItsNumber) {
  // Makes a change from a CFOP. The inner lambda needs its own copy of the code, as the parameter
  // is gone by the time ExpectLines calls it.
  const auto cfop = [](std::string code) { return [code](TNFe& n) { ProductOf(n).CFOP = code; }; };
  // The batch dates below are set relative to the emission. The rules run at Agora(), an hour
  // after it.
  const DateTime emitted = test::MinimalNFe().Ide.dEmi;
  ExpectLines({
      {SoundNFe,
       [](TNFe& n) { ProductOf(n).NCM = " 9608100 "; },
       {"777-Rejeição: Obrigatória a informação do NCM completo [nItem: 1]"}},
      {SoundNFe,
       [](TNFe& n) {
         ProductOf(n).NCM = "9608";
         // The number in the line is the item's own nItem, not its place in the list: the only
         // item of this note is reported as 7.
         ProductOf(n).nItem = 7;
       },
       {"777-Rejeição: Obrigatória a informação do NCM completo [nItem: 7]"}},
      {SoundNFCe,
       [](TNFe& n) {
         // The copy doubles what the note holds, so its totals and payment are doubled below: 2 x
         // 100 for the price and the base, 2 x 18 for the ICMS. Without that the rules on totals
         // and payments would add their own lines.
         n.Det.push_back(n.Det[0]);
         n.Det[1].Prod.nItem = 2;
         for (TDetCollectionItem& item : n.Det) item.Prod.NCM = "96";
         n.Total.ICMSTot = {.vBC = 200, .vICMS = 36, .vProd = 200, .vNF = 200};
         n.pag[0].vPag = 200;
       },
       {"777-Rejeição: Obrigatória a informação do NCM completo [nItem: 1]",
        "777-Rejeição: Obrigatória a informação do NCM completo [nItem: 2]"}},
      {SoundNFCe,
       [](TNFe& n) { TaxesOf(n).ICMS.CSOSN = csosn203; },
       {"383-Rejeição: NFC-e Item com CSOSN indevido [nItem: 1]"}},
      {SoundNFCe,
       [](TNFe& n) { TaxesOf(n).ICMS.CST = cst70; },
       {"766-Rejeição: NFC-e Item com CST indevido [nItem: 1]"}},
      {SoundNFCe,
       [](TNFe& n) { TaxesOf(n).ICMS.CST = cst51; },
       {"766-Rejeição: NFC-e Item com CST indevido [nItem: 1]",
        "740-Rejeição: NFC-e com CST 51-Diferimento [nItem: 1]"}},
      {SoundNFCe, cfop("5.102"), {}},
      {SoundNFCe, cfop("5405"), {}},
      {SoundNFCe, cfop("510"), {"725-Rejeição: NFC-e com CFOP inválido [nItem: 1]"}},
      {SoundNFCe, cfop("5"), {"725-Rejeição: NFC-e com CFOP inválido [nItem: 1]"}},
      {SoundNFCe, cfop("6102"), {"725-Rejeição: NFC-e com CFOP inválido [nItem: 1]"}},
      {SoundNFCe, cfop(""), {"725-Rejeição: NFC-e com CFOP inválido [nItem: 1]"}},
      {SoundNFCe,
       cfop("3102"),
       {"725-Rejeição: NFC-e com CFOP inválido [nItem: 1]", "743-Rejeição: NFC-e com grupo do II [nItem: 1]"}},
      {SoundNFCe,
       [](TNFe& n) { ProductOf(n).veicProd.chassi = "9BWZZZ377VT004251"; },
       {"736-Rejeição: NFC-e com grupo de Veículos novos [nItem: 1]"}},
      {SoundNFCe,
       [](TNFe& n) { ProductOf(n).arma = {{}}; },
       {"738-Rejeição: NFC-e com grupo de Armamentos [nItem: 1]"}},
      {SoundNFCe,
       [](TNFe& n) { ProductOf(n).nRECOPI = "20260310123456789012"; },
       {"348-Rejeição: NFC-e com grupo RECOPI [nItem: 1]"}},
      {SoundNFCe,
       [](TNFe& n) { TaxesOf(n).ICMS.CST = cstPart90; },
       {"741-Rejeição: NFC-e com Partilha de ICMS entre UF [nItem: 1]"}},
      // Written as the shared group all the same.
      {SoundNFCe,
       [](TNFe& n) { TaxesOf(n).ICMS.CST = cst90, TaxesOf(n).ICMS.UFST = "PR"; },
       {"741-Rejeição: NFC-e com Partilha de ICMS entre UF [nItem: 1]"}},
      {SoundNFCe, [](TNFe& n) { TaxesOf(n).IPI.vBC = -1; }, {"742-Rejeição: NFC-e com grupo do IPI [nItem: 1]"}},
      {SoundNFCe, [](TNFe& n) { TaxesOf(n).IPI.cEnq = "999"; }, {"742-Rejeição: NFC-e com grupo do IPI [nItem: 1]"}},
      {SoundNFCe, [](TNFe& n) { TaxesOf(n).II.vDespAdu = 5; }, {"743-Rejeição: NFC-e com grupo do II [nItem: 1]"}},
      // A negative import tax is no import group, yet it counts in the totals.
      {SoundNFCe,
       [](TNFe& n) { TaxesOf(n).II.vII = -1; },
       {"601-Rejeição: Total do II difere do somatório dos itens",
        "610-Rejeição: Total da NF difere do somatório dos Valores compõe o valor Total da NF."}},
      {SoundNFCe,
       [](TNFe& n) { TaxesOf(n).PISST.qBCProd = 1; },
       {"746-Rejeição: NFC-e com grupo do PIS-ST [nItem: 1]"}},
      {SoundNFCe,
       [](TNFe& n) { TaxesOf(n).COFINSST.vAliqProd = 0.0011_cur; },
       {"749-Rejeição: NFC-e com grupo da COFINS-ST [nItem: 1]"}},
      {SoundNFe,
       [](TNFe& n) { n.Total.ICMSTot.vICMS = TaxesOf(n).ICMS.vICMS = 18.02_cur; },
       {"528-Rejeição: Valor do ICMS difere do produto BC e Alíquota [nItem: 1]"}},
      {SoundNFe, [](TNFe& n) { n.Total.ICMSTot.vICMS = TaxesOf(n).ICMS.vICMS = 18.01_cur; }, {}},
      {SoundNFe,
       [](TNFe& n) { TaxesOf(n).ICMS.motDesICMS = mdiSuframa; },
       {"625-Rejeição: Inscrição SUFRAMA deve ser informada na venda com isenção para ZFM [nItem: 1]"}},
      {SoundNFe,
       [](TNFe& n) { TaxesOf(n).ISSQN.vAliq = 2; },
       {"530-Rejeição: Operação com tributação de ISSQN sem informar a Inscrição Municipal [nItem: 1]"}},
      {SoundNFe,
       [](TNFe& n) {
         TaxesOf(n).ISSQN.cMunFG = kWrongDigit;
         // The municipal registration is given so that rule 530, which asks for it on an item with
         // ISSQN, stays quiet and the wrong check digit stands alone.
         n.Emit.IM = "123456";
       },
       {"287-Rejeição: Código Município do FG - ISSQN: dígito inválido [nItem: 1]"}},
      {SoundNFe,
       [](TNFe& n) { ProductOf(n).cEAN = kBadDigitGTIN; },
       {"611-Rejeição: GTIN (cEAN) inválido [nItem: 1]", "882-Rejeição: GTIN (cEAN) com prefixo inválido [nItem: 1]",
        "885-Rejeição: GTIN informado, mas não informado o GTIN da unidade tributável [nItem: 1]"}},
      {SoundNFe,
       [](TNFe& n) { ProductOf(n).cEAN = ProductOf(n).cEANTrib = kUnassignedGTIN; },
       {"882-Rejeição: GTIN (cEAN) com prefixo inválido [nItem: 1]",
        "884-Rejeição: GTIN da unidade tributável (cEANTrib) com prefixo inválido [nItem: 1]"}},
      {SoundNFe, [](TNFe& n) { ProductOf(n).cEAN = ProductOf(n).cEANTrib = kGTIN; }, {}},
      {SoundNFe,
       [](TNFe& n) {
         // A wrong check digit in the second GTIN draws two lines, one for the digit and one for
         // the prefix. As both GTINs are filled in, the rules on a missing counterpart draw none.
         ProductOf(n).cEAN = kGTIN;
         ProductOf(n).cEANTrib = kBadDigitGTIN;
       },
       {"612-Rejeição: GTIN da unidade tributável (cEANTrib) inválido [nItem: 1]",
        "884-Rejeição: GTIN da unidade tributável (cEANTrib) com prefixo inválido [nItem: 1]"}},
      {SoundNFe,
       [](TNFe& n) { ProductOf(n).cEANTrib = kGTIN; },
       {"886-Rejeição: GTIN da unidade tributável informado, mas não informado o GTIN [nItem: 1]"}},
      {SoundNFe,
       [](TNFe& n) { ProductOf(n).cEAN = " "; },
       {"889-Rejeição: Obrigatória a informação do GTIN para o produto [nItem: 1]"}},
      {SoundNFe,
       [](TNFe& n) { ProductOf(n).indEscala = ieNaoRelevante; },
       {"879-Rejeição: Informado item Produzido em Escala NÃO Relevante e não informado CNPJ do Fabricante [nItem: 1]"}},
      {SoundNFe,
       [](TNFe& n) { ProductOf(n).CNPJFab = kInvalidCNPJ; },
       {"489-Rejeição: CNPJFab informado inválido (DV ou zeros) [nItem: 1]"}},
      {SoundNFe,
       [](TNFe& n) { ProductOf(n).comb.cProdANP = kLiquefiedPetroleumGas; },
       {"854-Rejeição: Unidade Tributável (tag:uTrib) incompatível com produto informado [nItem: 1]",
        "855-Rejeição: Somatório percentuais de GLP derivado do petróleo, GLGNn e GLGNi diferente de 100 [nItem: 1]"}},
      {SoundNFe,
       [](TNFe& n) {
         // The unit is accepted in lower case, and the shares add up to 60 + 30 + 10 = 100. The
         // next row keeps the unit but exceeds 100 by 0.0001, which is already refused.
         ProductOf(n).uTrib = "kg";
         ProductOf(n).comb = {.cProdANP = kLiquefiedPetroleumGas, .pGLP = 60, .pGNn = 30, .pGNi = 10};
       },
       {}},
      {SoundNFe,
       [](TNFe& n) {
         ProductOf(n).uTrib = "KG";
         ProductOf(n).comb = {.cProdANP = kLiquefiedPetroleumGas, .pGLP = 60.0001_cur, .pGNn = 30, .pGNi = 10};
       },
       {"855-Rejeição: Somatório percentuais de GLP derivado do petróleo, GLGNn e GLGNi diferente de 100 [nItem: 1]"}},
      {SoundNFe,
       [](TNFe& n) { ProductOf(n).comb.pGNi = 0.0001_cur; },
       {"461-Rejeição: Informado campos de percentual de GLP e/ou GLGNn e/ou GLGNi para produto diferente de GLP "
        "[nItem: 1]"}},
      {SoundNFe,
       [&](TNFe& n) {
         // The first two batches draw 877. The first was made only 60 seconds after the emission,
         // still well before Agora(), so the comparison is not with the moment of the check. The
         // last two expire before they were made and draw 870. The lines are grouped by rule, not
         // by batch.
         ProductOf(n).rastro = {{.dFab = emitted.PlusSeconds(60), .dVal = emitted.PlusDays(365)},
                                {.dFab = emitted.PlusDays(1), .dVal = emitted},
                                {.dFab = emitted.PlusDays(-2), .dVal = emitted.PlusDays(-3)}};
       },
       {"877-Rejeição: Data de fabricação maior que a data de processamento [nItem: 1]",
        "877-Rejeição: Data de fabricação maior que a data de processamento [nItem: 1]",
        "870-Rejeição: Data de validade incompatível com data de fabricação [nItem: 1]",
        "870-Rejeição: Data de validade incompatível com data de fabricação [nItem: 1]"}},
      {SoundNFe,
       [](TNFe& n) {
         // Three medicines without any batch draw two lines, each with the item's number and
         // nothing to tell which medicine is meant.
         ProductOf(n).med = {{.cProdANVISA = "1234567890123"}, {.cProdANVISA = "1"}, {}};
       },
       {"873-Rejeição: Operação com medicamentos e não informado os campos de rastreabilidade [nItem: 1]",
        "873-Rejeição: Operação com medicamentos e não informado os campos de rastreabilidade [nItem: 1]"}},
      {SoundNFe,
       [](TNFe& n) {
         ProductOf(n).med = {{.cProdANVISA = "1234567890123"}};
         // This CFOP excuses the missing batch, as does a sale over the internet in the next row.
         // The row after that satisfies the rule itself by giving a batch.
         ProductOf(n).CFOP = "5922";
       },
       {}},
      {SoundNFe,
       [](TNFe& n) {
         ProductOf(n).med = {{.cProdANVISA = "1234567890123"}};
         n.Ide.indPres = pcInternet;
       },
       {}},
      {SoundNFe,
       [&](TNFe& n) {
         ProductOf(n).med = {{.cProdANVISA = "1234567890123"}};
         ProductOf(n).rastro = {{.nLote = "L1", .dFab = emitted.PlusDays(-9), .dVal = emitted.PlusDays(99)}};
       },
       {}},
      // Below layout 4.00 the rules on GTIN, batches, medicines and fuels do not apply.
      {SoundNFe,
       [](TNFe& n) {
         // Each of the values set below draws lines in a row above, so an empty list here shows
         // that the layout alone turns these rules off.
         n.infNFe.Versao = kLayout310;
         n.pag.clear();
         ProductOf(n).cEAN = kBadDigitGTIN;
         ProductOf(n).comb.cProdANP = kLiquefiedPetroleumGas;
         ProductOf(n).med = {{.cProdANVISA = "1"}};
       },
       {}},
  });
}

/// Changes a total of the note alone.
template <typename Group>
auto Total(Group TTotal::*group, Currency Group::*total, Currency amount) {
  // The two member pointers choose the group and the amount in it: ICMSTot and vBC with 100.0011
  // set n.Total.ICMSTot.vBC and nothing else. All three are captured by value, as the lambda is
  // called after this function has returned.
  return [=](TNFe& n) { n.Total.*group.*total = amount; };
}
// The short form for the group that most rows change.
auto ICMSTotal(Currency TICMSTot::*total, Currency amount) { return Total(&TTotal::ICMSTot, total, amount); }

TEST(BusinessRules, CompareEachTotalWithTheItemsSum) {
  // Just beyond the tolerance of the single totals: 100.001 against 100 passes and 100.0011 does
  // not. The note's value has a wider one, where 100.009 passes and 100.0091 does not. Most totals
  // are zero in the sample, so this amount by itself is the difference.
  constexpr Currency kOff = 0.0011_cur;
  ExpectLines({
      {SoundNFe,
       ICMSTotal(&TICMSTot::vBC, 100.0011_cur),
       {"531-Rejeição: Total da BC ICMS difere do somatório dos itens"}},
      {SoundNFe, ICMSTotal(&TICMSTot::vBC, 100.001_cur), {}},
      {SoundNFe,
       ICMSTotal(&TICMSTot::vICMS, 17.9989_cur),
       {"532-Rejeição: Total do ICMS difere do somatório dos itens"}},
      {SoundNFe,
       ICMSTotal(&TICMSTot::vICMSDeson, kOff),
       {"795-Rejeição: Total do ICMS desonerado difere do somatório dos itens"}},
      {SoundNFe,
       ICMSTotal(&TICMSTot::vBCST, kOff),
       {"533-Rejeição: Total da BC ICMS-ST difere do somatório dos itens"}},
      {SoundNFe, ICMSTotal(&TICMSTot::vST, kOff), {"534-Rejeição: Total do ICMS-ST difere do somatório dos itens"}},
      {SoundNFe,
       ICMSTotal(&TICMSTot::vProd, 100.0011_cur),
       {"564-Rejeição: Total do Produto / Serviço difere do somatório dos itens"}},
      {SoundNFe, ICMSTotal(&TICMSTot::vFrete, kOff), {"535-Rejeição: Total do Frete difere do somatório dos itens"}},
      {SoundNFe, ICMSTotal(&TICMSTot::vSeg, kOff), {"536-Rejeição: Total do Seguro difere do somatório dos itens"}},
      {SoundNFe, ICMSTotal(&TICMSTot::vDesc, kOff), {"537-Rejeição: Total do Desconto difere do somatório dos itens"}},
      {SoundNFe, ICMSTotal(&TICMSTot::vII, kOff), {"601-Rejeição: Total do II difere do somatório dos itens"}},
      {SoundNFe, ICMSTotal(&TICMSTot::vIPI, kOff), {"538-Rejeição: Total do IPI difere do somatório dos itens"}},
      {SoundNFe,
       ICMSTotal(&TICMSTot::vPIS, kOff),
       {"602-Rejeição: Total do PIS difere do somatório dos itens sujeitos ao ICMS"}},
      {SoundNFe,
       ICMSTotal(&TICMSTot::vCOFINS, kOff),
       {"603-Rejeição: Total da COFINS difere do somatório dos itens sujeitos ao ICMS"}},
      {SoundNFe, ICMSTotal(&TICMSTot::vOutro, kOff), {"604-Rejeição: Total do vOutro difere do somatório dos itens"}},
      {SoundNFe,
       Total(&TTotal::ISSQNtot, &TISSQNtot::vPIS, kOff),
       {"608-Rejeição: Total do PIS difere do somatório dos itens sujeitos ao ISSQN"}},
      {SoundNFe,
       Total(&TTotal::ISSQNtot, &TISSQNtot::vCOFINS, kOff),
       {"609-Rejeição: Total da COFINS difere do somatório dos itens sujeitos ao ISSQN"}},
      {SoundNFe, ICMSTotal(&TICMSTot::vFCP, kOff), {"861-Rejeição: Total do FCP difere do somatório dos itens"}},
      {SoundNFe, ICMSTotal(&TICMSTot::vFCPST, kOff), {"862-Rejeição: Total do FCP ST difere do somatório dos itens"}},
      {SoundNFe,
       ICMSTotal(&TICMSTot::vFCPSTRet, kOff),
       {"859-Rejeição: Total do FCP retido anteriormente por Substituição Tributária difere do somatório dos itens"}},
      {SoundNFe,
       ICMSTotal(&TICMSTot::vIPIDevol, kOff),
       {"863-Rejeição: Total do IPI devolvido difere do somatório dos itens"}},
      {SoundNFCe, ICMSTotal(&TICMSTot::vFCPST, 1), {}},
      {SoundNFCe, ICMSTotal(&TICMSTot::vIPIDevol, 1), {}},
      {SoundNFe,
       ICMSTotal(&TICMSTot::vTotTrib, kOff),
       {"685-Rejeição: Total do Valor Aproximado dos Tributos difere do somatório dos itens"}},
      {SoundNFe, ICMSTotal(&TICMSTot::vNF, 100.009_cur), {}},
      {SoundNFe,
       ICMSTotal(&TICMSTot::vNF, 100.0091_cur),
       {"610-Rejeição: Total da NF difere do somatório dos Valores compõe o valor Total da NF."}},
      // The items' values reach the sums.
      {SoundNFe,
       [](TNFe& n) { ProductOf(n).vFrete = 5; },
       {"535-Rejeição: Total do Frete difere do somatório dos itens",
        "610-Rejeição: Total da NF difere do somatório dos Valores compõe o valor Total da NF."}},
      {SoundNFe,
       [](TNFe& n) { TaxesOf(n).vTotTrib = 5; },
       {"685-Rejeição: Total do Valor Aproximado dos Tributos difere do somatório dos itens"}},
      {SoundNFe,
       [](TNFe& n) { n.Det[0].vIPIDevol = 5; },
       {"863-Rejeição: Total do IPI devolvido difere do somatório dos itens",
        "610-Rejeição: Total da NF difere do somatório dos Valores compõe o valor Total da NF."}},
      {SoundNFe, [](TNFe& n) { TaxesOf(n).PISST = {.vPIS = 2, .indSomaPISST = ispPISSTNaoCompoe}; }, {}},
      {SoundNFe,
       [](TNFe& n) { TaxesOf(n).COFINSST = {.vCOFINS = 2, .indSomaCOFINSST = iscCOFINSSTCompoe}; },
       {"610-Rejeição: Total da NF difere do somatório dos Valores compõe o valor Total da NF."}},
      {SoundNFe,
       Total(&TTotal::ISSQNtot, &TISSQNtot::vServ, 10),
       {"610-Rejeição: Total da NF difere do somatório dos Valores compõe o valor Total da NF."}},
  });
}

// Which sum an item enters depends on IndTot, on whether it is a service, on the purpose of the
// note and on its CFOP. Rows that expect no line have their totals adapted to the sum that the
// rules should reach, so they fail if an item is counted in the wrong place.
TEST(BusinessRules, SumOnlyTheItemsThatCountTowardsEachTotal) {
  ExpectLines({
      // An item outside the total adds its freight, but neither its price nor its ICMS.
      {SoundNFe,
       [](TNFe& n) {
         ProductOf(n).IndTot = itNaoSomaTotalNFe;
         ProductOf(n).vFrete = 5;
         // Replaces the whole group, so the base, the ICMS and the products become zero. Only the
         // freight of 5 is left to make up the note's value.
         n.Total.ICMSTot = {.vFrete = 5, .vNF = 5};
         n.pag[0].vPag = 5;
       },
       {}},
      {SoundNFCe,
       [](TNFe& n) { ProductOf(n).IndTot = itNaoSomaTotalNFe; },
       {"774-Rejeição: NFC-e com indicador de item não participante do total [nItem: 1]",
        "531-Rejeição: Total da BC ICMS difere do somatório dos itens",
        "532-Rejeição: Total do ICMS difere do somatório dos itens",
        "564-Rejeição: Total do Produto / Serviço difere do somatório dos itens",
        "610-Rejeição: Total da NF difere do somatório dos Valores compõe o valor Total da NF."}},
      // A service's PIS belongs to the service totals, and its price to the services' value.
      {SoundNFe,
       [](TNFe& n) {
         // This NCM marks the item as a service, without any ISSQN data. Its price of 100 moves
         // from vProd to vServ and its PIS of 1.65 to the service totals, while the note's value
         // stays at 100.
         ProductOf(n).NCM = "00";
         TaxesOf(n).PIS.vPIS = 1.65_cur;
         n.Total.ICMSTot.vProd = 0;
         n.Total.ISSQNtot = {.vServ = 100, .vPIS = 1.65_cur};
       },
       {}},
      {SoundNFe,
       [](TNFe& n) {
         // An ISSQN group makes the item a service as well. The totals are left as for a product,
         // so the price and the PIS are each missed in one place: 602 finds 1.65 where the sum is
         // 0, and 608 finds 0 where the sum is 1.65.
         TaxesOf(n).ISSQN = {.cListServ = "14.01"};
         // Keeps rule 530 quiet, which would ask for this registration.
         n.Emit.IM = "123456";
         TaxesOf(n).PIS.vPIS = 1.65_cur;
         n.Total.ICMSTot.vPIS = 1.65_cur;
       },
       {"564-Rejeição: Total do Produto / Serviço difere do somatório dos itens",
        "602-Rejeição: Total do PIS difere do somatório dos itens sujeitos ao ICMS",
        "608-Rejeição: Total do PIS difere do somatório dos itens sujeitos ao ISSQN",
        "610-Rejeição: Total da NF difere do somatório dos Valores compõe o valor Total da NF."}},
      // A note that adjusts counts services among the products too.
      {SoundNFe,
       [](TNFe& n) {
         // The same service as above, but the totals keep the price in vProd and give no vServ.
         // Only the purpose set below makes that right.
         ProductOf(n).NCM = "00";
         n.Ide.finNFe = fnAjuste;
       },
       {}},
      // A total may include the relieved ICMS or leave it out.
      {SoundNFe,
       [](TNFe& n) {
         // The relieved ICMS lowers the value to 100 - 10 = 90, and the payment goes down with it.
         // The next row sets the same relief, keeps the value at 100 and passes too.
         TaxesOf(n).ICMS.vICMSDeson = n.Total.ICMSTot.vICMSDeson = 10;
         n.Total.ICMSTot.vNF = 90;
         n.pag[0].vPag = 90;
       },
       {}},
      {SoundNFe, [](TNFe& n) { TaxesOf(n).ICMS.vICMSDeson = n.Total.ICMSTot.vICMSDeson = 10; }, {}},
      // An import's total is not recomputed.
      {SoundNFe,
       [](TNFe& n) {
         ProductOf(n).CFOP = "3102";
         // Far from the item's 100, and still no line. The payment of 100 is now too low, which is
         // not refused in an NF-e.
         n.Total.ICMSTot.vNF = 150;
       },
       {}},
      // In direct billing the vehicle's maker collects the substitution, so the total leaves it out.
      {SoundNFe,
       [](TNFe& n) {
         // The tax of 10 stands both in the item and in its total, so rule 534 is content. The
         // value stays at 100, which is right only because of the kind of sale set below: the next
         // row lacks it, and 610 then expects 110.
         TaxesOf(n).ICMS.vICMSST = n.Total.ICMSTot.vST = 10;
         ProductOf(n).veicProd.tpOP = toFaturamentoDireto;
       },
       {}},
      {SoundNFe,
       [](TNFe& n) { TaxesOf(n).ICMS.vICMSST = n.Total.ICMSTot.vST = 10; },
       {"610-Rejeição: Total da NF difere do somatório dos Valores compõe o valor Total da NF."}},
  });
}

TEST(BusinessRules, RefuseAnInterstateSaleWithinTheIssuersState) {
  // The base of the rows below. Each applies it first and then adds the one detail that may lift
  // the refusal.
  const auto interstate = [](TNFe& n) {
    n.Ide.idDest = doInterestadual;
    // Written in lower case on purpose: the state still has to be recognised as the issuer's SP.
    n.Entrega = {{.UF = "sp"}};
  };
  ExpectLines({
      {SoundNFe, interstate, {"772-Rejeição: Operação Interestadual e UF de destino igual à UF do emitente"}},
      // Unless a fuel is consumed in another state, which layout 4.00 tells.
      {SoundNFe,
       [&](TNFe& n) {
         interstate(n);
         // Another state than the issuer's lifts the refusal. Naming SP here, as the next row
         // does, does not.
         ProductOf(n).comb.UFcons = "RJ";
       },
       {}},
      {SoundNFe,
       [&](TNFe& n) {
         interstate(n);
         ProductOf(n).comb.UFcons = "SP";
       },
       {"772-Rejeição: Operação Interestadual e UF de destino igual à UF do emitente"}},
      {SoundNFe,
       [&](TNFe& n) {
         interstate(n);
         ProductOf(n).comb.UFcons = "RJ";
         // The same fuel and state as in the accepted row, but under the older layout the
         // exception does not hold.
         n.infNFe.Versao = kLayout310;
         n.pag.clear();
       },
       {"772-Rejeição: Operação Interestadual e UF de destino igual à UF do emitente"}},
      {SoundNFe,
       [&](TNFe& n) {
         interstate(n);
         // A note that the issuer addresses to itself is not refused, although both states are the
         // same.
         n.Dest.CNPJCPF = n.Emit.CNPJCPF;
       },
       {}},
  });
}

TEST(BusinessRules, CheckThePaymentsAgainstTheTotal) {
  // Builds a change that replaces the payments and sets the change given back. The inner lambda
  // copies both, since the parameters end with this call.
  const auto paid = [](std::vector<TpagCollectionItem> payments, Currency change = 0) {
    return [=](TNFe& n) {
      // n.pag is a vector that also carries vTroco. Assigning through the base class replaces the
      // payments alone, and the next line sets the change on every call.
      static_cast<std::vector<TpagCollectionItem>&>(n.pag) = payments;
      n.pag.vTroco = change;
    };
  };
  const auto returned = [](TNFe& n) {
    n.Ide.finNFe = fnDevolucao;
    // A return names the note that it gives back; with the reference in place, the row below draws
    // only the lines on the payment.
    n.Det[0].DFeReferenciado.chaveAcesso = test::kSampleReferencedKey;
  };
  ExpectLines({
      {SoundNFCe,
       [&](TNFe& n) {
         paid({{.vPag = 90}})(n);
         n.infNFe.Versao = kLayout310;
       },
       {"767-Rejeição: NFC-e com somatório dos pagamentos diferente do total da Nota Fiscal"}},
      {SoundNFCe,
       paid({{.tPag = fpSemPagamento, .vPag = 50}, {.tPag = fpSemPagamento, .vPag = 50}}),
       {"899-Rejeição: Informado incorretamente o campo meio de pagamento"}},
      {SoundNFCe,
       paid({{.vPag = 60}, {.tPag = fpCartaoDebito, .vPag = 39.99_cur}}),
       {"865-Rejeição: Total dos pagamentos menor que o total da nota"}},
      {SoundNFe, paid({{.vPag = 60}, {.tPag = fpCartaoDebito, .vPag = 39.99_cur}}), {}},
      {SoundNFe,
       paid({{.vPag = 110}}),
       {"866-Rejeição: Ausência de troco quando o valor dos pagamentos informados for maior que o total da nota"}},
      {SoundNFe, paid({{.vPag = 110}}, 10), {}},
      {SoundNFe, paid({{.vPag = 110}}, 5), {"869-Rejeição: Valor do troco incorreto"}},
      {SoundNFCe, paid({{.vPag = 110}}, 5), {"869-Rejeição: Valor do troco incorreto"}},
      {SoundNFe,
       [&](TNFe& n) {
         returned(n);
         // One line for each payment of another kind than fpSemPagamento: the first and the third
         // draw one, the second none. The amounts still add up to 100, so no rule on the sum joins
         // in.
         paid({{.vPag = 60}, {.tPag = fpSemPagamento}, {.vPag = 40}})(n);
       },
       {"871-Rejeição: O campo Meio de Pagamento deve ser preenchido com a opção Sem Pagamento",
        "871-Rejeição: O campo Meio de Pagamento deve ser preenchido com a opção Sem Pagamento"}},
      // Notes that credit or debit a tax run no payment rule.
      {SoundNFe,
       [&](TNFe& n) {
         n.Ide.finNFe = fnCredito;
         // Under another purpose this would be wrong twice: it gives an amount without a means of
         // payment, and it exceeds the value of 100 without any change.
         paid({{.tPag = fpSemPagamento, .vPag = 110}})(n);
       },
       {}},
  });
}

// A finding is an answer about the note, while an exception would end the check for the caller.
// The amounts are therefore at the limits of their type, where plain sums and negations of 64-bit
// integers would overflow.
TEST(BusinessRules, NeverRaiseForTheContentOfANote) {
  TNFe note = SoundNFe();
  // A second item is needed for the sums to overflow: one largest amount still fits, two do not.
  // The payments and the instalments are doubled for the same reason.
  note.Det.push_back(note.Det[0]);
  for (TDetCollectionItem& item : note.Det) {
    item.Prod.vProd = item.Prod.vDesc = Currency::FromUnits(std::numeric_limits<std::int64_t>::max());
    // The smallest value has no positive counterpart in 64 bits, so subtracting or negating it is
    // an edge case of its own.
    item.Imposto.ICMS.vICMSDeson = Currency::FromUnits(std::numeric_limits<std::int64_t>::min());
    item.Prod.comb = {.cProdANP = kLiquefiedPetroleumGas, .pGLP = item.Prod.vProd, .pGNn = item.Prod.vProd};
  }
  note.pag.push_back(note.pag[0]);
  for (TpagCollectionItem& payment : note.pag) payment.vPag = note.Det[0].Prod.vProd;
  note.Cobr.Dup = {{.vDup = note.Det[0].Prod.vProd}, {.vDup = note.Det[0].Prod.vProd}};

  std::vector<std::string> lines;
  // The assignment stands inside the macro so that the lines can be examined after it.
  EXPECT_NO_THROW(lines = Findings(note));
  // Only one line is looked for. What the other rules make of such amounts is left open; the point
  // is that the comparison of the products still reports a difference.
  EXPECT_THAT(lines, testing::Contains("564-Rejeição: Total do Produto / Serviço difere do somatório dos itens"));

  // Nor for a note of neither model, which only the rules of every note concern.
  note = SoundNFe();
  // Neither the NF-e's 55 nor the NFC-e's 65, so the rules tied to one of these models do not run.
  note.Ide.modelo = 1;
  // Items, totals, payments and recipient are all emptied, so the rules that still run have to
  // cope with a note without any item.
  note.Det.clear();
  note.Total.ICMSTot = {};
  note.pag.clear();
  note.Dest = {};
  EXPECT_THAT(Findings(note), testing::IsEmpty());
}

}  // namespace
}  // namespace zarvo::nfe
