// The field exports, as the XML that the library generates from what they wrote shows them.

#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "base/text.h"
#include "e2e/mdfe/mdfe_host.h"
#include "support/published.h"

namespace zarvo::test {
namespace {

using testing::AllOf;
using testing::ContainsRegex;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// Every test here starts from the complete manifest number 1 that the constructor fills. A test
// therefore calls just the exports it is about, and what it sees in the XML is either its own
// entry or one left by Fill.
class MDFeFilling : public MDFeHost {
 protected:
  MDFeFilling() {
    Start();
    Fill(1);
  }

  /// MDFe_Gerar, which must succeed, and the XML.
  std::string Generated() const {
    // MDFe_Gerar reports success with an empty text, not with "OK". The check is an EXPECT because
    // a fatal assertion cannot be used in a function that returns a value.
    EXPECT_EQ(Call<MDFe_Gerar>(), "");
    return Call<MDFe_RetornarXML>();
  }
};

/// The contents of each `element` of the XML, in order.
std::vector<std::string> Each(std::string_view xml, std::string_view element) {
  // The tag is matched whole, with its angle brackets, so an element that carries attributes is
  // not found, and "seg" does not match "infSeg".
  std::vector<std::string> found;
  const std::string opening = "<" + std::string(element) + ">";
  const std::string closing = "</" + std::string(element) + ">";
  for (std::size_t at = xml.find(opening); at != xml.npos; at = xml.find(opening, at + 1)) {
    const std::size_t start = at + opening.size();
    // With no closing tag, find gives npos and the length becomes huge, so substr takes all the
    // text up to its end instead of failing.
    found.emplace_back(xml.substr(start, xml.find(closing, start) - start));
  }
  return found;
}

TEST_F(MDFeFilling, NamesOfValuesIgnoreLetterCaseAndBlanksAndAnUnknownOneIsRefused) {
  // The last column has two uses: in the first table it is a pattern that the XML must contain, in
  // the second the very name that the answer must quote as refused.
  struct Case {
    const char* tpAmb;
    const char* tpEmit;
    const char* modal;
    const char* tpEmis;
    const char* procEmi;
    const char* tpTransp;
    const char* expected;
  };
  for (const Case& each : {
           Case{"taHomologacao", "teTranspCargaPropria", "moRodoviario", "teContingencia", "peAvulsaFisco", "ttTAC",
                "<tpAmb>2</tpAmb><tpEmit>2</tpEmit><tpTransp>2</tpTransp>.*<modal>1</modal>.*<tpEmis>2</tpEmis>"
                "<procEmi>1</procEmi>"},
           Case{"TAHOMOLOGACAO", "TETRANSPORTADORA", "moaereo", "teNormal", "PECONTRIBUINTEAPLICATIVOFISCO", "ttctc",
                "<tpAmb>2</tpAmb><tpEmit>1</tpEmit><tpTransp>3</tpTransp>.*<modal>2</modal>.*<tpEmis>1</tpEmis>"
                "<procEmi>3</procEmi>"},
           Case{"taHomologacao", "teTranspCTeGlobalizado", "moRodoviario", "teNormal", "peAplicativoContribuinte",
                "ttETC", "<tpAmb>2</tpAmb><tpEmit>3</tpEmit>.*<tpEmis>1</tpEmis>"},
           // Blanks around a name are no part of it.
           Case{" taHomologacao", "teTranspCargaPropria ", " MORODOVIARIO ", "teContingencia\t",
                " peAplicativoContribuinte", "",
                "<tpAmb>2</tpAmb><tpEmit>2</tpEmit>.*<modal>1</modal>.*<tpEmis>2</tpEmis><procEmi>0</procEmi>"},
       }) {
    SCOPED_TRACE(each.expected);
    // Each row writes over the same manifest, so a value left from the row before would show as a
    // mismatch. That is why neighbouring rows differ in their issuer, modal or form of emission.
    ASSERT_EQ(Call<MDFe_Ide>(each.tpAmb, each.tpEmit, "58", each.modal, "05/03/2026 08:30:00", each.tpEmis,
                             each.procEmi, "Zarvo 1.0", "SP", "RJ", each.tpTransp, kSaoPauloState, 1, 1, 73519264),
              "OK");
    EXPECT_THAT(Generated(), ContainsRegex(each.expected));
  }
  // A blank carrier's kind is "none", which the layout leaves out.
  EXPECT_THAT(Generated(), Not(HasSubstr("<tpTransp>")));

  // The first of the environments, issuers, modals or forms of emission would say another thing: an unknown one is
  // refused, naming those taken, and what comes after it stays as it was.
  ASSERT_EQ(Call<MDFe_Ide>("taHomologacao", "teTransportadora", "58", "moRodoviario", "05/03/2026 08:30:00", "teNormal",
                           "peAplicativoContribuinte", "Zarvo 1.0", "SP", "RJ", "", kSaoPauloState, 1, 1, 73519264),
            "OK");
  // Taken after a valid MDFe_Ide, as the state that every refused call below must leave untouched.
  const std::string before = Generated();
  for (const Case& each : {
           // One name is wrong in each row. "homologacao" and "Rodoviario" lack only their "ta"
           // and "mo", which shows that the prefix is part of the name and is not supplied for the
           // caller.
           Case{"homologacao", "teTransportadora", "moRodoviario", "teNormal", "", "", "homologacao"},
           Case{"taHomologacao", "tetranspctes", "moRodoviario", "teNormal", "", "", "tetranspctes"},
           Case{"taHomologacao", "teTransportadora", "Rodoviario", "teNormal", "", "", "Rodoviario"},
           Case{"taHomologacao", "teTransportadora", "moRodoviario", "teEPEC", "", "", "teEPEC"},
       }) {
    // The refused calls ask for MG, ES and number 2 where the manifest has SP, RJ and number 1, so
    // any of these written in spite of the refusal would show in the last comparison.
    const std::string answer =
        Call<MDFe_Ide>(each.tpAmb, each.tpEmit, "58", each.modal, "05/03/2026 08:30:00", each.tpEmis, each.procEmi,
                       "Zarvo 1.0", "MG", "ES", each.tpTransp, kSaoPauloState, 1, 2, 73519264);
    EXPECT_THAT(answer, StartsWith(std::string("Valor não aceito: \"") + each.expected + "\". Aceitos: "));
  }
  // Spells out one refusal whole, to hold the list of accepted names and its order. The rows above
  // check only how the message begins.
  EXPECT_EQ(
      Call<MDFe_Ide>("taHomologacao", "teTransportadora", "58", "moRodoviario", "05/03/2026 08:30:00", "teEPEC", "",
                     "Zarvo 1.0", "SP", "RJ", "", kSaoPauloState, 1, 1, 73519264),
      "Valor não aceito: \"teEPEC\". Aceitos: teNormal, teContingencia, teSCAN, teDPEC, teFSDA, teSVCAN, teSVCRS, "
      "teSVCSP, teOffline.");
  // Covers all five refusals at once, as no valid call came between them and the XML kept above.
  EXPECT_EQ(Generated(), before);
}

TEST_F(MDFeFilling, AStateIsTakenInAnyCase) {
  ASSERT_EQ(
      Call<MDFe_Ide>("taHomologacao", "teTransportadora", "58", "moRodoviario", "05/03/2026 08:30:00", "teNormal",
                     "peAplicativoContribuinte", "Zarvo 1.0", "sp", "Rj", "ttETC", kSaoPauloState, 1, 1, 73519264),
      "OK");
  // Adds a second state to the route, after the MG that Fill entered, so the XML lists both in the
  // order of the calls.
  ASSERT_EQ(Call<MDFe_infPercurso>("es"), "OK");
  ASSERT_EQ(Call<MDFe_Emit>(cnpj_, "110042490114", "Transportes São João Ltda", "Exemplo Cargas", "Avenida das Nações",
                            "1500", "Galpão 2", "Centro", "São Paulo", "sp", "1133334444", "cargas@example.com",
                            3550308, 1001000),
            "OK");
  EXPECT_THAT(Generated(),
              AllOf(HasSubstr("<UFIni>SP</UFIni><UFFim>RJ</UFFim>"),
                    HasSubstr("<infPercurso><UFPer>MG</UFPer></infPercurso><infPercurso><UFPer>ES</UFPer>"),
                    HasSubstr("<CEP>01001000</CEP><UF>SP</UF>")));
  // The capitals must also hold when the manifest is sent, not only in the XML generated for
  // reading.
  EXPECT_EQ(Call<MDFe_Enviar>(), "OK");
}

TEST_F(MDFeFilling, TextsAreWrittenPlainlyAndMeasuredAsWritten) {
  // One call for each kind of replacement: the tab becomes a space, ™ becomes TM, the long dash a
  // hyphen and € the letters EUR.
  ASSERT_EQ(Call<MDFe_infAdic>("Regime\tespecial™ 12/2026", "Entregar na doca 3 – € 5"), "OK");
  EXPECT_THAT(Generated(), AllOf(HasSubstr("<infAdFisco>Regime especialTM 12/2026</infAdFisco>"),
                                 HasSubstr("<infCpl>Entregar na doca 3 - EUR 5</infCpl>")));

  // 122 characters once the ellipsis is written as three dots; 5,000 once the double space is one, as the published
  // layout measures them.
  if (!RequirePublishedFiles()) return;
  // As typed, the product's name has 119 + 1 = 120 characters and the note below 4000 + 2 + 999 =
  // 5001. Writing makes the first longer and the second shorter, so a count of the typed text
  // would be wrong for both, in opposite directions.
  ASSERT_EQ(Call<MDFe_ProdPred>("05", std::string(119, 'a') + "…", "", "", "", ""), "OK");
  ASSERT_EQ(Call<MDFe_infAdic>("", std::string(4000, 'b') + "  " + std::string(999, 'b')), "OK");
  const std::string refused = Call<MDFe_Enviar>();
  EXPECT_THAT(refused, HasSubstr("/xProd(Descrição do Produto ou Serviço) - Tamanho maior que o máximo permitido"));
  // The refusal lists what is wrong with the manifest, so the absence of infCpl shows that the
  // 5,000 characters were accepted while the product's name was not.
  EXPECT_THAT(refused, Not(HasSubstr("infCpl")));
}

TEST_F(MDFeFilling, VouchersStartAnewAndKeepTheirCategory) {
  // Calling MDFe_ValePed again drops the voucher that Fill added, and the payments entered after
  // it leave the XML too. The blank category does not erase the earlier "07", which comes back
  // with the next voucher.
  ASSERT_EQ(Call<MDFe_ValePed>(""), "OK");
  std::string xml = Generated();
  EXPECT_THAT(xml, AllOf(Not(HasSubstr("<valePed>")), Not(HasSubstr("<infPag>"))));

  // The fourth argument, the kind of voucher, is blank and so left out of the XML. The value
  // "12,5" is written with two decimals, as 12.50.
  ASSERT_EQ(Call<MDFe_Disp>(std::string(kPartner), "", "555", "", "12,5"), "OK");
  xml = Generated();
  EXPECT_THAT(Each(xml, "valePed"),
              ElementsAre(AllOf(HasSubstr("<nCompra>555</nCompra>"), HasSubstr("<vValePed>12.50</vValePed>"),
                                HasSubstr("<categCombVeic>07</categCombVeic>"))));
  EXPECT_THAT(xml, Not(HasSubstr("<tpValePed>")));
}

TEST_F(MDFeFilling, AnEntryWithAnArgumentThatCannotBeReadIsNotAdded) {
  const std::string partner(kPartner);
  // Kept before the table below, because the refused calls are all made while that table is being
  // built.
  const std::string before = Generated();
  // Each row is an entry that would do but for one argument: a decimal point where a comma is due,
  // a point between thousands, a blank amount, the 31st of February, a number in words, or a name
  // that lacks its prefix. MDFe_Disp with "150.75" must be refused, not read as some other amount.
  const std::vector<std::pair<std::string, std::string>> refusals = {
      {"MDFe_Disp", Call<MDFe_Disp>(partner, "", "555", "01", "150.75")},
      {"MDFe_InfPag", Call<MDFe_InfPag>("Outro Embarcador", partner, "", "1.500,00", "1", "1", "0,00")},
      {"MDFe_InfPag", Call<MDFe_InfPag>("Outro Embarcador", partner, "", "1500,00", "1", "1", "")},
      {"MDFe_Comp", Call<MDFe_Comp>("01", "1.000,00", "")},
      {"MDFe_InfPrazo", Call<MDFe_InfPrazo>("3", "31/02/2026", "100,00")},
      {"MDFe_InfPrazo", Call<MDFe_InfPrazo>("terceira", "05/06/2026", "100,00")},
      {"MDFe_infCT", Call<MDFe_infCT>("123", "31/02/2026", 1, 0, 10.0)},
      {"MDFe_infNF", Call<MDFe_infNF>(partner, "05/03/2026", "um", "", "1", "SP", ZarvoCurrency{10'000})},
      // Neither the party responsible for an insurance nor a unit stands for the first one.
      {"MDFe_infSeg", Call<MDFe_infSeg>("rsEmitente", "Outra Seguradora", "AP-1", partner, "")},
      {"MDFe_tot", Call<MDFe_tot>(1, 0, 0, 0, 0, "kg", ZarvoCurrency{150'000}, ZarvoCurrency{1})},
  };
  // A failure here names the export and lets the remaining rows be checked as well.
  for (const auto& [name, answer] : refusals) EXPECT_NE(answer, "OK") << name;
  // An answer other than "OK" is not enough: an entry added with the bad argument left blank would
  // still change the XML.
  EXPECT_EQ(Generated(), before);
}

TEST_F(MDFeFilling, DocumentsJoinTheLastMunicipalityOfUnloading) {
  const std::string other_cte = "35260311222333000181570010000000021735192646";
  const std::string nfe = "35260311222333000181550010000000031735192647";
  // Opens a second municipality after Rio de Janeiro, which Fill entered with its own CT-e. The
  // documents that follow carry no municipality of their own, so the order of the calls alone
  // decides where they go.
  ASSERT_EQ(Call<MDFe_infMunDescarga>(3303302, "Niterói"), "OK");
  ASSERT_EQ(Call<MDFe_infCTe>(other_cte, "", "1"), "OK");
  // Accepted although the XML of a transporter does not show it. The manifest keeps the NF-e, and
  // the later change of the kind of issuer brings it out without its being entered again.
  ASSERT_EQ(Call<MDFe_infNFe>(nfe, "", ""), "OK");

  std::vector<std::string> towns = Each(Generated(), "infMunDescarga");
  ASSERT_EQ(towns.size(), 2U);
  // The first municipality still has the CT-e from Fill, so the new one did not take over its
  // documents.
  EXPECT_THAT(towns[0], HasSubstr("<chCTe>" + std::string(kCarriedCTe) + "</chCTe>"));
  EXPECT_THAT(towns[1], AllOf(HasSubstr("<xMunDescarga>Niteroi</xMunDescarga>"),
                              HasSubstr("<chCTe>" + other_cte + "</chCTe><indReentrega>1</indReentrega>")));

  // A carrier of its own goods declares their NF-e instead.
  ASSERT_EQ(
      Call<MDFe_Ide>("taHomologacao", "teTranspCargaPropria", "58", "moRodoviario", "05/03/2026 08:30:00", "teNormal",
                     "peAplicativoContribuinte", "Zarvo 1.0", "SP", "RJ", "", kSaoPauloState, 1, 1, 73519264),
      "OK");
  towns = Each(Generated(), "infMunDescarga");
  ASSERT_EQ(towns.size(), 2U);
  // No NF-e was entered while Rio de Janeiro was the last municipality, so none may appear there
  // once the issuer carries its own goods.
  EXPECT_THAT(towns[0], Not(HasSubstr("<infNFe>")));
  EXPECT_THAT(towns[1], HasSubstr("<infNFe><chNFe>" + nfe + "</chNFe></infNFe>"));
}

TEST_F(MDFeFilling, ACarrierListsItsCTeAloneAndCountsWhatItLists) {
  ASSERT_EQ(Call<MDFe_infNFe>("35260311222333000181550010000000031735192647", "", ""), "OK");
  // The totals claim one CT-e and one NF-e. The NF-e is not listed for this kind of issuer, so its
  // count must go too: in the XML vCarga follows qCTe directly, with no room for a qNFe between
  // them.
  ASSERT_EQ(Call<MDFe_tot>(1, 0, 1, 0, 0, "uKG", ZarvoCurrency{150'007'500}, ZarvoCurrency{12'505'000}), "OK");
  const std::string xml = Generated();
  EXPECT_THAT(xml, AllOf(HasSubstr("<tot><qCTe>1</qCTe><vCarga>"), Not(HasSubstr("<infNFe>"))));
}

TEST_F(MDFeFilling, InsuranceProductAndTotals) {
  // Adds a second insurance beside the one from Fill. The name is in small letters on purpose, and
  // the last argument, the endorsement, is blank so that its element is left out.
  EXPECT_EQ(Call<MDFe_infSeg>("rsremetente", "Outra Seguradora", "AP-1", "52998224725", ""), "OK");
  // The arguments are read from left to right. The description and the NCM before "abc" are taken,
  // while the valid "20010000" after it does not save the call from being refused.
  EXPECT_EQ(Call<MDFe_ProdPred>("01", "Soja em grãos", "", "12019000", "abc", "20010000"),
            "O argumento xinfLocalCarrega recebeu 'abc': informe os algarismos, com ou sem hífens e pontos entre eles");
  // The amounts are whole numbers of ten-thousandths: 150,000 is 150000 / 10000 = 15.00, and 1 is
  // 0.0001, the smallest quantity that can be given.
  EXPECT_EQ(Call<MDFe_tot>(1, 0, 0, 0, 0, "ukg", ZarvoCurrency{150'000}, ZarvoCurrency{1}), "OK");

  const std::string xml = Generated();
  const std::vector<std::string> insurances = Each(xml, "seg");
  // Guards the index below, and shows that the insurance from Fill was added to, not replaced.
  ASSERT_EQ(insurances.size(), 2U);
  // The one number is the insurer's too.
  EXPECT_THAT(insurances[1], AllOf(HasSubstr("<respSeg>1</respSeg></infResp><infSeg><xSeg>Outra Seguradora</xSeg>"
                                             "<CPF>52998224725</CPF></infSeg><nApol>AP-1</nApol>"),
                                   Not(HasSubstr("<nAver>"))));
  // The product was written as far as its unreadable postal code, and keeps its earlier places.
  EXPECT_THAT(xml, HasSubstr("<tpCarga>01</tpCarga><xProd>Soja em graos</xProd><NCM>12019000</NCM>"
                             "<infLotacao><infLocalCarrega><CEP>01001000</CEP>"));
  EXPECT_THAT(xml, HasSubstr("<vCarga>15.00</vCarga><cUnid>01</cUnid><qCarga>0.0001</qCarga>"));
}

}  // namespace
}  // namespace zarvo::test
