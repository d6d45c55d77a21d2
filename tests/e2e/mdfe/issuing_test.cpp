// A manifest's life through the built library: it is sent, listed as not closed, closed, cancelled and queried.

#include <gmock/gmock.h>

#include "e2e/mdfe/mdfe_host.h"
#include "support/wrapping.h"

namespace zarvo::test {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;
using testing::StartsWith;

using MDFeIssuing = MDFeHost;

TEST_F(MDFeIssuing, IsAuthorisedListedAsNotClosedAndClosed) {
  const std::vector<std::string> protocol = Authorise(1);
  const std::string& key = protocol[4];
  EXPECT_THAT(protocol, ElementsAre("100", HasSubstr("Autorizado"), Digits(15), SizeIs(19), Digits(44), ""));

  const std::string record = Record();
  EXPECT_THAT(Flaws(record, "MDFe/procMDFe_v3.00.xsd", "infMDFe"), IsEmpty());
  EXPECT_THAT(record, AllOf(HasSubstr("<chMDFe>" + key + "</chMDFe>"), HasSubstr("<nProt>" + protocol[2]),
                            HasSubstr("Transportes Sao Joao Ltda"), HasSubstr("doca 3 &amp; avisar")));
  EXPECT_EQ(Call<MDFe_RetornarXML>(), record);

  EXPECT_THAT(Call<MDFe_NaoEncerrados>(cnpj_),
              AllOf(HasSubstr("<cStat>111</cStat>"), HasSubstr("<chMDFe>" + key + "</chMDFe>")));

  const std::string closing = Call<MDFe_Encerramento>(key, cnpj_, protocol[2], kRioDeJaneiroState, kRioDeJaneiro);
  EXPECT_THAT(FieldsOf(closing),
              ElementsAre("135", HasSubstr("Evento registrado"), Digits(15), Not(IsEmpty()), "", ""));
  EXPECT_THAT(closing, EndsWith("||"));
  EXPECT_EQ(Call<MDFe_DadosRetorno>(), "-1|Nenhum MDF-e ativo.||||");

  const std::string listed = Call<MDFe_NaoEncerrados>(cnpj_);
  EXPECT_THAT(listed, HasSubstr("<cStat>112</cStat>"));
  EXPECT_THAT(listed, Not(HasSubstr(key)));
}

TEST_F(MDFeIssuing, ARepeatIsRefusedAndLeavesTheRecordByteForByte) {
  Authorise(2);
  const std::string record = Record();

  Restart();
  Start();
  Fill(2);
  EXPECT_THAT(Call<MDFe_Enviar>(), AllOf(HasSubstr("Duplicidade de MDF-e"), EndsWith("204")));
  EXPECT_EQ(Record(), record);
}

TEST_F(MDFeIssuing, AManifestChangedAfterMDFeGerarTravelsAsItStands) {
  Start();
  Fill(5);
  ASSERT_EQ(Call<MDFe_Gerar>(), "");
  ASSERT_EQ(Call<MDFe_infAdic>("", "Entregar na doca 5"), "OK");
  ASSERT_EQ(Call<MDFe_Enviar>(), "OK");
  const std::string record = Record();
  EXPECT_THAT(record, HasSubstr("<infCpl>Entregar na doca 5</infCpl>"));
  EXPECT_THAT(Flaws(record, "MDFe/procMDFe_v3.00.xsd", "infMDFe"), IsEmpty());
}

TEST_F(MDFeIssuing, AnIssuerExemptFromAStateRegistrationIsAuthorised) {
  Start();
  Fill(6);
  ASSERT_EQ(Call<MDFe_Emit>(cnpj_, "ISENTO", "Transportes São João Ltda", "", "Avenida das Nações", "1500", "",
                            "Centro", "São Paulo", "SP", "", "", 3550308, 1001000),
            "OK");
  ASSERT_EQ(Call<MDFe_Enviar>(), "OK");
  EXPECT_THAT(Call<MDFe_DadosRetorno>(), StartsWith("100|"));
  const std::string record = Record();
  EXPECT_THAT(record, HasSubstr("</CNPJ><xNome>Transportes Sao Joao Ltda</xNome>"));
  EXPECT_THAT(Flaws(record, "MDFe/procMDFe_v3.00.xsd", "infMDFe"), IsEmpty());
}

TEST_F(MDFeIssuing, AForgeryBesideATrueCopyOfTheRecordReplacesNothing) {
  Authorise(4);
  const std::string record = Record();
  for (const std::string_view hidden : {"infMDFe", "MDFe"}) {
    Start();
    // Printing it makes it the current manifest, which the query then updates and saves.
    ASSERT_EQ(Call<MDFe_ImprimirPdf>(Path("pdf"), Wrapped(record, hidden, "<vCarga>", "<vCarga>9")), "OK");
    EXPECT_THAT(Call<MDFe_Consulta>(""), EndsWith("|OK")) << hidden;
    EXPECT_EQ(Record(), record) << hidden;
  }
}

TEST_F(MDFeIssuing, AManifestSignedByAKeyThatIsNotTheCertificatesIsNeitherSavedNorSent) {
  WithReplacedKey([&](const std::string& serial) {
    ASSERT_EQ(Call<MDFe_Init>(serial, "SP", nullptr, 2), "OK");
    Fill(1);
    const Snapshot before = TakeSnapshot();
    EXPECT_THAT(Call<MDFe_Enviar>(), HasSubstr("o certificado e a sua chave privada não correspondem"));
    EXPECT_EQ(TakeSnapshot(), before);
    EXPECT_THAT(authority_.Requests(), IsEmpty());
  });
}

TEST_F(MDFeIssuing, AnotherIsCancelledAndQueriedTwiceInARow) {
  const std::vector<std::string> protocol = Authorise(3);
  const std::string& key = protocol[4];

  // A mistyped key is refused before anyone is asked, and the manifest stays loaded.
  EXPECT_THAT(Call<MDFe_Consulta>(key.substr(1)), HasSubstr("Chave \"" + key.substr(1) + "\" inválida."));
  // While it is the current MDF-e, a query with no key asks for its own and shows its record first.
  const std::string situation = Call<MDFe_Consulta>("");
  EXPECT_THAT(situation, AllOf(StartsWith("|" + Record() + "|" + protocol[2] + "|" + key + "|"), EndsWith("|OK")));
  EXPECT_THAT(FieldsOf(situation), SizeIs(10));

  const std::string cancellation = Call<MDFe_Cancelar>("  Viagem cancelada pelo embarcador  ", key, protocol[2], cnpj_);
  const std::vector<std::string> fields = FieldsOf(cancellation);
  ASSERT_THAT(fields, SizeIs(6)) << cancellation;
  EXPECT_THAT(fields, ElementsAre("135", HasSubstr("Evento registrado"), Digits(15), Not(IsEmpty()), key,
                                  HasSubstr("<xJust>Viagem cancelada pelo embarcador</xJust>")));
  EXPECT_THAT(Flaws(fields[5], "MDFe/procEventoMDFe_v3.00.xsd", "infEvento"), IsEmpty());
  EXPECT_EQ(Call<MDFe_DadosRetorno>(), "-1|Nenhum MDF-e ativo.||||");

  for (int round = 1; round <= 2; ++round) {
    SCOPED_TRACE(round);
    const std::string answer = Call<MDFe_Consulta>(key);
    const std::vector<std::string> queried = FieldsOf(answer);
    ASSERT_THAT(queried, SizeIs(10)) << answer;
    EXPECT_THAT(queried, ElementsAre("", "", fields[2], key, HasSubstr("Cancelamento"), "101", HasSubstr("<protMDFe"),
                                     HasSubstr("retConsSitMDFe"), StartsWith("<retConsSitMDFe"), "OK"));
  }
  EXPECT_THAT(Call<MDFe_infPercurso>("MG"), HasSubstr("Nenhum MDF-e ativo"));
}

}  // namespace
}  // namespace zarvo::test
