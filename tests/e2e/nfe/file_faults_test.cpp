// A disk that will not take the library's files: each export fails clearly, and loses nothing that was authorised.
#include <gmock/gmock.h>

#include "base/text.h"
#include "e2e/host/file_faults.h"
#include "e2e/nfe/nfe_host.h"
#include "platform/files.h"

namespace zarvo::test {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class FileFaults : public NFeHost {};

TEST_F(FileFaults, AnUnusableFolderStopsTheNoteBeforeItTravels) {
  const struct {
    const char* name;
    const char* folder;
  } cases[] = {
      {"records", "NFe/Autorizados"},
      {"messages", "NFe/Docs"},
      {"schemas", "Schemas/NFe"},
  };
  for (int number = 1; const auto& c : cases) {
    SCOPED_TRACE(c.name);
    authority_.Reset();
    Start();
    Fill(Model::kNFe, number);
    {
      const BlockedFolder blocked(Path(c.folder));
      EXPECT_EQ(Call<Enviar>(number, 0, 0), 0);
      EXPECT_THAT(Call<GetUltimoErro>(), HasSubstr(Path(c.folder))) << Call<GetUltimoErro>();
      EXPECT_THAT(authority_.Requests(), IsEmpty());
      EXPECT_THAT(Temporaries(Files("NFe")), IsEmpty());
    }
    // The same note goes once the folder can be used again.
    EXPECT_EQ(Call<Enviar>(number, 0, 0), 1) << Call<GetUltimoErro>();
    EXPECT_EQ(Retorno()[0], "100");
    EXPECT_THAT(RecordOf(Retorno()[4]), HasSubstr("<protNFe"));
    ++number;
  }
}

TEST_F(FileFaults, AVoidingWhoseProofCannotBeSavedStillGivesTheProof) {
  Start();
  const std::string year = Now().substr(8, 2);
  const auto voiding = [&](const char* first, const char* last) {
    return Split(
        Call<InutilizarNumeracao>(cnpj_, year, "1", "55", first, last, "Numeracao pulada por falha do sistema"), '|');
  };
  {
    const BlockedFolder blocked(Path("NFe/Inutilizados"));
    // The authority has voided the numbers: the host gets the proof, and no name of a file that is not there.
    const std::vector<std::string> answer = voiding("50", "60");
    ASSERT_EQ(answer.size(), 7U) << answer[1];
    EXPECT_EQ(answer[1], "102");
    EXPECT_THAT(answer[2], AllOf(HasSubstr("com o protocolo " + answer[3] + ", mas sua prova não foi salva: "),
                                 HasSubstr(Native("NFe/Inutilizados"))));
    EXPECT_THAT(answer[4], HasSubstr("<nProt>" + answer[3] + "</nProt>"));
    EXPECT_EQ(answer[5], "");
  }
  const std::vector<std::string> answer = voiding("70", "80");
  ASSERT_EQ(answer.size(), 7U) << answer[1];
  EXPECT_EQ(platform::ReadFile(answer[5]), answer[4]);
}

TEST_F(FileFaults, ACancellationWhoseProofCannotBeFiledStillGivesTheProof) {
  const std::string key = Authorise(Model::kNFe, 1);
  const std::string protocol = Retorno()[2];
  const BlockedFolder blocked(Path("NFe/Autorizados"));
  const std::vector<std::string> answer =
      Split(Call<CancelarNFe>(key, cnpj_, Now(), "Cliente desistiu da compra", protocol, 0), '|');
  ASSERT_EQ(answer.size(), 7U) << answer[1];
  EXPECT_EQ(answer[3], "135");
  EXPECT_THAT(answer[4], AllOf(HasSubstr("com o protocolo " + answer[5] + ", mas sua prova não foi salva: "),
                               HasSubstr(Native("NFe/Autorizados"))));
  EXPECT_THAT(answer[6], HasSubstr("<nProt>" + answer[5] + "</nProt>"));
  EXPECT_EQ(Flaws(answer[6], "NFe/procEventoNFe_v1.00.xsd", "infEvento"), "");
  ExpectEveryRegisteredEventKept("NFe", {answer[6]});
}

TEST_F(FileFaults, AnAnswerWhoseLogCannotBeSavedLeavesTheDecisionStanding) {
  // The authority decides before its answer is logged: the note is authorised and its cancellation registered, and
  // the host is told so, and of the log that failed after it.
  Start();
  Fill(Model::kNFe, 5);
  {
    const BlockedFile blocked(Path("NFe/Docs/5-pro-lot.xml"));
    EXPECT_EQ(Call<Enviar>(5, 0, 0), 1) << Call<GetUltimoErro>();
  }
  const std::vector<std::string> retorno = Retorno();
  ASSERT_EQ(retorno[0], "100");
  EXPECT_THAT(retorno[5], HasSubstr("A resposta do webservice não foi salva"));
  const std::string key = retorno[4];
  EXPECT_THAT(RecordOf(key), HasSubstr("<nProt>" + retorno[2] + "</nProt>"));
  EXPECT_THAT(Files("NFe/Docs"), Not(Contains(HasSubstr(key + "-nfe-enviado"))));

  std::vector<std::string> answer;
  {
    const BlockedFile blocked(Path("NFe/Docs/1-eve.xml"));
    answer = Split(Call<CancelarNFe>(key, cnpj_, Now(), "Cliente desistiu da compra", retorno[2], 0), '|');
  }
  ASSERT_EQ(answer.size(), 7U) << answer[1];
  EXPECT_EQ(answer[0], "OK");
  EXPECT_EQ(answer[3], "135");
  EXPECT_THAT(answer[6], HasSubstr("<nProt>" + answer[5] + "</nProt>"));
  ExpectEveryRegisteredEventKept("NFe", {answer[6]});
  EXPECT_THAT(Temporaries(Files("NFe")), IsEmpty());
}

}  // namespace
}  // namespace zarvo::test
