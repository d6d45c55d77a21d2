// A CT-e's life through the built library: it is sent, saved with its protocol, queried, corrected and cancelled.

#include <algorithm>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "e2e/cte/cte_host.h"
#include "e2e/host/message_windows.h"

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

using CTeIssuing = CTeHost;

TEST_F(CTeIssuing, ARoadCTeGoesOutPackedAndIsSavedWithItsProtocol) {
  const std::vector<std::string> protocol = Authorise(Form::kRoad, 11);
  const std::string& key = protocol[4];
  // The layout of a good answer is status, reason, protocol of 15 digits, a field that is only
  // required to be filled, key of 44 digits, and the whole record. Many tests here index
  // protocol[2] and protocol[4] by it.
  EXPECT_THAT(protocol, ElementsAre("100", HasSubstr("Autorizado"), IsDigits(15), Not(IsEmpty()), IsDigits(44),
                                    HasSubstr("<cteProc ")));
  // Gzip data written in base64 begins with H4sI, so finding it right after a tag shows that the
  // CT-e travelled packed and not as plain XML.
  EXPECT_THAT(authority_.LastRequestTo("cte.authorisation").body, HasSubstr(">H4sI"));

  const std::string record = Record();
  EXPECT_THAT(Flaws(record, "CTe/procCTe_v4.00.xsd", "infCte"), IsEmpty());
  // Accents are dropped from the issuer's name, and an ampersand in the text is escaped, so the
  // host may pass either as it is.
  EXPECT_THAT(record, AllOf(StartsWith("<?xml"), HasSubstr("<cteProc "), HasSubstr("<chCTe>" + key + "</chCTe>"),
                            HasSubstr("<nProt>" + protocol[2] + "</nProt>"), HasSubstr("Transportes Sao Joao Ltda"),
                            HasSubstr("doca 3 &amp; avisar"), HasSubstr("<chave>" + std::string(kCarriedNFe))));
  EXPECT_EQ(protocol[5], record);
}

// The CT-e OS has its own service, its own wrapper element and its own schema, but the answer
// keeps the same six fields and its last one still equals the saved file.
TEST_F(CTeIssuing, ACTeOSIsSavedInItsOwnWrapper) {
  const std::vector<std::string> protocol = Authorise(Form::kOS, 12);
  EXPECT_THAT(authority_.LastRequestTo("cte.os").body, HasSubstr(">H4sI"));
  const std::string record = Record();
  EXPECT_EQ(protocol[5], record);
  EXPECT_THAT(Flaws(record, "CTe/procCTeOS_v4.00.xsd", "infCte"), IsEmpty());
  EXPECT_THAT(record, AllOf(HasSubstr("<cteOSProc "), HasSubstr("<nProt>" + protocol[2] + "</nProt>"),
                            HasSubstr("<TAF>123456789012</TAF>"), HasSubstr("Fretamento de onibus")));
}

// The same form and number go out a second time after a restart. The refusal is a plain message
// without separators, so a host cannot take it for the fields of an authorisation, and the first
// record must not be rewritten.
TEST_F(CTeIssuing, ARepeatIsRefusedAndLeavesTheRecordByteForByte) {
  Authorise(Form::kRoad, 13);
  const std::string record = Record();

  Restart();
  Start();
  Fill(Form::kRoad, 13);
  EXPECT_THAT(Call<CTe_Enviar>(13), AllOf(HasSubstr("Duplicidade"), Not(HasSubstr("|"))));
  EXPECT_EQ(Record(), record);
}

