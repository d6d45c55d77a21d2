// The layout codes and the names that a host passes: each is taken as written, whatever its letter case, the blanks
// around it and the zeros in front of a number, or refused with the list of those taken. What is taken goes into the
// authorised manifest as it was meant.

#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "e2e/host/codes.h"
#include "e2e/mdfe/mdfe_host.h"

namespace zarvo::test {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

// Each test works on one manifest from start to end: the cases change it in turn, and what the
// last accepted ones left is then sent. Adding, removing or reordering a case can therefore change
// what the checks of the record must expect.
class MDFeCodes : public MDFeHost {
 protected:
  // Runs before each test's body, as the framework makes a new fixture for each. Filling needs the
  // library set up, so `Start` goes first.
  MDFeCodes() {
    Start();
    Fill(1);
  }

  /// MDFe_Gerar and the XML.
  std::string Generated() const {
    // An empty answer is this export's success, where the filling ones say "OK". It must run
    // before the XML is read, or the change just made would not show. EXPECT is used because
    // ASSERT cannot stand in a function that returns a value.
    EXPECT_EQ(Call<MDFe_Gerar>(), "");
    return Call<MDFe_RetornarXML>();
  }

  // Adds the way to get the XML to the shared check. The call needs `test::`, since this method's
  // own name hides the one of the namespace.
  void Check(const Argument& argument, const std::vector<Given>& cases) const {
    test::Check(
        argument, [&] { return Generated(); }, cases);
  }

