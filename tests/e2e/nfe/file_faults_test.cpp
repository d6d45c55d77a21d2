// A disk that will not take the library's files: each export fails clearly, and loses nothing that was authorised.
#include <gmock/gmock.h>

#include "base/text.h"
#include "e2e/host/file_faults.h"
#include "e2e/nfe/nfe_host.h"
#include "platform/files.h"

namespace zarvo::test {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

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
    EXPECT_THAT(answer[4], HasSubstr("<nProt>" + answer[3] + "</nProt>"));
    EXPECT_EQ(answer[5], "");
    EXPECT_THAT(Retorno()[5], HasSubstr(Path("NFe/Inutilizados")));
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
  EXPECT_THAT(answer[6], HasSubstr("<nProt>" + answer[5] + "</nProt>"));
  EXPECT_EQ(Flaws(answer[6], "NFe/procEventoNFe_v1.00.xsd", "infEvento"), "");
  ExpectEveryRegisteredEventKept("NFe", {answer[6]});
}

}  // namespace
}  // namespace zarvo::test