// The order of the steps counts: the letter needs a CT-e that still stands, the cancellation ends
// its time as the current one, and the last letter needs a CT-e already cancelled.
TEST_F(CTeIssuing, IsQueriedCorrectedAndCancelled) {
  const std::vector<std::string> protocol = Authorise(Form::kRoad, 14);
  const std::string& key = protocol[4];

  // A mistyped key is refused before anyone is asked, and the CT-e stays loaded.
  EXPECT_EQ(Call<CTe_Consultar>(key.substr(1)), "Chave \"" + key.substr(1) + "\" inválida.");
  // While it is the current CT-e, a query with no key asks for its own.
  EXPECT_THAT(FieldsOf(Call<CTe_Consultar>("")),
              ElementsAre("100", HasSubstr("Autorizado"), protocol[2], Not(IsEmpty()), key, "", ""));

  ASSERT_EQ(Call<CTe_CrtCorrecao>(key, cnpj_, "10/03/2026 15:00:00", 1, 2), "OK");
  ASSERT_EQ(Call<CTe_CrtCorrecaoItem>("compl", "xObs", "Entregar na doca 4 & avisar", 0), "OK");
  const std::string letter = Call<CTe_CrtCorrecaoEnviar>();
  const std::vector<std::string> registered = FieldsOf(letter);
  ASSERT_THAT(registered, SizeIs(6)) << letter;
  EXPECT_THAT(registered, ElementsAre("135", HasSubstr("Evento registrado"), IsDigits(15), Not(IsEmpty()), key,
                                      HasSubstr("<valorAlterado>Entregar na doca 4 &amp; avisar</valorAlterado>")));
  EXPECT_THAT(Flaws(registered[5], "CTe/procEventoCTe_v4.00.xsd", "infEvento"), IsEmpty());

  const std::string justification = "Carga extraviada & devolvida ao remetente";
  // The spaces around the justification are trimmed before it is sent. The ampersand is escaped in
  // the XML, and the query below gives it back to the host unescaped.
  const std::string cancellation = Call<CTe_Cancelar>("  " + justification + "  ", key, protocol[2], cnpj_);
  const std::vector<std::string> fields = FieldsOf(cancellation);
  ASSERT_THAT(fields, SizeIs(6)) << cancellation;
  EXPECT_THAT(fields, ElementsAre("135", HasSubstr("Evento registrado"), IsDigits(15), Not(IsEmpty()), key,
                                  HasSubstr("<xJust>Carga extraviada &amp; devolvida ao remetente</xJust>")));
  EXPECT_THAT(Flaws(fields[5], "CTe/procEventoCTe_v4.00.xsd", "infEvento"), IsEmpty());

  // After the cancellation there is no current CT-e; the query by key tells of the cancellation and its reason.
  EXPECT_THAT(Call<CTe_GetXML>(), HasSubstr("Nenhum CT-e ativo"));
  // The protocol told here is that of the cancellation, fields[2], no longer that of the
  // authorisation.
  EXPECT_THAT(FieldsOf(Call<CTe_Consultar>(key)),
              ElementsAre("101", HasSubstr("Cancelamento"), fields[2], Not(IsEmpty()), key, "", justification));

  // A letter that follows the cancellation is itself sent, and refused: the cancellation does not go out again.
  const int events_before = static_cast<int>(authority_.Requests().size());
  ASSERT_EQ(Call<CTe_CrtCorrecao>(key, cnpj_, "10/03/2026 16:00:00", 2, 2), "OK");
  ASSERT_EQ(Call<CTe_CrtCorrecaoItem>("compl", "xObs", "Outra observação", 0), "OK");
  const std::string late = Call<CTe_CrtCorrecaoEnviar>();
  const std::vector<Authority::Request> requests = authority_.Requests();
  ASSERT_THAT(requests, SizeIs(events_before + 1));
  EXPECT_THAT(requests.back().message, AllOf(HasSubstr("<descEvento>Carta de Correcao</descEvento>"),
                                             HasSubstr("<nSeqEvento>2</nSeqEvento>"), Not(HasSubstr("<xJust>"))));
  EXPECT_THAT(late, Not(StartsWith("135|")));
  // The late letter is not passed, because it was refused and has no proof to keep.
  ExpectEveryRegisteredEventKept("CTe", {letter, cancellation});
}