  /// A payment at sight or in one instalment, with its one component and its bank: the first answer that is not "OK".
  std::string Pay(const std::string& indAltoDesemp, const std::string& indPag) const {
    // The payment comes first, because the other three complete the last one. The braced list is
    // evaluated whole, from left to right, before the loop starts, so all four exports are called
    // even if the first refuses; the loop only picks the answer.
    for (const std::string& answer :
         {Call<MDFe_InfPag>("Embarcador Paulista Ltda", std::string(kPartner), "", "3000,00", indAltoDesemp, indPag,
                            "0,00"),
          Call<MDFe_Comp>("99", "3000,00", "Frete e estadia"), Call<MDFe_InfPrazo>("1", "05/04/2026", "3000,00"),
          Call<MDFe_InfBanc>("", "", "001", "1234")}) {
      if (answer != "OK") return answer;
    }
    return "OK";
  }
};

TEST_F(MDFeCodes, ALayoutCodeIsTakenWithOrWithoutZerosAndBlanksOrRefusedWithThoseTaken) {
  const std::string partner(kPartner);
  const auto whole = [](const std::string& xml) { return xml; };
  // Each accepted `Pay` adds one more payment and the earlier ones stay, so a case must look at
  // the last, or it could match the code of a case before it.
  const auto last_payment = [](const std::string& xml) { return Last(xml, "infPag"); };
  // The codes have gaps: 03 is refused although it lies between two that are taken. The list is
  // part of the answer, so its order counts too.
  const std::string categories = "02, 04, 06, 07, 08, 10, 11, 12, 13, 14";

  // A category starts the vouchers and the payments anew; a blank one keeps the category as it was.
  Check({"categCombVeic",
         [&](const std::string& text) {
           // The voucher follows only if the category was taken, so a refusal reaches the check
           // unchanged. Traced: "2" gives 02, " 014 " loses its blanks and its zero and gives 14,
           // the blank one leaves that 14, and "7" gives the 07 that the record shows.
           const std::string answer = Call<MDFe_ValePed>(text);
           return answer == "OK" ? Call<MDFe_Disp>(partner, cnpj_, "98765", "01", "150,50") : answer;
         },
         [](const std::string& xml) { return Last(xml, "valePed"); }},
        {Taken("2", HasSubstr("<categCombVeic>02</categCombVeic>")),
         Taken(" 014 ", HasSubstr("<categCombVeic>14</categCombVeic>")), Refused("03", categories),
         Refused("tcVeicCom2Eixos", categories), Taken("", HasSubstr("<categCombVeic>14</categCombVeic>")),
         Taken("7", HasSubstr("<categCombVeic>07</categCombVeic>"))});
  // The vouchers pile up under the category set last. The final case adds one without a type, yet
  // the record still shows 04, from the voucher of the second taken case.
  Check({"tpValePed", [&](const std::string& text) { return Call<MDFe_Disp>(partner, cnpj_, "555", text, "10,00"); },
         [](const std::string& xml) { return Last(xml, "disp"); }},
        {Taken("1", HasSubstr("<tpValePed>01</tpValePed>")), Taken(" 04\t", HasSubstr("<tpValePed>04</tpValePed>")),
         Refused("05", "01, 02, 03, 04"), Refused("TAG", "01, 02, 03, 04"), Taken("", Not(HasSubstr("<tpValePed>")))});

  // A payment in instalments lists them; one at sight has none.
  Check({"indPag", [&](const std::string& text) { return Pay("", text); }, last_payment},
        {Taken(" 1", AllOf(HasSubstr("<indPag>1</indPag>"), HasSubstr("<infPrazo>"))),
         Taken("0", AllOf(HasSubstr("<indPag>0</indPag>"), Not(HasSubstr("<infPrazo>")))),
         Taken("01", HasSubstr("<indPag>1</indPag>")), Refused("", "0, 1"), Refused("2", "0, 1"),
         Refused("ipPrazo", "0, 1")});
  // The instalments stay fixed at "1" here, so only the flag varies. A 0 and a blank both leave
  // the element out of the XML.
  Check({"indAltoDesemp", [&](const std::string& text) { return Pay(text, "1"); }, last_payment},
        {Taken("1", HasSubstr("<indAltoDesemp>1</indAltoDesemp>")),
         Taken(" 01 ", HasSubstr("<indAltoDesemp>1</indAltoDesemp>")), Taken("0", Not(HasSubstr("<indAltoDesemp>"))),
         Taken("", Not(HasSubstr("<indAltoDesemp>"))), Refused("S", "1, 0"), Refused("tiSim", "1, 0")});
  // Adds components to the payment that is last by now, without a new payment; hence the two
  // steps, to the last payment and then to its last component.
  Check({"tpComp", [&](const std::string& text) { return Call<MDFe_Comp>(text, "1,00", "Caso"); },
         [](const std::string& xml) { return Last(Last(xml, "infPag"), "Comp"); }},
        {Taken("4", HasSubstr("<tpComp>04</tpComp>")), Taken(" 04 ", HasSubstr("<tpComp>04</tpComp>")),
         Taken("1", HasSubstr("<tpComp>01</tpComp>")), Taken("99", HasSubstr("<tpComp>99</tpComp>")),
         Refused("05", "01, 02, 03, 04, 99"), Refused("", "01, 02, 03, 04, 99"),
         Refused("tcFrete", "01, 02, 03, 04, 99")});
  const std::string cargoes = "01, 02, 03, 04, 05, 06, 07, 08, 09, 10, 11, 12";
  // The list ends with a taken code, " 5 ", and that is the cargo which the record shows as 05.
  Check({"tpCarga",
         [&](const std::string& text) {
           return Call<MDFe_ProdPred>(text, "Peças automotivas", "7891234567895", "87089990", "01001000", "20010000");
         },
         whole},
        {Taken("1", HasSubstr("<tpCarga>01</tpCarga>")), Taken("12", HasSubstr("<tpCarga>12</tpCarga>")),
         Refused("13", cargoes), Refused("", cargoes), Refused("tcCargaGeral", cargoes),
         Taken(" 5 ", HasSubstr("<tpCarga>05</tpCarga>"))});

  // Each was signed as it was meant, and the manifest is valid by the published schema.
  ASSERT_EQ(Call<MDFe_Enviar>(), "OK");
  const std::vector<std::string> protocol = FieldsOf(Call<MDFe_DadosRetorno>());
  // Stops the test before the fields are read by index, which a shorter answer would not have.
  ASSERT_THAT(protocol, SizeIs(6));
  EXPECT_EQ(protocol[0], "100") << protocol[1];
  const std::string record = Record();
  EXPECT_THAT(Flaws(record, "MDFe/procMDFe_v3.00.xsd", "infMDFe"), IsEmpty());
  // These are the leftovers of the cases above, such as the component " 04 " with its 1,00 written
  // as 1.00. The payment with both flags at 1 comes from the cases of the high performance flag.
  EXPECT_THAT(record, AllOf(HasSubstr("<categCombVeic>07</categCombVeic>"), HasSubstr("<tpValePed>04</tpValePed>"),
                            HasSubstr("<tpComp>04</tpComp><vComp>1.00</vComp><xComp>Caso</xComp>"),
                            HasSubstr("<indAltoDesemp>1</indAltoDesemp><indPag>1</indPag>"),
                            HasSubstr("<tpCarga>05</tpCarga>")));
}

TEST_F(MDFeCodes, ANameIsTakenInAnyCaseAndPastBlanksOrRefusedWithThoseTaken) {
  const auto whole = [](const std::string& xml) { return xml; };
  // Passes the whole identification each time and varies two names. The cases of one name thus
  // also set the other: those of the carrier leave the process at 0, as the record shows.
  const auto identify = [&](const std::string& procEmi, const std::string& tpTransp) {
    return Call<MDFe_Ide>("taHomologacao", "teTransportadora", "58", "moRodoviario", "05/03/2026 08:30:00", "teNormal",
                          procEmi, "Zarvo 1.0", "SP", "RJ", tpTransp, kSaoPauloState, 1, 1, 73519264);
  };
  const std::string processes =
      "peAplicativoContribuinte, peAvulsaFisco, peAvulsaContribuinte, peContribuinteAplicativoFisco";
  // The number written is the name's place in the list, counted from 0: the second gives 1 and the
  // fourth gives 3. A beginning shared by two names, "peAvulsa", is refused, so names are not
  // completed.
  Check({"procEmi", [&](const std::string& text) { return identify(text, "ttETC"); }, whole},
        {Taken("peAvulsaFisco ", HasSubstr("<procEmi>1</procEmi>")),
         Taken("PECONTRIBUINTEAPLICATIVOFISCO", HasSubstr("<procEmi>3</procEmi>")), Refused("", processes),
         Refused("peAvulsa", processes), Taken(" peaplicativocontribuinte", HasSubstr("<procEmi>0</procEmi>"))});
  // The manifest leaves the kind of carrier out for none, which a blank says too.
  const std::string carriers = "ttNenhum, ttETC, ttTAC, ttCTC";
  Check({"tpTransp", [&](const std::string& text) { return identify("peAplicativoContribuinte", text); }, whole},
        {Taken(" ttTAC ", HasSubstr("<tpTransp>2</tpTransp>")), Taken("", Not(HasSubstr("<tpTransp>"))),
         Taken("TTNENHUM", Not(HasSubstr("<tpTransp>"))), Refused("ETC", carriers), Refused("tt", carriers),
         Taken("ttetc", HasSubstr("<tpTransp>1</tpTransp>"))});

  const auto tractor = [](const std::string& xml) { return Last(xml, "veicTracao"); };
  // Both names go in one call, so the cases of the wheels fix the body and those of the body fix
  // the wheels. What remains is 03 with 02.
  const auto drive = [&](const std::string& tpRod, const std::string& tpCar) {
    return Call<MDFe_veicTracao>("CAV-01", "ABC1D23", "12345678901", tpRod, tpCar, "SP", 9000, 30000, 90);
  };
  // Here the place in the list is written with two digits: trTruck, the second, gives 01. A blank
  // is refused, although the list has a name for "not applicable".
  const std::string wheels = "trNaoAplicavel, trTruck, trToco, trCavaloMecanico, trVAN, trUtilitario, trOutros";
  Check({"tpRod", [&](const std::string& text) { return drive(text, "tcFechada"); }, tractor},
        {Taken("trtruck", HasSubstr("<tpRod>01</tpRod>")), Refused("trCavalo", wheels), Refused(" ", wheels),
         Taken(" trCavaloMecanico", HasSubstr("<tpRod>03</tpRod>"))});
  const std::string bodies = "tcNaoAplicavel, tcAberta, tcFechada, tcGraneleira, tcPortaContainer, tcSider";
  Check({"tpCar", [&](const std::string& text) { return drive("trCavaloMecanico", text); }, tractor},
        {Taken("TCSIDER", HasSubstr("<tpCar>05</tpCar>")), Refused("tcFech", bodies), Refused("", bodies),
         Taken("tcFechada ", HasSubstr("<tpCar>02</tpCar>"))});
  const std::string owners = "tpTACAgregado, tpTACIndependente, tpOutros";
  // The owner is looked for inside the tractor, because a trailer can have an owner too, given by
  // MDFe_reboqueProp.
  Check({"tpProp",
         [&](const std::string& text) {
           return Call<MDFe_veicTracaoProp>("52998224725", "", "87654321", text, "SP", "Joaquim Proprietário");
         },
         [&](const std::string& xml) { return Last(tractor(xml), "prop"); }},
        {Taken(" TPTACAGREGADO", HasSubstr("<tpProp>0</tpProp>")), Refused("tpTAC", owners), Refused("", owners),
         Taken("tpTACIndependente", HasSubstr("<tpProp>1</tpProp>"))});

  // Each of the five lists above ends with a name that is taken, so the manifest sent here holds
  // known values, which the record must repeat.
  ASSERT_EQ(Call<MDFe_Enviar>(), "OK");
  const std::string record = Record();
  EXPECT_THAT(Flaws(record, "MDFe/procMDFe_v3.00.xsd", "infMDFe"), IsEmpty());
  EXPECT_THAT(record, AllOf(HasSubstr("<tpTransp>1</tpTransp>"), HasSubstr("<procEmi>0</procEmi>"),
                            HasSubstr("<tpProp>1</tpProp>"), HasSubstr("<tpRod>03</tpRod><tpCar>02</tpCar>")));
}

}  // namespace
}  // namespace zarvo::test
