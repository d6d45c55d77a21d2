// What the exports put in a CT-e, and what the actions leave behind for the next call.

#include <gmock/gmock.h>

#include "base/text.h"

#include "e2e/cte/cte_host.h"
#include "e2e/host/message_windows.h"
#include "support/published.h"

namespace zarvo::test {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Eq;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing::Not;
using testing::SizeIs;
using testing::StartsWith;

using CTeFilling = CTeHost;

// The calls share one CT-e and differ only in the text given for collection, so each result also
// depends on the call before it.
TEST_F(CTeFilling, WhetherTheReceiverCollectsIsTakenByNameOrCode) {
  Start();
  const auto retira = [&](const char* given) {
    Call<CTe_Ide>(35, 40718293, 6353, 1, 1, 3550308, 3550308, 4106902, 2, 57, "Frete", "fpPago", "10/03/2026 14:30:00",
                  "tiRetrato", "teNormal", "tcNormal", "São Paulo", "SP", "mdRodoviario", "São Paulo", "SP", "Curitiba",
                  "PR", given, "inContribuinte", "tsNormal");
    return RetornarConteudoEntre(Call<CTe_GetXML>(), "<retira>", "</retira>");
  };
  // A new CT-e says that the receiver collects; any other text changes nothing.
  EXPECT_EQ(retira("outro"), "0");
  // The order matters, because a text that is not recognised keeps the value of the case before
  // it. "x" and "" both follow a case that wrote 1, so they must still read 1. Had they put back
  // the 0 of a new CT-e, they would fail here.
  const std::pair<const char*, const char*> cases[] = {{"rtNao", "1"}, {"x", "1"}, {"RTSIM", "0"},
                                                       {"1", "1"},     {"", "1"},  {"0", "0"}};
  for (const auto& [given, written] : cases) EXPECT_EQ(retira(given), written) << given;
}

// Fill gives a complete CT-e, and the calls after it write the same parts again with odd case and
// stray spaces. Five refused calls follow, and the CT-e is then sent, so the record shows both
// that the odd spellings were understood and that the refusals left no trace.
TEST_F(CTeFilling, NamesAndStatesAreTakenInAnyCaseAndANameThatWouldChangeTheTaxIsRefused) {
  Start();
  Fill(Form::kRoad, 33);
  ASSERT_EQ(Call<CTe_Ide>(35, 40718293, 6353, 1, 33, 3550308, 3550308, 4106902, 2, 57, "Frete", "fpPago",
                          "10/03/2026 14:30:00", "tiRetrato", " TENORMAL", "tcnormal ", "São Paulo", "sp",
                          "MDRODOVIARIO", "São Paulo", "Sp", "Curitiba", "pr", "rtNao", "incontribuinte", " tsNormal"),
            "OK");
  ASSERT_EQ(Call<CTe_Emit>("3", cnpj_, "110042490114", "Transportes São João Ltda", "", "Avenida Paulista", "1000", "",
                           "Bela Vista", "São Paulo", "Brasil", "1133334444", "sp", 3550308, 1058, 1310100),
            "OK");
  ASSERT_EQ(Call<CTe_Dest>("Comércio Destinatário Ltda", "Rua das Flores", "25", "", "Centro", "Curitiba", "pr",
                           "Brasil", std::string(kCustomer), "ISENTO", "", "", 4106902, 1058, 80020000),
            "OK");
  ASSERT_EQ(Call<CTe_Toma03>("TMREMETENTE "), "OK");
  // Amounts are whole numbers with four implied decimals: 12'000'000 is 1200.00, 120'000 is 12.00
  // and 200'000 is 20.00. The tax agrees with them, as 12% of 1200.00 is 144.00, which is
  // 1'440'000 here.
  const ZarvoCurrency tax{1'440'000};
  ASSERT_EQ(Call<CTe_Imp>("", "CST20 ", ZarvoCurrency{12'000'000}, ZarvoCurrency{120'000}, tax, ZarvoCurrency{200'000},
                          ZarvoCurrency{0}, tax),
            "OK");

  // A situation, a taker, a unit or a form of emission that is not listed would give another tax or another meaning.
  const std::string before = Call<CTe_GetXML>();
  // A braced list is evaluated from left to right, so all five calls have run, in this order,
  // before the first answer is compared.
  const std::pair<std::string, std::string> refusals[] = {
      {Call<CTe_Imp>("", "cst60", ZarvoCurrency{1}, ZarvoCurrency{1}, ZarvoCurrency{1}, ZarvoCurrency{0},
                     ZarvoCurrency{0}, ZarvoCurrency{1}),
       "Valor não aceito: \"cst60\". Aceitos: cst00, cst20, cst40, cst41, cst51, cst90, cstICMSSN."},
      {Call<CTe_Imp>(), "Valor não aceito: \"\". Aceitos: cst00, "},
      {Call<CTe_Toma03>("tmTomador"), "Valor não aceito: \"tmTomador\". Aceitos: tmDestinatario, "},
      {Call<CTe_infCargaInfQ>("kg", "PESO BRUTO", ZarvoCurrency{1}), "Valor não aceito: \"kg\". Aceitos: uM3, uKG, "},
      // What comes before the form of emission is written as it was, and nothing after it.
      {Call<CTe_Ide>(35, 40718293, 6353, 1, 33, 3550308, 3550308, 4106902, 2, 57, "Frete", "fpPago",
                     "10/03/2026 14:30:00", "tiRetrato", "teEPEC", "tcComplemento", "São Paulo", "sp", "mdAereo",
                     "Santos", "RJ", "Santos", "RJ", "rtSim", "inIsento", "tsRedespacho"),
       "Valor não aceito: \"teEPEC\". Aceitos: teNormal, "},
  };
  // Most of the expected texts stop part way through the list of accepted names, so only the
  // beginning is compared. The refused text is quoted back just as the host gave it.
  for (const auto& [answer, message] : refusals) EXPECT_THAT(answer, StartsWith(message));
  // One comparison covers all five refusals. The refused CTe_Ide repeats the current values up to
  // the form of emission and gives different ones after it, such as mdAereo and Santos, so a
  // single later field written before the refusal would show here.
  EXPECT_EQ(Call<CTe_GetXML>(), before);

  const std::vector<std::string> fields = FieldsOf(Call<CTe_Enviar>(33));
  // The fields are indexed below, so a wrong count must end the test first. A failure that comes
  // as a plain message has no separators and lands whole in the first field, which is printed.
  ASSERT_THAT(fields, SizeIs(6)) << fields[0];
  ASSERT_EQ(fields[0], "100") << fields[1];
  const std::string record = Record();
  EXPECT_THAT(Flaws(record, "CTe/procCTe_v4.00.xsd", "infCte"), IsEmpty());
  // Names end up as codes and states as capitals, whatever their case on entry. City names lose
  // their accents, and a postal code given as a number regains its leading zero: 1310100 is
  // written as 01310100.
  EXPECT_THAT(record, AllOf(HasSubstr("<tpEmis>1</tpEmis>"), HasSubstr("<UFEnv>SP</UFEnv><modal>01</modal>"),
                            HasSubstr("<UFIni>SP</UFIni>"), HasSubstr("<UFFim>PR</UFFim>"),
                            HasSubstr("<xMun>Sao Paulo</xMun><CEP>01310100</CEP><UF>SP</UF>"),
                            HasSubstr("<xMun>Curitiba</xMun><CEP>80020000</CEP><UF>PR</UF>"),
                            HasSubstr("<toma3><toma>0</toma></toma3>"),
                            HasSubstr("<ICMS20><CST>20</CST><pRedBC>20.00</pRedBC><vBC>1200.00</vBC><pICMS>12.00"
                                      "</pICMS><vICMS>144.00</vICMS></ICMS20>")));
}

TEST_F(CTeFilling, UnitsAndSealsJoinTheLastInvoiceAndTheCTeIsAuthorised) {
  Start();
  Fill(Form::kRoad, 31, "12345678", /*paper=*/true);
  const std::vector<std::string> fields = FieldsOf(Call<CTe_Enviar>(31));
  ASSERT_THAT(fields, SizeIs(6)) << fields[0];
  EXPECT_EQ(fields[0], "100") << fields[1];

  const std::string record = Record();
  EXPECT_THAT(Flaws(record, "CTe/procCTe_v4.00.xsd", "infCte"), IsEmpty());
  // Each expected text is one unbroken run, so it fixes the nesting as well as the values. Seal
  // L-1 closes the list of the transport unit before load unit CONT1 opens inside it, while PAL1
  // stands directly in its invoice, with its share of 0.500 as the last thing there.
  EXPECT_THAT(RetornarConteudoEntre(record, "<infDoc>", "</infDoc>"),
              AllOf(HasSubstr("<nDoc>101</nDoc><dEmi>2026-03-05</dEmi>"),
                    HasSubstr("<infUnidTransp><tpUnidTransp>1</tpUnidTransp><idUnidTransp>ABC1D23</idUnidTransp>"
                              "<lacUnidTransp><nLacre>L-1</nLacre></lacUnidTransp><infUnidCarga><tpUnidCarga>1"
                              "</tpUnidCarga><idUnidCarga>CONT1</idUnidCarga><lacUnidCarga><nLacre>L-2</nLacre>"),
                    HasSubstr("<nDoc>102</nDoc>"),
                    HasSubstr("<infUnidCarga><tpUnidCarga>3</tpUnidCarga><idUnidCarga>PAL1</idUnidCarga>"
                              "<lacUnidCarga><nLacre>L-3</nLacre></lacUnidCarga><qtdRat>0.500</qtdRat></infUnidCarga>"
                              "</infNF>")));
}

TEST_F(CTeFilling, AnEntryWithAnArgumentThatCannotBeReadIsNotAdded) {
  Start();
  Fill(Form::kRoad, 32, "12345678", /*paper=*/true);
  // This export answers "Ok", not "OK", and the comparison minds the case. It runs before the XML
  // is copied, so the issuer it adds belongs to the state that the refusals must keep.
  ASSERT_EQ(Call<CTe_DocAntEmi>(std::string(kSender), "", "110042490114", "SP", "Transportadora Anterior"), "Ok");
  const std::string before = Call<CTe_GetXML>();
  // 31/02/2026 has the right shape but is no day of the calendar, so checking the shape alone
  // would let it in. CTe_InfOutros gets a good date first and the bad one after it: an entry must
  // be refused even when its earlier arguments could be read.
  const std::pair<const char*, std::string> refusals[] = {
      {"CTe_InfNF", Call<CTe_InfNF>("", "", "1", "103", "31/02/2026", "", "moNF011AAvulsa", 10.0, 1.0, 0.0, 0.0, 10.0,
                                    10.0, 1.0, 5102)},
      {"CTe_InfOutros", Call<CTe_InfOutros>("tdOutros", "Romaneio", "7", "05/03/2026", "31/02/2026", ZarvoCurrency{0})},
      {"CTe_DocAntIdDocAntPap", Call<CTe_DocAntIdDocAntPap>("0", "1", "", "55", "31/02/2026")},
  };
  // The pattern leaves the argument's name open, as each export names its own. MatchesRegex must
  // match the whole answer, hence the ".*" at the end.
  for (const auto& [name, answer] : refusals)
    EXPECT_THAT(answer, MatchesRegex("O argumento x\\w+ recebeu '31/02/2026': informe a data.*")) << name;
  // An entry added before its arguments were all read would remain here half filled.
  EXPECT_EQ(Call<CTe_GetXML>(), before);
}

// The proof of a voiding is checked against a schema of layout 3.00 and the CT-e after it must be
// of 4.00, all in one session. A version left behind by the voiding would spoil the next CT-e.
TEST_F(CTeFilling, AVoidingLeavesTheLayoutOfTheNextCTe) {
  Start();
  const std::vector<std::string> voided = FieldsOf(
      Call<CTe_InutilizarNumeracao>(cnpj_, "2026", "1", "57", "40", "42", "Numeracao pulada por falha do sistema"));
  ASSERT_THAT(voided, SizeIs(7)) << voided[0];
  // The seven fields begin with the outcome of the call, then the authority's status, its reason
  // and the protocol. The proof and the path of its file follow.
  EXPECT_THAT(voided, ElementsAre("OK", "102", HasSubstr("homologado"), IsDigits(15), HasSubstr("<procInutCTe"),
                                  HasSubstr("Inutilizados"), Not(IsEmpty())));
  // The answer holds a full path, while Read takes one relative to the test's folder, so the
  // folder's length is cut from the front. The file must equal the proof handed to the host.
  EXPECT_EQ(Read(voided[5].substr(Path().size())), voided[4]);
  if (RequirePublishedFiles()) {
    EXPECT_EQ(authority_.SchemaError(voided[4], "CTe/procInutCTe_v3.00.xsd"), "");
  }

  // The authority answered the repeat: its rejection has the same layout.
  EXPECT_THAT(Call<CTe_InutilizarNumeracao>(cnpj_, "2026", "1", "57", "40", "42", "Numeracao pulada por falha"),
              StartsWith("OK|682|"));
  // The first field tells the two failures apart. The authority's rejection 682 still begins with
  // OK, because the call itself worked; an argument that cannot be read gives ER, its reason and
  // empty fields.
  EXPECT_THAT(Call<CTe_InutilizarNumeracao>(cnpj_, "ano", "1", "57", "40", "42", "Numeracao pulada por falha"),
              Eq("ER|O argumento Ano recebeu 'ano': informe um número inteiro, só com algarismos||"));

  // The next CT-e, without a new set-up, is of layout 4.00 again.
  ASSERT_EQ(Call<CTe_NovoCTe>(), "OK");
  Fill(Form::kRoad, 43);
  const std::vector<std::string> protocol = FieldsOf(Call<CTe_Enviar>(43));
  ASSERT_THAT(protocol, SizeIs(6)) << protocol[0];
  EXPECT_EQ(protocol[0], "100");
  EXPECT_THAT(protocol[5], HasSubstr(R"(<infCte Id="CTe)" + protocol[4] + R"(" versao="4.00">)"));
}

TEST_F(CTeFilling, AFailedCancellationOrLetterIsNotSentAgainWithTheNext) {
  const std::vector<std::string> protocol = Authorise(Form::kRoad, 44);
  const std::string& key = protocol[4];

  // Refused for its protocol, the cancellation leaves the list.
  std::string refused;
  // The protocol "1" is not the one the CT-e was authorised with. The refusal also opens a message
  // window, so the call runs inside MessagesShownBy, which hands back what was shown: one message.
  EXPECT_THAT(MessagesShownBy([&] { refused = Call<CTe_Cancelar>("Carga extraviada na estrada", key, "1", cnpj_); }),
              SizeIs(1));
  EXPECT_THAT(refused, Not(StartsWith("135|")));

  // A letter whose sending fails is sent again by itself, and the next letter goes without it.
  authority_.Script({.kind = "drop-before-processing", .service = "cte.event"});
  // Unlike the refused cancellation, this letter was never judged, so it must stay in the list.
  // The second sending below has no new letter before it, and its 135 can only come from the one
  // that was kept.
  ASSERT_EQ(Call<CTe_CrtCorrecao>(key, cnpj_, "10/03/2026 15:00:00", 1, 2), "OK");
  ASSERT_EQ(Call<CTe_CrtCorrecaoItem>("compl", "xObs", "Primeira", 0), "OK");
  EXPECT_THAT(Call<CTe_CrtCorrecaoEnviar>(), Not(StartsWith("135|")));
  EXPECT_THAT(Call<CTe_CrtCorrecaoEnviar>(), StartsWith("135|"));

  // Two letters at once are both sent, each alone; the answer is the first one's.
  const std::size_t before = authority_.Requests().size();
  // Each item joins the letter begun last, so the calls must keep this order. The sequences go on
  // from 2 because the letter with 1 is registered by now.
  ASSERT_EQ(Call<CTe_CrtCorrecao>(key, cnpj_, "10/03/2026 16:00:00", 2, 2), "OK");
  ASSERT_EQ(Call<CTe_CrtCorrecaoItem>("compl", "xObs", "Segunda", 0), "OK");
  ASSERT_EQ(Call<CTe_CrtCorrecao>(key, cnpj_, "10/03/2026 16:05:00", 3, 2), "OK");
  ASSERT_EQ(Call<CTe_CrtCorrecaoItem>("compl", "xObs", "Terceira", 0), "OK");
  const std::vector<std::string> answer = FieldsOf(Call<CTe_CrtCorrecaoEnviar>());
  ASSERT_THAT(answer, SizeIs(6)) << answer[0];
  EXPECT_THAT(answer[5], AllOf(HasSubstr("Segunda"), HasSubstr("<nSeqEvento>2</nSeqEvento>")));

  const std::vector<Authority::Request> requests = authority_.Requests();
  // The count is asserted before the two new requests are indexed, and it also rules out a third
  // message carrying something left over.
  ASSERT_THAT(requests, SizeIs(before + 2));
  // The absence of "<xJust>" shows that the refused cancellation did not come along, since a
  // justification belongs to a cancellation. The absence of "Primeira" shows the same of the
  // letter already registered.
  EXPECT_THAT(requests[before].message,
              AllOf(HasSubstr("Segunda"), Not(HasSubstr("Primeira")), Not(HasSubstr("<xJust>"))));
  EXPECT_THAT(requests[before + 1].message, AllOf(HasSubstr("Terceira"), Not(HasSubstr("Segunda"))));
  // Registered letters leave the list: nothing is left to send.
  EXPECT_THAT(Call<CTe_CrtCorrecaoEnviar>(), HasSubstr("Nenhum Evento adicionado ao Lote"));
  ExpectEveryRegisteredEventKept("CTe");
}

TEST_F(CTeFilling, WhatGoesOnWithALetterThatCouldNotBeginFailsForItsReason) {
  const std::vector<std::string> protocol = Authorise(Form::kRoad, 45);
  const std::string& key = protocol[4];
  const std::size_t before = authority_.Requests().size();

  EXPECT_THAT(Call<CTe_CrtCorrecao>(key, cnpj_, "ontem", 1, 2),
              StartsWith("O argumento xDataHoraEvento recebeu 'ontem': informe a data"));
  // The second round shows that the reason is not used up by the first: neither adding an item nor
  // trying to send clears the failed start.
  for (int call = 1; call <= 2; ++call) {
    SCOPED_TRACE(call);
    const testing::Matcher<std::string> refused =
        StartsWith("A carta de correção não foi iniciada: O argumento xDataHoraEvento recebeu 'ontem': informe a data");
    EXPECT_THAT(Call<CTe_CrtCorrecaoItem>("compl", "xObs", "Perdida", 0), refused);
    EXPECT_THAT(Call<CTe_CrtCorrecaoEnviar>(), refused);
  }
  EXPECT_THAT(authority_.Requests(), SizeIs(before));

  // The next letter begins afresh, and goes alone.
  ASSERT_EQ(Call<CTe_CrtCorrecao>(key, cnpj_, "10/03/2026 15:00:00", 1, 2), "OK");
  // Sequence 1 is still free, as nothing of the failed letter was sent. "Perdida" was refused
  // along with that letter and must not turn up in this one.
  ASSERT_EQ(Call<CTe_CrtCorrecaoItem>("compl", "xObs", "Entregar pela manha", 0), "OK");
  const std::vector<std::string> answer = FieldsOf(Call<CTe_CrtCorrecaoEnviar>());
  ASSERT_THAT(answer, SizeIs(6)) << answer[0];
  EXPECT_EQ(answer[0], "135");
  EXPECT_THAT(answer[5], AllOf(HasSubstr("Entregar pela manha"), Not(HasSubstr("Perdida"))));
  ExpectEveryRegisteredEventKept("CTe");
}

}  // namespace
}  // namespace zarvo::test