TEST_F(CTeIssuing, ACancellationSignedByTheAuthorityInLatin1IsKeptAsItWasSent) {
  const std::vector<std::string> protocol = Authorise(Form::kRoad, 15);
  // The script is set after the authorisation, so the cancellation's answer is the first one it
  // can affect.
  authority_.Script({.kind = "signed-results", .encoding = "ISO-8859-1"});
  const std::string cancellation = Call<CTe_Cancelar>("Carga extraviada na estrada", protocol[4], protocol[2], cnpj_);
  const std::vector<std::string> fields = FieldsOf(cancellation);
  ASSERT_THAT(fields, SizeIs(6)) << cancellation;
  EXPECT_THAT(Flaws(fields[5], "CTe/procEventoCTe_v4.00.xsd", "infEvento"), IsEmpty());
  // The signature covers the content of the authority's result. A character misread from Latin-1,
  // or an element rewritten on its way into the proof, would no longer match it.
  EXPECT_EQ(ResultSignatureFlaws(fields[5], "CTe"), "");
  ExpectEveryRegisteredEventKept("CTe", {cancellation});
}

TEST_F(CTeIssuing, EveryLetterSentTogetherIsFiledWithItsProof) {
  const std::vector<std::string> protocol = Authorise(Form::kRoad, 15);
  const std::string& key = protocol[4];
  // A failed ASSERT inside the lambda leaves only the lambda. The test would go on and fail at a
  // later count or answer.
  const auto add_letter = [&](int sequence) {
    ASSERT_EQ(Call<CTe_CrtCorrecao>(key, cnpj_, "10/03/2026 15:00:00", sequence, 2), "OK");
    ASSERT_EQ(Call<CTe_CrtCorrecaoItem>("compl", "xObs", fmt::format("Observacao {}", sequence), 0), "OK");
  };
  add_letter(1);
  add_letter(2);
  const std::string both = Call<CTe_CrtCorrecaoEnviar>();
  EXPECT_THAT(FieldsOf(both), ElementsAre("135", testing::_, IsDigits(15), testing::_, key,
                                          HasSubstr("<valorAlterado>Observacao 1</valorAlterado>")));
  ASSERT_THAT(authority_.Events("CTe"), SizeIs(2));
  // The proofs of one CT-e share a file named by its key, so filing the second must add to it and
  // not replace the first.
  const std::string filed = Read(FileNamed("CTe/Autorizados", key + "-CTeDFe.xml"));
  EXPECT_THAT(filed, AllOf(HasSubstr("Observacao 1"), HasSubstr("Observacao 2")));

  // A new letter goes, and one that repeats a sequence is refused: the host is told of both.
  add_letter(3);
  // The refused letter comes second here, and further down it comes first, because the answer is
  // built around the first letter in the list.
  add_letter(1);
  const std::string partly = Call<CTe_CrtCorrecaoEnviar>();
  // The refusal is told after the first letter's reason, and its proof stays the last field.
  EXPECT_THAT(
      FieldsOf(partly),
      ElementsAre("135", AllOf(HasSubstr("Evento registrado"), HasSubstr("Duplicidade de Evento")), IsDigits(15),
                  testing::_, key,
                  AllOf(HasSubstr("<valorAlterado>Observacao 3</valorAlterado>"), EndsWith("</procEventoCTe>"))));
  // The refused letter has left the list, as it would be refused again.
  const std::size_t requests = authority_.Requests().size();
  EXPECT_THAT(Call<CTe_CrtCorrecaoEnviar>(), HasSubstr("Nenhum Evento adicionado ao Lote"));
  EXPECT_THAT(authority_.Requests(), SizeIs(requests));

  // Refused first, a letter stops none behind it, and the answer is its own, in the six fields, naming it.
  add_letter(2);
  add_letter(4);
  add_letter(5);
  const std::string behind = Call<CTe_CrtCorrecaoEnviar>();
  // The first letter's fields are those of its refusal: there is no protocol, and the last field
  // holds the authority's answer with status 631 in place of a proof.
  EXPECT_THAT(FieldsOf(behind), ElementsAre("631",
                                            AllOf(HasSubstr("Duplicidade de Evento"),
                                                  HasSubstr("A carta de correção 2 foi rejeitada: 631 - ")),
                                            "", testing::_, key, HasSubstr("<cStat>631</cStat>")));
  // Letters 1 to 5 are each registered once; the second tries of 1 and 2 add nothing.
  EXPECT_THAT(authority_.Events("CTe"), SizeIs(5));
  EXPECT_THAT(Read(FileNamed("CTe/Autorizados", key + "-CTeDFe.xml")),
              AllOf(HasSubstr("Observacao 4"), HasSubstr("Observacao 5")));
  EXPECT_THAT(Call<CTe_CrtCorrecaoEnviar>(), HasSubstr("Nenhum Evento adicionado ao Lote"));
  ExpectEveryRegisteredEventKept("CTe", {both, partly});

  // Every letter that went, in one second or again, left its request and its answer beside the others'.
  const std::vector<std::string> messages = Files("CTe/Docs");
  // Seven letters go out: 1, 2, 3, 1 again, 2 again, 4 and 5. Files named only by key and sequence
  // would overwrite each other for the repeats and leave five, so the counts are held against the
  // requests.
  const auto sent = std::ranges::count_if(
      authority_.Requests(), [](const Authority::Request& request) { return request.service == "cte.event"; });
  EXPECT_EQ(std::ranges::count_if(messages, [](const std::string& name) { return name.ends_with("-ped-eve.xml"); }),
            sent);
  // A request's name also ends with "-eve.xml", so requests must be taken out to count the answers
  // alone.
  EXPECT_EQ(std::ranges::count_if(
                messages,
                [](const std::string& name) { return name.ends_with("-eve.xml") && !name.ends_with("-ped-eve.xml"); }),
            sent);
}

