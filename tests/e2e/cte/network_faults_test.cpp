// What a carrier's program meets when the network or the authority fails it: each call answers with a message that
// says why, the records on disk stay as they were, and the next call works. A CT-e that the authority authorised all
// the same is recovered by the query.
#include <gmock/gmock.h>

#include "base/text.h"
#include "e2e/cte/cte_host.h"
#include "e2e/host/message_windows.h"
#include "e2e/host/network_faults.h"
#include "platform/files.h"

namespace zarvo::test {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Matcher;
using testing::Not;
using testing::StartsWith;

class CTeNetworkFaults : public CTeHost {
 protected:
  /// A correction letter of the CT-e, sent at once.
  std::string SendLetter(const std::string& key, int sequence) const {
    EXPECT_EQ(Call<CTe_CrtCorrecao>(key, cnpj_, "10/03/2026 15:00:00", sequence, 2), "OK");
    EXPECT_EQ(Call<CTe_CrtCorrecaoItem>("compl", "xObs", "Entregar pela manha", 0), "OK");
    return Call<CTe_CrtCorrecaoEnviar>();
  }
};

TEST_F(CTeNetworkFaults, AQueryOrALetterFailsWithItsReasonAndTheNextOneWorks) {
  const std::vector<std::string> protocol = Authorise(Form::kRoad, 1);
  const std::string& key = protocol[4];
  const Snapshot authorised = TakeSnapshot();
  ASSERT_EQ(Call<CTe_Limpar>(), "OK");

  for (int sequence = 1; const NetworkFault& fault : kNetworkFaults) {
    SCOPED_TRACE(fault.kind);
    Strike(authority_, fault, "cte.situation");
    EXPECT_THAT(Call<CTe_Consultar>(key), AnswerTo(fault, StartsWith("100|")));
    EXPECT_THAT(Call<CTe_Consultar>(key), StartsWith("100|"));

    Strike(authority_, fault, "cte.event");
    EXPECT_THAT(SendLetter(key, sequence++), AnswerTo(fault, StartsWith("135|")));
    // A letter that the authority has registered is refused as a repeat; the next one goes.
    if (fault.failure) {
      EXPECT_THAT(Call<CTe_CrtCorrecaoEnviar>(),
                  fault.done ? Matcher<std::string>(HasSubstr("Duplicidade de Evento")) : StartsWith("135|"));
    }
    EXPECT_THAT(SendLetter(key, sequence++), StartsWith("135|"));
    EXPECT_THAT(Damage(authorised, "CTe"), IsEmpty());
  }
  // The query files the letters whose answers did not come, or came from elsewhere.
  EXPECT_THAT(Call<CTe_Consultar>(key), StartsWith("100|"));

  for (const char* kind : {"other-protocol", "path-traversal"}) {
    SCOPED_TRACE(kind);
    authority_.Script({.kind = kind, .service = "cte.situation"});
    EXPECT_THAT(Call<CTe_Consultar>(key), kForeign);
  }

  // A cancellation's failure is also shown in a message window.
  const auto cancel = [&] { return Call<CTe_Cancelar>("Carga extraviada na estrada", key, protocol[2], cnpj_); };
  std::string cancelled;
  authority_.Script({.kind = "drop-before-processing", .service = "cte.event"});
  EXPECT_THAT(MessagesShownBy([&] { cancelled = cancel(); }),
              Contains(StartsWith("Ocorre esse erro no componente Erro Interno: ")));
  EXPECT_THAT(cancelled, kDropped);
  const std::string registered = cancel();
  EXPECT_THAT(registered, StartsWith("135|"));
  EXPECT_THAT(Damage(authorised, "CTe"), IsEmpty());
  // The letters whose answers were lost, and those answered, are all filed with the CT-e.
  ExpectEveryRegisteredEventKept("CTe", {registered});
}

TEST_F(CTeNetworkFaults, TheCurrentCTeKeepsItsRecordAgainstAnAnswerAboutAnotherOne) {
  const std::vector<std::string> protocol = Authorise(Form::kRoad, 2);
  const Snapshot authorised = TakeSnapshot();
  for (const auto& [kind, message] : kForeignAnswers) {
    SCOPED_TRACE(kind);
    authority_.Script({.kind = kind, .service = "cte.situation"});
    EXPECT_THAT(Call<CTe_Consultar>(""), AllOf(message, Not(StartsWith("100|"))));
    EXPECT_THAT(Damage(authorised, "CTe"), IsEmpty());
  }
  EXPECT_THAT(Call<CTe_Consultar>(""), StartsWith("100|" + protocol[1] + "|" + protocol[2] + "|"));
  EXPECT_THAT(Damage(authorised, "CTe"), IsEmpty());
}

TEST_F(CTeNetworkFaults, AnAnswerAboutAnotherDocumentNamesTheKeyThatItHolds) {
  const std::vector<std::string> protocol = Authorise(Form::kRoad, 4);
  const std::string& key = protocol[4];
  // The digits of a climbing key are the host's own: the key is shown as the answer has it.
  authority_.Script({.kind = "path-traversal", .service = "cte.situation"});
  EXPECT_THAT(Call<CTe_Consultar>(key), AllOf(kForeign, HasSubstr("de chave [../../" + key + "]")));
  authority_.Script({.kind = "path-traversal", .service = "cte.event"});
  EXPECT_THAT(SendLetter(key, 1), AllOf(kForeign, HasSubstr("de chave [../../" + key + "]")));
  authority_.Script({.kind = "other-protocol", .service = "cte.situation"});
  EXPECT_THAT(Call<CTe_Consultar>(key), AllOf(kForeign, Not(HasSubstr(key))));
}

TEST_F(CTeNetworkFaults, ACTeThatTheAuthorityHasSeenIsRecoveredAndAnyOtherCanBeSentAgain) {
  Authorise(Form::kRoad, 3);
  // Whichever call authorised it, the CT-e's record is sound as that call left it.
  const auto expect_sound_record = [&](const std::string& answer) {
    ASSERT_THAT(answer, StartsWith("100|"));
    const std::string record = Read(Files("CTe/Autorizados").back());
    EXPECT_THAT(record, HasSubstr("<nProt>" + FieldsOf(answer).at(2) + "</nProt>"));
    EXPECT_THAT(Flaws(record, "CTe/procCTe_v4.00.xsd", "infCte"), IsEmpty());
  };
  for (int number = 10; const NetworkFault& fault : SendingFaults()) {
    SCOPED_TRACE(fault.kind);
    Start();
    Fill(Form::kRoad, ++number);
    const Snapshot before = TakeSnapshot();
    Strike(authority_, fault, "cte.authorisation");
    const std::string sent = Call<CTe_Enviar>(number);
    EXPECT_THAT(sent, AnswerTo(fault, StartsWith("100|")));
    if (!fault.failure) expect_sound_record(sent);
    if (LeavesUnanswered(fault)) {
      const std::string xml = Call<CTe_GetXML>();
      EXPECT_THAT(sent, TellsOfTheUnanswered(xml.substr(xml.find("Id=\"CTe") + 7, 44), "CTe_Consultar"));
    }
    if (RefusesADecision(fault)) {
      const std::string key = authority_.Documents("CTe").back().key;
      const std::string nProt =
          fault.kind == std::string_view("wrong-digest") ? AuthorisedAs(authority_, "CTe", key) : "";
      EXPECT_THAT(sent, TellsOfTheDecision(key, nProt, "CTe_Consultar"));
    }
    EXPECT_THAT(Damage(before, "CTe"), IsEmpty());
    // What the authority holds is what lies on the disk.
    if (fault.done) {
      EXPECT_EQ(ElementOf(Read(Files("CTe/Autorizados").back()), "CTe"),
                LastSent(authority_, "cte.authorisation", "CTe"));
    }

    expect_sound_record(fault.done ? Call<CTe_Consultar>("") : Call<CTe_Enviar>(number));
    EXPECT_EQ(ElementOf(Read(Files("CTe/Autorizados").back()), "CTe"),
              LastSent(authority_, "cte.authorisation", "CTe"));
    EXPECT_THAT(Damage(before, "CTe"), IsEmpty());
  }
}

TEST_F(CTeNetworkFaults, ACTeSentAndUnansweredStaysOnTheDiskUntilItsSituationIsKnown) {
  // Corrected and sent again, where the authority has the first one: the first stays, and the query records it.
  Start();
  Fill(Form::kRoad, 5);
  authority_.Script({.kind = "drop-before-answer", .service = "cte.authorisation"});
  ASSERT_THAT(Call<CTe_Enviar>(5), kDropped);
  const std::string sent = Record();
  ASSERT_EQ(ElementOf(sent, "CTe"), LastSent(authority_, "cte.authorisation", "CTe"));
  ASSERT_EQ(Call<CTe_vPrest>(ZarvoCurrency{14'000'000}, ZarvoCurrency{14'000'000}), "OK");
  EXPECT_THAT(Call<CTe_Enviar>(5), HasSubstr("Duplicidade de CT-e"));
  EXPECT_EQ(Record(), sent);
  EXPECT_THAT(Call<CTe_Consultar>(""), StartsWith("100|"));
  std::string record = Record();
  EXPECT_EQ(ElementOf(record, "CTe"), ElementOf(sent, "CTe"));
  EXPECT_THAT(Flaws(record, "CTe/procCTe_v4.00.xsd", "infCte"), IsEmpty());

  // In a host started again, asked for by its key.
  Start();
  Fill(Form::kRoad, 6);
  authority_.Script({.kind = "drop-before-answer", .service = "cte.authorisation"});
  ASSERT_THAT(Call<CTe_Enviar>(6), kDropped);
  const std::string key = authority_.Documents("CTe").back().key;
  const std::string name = FileNamed("CTe/Autorizados", key + "-cte.xml");
  const std::string unanswered = Read(name);
  Restart();
  Start();
  EXPECT_THAT(Call<CTe_Consultar>(key), StartsWith("100|" + std::string("Autorizado o uso do CT-e|") +
                                                   AuthorisedAs(authority_, "CTe", key) + "|"));
  record = Read(name);
  EXPECT_THAT(record, HasSubstr("<nProt>" + AuthorisedAs(authority_, "CTe", key) + "</nProt>"));
  EXPECT_EQ(ElementOf(record, "CTe"), ElementOf(unanswered, "CTe"));
  EXPECT_THAT(Flaws(record, "CTe/procCTe_v4.00.xsd", "infCte"), IsEmpty());
  // The host goes on with the CT-e that it started.
  EXPECT_THAT(Call<CTe_GetXML>(), Not(HasSubstr(key)));
}

TEST_F(CTeNetworkFaults, AProtocolThatHoldsTheKeyWithBlanksIsNotFiled) {
  Start();
  Fill(Form::kRoad, 9);
  authority_.Script({.kind = "replace",
                     .service = "cte.authorisation",
                     .pattern = "<chCTe>([0-9]{44})</chCTe>",
                     .body = "<chCTe> \\1 </chCTe>"});
  EXPECT_THAT(Call<CTe_Enviar>(9), Not(StartsWith("100|")));
  EXPECT_THAT(Record(), Not(HasSubstr("<protCTe")));
  EXPECT_THAT(Call<CTe_Consultar>(""), StartsWith("100|"));
  const std::string record = Record();
  const std::string key = authority_.Documents("CTe").back().key;
  EXPECT_THAT(record, HasSubstr("<chCTe>" + key + "</chCTe>"));
  EXPECT_THAT(Flaws(record, "CTe/procCTe_v4.00.xsd", "infCte"), IsEmpty());
}

TEST_F(CTeNetworkFaults, ACorrectedCTeSentAfterAnUnreceivedOneIsNotLost) {
  Start();
  Fill(Form::kRoad, 8);
  authority_.Script({.kind = "drop-before-processing", .service = "cte.authorisation"});
  ASSERT_THAT(Call<CTe_Enviar>(8), kDropped);
  ASSERT_EQ(Call<CTe_vPrest>(ZarvoCurrency{14'000'000}, ZarvoCurrency{14'000'000}), "OK");
  authority_.Script({.kind = "drop-before-answer", .service = "cte.authorisation"});
  ASSERT_THAT(Call<CTe_Enviar>(8), kDropped);
  ExpectLastSentRecovered();
}

TEST_F(CTeNetworkFaults, AForgedSentMarkNamesNoFileOutsideTheDocuments) {
  // The mark that a send leaves is read back from the disk: what it names outside the documents' folder is neither
  // read nor written, whatever its file is called.
  Start();
  Fill(Form::kRoad, 7);
  authority_.Script({.kind = "drop-before-answer", .service = "cte.authorisation"});
  ASSERT_THAT(Call<CTe_Enviar>(7), kDropped);
  const std::string key = authority_.Documents("CTe").back().key;
  const std::string signed_name = FileNamed("CTe/Autorizados", key + "-cte.xml");
  const std::string unanswered = Read(signed_name);
  const std::string mark = FileNamed("", key + "-cte-enviado.xml");
  ASSERT_FALSE(mark.empty());
  const std::string sent_mark = Read(mark);
  const std::string folder = platform::FolderOf(RetornarConteudoEntre(sent_mark, "<arquivo>", "</arquivo>"));
  for (const std::string& outside : {Path("Fora/" + key + "-cte.xml"), folder + "/../../../Fora/" + key + "-cte.xml"}) {
    SCOPED_TRACE(outside);
    platform::CreateFolders(platform::FolderOf(outside));
    platform::RemoveFile(outside);
    platform::AppendToFile(outside, unanswered);
    platform::RemoveFile(Path(mark));
    platform::AppendToFile(Path(mark),
                           ReplaceAll(sent_mark, RetornarConteudoEntre(sent_mark, "<arquivo>", "</arquivo>"), outside));
    Restart();
    Start();
    EXPECT_THAT(Call<CTe_Consultar>(key), StartsWith("100|"));
    EXPECT_EQ(platform::ReadFile(outside), unanswered);
  }
}

}  // namespace
}  // namespace zarvo::test
