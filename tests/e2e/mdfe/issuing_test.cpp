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
  // The order of the answer's fields, on which the other tests rely: status, reason, protocol,
  // date and time, key, and a last one that is empty here.
  EXPECT_THAT(protocol, ElementsAre("100", HasSubstr("Autorizado"), Digits(15), SizeIs(19), Digits(44), ""));

  const std::string record = Record();
  EXPECT_THAT(Flaws(record, "MDFe/procMDFe_v3.00.xsd", "infMDFe"), IsEmpty());
  // The accents of the issuer's name are gone and the ampersand typed in Fill is escaped, so the
  // saved file shows the text as it was written for sending.
  EXPECT_THAT(record, AllOf(HasSubstr("<chMDFe>" + key + "</chMDFe>"), HasSubstr("<nProt>" + protocol[2]),
                            HasSubstr("Transportes Sao Joao Ltda"), HasSubstr("doca 3 &amp; avisar")));
  // After the sending the export gives the very text of the saved file, protocol included, and no
  // longer the bare manifest.
  EXPECT_EQ(Call<MDFe_RetornarXML>(), record);

  EXPECT_THAT(Call<MDFe_NaoEncerrados>(cnpj_),
              AllOf(HasSubstr("<cStat>111</cStat>"), HasSubstr("<chMDFe>" + key + "</chMDFe>")));

  const std::string closing = Call<MDFe_Encerramento>(key, cnpj_, protocol[2], kRioDeJaneiroState, kRioDeJaneiro);
  // The closing's proof comes last, where the key of a cancellation's answer is left empty.
  EXPECT_THAT(FieldsOf(closing),
              ElementsAre("135", HasSubstr("Evento registrado"), Digits(15), Not(IsEmpty()), "", StartsWith("<?xml")));
  EXPECT_THAT(Flaws(FieldsOf(closing).back(), "MDFe/procEventoMDFe_v3.00.xsd", "infEvento"), IsEmpty());
  // A closed manifest is no longer the current one, so the same export that gave the authorisation
  // now answers that none is active.
  EXPECT_EQ(Call<MDFe_DadosRetorno>(), "-1|Nenhum MDF-e ativo.||||");

  const std::string listed = Call<MDFe_NaoEncerrados>(cnpj_);
  // 111 above and 112 here are the two outcomes of the listing: manifests still open, and none.
  // The key must be gone as well as the status changed.
  EXPECT_THAT(listed, HasSubstr("<cStat>112</cStat>"));
  EXPECT_THAT(listed, Not(HasSubstr(key)));
  ExpectEveryRegisteredEventKept("MDFe", {closing});
}

TEST_F(MDFeIssuing, ACarrierOfAGlobalCTeListsTheInvoicesOfItsCargo) {
  const std::string invoice = "35260311444777000161550010000000031735192647";
  Start();
  Fill(3);
  ASSERT_EQ(
      Call<MDFe_Ide>("taHomologacao", "teTranspCTeGlobalizado", "58", "moRodoviario", "05/03/2026 08:30:00", "teNormal",
                     "peAplicativoContribuinte", "Zarvo 1.0", "SP", "RJ", "ttETC", kSaoPauloState, 1, 3, 73519264),
      "OK");
  // Enters the municipality again, since an invoice joins the last one entered. The CT-e that Fill
  // put under the first entry must not reach the record, as the final check on infCTe shows.
  ASSERT_EQ(Call<MDFe_infMunDescarga>(kRioDeJaneiro, "Rio de Janeiro"), "OK");
  ASSERT_EQ(Call<MDFe_infNFe>(invoice, "", ""), "OK");
  // The counts follow the documents that this kind of issuer lists: no CT-e and one NF-e, where
  // Fill had declared one CT-e.
  ASSERT_EQ(Call<MDFe_tot>(0, 0, 1, 0, 0, "uKG", ZarvoCurrency{150'007'500}, ZarvoCurrency{12'505'000}), "OK");
  Call<MDFe_Gerar>();
  ASSERT_EQ(Call<MDFe_Enviar>(), "OK");

  const std::string record = Record();
  EXPECT_THAT(record, AllOf(HasSubstr("<tpEmit>3</tpEmit>"), HasSubstr("<chNFe>" + invoice + "</chNFe>"),
                            HasSubstr("<qNFe>1</qNFe>"), Not(HasSubstr("<infCTe>"))));
}