TEST_F(CTeIssuing, ACancellationWhoseAnswerIsLostIsFiledWithItsCTeByTheQuery) {
  const std::vector<std::string> protocol = Authorise(Form::kRoad, 16);
  const std::string& key = protocol[4];
  // The authority registers the cancellation and only its answer is lost. The host sees a failure
  // although the CT-e is cancelled, and the query has to bring the two together.
  authority_.Script({.kind = "drop-before-answer", .service = "cte.event"});
  // The failure is also shown in a message window, which must be closed.
  std::string cancelled;
  MessagesShownBy([&] { cancelled = Call<CTe_Cancelar>("Carga extraviada na estrada", key, protocol[2], cnpj_); });
  EXPECT_THAT(cancelled, Not(StartsWith("135|")));

  EXPECT_THAT(Call<CTe_Consultar>(key), StartsWith("101|"));
  // The file must exist already, since nothing but the query has run since the failure.
  ASSERT_NE(FileNamed("CTe/Autorizados", key + "-CTeDFe.xml"), "");
  ExpectEveryRegisteredEventKept("CTe");
}

TEST_F(CTeIssuing, ALetterWhoseAnswerIsLostIsFiledWithItsCTeByTheQuery) {
  const std::vector<std::string> protocol = Authorise(Form::kRoad, 17);
  const std::string& key = protocol[4];
  for (int sequence : {1, 2}) {
    ASSERT_EQ(Call<CTe_CrtCorrecao>(key, cnpj_, "10/03/2026 15:00:00", sequence, 2), "OK");
    ASSERT_EQ(Call<CTe_CrtCorrecaoItem>("compl", "xObs", fmt::format("Observacao {}", sequence), 0), "OK");
  }
  // Skipping one event lets the first letter through and loses the answer to the second.
  authority_.Script({.kind = "drop-before-answer", .service = "cte.event", .skip = 1});
  const std::string first = Call<CTe_CrtCorrecaoEnviar>();
  // The first letter is answered; the failure of the second follows, and only the query finds its proof.
  EXPECT_THAT(FieldsOf(first), ElementsAre("135", HasSubstr("Erro Interno"), testing::_, testing::_, key,
                                           AllOf(HasSubstr("Observacao 1"), EndsWith("</procEventoCTe>"))));
  // Both are registered at the authority, though the host holds the proof of only the first.
  ASSERT_THAT(authority_.Events("CTe"), SizeIs(2));

  // Letters do not change the standing of a CT-e, so the status stays 100 while the query files
  // the missing proof.
  EXPECT_THAT(Call<CTe_Consultar>(key), StartsWith("100|"));
  ExpectEveryRegisteredEventKept("CTe", {first});
}

