// What a carrier's program meets when the network or the authority fails it while it manifests: each call answers
// with a message that says why, the records on disk stay as they were, and the next call works. A manifest that the
// authority authorised or closed all the same is recovered by the query.
#include <gmock/gmock.h>

#include "base/text.h"
#include "e2e/host/network_faults.h"
#include "e2e/mdfe/mdfe_host.h"
#include "platform/files.h"

namespace zarvo::test {
namespace {

using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Matcher;
using testing::Not;
using testing::StartsWith;

/// How a query's answer ends when the authority has answered it.
constexpr const char* kAnswered = "|OK";

using MDFeNetworkFaults = MDFeHost;

TEST_F(MDFeNetworkFaults, AQueryFailsWithItsReasonAndTheNextOneWorks) {
  const std::string key = Authorise(1)[4];
  const Snapshot authorised = TakeSnapshot();
  ASSERT_EQ(Call<MDFe_LimparMDFe>(), "OK");

  const Matcher<std::string> listed = StartsWith("<retConsMDFeNaoEnc");
  for (const NetworkFault& fault : kNetworkFaults) {
    SCOPED_TRACE(fault.kind);
    Strike(authority_, fault, "mdfe.situation");
    EXPECT_THAT(Call<MDFe_Consulta>(key), AnswerTo(fault, EndsWith(kAnswered)));
    EXPECT_THAT(Call<MDFe_Consulta>(key), EndsWith(kAnswered));

    Strike(authority_, fault, "mdfe.not-closed");
    EXPECT_THAT(Call<MDFe_NaoEncerrados>(cnpj_), AnswerTo(fault, listed));
    EXPECT_THAT(Call<MDFe_NaoEncerrados>(cnpj_), listed);
    EXPECT_THAT(Damage(authorised, "MDFe"), IsEmpty());
  }

  for (const char* kind : {"other-protocol", "path-traversal"}) {
    SCOPED_TRACE(kind);
    authority_.Script({.kind = kind, .service = "mdfe.situation"});
    EXPECT_THAT(Call<MDFe_Consulta>(key), AllOf(kForeign, Not(EndsWith(kAnswered))));
    EXPECT_THAT(Damage(authorised, "MDFe"), IsEmpty());
  }
}

TEST_F(MDFeNetworkFaults, AClosingThatTheAuthorityHasRegisteredIsRefusedAsARepeat) {
  for (int number = 10; const NetworkFault& fault : kNetworkFaults) {
    SCOPED_TRACE(fault.kind);
    const std::vector<std::string> protocol = Authorise(++number);
    const std::string& key = protocol[4];
    const Snapshot before = TakeSnapshot();
    const auto close = [&] {
      return Call<MDFe_Encerramento>(key, cnpj_, protocol[2], kRioDeJaneiroState, kRioDeJaneiro);
    };
    Strike(authority_, fault, "mdfe.event");
    EXPECT_THAT(close(), AnswerTo(fault, StartsWith("135|")));
    if (fault.failure) {
      EXPECT_THAT(close(), fault.done ? Matcher<std::string>(HasSubstr("Duplicidade de Evento")) : StartsWith("135|"));
    }
    EXPECT_EQ(FieldsOf(Call<MDFe_Consulta>(key)).at(5), "132");
    EXPECT_THAT(Damage(before, "MDFe"), IsEmpty());
  }

  // A cancellation goes the same way.
  const std::vector<std::string> protocol = Authorise(20);
  const auto cancel = [&] {
    return Call<MDFe_Cancelar>("Viagem cancelada pelo embarcador", protocol[4], protocol[2], cnpj_);
  };
  authority_.Script({.kind = "drop-before-processing", .service = "mdfe.event"});
  EXPECT_THAT(cancel(), kDropped);
  const std::string cancelled = cancel();
  EXPECT_THAT(cancelled, StartsWith("135|"));
  // The closings whose answers were lost were filed by the queries.
  ExpectEveryRegisteredEventKept("MDFe", {cancelled});
}

TEST_F(MDFeNetworkFaults, TheCurrentManifestKeepsItsRecordAgainstAnAnswerAboutAnotherOne) {
  const std::vector<std::string> protocol = Authorise(2);
  const Snapshot authorised = TakeSnapshot();
  for (const auto& [kind, message] : kForeignAnswers) {
    SCOPED_TRACE(kind);
    authority_.Script({.kind = kind, .service = "mdfe.situation"});
    EXPECT_THAT(Call<MDFe_Consulta>(""), AllOf(message, Not(EndsWith(kAnswered))));
    EXPECT_THAT(Damage(authorised, "MDFe"), IsEmpty());
  }
  EXPECT_THAT(Call<MDFe_Consulta>(""), EndsWith(kAnswered));
  EXPECT_EQ(FieldsOf(Call<MDFe_DadosRetorno>()), protocol);
  EXPECT_THAT(Damage(authorised, "MDFe"), IsEmpty());
}

TEST_F(MDFeNetworkFaults, AManifestThatTheAuthorityHasSeenIsRecoveredAndAnyOtherCanBeSentAgain) {
  Authorise(3);
  // Whichever call authorised it, the manifest's record is sound as that call left it.
  const auto expect_sound_record = [&] {
    const std::vector<std::string> protocol = FieldsOf(Call<MDFe_DadosRetorno>());
    EXPECT_EQ(protocol.at(0), "100");
    const std::string record = Read(Files("MDFe/Autorizados").back());
    EXPECT_THAT(record, HasSubstr("<nProt>" + protocol.at(2) + "</nProt>"));
    EXPECT_THAT(Flaws(record, "MDFe/procMDFe_v3.00.xsd", "infMDFe"), IsEmpty());
  };
  for (int number = 10; const NetworkFault& fault : SendingFaults()) {
    SCOPED_TRACE(fault.kind);
    Start();
    Fill(++number);
    const Snapshot before = TakeSnapshot();
    Strike(authority_, fault, "mdfe.authorisation");
    const std::string sent = Call<MDFe_Enviar>();
    EXPECT_THAT(sent, AnswerTo(fault, "OK"));
    if (!fault.failure) expect_sound_record();
    if (LeavesUnanswered(fault)) {
      EXPECT_THAT(sent, TellsOfTheUnanswered(FieldsOf(Call<MDFe_DadosRetorno>()).at(4), "MDFe_Consulta"));
    }
    if (RefusesADecision(fault)) {
      const std::string key = authority_.Documents("MDFe").back().key;
      const std::string nProt =
          fault.kind == std::string_view("wrong-digest") ? AuthorisedAs(authority_, "MDFe", key) : "";
      EXPECT_THAT(sent, TellsOfTheDecision(key, nProt, "MDFe_Consulta"));
    }
    EXPECT_THAT(Damage(before, "MDFe"), IsEmpty());
    // What the authority holds is what lies on the disk.
    if (fault.done) {
      EXPECT_EQ(ElementOf(Read(Files("MDFe/Autorizados").back()), "MDFe"),
                LastSent(authority_, "mdfe.authorisation", "MDFe"));
    }

    if (fault.done) {
      EXPECT_THAT(Call<MDFe_Consulta>(""), EndsWith(kAnswered));
    } else {
      EXPECT_EQ(Call<MDFe_Enviar>(), "OK");
    }
    expect_sound_record();
    EXPECT_EQ(ElementOf(Read(Files("MDFe/Autorizados").back()), "MDFe"),
              LastSent(authority_, "mdfe.authorisation", "MDFe"));
    EXPECT_THAT(Damage(before, "MDFe"), IsEmpty());
  }
}

TEST_F(MDFeNetworkFaults, AManifestSentAndUnansweredStaysOnTheDiskUntilItsSituationIsKnown) {
  Start();
  Fill(5);
  authority_.Script({.kind = "drop-before-answer", .service = "mdfe.authorisation"});
  ASSERT_THAT(Call<MDFe_Enviar>(), kDropped);
  const std::string sent = Record();
  ASSERT_EQ(ElementOf(sent, "MDFe"), LastSent(authority_, "mdfe.authorisation", "MDFe"));

  // Corrected and sent again, where the authority has the first one: the first stays, and the query records it.
  ASSERT_EQ(Call<MDFe_tot>(1, 0, 0, 0, 0, "uKG", ZarvoCurrency{140'000'000}, ZarvoCurrency{12'505'000}), "OK");
  EXPECT_THAT(Call<MDFe_Enviar>(), HasSubstr("Duplicidade de MDF-e"));
  EXPECT_EQ(Record(), sent);
  EXPECT_THAT(Call<MDFe_Consulta>(""), EndsWith(kAnswered));
  const std::string record = Record();
  EXPECT_THAT(record, HasSubstr("<nProt>" + FieldsOf(Call<MDFe_DadosRetorno>()).at(2) + "</nProt>"));
  EXPECT_EQ(ElementOf(record, "MDFe"), ElementOf(sent, "MDFe"));
  EXPECT_THAT(Flaws(record, "MDFe/procMDFe_v3.00.xsd", "infMDFe"), IsEmpty());
}

TEST_F(MDFeNetworkFaults, AProtocolThatHoldsTheKeyWithBlanksIsNotFiled) {
  Start();
  Fill(6);
  authority_.Script({.kind = "replace",
                     .service = "mdfe.authorisation",
                     .pattern = "<chMDFe>([0-9]{44})</chMDFe>",
                     .body = "<chMDFe>\n\\1</chMDFe>"});
  Call<MDFe_Enviar>();
  EXPECT_THAT(Record(), Not(HasSubstr("<protMDFe")));
  EXPECT_THAT(Call<MDFe_Consulta>(""), EndsWith(kAnswered));
  const std::string record = Record();
  const std::string key = authority_.Documents("MDFe").back().key;
  EXPECT_THAT(record, HasSubstr("<chMDFe>" + key + "</chMDFe>"));
  EXPECT_THAT(Flaws(record, "MDFe/procMDFe_v3.00.xsd", "infMDFe"), IsEmpty());
}

TEST_F(MDFeNetworkFaults, ACorrectedManifestSentAfterAnUnreceivedOneIsNotLost) {
  Start();
  Fill(7);
  authority_.Script({.kind = "drop-before-processing", .service = "mdfe.authorisation"});
  ASSERT_THAT(Call<MDFe_Enviar>(), kDropped);
  const std::string first = Record();
  ASSERT_EQ(Call<MDFe_tot>(1, 0, 0, 0, 0, "uKG", ZarvoCurrency{140'000'000}, ZarvoCurrency{12'505'000}), "OK");
  authority_.Script({.kind = "drop-before-answer", .service = "mdfe.authorisation"});
  ASSERT_THAT(Call<MDFe_Enviar>(), kDropped);
  const std::string authorised = LastSent(authority_, "mdfe.authorisation", "MDFe");
  ASSERT_NE(ElementOf(first, "MDFe"), authorised);
  EXPECT_EQ(Record(), first);

  // A host started again has only the first manifest at hand.
  Restart();
  Start();
  ASSERT_EQ(Call<MDFe_ImprimirPdf>(Path("pdf"), first), "OK");
  EXPECT_THAT(Call<MDFe_Consulta>(""), EndsWith(kAnswered));
  const std::string record = Record();
  EXPECT_EQ(ElementOf(record, "MDFe"), authorised);
  EXPECT_THAT(Flaws(record, "MDFe/procMDFe_v3.00.xsd", "infMDFe"), IsEmpty());
  EXPECT_THAT(Files(""), Not(testing::Contains(HasSubstr("-mdfe-enviado"))));
}

// Where the authority cannot be reached, or its certificate cannot be trusted or names another server, nothing went
// out: the host is told so and nothing else, no mark says otherwise, and the manifest goes out whole once the authority
// can be reached.
TEST_F(MDFeNetworkFaults, AManifestThatCouldNotLeaveIsNotTakenForSent) {
  const std::string table = platform::JoinPath(platform::ProgramFolder(), "ZUZeMDFeServicos.ini");
  const std::string reachable = platform::ReadFile(table);
  for (const std::string& server :
       {std::string("https://127.0.0.1:1"), authority_.ServerUrl("untrusted"), authority_.ServerUrl("misnamed")}) {
    SCOPED_TRACE(server);
    platform::WriteFile(table, ReplaceAll(reachable, authority_.ServerUrl(), server));
    Restart();
    Start();
    Fill(7);
    const std::string failure = Call<MDFe_Enviar>();
    EXPECT_THAT(failure, HasSubstr("Nada foi enviado"));
    EXPECT_THAT(failure, Not(HasSubstr("pode ter autorizado")));
    EXPECT_THAT(SentMarks(""), IsEmpty());
  }
  EXPECT_THAT(authority_.Requests(), IsEmpty());

  platform::WriteFile(table, reachable);
  Restart();
  Start();
  Fill(7);
  ASSERT_EQ(Call<MDFe_tot>(1, 0, 0, 0, 0, "uKG", ZarvoCurrency{140'000'000}, ZarvoCurrency{12'505'000}), "OK");
  EXPECT_EQ(Call<MDFe_Enviar>(), "OK");
  EXPECT_THAT(Call<MDFe_DadosRetorno>(), StartsWith("100|"));
  EXPECT_THAT(Record(), HasSubstr("<protMDFe"));
  EXPECT_THAT(SentMarks(""), IsEmpty());
}

// A manifest that the authority took whole went out, wherever its answer sends the library next: though that server
// cannot be reached, the manifest stays sent, and a correction does not take the place of what was authorised.
TEST_F(MDFeNetworkFaults, AManifestRedirectedOnceItArrivedStaysSent) {
  Start();
  Fill(8);
  authority_.Script({.kind = "redirect-after-processing",
                     .service = "mdfe.authorisation",
                     .status = 302,
                     .location = "https://127.0.0.1:1/UF/H/authorisation"});
  const std::string failure = Call<MDFe_Enviar>();
  ASSERT_THAT(authority_.Documents("MDFe"), testing::SizeIs(1));
  const std::string key = authority_.Documents("MDFe").back().key;
  EXPECT_THAT(failure, TellsOfTheUnanswered(key, "MDFe_Consulta"));
  EXPECT_THAT(failure, Not(HasSubstr("Nada foi enviado")));
  EXPECT_THAT(SentMarks(""), Not(IsEmpty()));
  const std::string sent = Record();
  const std::string authorised = LastSent(authority_, "mdfe.authorisation", "MDFe");
  ASSERT_EQ(ElementOf(sent, "MDFe"), authorised);

  ASSERT_EQ(Call<MDFe_tot>(1, 0, 0, 0, 0, "uKG", ZarvoCurrency{140'000'000}, ZarvoCurrency{12'505'000}), "OK");
  Call<MDFe_Enviar>();
  EXPECT_EQ(Record(), sent);
  EXPECT_THAT(Call<MDFe_Consulta>(""), EndsWith(kAnswered));
  const std::string record = Record();
  EXPECT_EQ(ElementOf(record, "MDFe"), authorised);
  EXPECT_THAT(Flaws(record, "MDFe/procMDFe_v3.00.xsd", "infMDFe"), IsEmpty());
}

}  // namespace
}  // namespace zarvo::test