TEST_F(MDFeIssuing, AStateAndPostalCodesAreTakenAsPeopleWriteThem) {
  ASSERT_EQ(Call<MDFe_Init>(taxpayer_.serial, "rj", nullptr, 2), "OK");
  Call<MDFe_NaoEncerrados>(cnpj_);
  // The code 33 for Rio de Janeiro can come only from the "rj" given to MDFe_Init, because no
  // manifest has been filled yet.
  EXPECT_THAT(authority_.Requests().back().body, HasSubstr("<cUF>33</cUF>"));

  // Sets the state back to São Paulo before the manifest is filled.
  Start();
  Fill(4);
  // The last postal code has a letter O in place of a zero. It is refused by the argument's name,
  // not shortened to the digits that can be read.
  EXPECT_EQ(Call<MDFe_ProdPred>("05", "Peças automotivas", "7891234567895", "87089990", "01001-000", "2001O-000"),
            "O argumento xinfLocalDescarrega recebeu '2001O-000': informe os algarismos, com ou sem hífens e pontos "
            "entre eles");
  // The same call with the zero in place succeeds, and the hyphens do not reach the record:
  // "01001-000" is written 01001000.
  ASSERT_EQ(Call<MDFe_ProdPred>("05", "Peças automotivas", "7891234567895", "87089990", "01001-000", "20010-000"),
            "OK");
  Call<MDFe_Gerar>();
  ASSERT_EQ(Call<MDFe_Enviar>(), "OK");
  EXPECT_THAT(Record(), HasSubstr("<infLotacao><infLocalCarrega><CEP>01001000</CEP></infLocalCarrega>"
                                  "<infLocalDescarrega><CEP>20010000</CEP></infLocalDescarrega></infLotacao>"));
}

TEST_F(MDFeIssuing, ARepeatIsRefusedAndLeavesTheRecordByteForByte) {
  Authorise(2);
  const std::string record = Record();

  Restart();
  Start();
  // Fill uses a fixed date and a fixed code, so the same number gives the same key, and the
  // authority sees a true repeat of the first manifest.
  Fill(2);
  EXPECT_THAT(Call<MDFe_Enviar>(), AllOf(HasSubstr("Duplicidade de MDF-e"), EndsWith("204")));
  // The refused repeat has no protocol of its own. Saving it over the file would lose the proof of
  // the authorisation that stands.
  EXPECT_EQ(Record(), record);
}

TEST_F(MDFeIssuing, ADenialSaysWhichManifestAndByWhatProtocolAndIsKept) {
  Start();
  Fill(3);
  // The next authorisation is answered with this verdict instead of the usual one. A denial still
  // carries a protocol, as the 15 digits expected below show.
  authority_.Script({.kind = "verdict", .service = "mdfe.authorisation", .cStat = 110, .xMotivo = "Uso Denegado"});
  const std::string answer = Call<MDFe_Enviar>();
  const std::vector<std::string> protocol = FieldsOf(Call<MDFe_DadosRetorno>());
  ASSERT_THAT(protocol, ElementsAre("110", "Uso Denegado", Digits(15), SizeIs(19), Digits(44), "")) << answer;
  // The reception's protocol, the message, and the result's reason, protocol and status.
  EXPECT_THAT(answer, AllOf(StartsWith(protocol[2] + "Uso Denegado"), HasSubstr(protocol[4]),
                            EndsWith("Uso Denegado" + protocol[2] + "110")));

  // Record reads from MDFe/Autorizados, so this also shows that a denied manifest is filed beside
  // the authorised ones, with its status 110 inside.
  const std::string record = Record();
  EXPECT_THAT(record, AllOf(HasSubstr("<nProt>" + protocol[2] + "</nProt>"), HasSubstr("<cStat>110</cStat>")));
  EXPECT_THAT(Flaws(record, "MDFe/procMDFe_v3.00.xsd", "infMDFe"), IsEmpty());
}

