// A disk that will not take the library's files: each export fails clearly, and loses nothing that was authorised.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "e2e/cte/cte_host.h"
#include "e2e/host/file_faults.h"
#include "platform/files.h"

namespace zarvo::test {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

using CTeFileFaults = CTeHost;

TEST_F(CTeFileFaults, AnUnusableFolderStopsTheCTeBeforeItTravels) {
  for (int number = 21; const char* folder : {"CTe/Autorizados", "CTe/Docs", "Schemas/CTe"}) {
    SCOPED_TRACE(folder);
    authority_.Reset();
    Start();
    Fill(Form::kRoad, number);
    {
      const BlockedFolder blocked(Path(folder));
      EXPECT_THAT(Call<CTe_Enviar>(number), AllOf(HasSubstr(Native(folder)), Not(HasSubstr("|"))));
      EXPECT_THAT(authority_.Requests(), IsEmpty());
    }
    EXPECT_THAT(Temporaries(Files("CTe")), IsEmpty());
    // The same CT-e goes once the folder can be used again.
    EXPECT_THAT(FieldsOf(Call<CTe_Enviar>(number++)), AllOf(SizeIs(6), testing::Contains("100")));
  }
}

TEST_F(CTeFileFaults, AVoidingWhoseProofCannotBeSavedStillGivesTheProof) {
  Start();
  const auto voiding = [&](const char* first, const char* last) {
    return FieldsOf(
        Call<CTe_InutilizarNumeracao>(cnpj_, "26", "1", "57", first, last, "Numeracao pulada por falha do sistema"));
  };
  {
    const BlockedFolder blocked(Path("CTe/Inutilizados"));
    // The authority has voided the numbers: the host gets the proof, and no name of a file that is not there.
    const std::vector<std::string> answer = voiding("50", "60");
    ASSERT_THAT(answer, SizeIs(7)) << answer[1];
    EXPECT_EQ(answer[1], "102");
    EXPECT_THAT(answer[2], AllOf(HasSubstr("com o protocolo " + answer[3] + ", mas sua prova não foi salva: "),
                                 HasSubstr(Native("CTe/Inutilizados"))));
    EXPECT_THAT(answer[4], HasSubstr("<nProt>" + answer[3] + "</nProt>"));
    EXPECT_EQ(answer[5], "");
  }
  const std::vector<std::string> answer = voiding("70", "80");
  ASSERT_THAT(answer, SizeIs(7)) << answer[1];
  EXPECT_EQ(platform::ReadFile(answer[5]), answer[4]);
}

TEST_F(CTeFileFaults, AnAnswerWhoseLogCannotBeSavedLeavesTheDecisionStanding) {
  // The authority decides before its answer is logged: the CT-e is authorised and its cancellation registered.
  Start();
  Fill(Form::kRoad, 41);
  std::vector<std::string> sent;
  {
    const BlockedFile blocked(Path("CTe/Docs/41-pro-lot.xml"));
    sent = FieldsOf(Call<CTe_Enviar>(41));
  }
  ASSERT_THAT(sent, SizeIs(6)) << sent[0];
  EXPECT_EQ(sent[0], "100");
  EXPECT_THAT(Record(), HasSubstr("<nProt>" + sent[2] + "</nProt>"));
  EXPECT_THAT(Files("CTe/Docs"), Not(testing::Contains(HasSubstr("-cte-enviado"))));

  // Each event's messages are named by it.
  const std::string event = fmt::format("CTe/Docs/1-110111{}001", sent[4]);
  std::vector<std::string> cancelled;
  {
    const BlockedFile blocked(Path(event + "-eve.xml"));
    cancelled = FieldsOf(Call<CTe_Cancelar>("Carga extraviada na estrada", sent[4], sent[2], cnpj_));
  }
  EXPECT_TRUE(platform::FileExists(Path(event + "-ped-eve.xml")));
  ASSERT_THAT(cancelled, SizeIs(6)) << cancelled[0];
  EXPECT_EQ(cancelled[0], "135");
  ExpectEveryRegisteredEventKept("CTe", {cancelled[5]});
  EXPECT_THAT(Temporaries(Files("CTe")), IsEmpty());
}

TEST_F(CTeFileFaults, ACancellationWhoseProofCannotBeFiledIsToldWithItsProof) {
  const std::vector<std::string> protocol = Authorise(Form::kRoad, 32);
  std::vector<std::string> answer;
  {
    const BlockedFolder blocked(Path("CTe/Autorizados"));
    answer = FieldsOf(Call<CTe_Cancelar>("Carga extraviada na estrada", protocol[4], protocol[2], cnpj_));
  }
  ASSERT_THAT(answer, SizeIs(6)) << answer[0];
  EXPECT_EQ(answer[0], "135");
  EXPECT_THAT(answer[1], AllOf(HasSubstr("com o protocolo " + answer[2] + ", mas sua prova não foi salva: "),
                               HasSubstr(Native("CTe/Autorizados"))));
  ExpectEveryRegisteredEventKept("CTe", {answer[5]});
}

TEST_F(CTeFileFaults, LettersWhoseProofsCannotBeFiledAreAllAnswered) {
  const std::vector<std::string> protocol = Authorise(Form::kRoad, 31);
  const std::string& key = protocol[4];
  std::string answer;
  {
    const BlockedFolder blocked(Path("CTe/Autorizados"));
    for (int sequence : {1, 2}) {
      ASSERT_EQ(Call<CTe_CrtCorrecao>(key, cnpj_, "10/03/2026 15:00:00", sequence, 2), "OK");
      ASSERT_EQ(Call<CTe_CrtCorrecaoItem>("compl", "xObs", fmt::format("Observacao {}", sequence), 0), "OK");
    }
    answer = Call<CTe_CrtCorrecaoEnviar>();
  }
  ASSERT_THAT(authority_.Events("CTe"), SizeIs(2));
  // The first letter is answered as always; the second, which has no file to wait in, is told of after the first's
  // reason, and its proof follows the first's in the last field.
  EXPECT_THAT(FieldsOf(answer),
              testing::ElementsAre("135", HasSubstr(Native("CTe/Autorizados")), testing::_, testing::_, key,
                                   AllOf(HasSubstr("Observacao 1"), HasSubstr("Observacao 2"))));
  ExpectEveryRegisteredEventKept("CTe", {answer});
}

}  // namespace
}  // namespace zarvo::test