TEST_F(CTeIssuing, ACTeOfAContingencyIsAskedForAndCancelledWhereItWasAuthorisedAndCorrectedAtItsState) {
  Start();
  Fill(Form::kRoad, 15, "12345678", false, "teSVCRS");
  authority_.Script({.kind = "drop-before-answer", .service = "cte.authorisation"});
  EXPECT_THAT(Call<CTe_Enviar>(15), Not(StartsWith("100|")));
  // The answer was lost, so the host never learnt the key or the protocol. Both are taken from the
  // authority's own list.
  const std::vector<Authority::Authorised> held = authority_.Documents("CTe");
  ASSERT_THAT(held, SizeIs(1));
  EXPECT_EQ(held[0].authoriser, "SVC-RS");
  const std::string& key = held[0].key;

  // Until the contingency authoriser passes the CT-e on, the state has not heard of it.
  EXPECT_THAT(FieldsOf(Call<CTe_Consultar>(key)),
              ElementsAre("100", HasSubstr("Autorizado"), held[0].nProt, Not(IsEmpty()), key, "", ""));

  // A contingency authoriser takes no correction letter: that is for the state, once it has the CT-e.
  authority_.Synchronise();
  ASSERT_EQ(Call<CTe_CrtCorrecao>(key, cnpj_, "10/03/2026 15:00:00", 1, 2), "OK");
  ASSERT_EQ(Call<CTe_CrtCorrecaoItem>("compl", "xObs", "Entregar na doca 4", 0), "OK");
  EXPECT_THAT(Call<CTe_CrtCorrecaoEnviar>(), StartsWith("135|"));
  EXPECT_THAT(Call<CTe_Cancelar>("Carga extraviada e devolvida", key, held[0].nProt, cnpj_), StartsWith("135|"));

  std::vector<std::string> paths;
  for (const Authority::Request& request : authority_.Requests()) paths.push_back(request.service + " " + request.path);
  // The list fixes the order and the number of messages as well as the places: the letter alone
  // goes to the state, and no request is tried at one authoriser and then at another.
  EXPECT_THAT(paths, ElementsAre(HasSubstr("cte.authorisation /SVC-RS/H/"), HasSubstr("cte.situation /SVC-RS/H/"),
                                 HasSubstr("cte.event /UF/H/"), HasSubstr("cte.event /SVC-RS/H/")));
  EXPECT_TRUE(authority_.Documents("CTe").at(0).cancelled);
  ExpectEveryRegisteredEventKept("CTe");
}

TEST_F(CTeIssuing, ACTeInTheContingencyOfSVCSPGoesThereAsSuch) {
  Start();
  Fill(Form::kRoad, 16, "12345678", false, "teSVCSP");
  EXPECT_THAT(Call<CTe_Enviar>(16), StartsWith("100|"));
  const std::vector<Authority::Authorised> held = authority_.Documents("CTe");
  ASSERT_THAT(held, SizeIs(1));
  EXPECT_EQ(held[0].authoriser, "SVC-SP");
  // In the key, the state (2 digits), year and month (4), CNPJ (14), model (2), series (3) and
  // number (9) fill the first 34 digits. Index 34 is therefore the form of emission, and it must
  // agree with tpEmis in the message.
  EXPECT_EQ(held[0].key.at(34), '8');
  EXPECT_THAT(authority_.Requests().back().message, HasSubstr("<tpEmis>8</tpEmis>"));
}

TEST_F(CTeIssuing, ACTeSignedByAKeyThatIsNotTheCertificatesIsNeitherSavedNorSent) {
  WithReplacedKey([&](const std::string& serial) {
    // The library is set up by hand here, because it must be given the serial of the certificate
    // whose key was replaced.
    ASSERT_EQ(Call<CTe_Init>(serial, "SP", nullptr, nullptr, 2), "OK");
    ASSERT_EQ(Call<CTe_NovoCTe>(), "OK");
    Fill(Form::kRoad, 1);
    // The snapshot is taken after the CT-e is filled, so any difference comes from the sending
    // alone. The mismatch must be found before a file is written or a request made.
    const Snapshot before = TakeSnapshot();
    EXPECT_THAT(Call<CTe_Enviar>(1), HasSubstr("o certificado e a sua chave privada não correspondem"));
    EXPECT_EQ(TakeSnapshot(), before);
    EXPECT_THAT(authority_.Requests(), IsEmpty());
  });
}

}  // namespace
}  // namespace zarvo::test