TEST_F(MDFeIssuing, ARepeatOfAManifestThatWentOutUnansweredSaysWhichCallSavesItsRecord) {
  Start();
  Fill(6);
  // The manifest reaches the authority but its answer does not come back, so the program cannot
  // know the outcome.
  authority_.Script({.kind = "drop-before-answer", .service = "mdfe.authorisation"});
  ASSERT_THAT(Call<MDFe_Enviar>(), HasSubstr("pode ter autorizado"));
  // The key is taken from the authority's side, because the failed call gave the program no fields
  // to read it from.
  const std::string key = authority_.Documents("MDFe").back().key;
  Restart();
  Start();
  // The same number 6 gives the same key again, and that key is the one that the refusal must name
  // along with MDFe_Consulta.
  Fill(6);
  EXPECT_THAT(Call<MDFe_Enviar>(), AllOf(HasSubstr("Duplicidade de MDF-e"),
                                         HasSubstr("pode ter autorizado o MDF-e " + key + ": MDFe_Consulta")));
}

TEST_F(MDFeIssuing, AManifestWhoseNumberIsAnothersKeepsNoMark) {
  // A manifest of a number that another key has taken can never be authorised.
  Start();
  Fill(4);
  authority_.Script({.kind = "verdict",
                     .service = "mdfe.authorisation",
                     .cStat = 539,
                     .xMotivo = "Duplicidade de MDF-e com diferença na Chave de Acesso"});
  EXPECT_THAT(Call<MDFe_Enviar>(), HasSubstr("Duplicidade de MDF-e"));
  // A mark left behind would keep announcing a possible authorisation for a manifest that was
  // plainly refused.
  EXPECT_THAT(SentMarks(""), IsEmpty());
  // Exactly one file must be in the folder, and it holds the manifest without a protocol, so it
  // cannot be taken for an authorised one.
  EXPECT_THAT(Record(), Not(HasSubstr("<protMDFe")));
}

TEST_F(MDFeIssuing, AManifestChangedAfterMDFeGerarTravelsAsItStands) {
  Start();
  Fill(5);
  ASSERT_EQ(Call<MDFe_Gerar>(), "");
  // Changes the manifest after its XML was generated. Sending the XML from MDFe_Gerar as it was
  // would travel with the old note about "doca 3".
  ASSERT_EQ(Call<MDFe_infAdic>("", "Entregar na doca 5"), "OK");
  ASSERT_EQ(Call<MDFe_Enviar>(), "OK");
  const std::string record = Record();
  EXPECT_THAT(record, HasSubstr("<infCpl>Entregar na doca 5</infCpl>"));
  EXPECT_THAT(Flaws(record, "MDFe/procMDFe_v3.00.xsd", "infMDFe"), IsEmpty());
}

TEST_F(MDFeIssuing, AnIssuerExemptFromAStateRegistrationIsAuthorised) {
  Start();
  Fill(6);
  // "ISENTO" stands where the registration number would be. The trade name, complement, telephone
  // and address for mail are blank as well, so this issuer has only what the layout demands.
  ASSERT_EQ(Call<MDFe_Emit>(cnpj_, "ISENTO", "Transportes São João Ltda", "", "Avenida das Nações", "1500", "",
                            "Centro", "São Paulo", "SP", "", "", 3550308, 1001000),
            "OK");
  ASSERT_EQ(Call<MDFe_Enviar>(), "OK");
  EXPECT_THAT(Call<MDFe_DadosRetorno>(), StartsWith("100|"));
  const std::string record = Record();
  // The name follows the CNPJ directly, which shows that neither the word ISENTO nor an empty
  // element was written between them.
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
    // With a blank key the query is about the current manifest, the one just printed. It still
    // ends in "OK", and the saved file must stay as it was.
    EXPECT_THAT(Call<MDFe_Consulta>(""), EndsWith("|OK")) << hidden;
    EXPECT_EQ(Record(), record) << hidden;
  }
}

TEST_F(MDFeIssuing, AManifestSignedByAKeyThatIsNotTheCertificatesIsNeitherSavedNorSent) {
  WithReplacedKey([&](const std::string& serial) {
    // MDFe_Init accepts the certificate; that its key does not match comes out only when the
    // manifest has to be signed.
    ASSERT_EQ(Call<MDFe_Init>(serial, "SP", nullptr, 2), "OK");
    Fill(1);
    // Taken after the set-up and the filling, so that the comparison shows only what MDFe_Enviar
    // itself would write.
    const Snapshot before = TakeSnapshot();
    EXPECT_THAT(Call<MDFe_Enviar>(), HasSubstr("o certificado e a sua chave privada não correspondem"));
    EXPECT_EQ(TakeSnapshot(), before);
    EXPECT_THAT(authority_.Requests(), IsEmpty());
  });
}

