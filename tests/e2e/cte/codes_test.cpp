// The layout codes and the names that a host passes for a CT-e: each is taken as written, whatever its letter case,
// the blanks around it and the zeros in front of a number, or refused with the list of those taken. What is taken goes
// into the authorised CT-e as it was meant.

#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>

#include "e2e/cte/cte_host.h"
#include "e2e/host/codes.h"

namespace zarvo::test {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

class CTeCodes : public CTeHost {
 protected:
  void Check(const Argument& argument, const std::vector<Given>& cases) const {
    test::Check(
        argument, [&] { return Call<CTe_GetXML>(); }, cases);
  }

  /// Sends the current CT-e, which must be authorised, and gives its record, which must be valid by `schema`.
  std::string Authorised(int number, std::string_view schema = "CTe/procCTe_v4.00.xsd") const {
    std::vector<std::string> fields = FieldsOf(Call<CTe_Enviar>(number));
    EXPECT_THAT(fields, SizeIs(6)) << fields[0];
    fields.resize(6);
    EXPECT_EQ(fields[0], "100") << fields[1];
    const std::string record = Record();
    EXPECT_THAT(Flaws(record, schema, "infCte"), IsEmpty());
    return record;
  }

  const std::string registration_ = "110042490114";
};

TEST_F(CTeCodes, ACTeTakesItsCodesAndNamesAsWrittenOrRefusesThemWithThoseTaken) {
  Start();
  Fill(Form::kRoad, 41, "12345678", /*paper=*/true);
  const auto issuer = [](const std::string& xml) { return Last(xml, "emit"); };
  // The NF-e's regime is "1" to "4" too, with a zero in front or not.
  Check({"CRT",
         [&](const std::string& text) {
           return Call<CTe_Emit>(text, cnpj_, registration_, "Transportes São João Ltda", "Exemplo Cargas",
                                 "Avenida Paulista", "1000", "Sala 2", "Bela Vista", "São Paulo", "Brasil",
                                 "1133334444", "SP", 3550308, 1058, 1310100);
         },
         issuer},
        {Taken("03", HasSubstr("<CRT>3</CRT>")), Taken(" 1", HasSubstr("<CRT>1</CRT>")),
         // No regime is none, which the layout asks for when the CT-e is sent.
         Taken("", HasSubstr("<CRT></CRT>")), Refused("7", "1, 2, 3, 4"), Refused("crtRegimeNormal", "1, 2, 3, 4"),
         Taken("3 ", HasSubstr("<CRT>3</CRT>"))});

  const std::string prints = "tiSemGeracao, tiRetrato, tiSimplificado, tiNFCe, tiMsgEletronica";
  Check({"tpImp",
         [&](const std::string& text) {
           return Call<CTe_Ide>(35, 40718293, 6353, 1, 41, 3550308, 3550308, 4106902, 2, 57,
                                "Prestação de serviço de transporte", "fpPago", "10/03/2026 14:30:00", text, "teNormal",
                                "tcNormal", "São Paulo", "SP", "mdRodoviario", "São Paulo", "SP", "Curitiba", "PR",
                                "rtNao", "inContribuinte", "tsNormal");
         },
         [](const std::string& xml) { return Last(xml, "ide"); }},
        {Taken("tiSimplificado ", HasSubstr("<tpImp>3</tpImp>")), Refused("tiPaisagem", prints), Refused("", prints),
         Taken("TIRETRATO", HasSubstr("<tpImp>1</tpImp>"))});

  // Each unit joins the last invoice, and an invoice has either kind of unit.
  const auto invoice = [&](const std::string& modelo) {
    return Call<CTe_InfNF>("", "", "1", "103", "05/03/2026", "", modelo, 1000.0, 120.0, 0.0, 0.0, 1000.0, 1000.0, 250.5,
                           5102);
  };
  const auto last_invoice = [](const std::string& xml) { return Last(xml, "infNF"); };
  const std::string models = "moNF011AAvulsa, moNFProdutor";
  Check({"mod", invoice, last_invoice},
        {Taken("moNFProdutor ", HasSubstr("<mod>04</mod>")), Refused("moNF", models), Refused("01", models),
         Refused("", models), Taken("MONF011AAVULSA", HasSubstr("<mod>01</mod>"))});
  const std::string transport_units = "utRodoTracao, utRodoReboque, utNavio, utBalsa, utAeronave, utVagao, utOutros";
  Check({"tpUnidTransp",
         [&](const std::string& text) { return Call<CTe_infUnidTransp>("ABC1D23", text, ZarvoCurrency{10'000}); },
         [](const std::string& xml) { return Last(Last(xml, "infNF"), "infUnidTransp"); }},
        {Taken("utRodoReboque ", HasSubstr("<tpUnidTransp>2</tpUnidTransp>")), Refused("utRodo", transport_units),
         Refused("", transport_units), Taken(" UTRODOTRACAO", HasSubstr("<tpUnidTransp>1</tpUnidTransp>"))});
  ASSERT_EQ(invoice("moNF011AAvulsa"), "OK");
  const std::string cargo_units = "ucContainer, ucULD, ucPallet, ucOutros";
  Check({"tpUnidCarga",
         [&](const std::string& text) { return Call<CTe_infUnidCarga>("PAL1", text, ZarvoCurrency{5'000}); },
         [](const std::string& xml) { return Last(Last(xml, "infNF"), "infUnidCarga"); }},
        {Taken(" ucPallet", HasSubstr("<tpUnidCarga>3</tpUnidCarga>")), Refused("ucPalete", cargo_units),
         Refused("", cargo_units), Taken("UCCONTAINER", HasSubstr("<tpUnidCarga>1</tpUnidCarga>"))});

  const std::string record = Authorised(41);
  EXPECT_THAT(record, AllOf(HasSubstr("<CRT>3</CRT>"), HasSubstr("<tpImp>1</tpImp>"), HasSubstr("<mod>04</mod>"),
                            HasSubstr("<tpUnidTransp>2</tpUnidTransp>"), HasSubstr("<tpUnidCarga>3</tpUnidCarga>")));
}

TEST_F(CTeCodes, ACTeOSTakesTheNamesOfItsInsuranceAndCharterAsWrittenOrRefusesThem) {
  Start();
  Fill(Form::kOS, 42, "123456789012");
  const std::string parties = "rsRemetente, rsExpedidor, rsRecebedor, rsDestinatario, rsEmitenteCTe, rsTomadorServico";
  Check({"respSeg",
         [&](const std::string& text) {
           return Call<CTe_infSeg>(text, "Seguradora Exemplo", "AP-2", "", ZarvoCurrency{0});
         },
         [](const std::string& xml) { return Last(xml, "seg"); }},
        {Taken("RSEMITENTECTE ", HasSubstr("<respSeg>4</respSeg>")), Refused("rsTomador", parties),
         Refused("", parties), Taken(" rsTomadorServico", HasSubstr("<respSeg>5</respSeg>"))});
  const std::string charters = "tfNenhum, tfEventual, tpContinuo";
  Check({"tpFretamento", [&](const std::string& text) { return Call<CTe_infFretamento>(text, "11/03/2026 06:00:00"); },
         [](const std::string& xml) { return Last(xml, "infFretamento"); }},
        {Taken("TPCONTINUO ", AllOf(HasSubstr("<tpFretamento>2</tpFretamento>"), Not(HasSubstr("<dhViagem>")))),
         Refused("tfEvent", charters), Refused("", charters),
         Taken(" tfEventual", HasSubstr("<tpFretamento>1</tpFretamento>"))});

  const std::string record = Authorised(42, "CTe/procCTeOS_v4.00.xsd");
  EXPECT_THAT(record, AllOf(HasSubstr("<respSeg>4</respSeg>"), HasSubstr("<tpFretamento>1</tpFretamento>")));
}

TEST_F(CTeCodes, TheKindOfAnotherOrAPreviousDocumentIsTakenAsWrittenOrRefused) {
  Start();
  Fill(Form::kRoad, 43);
  const std::string kinds = "tdDeclaracao, tdDutoviario, tdCFeSAT, tdNFCe, tdOutros";
  Check({"tpDoc de infOutros",
         [&](const std::string& text) {
           return Call<CTe_InfOutros>(text, "Romaneio", "7", "05/03/2026", "", ZarvoCurrency{0});
         },
         [](const std::string& xml) { return Last(xml, "infOutros"); }},
        {Taken("tdOutros ", HasSubstr("<tpDoc>99</tpDoc>")), Refused("td", kinds), Refused("99", kinds),
         Refused("", kinds), Taken("TDNFCE", HasSubstr("<tpDoc>65</tpDoc>"))});

  ASSERT_EQ(Call<CTe_DocAntEmi>(std::string(kSender), "", registration_, "SP", "Transportadora Anterior"), "Ok");
  const std::string previous = "00, 01, 02, 03, 04, 05, 06, 07, 08, 09, 10, 11, 12, 13, 99";
  const auto pass = [&](const std::string& text) {
    const std::string answer = Call<CTe_DocAntIdDocAntPap>(text, "1", "", "55", "05/03/2026");
    return answer == "Ok" ? "OK" : answer;
  };
  Check({"tpDoc de idDocAntPap", pass, [](const std::string& xml) { return Last(xml, "idDocAntPap"); }},
        {Taken("7", HasSubstr("<tpDoc>07</tpDoc>")), Taken(" 013 ", HasSubstr("<tpDoc>13</tpDoc>")),
         Refused("daCTAC", previous), Refused("14", previous), Refused("", previous)});
}

}  // namespace
}  // namespace zarvo::test