TEST_F(MDFeIssuing, AClosingSignedByTheAuthorityInLatin1IsKeptAsItWasSent) {
  const std::vector<std::string> protocol = Authorise(4);
  authority_.Script({.kind = "signed-results", .encoding = "ISO-8859-1"});
  const std::string closing =
      Call<MDFe_Encerramento>(protocol[4], cnpj_, protocol[2], kRioDeJaneiroState, kRioDeJaneiro);
  // Must stop the test on a short answer, because the last field is read as the proof from here
  // on.
  ASSERT_THAT(FieldsOf(closing), SizeIs(6)) << closing;
  EXPECT_THAT(Flaws(FieldsOf(closing).back(), "MDFe/procEventoMDFe_v3.00.xsd", "infEvento"), IsEmpty());
  // The result's signature covers its content, so a proof whose text had been altered while being
  // saved or handed back would no longer match it.
  EXPECT_EQ(ResultSignatureFlaws(FieldsOf(closing).back(), "MDFe"), "");
  ExpectEveryRegisteredEventKept("MDFe", {closing});
}

TEST_F(MDFeIssuing, AnotherIsCancelledAndQueriedTwiceInARow) {
  const std::vector<std::string> protocol = Authorise(3);
  const std::string& key = protocol[4];

  // A mistyped key is refused before anyone is asked, and the manifest stays loaded.
  EXPECT_THAT(Call<MDFe_Consulta>(key.substr(1)), HasSubstr("Chave \"" + key.substr(1) + "\" inválida."));
  // While it is the current MDF-e, a query with no key asks for its own and shows its record first.
  const std::string situation = Call<MDFe_Consulta>("");
  // The answer starts with an empty field, then come the saved record, the protocol and the key.
  // Both middle fields must agree with what the authorisation gave.
  EXPECT_THAT(situation, AllOf(StartsWith("|" + Record() + "|" + protocol[2] + "|" + key + "|"), EndsWith("|OK")));
  EXPECT_THAT(FieldsOf(situation), SizeIs(10));

  // The blanks around the reason are there to be removed: xJust below has none.
  const std::string cancellation = Call<MDFe_Cancelar>("  Viagem cancelada pelo embarcador  ", key, protocol[2], cnpj_);
  const std::vector<std::string> fields = FieldsOf(cancellation);
  ASSERT_THAT(fields, SizeIs(6)) << cancellation;
  EXPECT_THAT(fields, ElementsAre("135", HasSubstr("Evento registrado"), Digits(15), Not(IsEmpty()), key,
                                  HasSubstr("<xJust>Viagem cancelada pelo embarcador</xJust>")));
  EXPECT_THAT(Flaws(fields[5], "MDFe/procEventoMDFe_v3.00.xsd", "infEvento"), IsEmpty());
  // Cancelling unloads the manifest, so the queries that follow must name the key themselves.
  EXPECT_EQ(Call<MDFe_DadosRetorno>(), "-1|Nenhum MDF-e ativo.||||");

  for (int round = 1; round <= 2; ++round) {
    SCOPED_TRACE(round);
    const std::string answer = Call<MDFe_Consulta>(key);
    const std::vector<std::string> queried = FieldsOf(answer);
    ASSERT_THAT(queried, SizeIs(10)) << answer;
    // The first two fields are empty, as there is no current manifest whose record could be shown.
    // The protocol is now the cancellation's, fields[2], and not the authorisation's.
    EXPECT_THAT(queried, ElementsAre("", "", fields[2], key, HasSubstr("Cancelamento"), "101", HasSubstr("<protMDFe"),
                                     HasSubstr("retConsSitMDFe"), StartsWith("<retConsSitMDFe"), "OK"));
  }
  // Neither query may have loaded the cancelled manifest: an export that fills one still finds
  // none active.
  EXPECT_THAT(Call<MDFe_infPercurso>("MG"), HasSubstr("Nenhum MDF-e ativo"));
  ExpectEveryRegisteredEventKept("MDFe");
}

}  // namespace
}  // namespace zarvo::test
