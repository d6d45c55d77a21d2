// Both libraries in one process, as a host that issues notes and manifests has them: neither sees the other's
// settings, current document or files.
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "e2e/mdfe/mdfe_host.h"
#include "e2e/nfe/nfe_host.h"

namespace zarvo::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

/// The carrier's side of the host, on Zarvo.DFe, beside the shop's on Zarvo.NFe.
class Carrier : public MDFeHost {
 public:
  using MDFeHost::Call;
  using MDFeHost::Files;
  using MDFeHost::Fill;
  using MDFeHost::Path;
  using MDFeHost::Read;
  using MDFeHost::Record;
  using MDFeHost::Start;

 private:
  void TestBody() override {}
};

class SideBySide : public NFeHost {
 protected:
  Carrier carrier_;
};

TEST_F(SideBySide, EachLibraryIssuesAndPrintsWithItsOwnSettingsAndFiles) {
  // Set up and filled in turns, so that any state the two shared would be overwritten by the other.
  Start();
  carrier_.Start();
  Fill(Model::kNFCe, 7);
  carrier_.Fill(8);

  ASSERT_EQ(Call<Enviar>(7, 0, 0), 1) << Call<GetUltimoErro>();
  ASSERT_EQ(carrier_.Call<MDFe_Enviar>(), "OK");

  const std::vector<std::string> note = Retorno();
  const std::vector<std::string> manifest = FieldsOf(carrier_.Call<MDFe_DadosRetorno>());
  ASSERT_EQ(note[0], "100") << note[1];
  ASSERT_THAT(manifest, ElementsAre("100", testing::_, testing::_, testing::_, testing::_, ""));
  const std::string& note_key = note[4];
  const std::string& manifest_key = manifest[4];
  EXPECT_EQ(note_key.substr(20, 2), "65");
  EXPECT_EQ(manifest_key.substr(20, 2), "58");

  // Each saved its record below its own home (the working folder and the program's) and nothing below the other's.
  EXPECT_THAT(RecordOf(note_key, Model::kNFCe), HasSubstr(note_key));
  EXPECT_THAT(carrier_.Record(), HasSubstr(manifest_key));
  EXPECT_THAT(Files("MDFe"), IsEmpty());
  EXPECT_THAT(carrier_.Files("NFe"), IsEmpty());

  // Either prints its own document, whatever the other was last asked.
  EXPECT_EQ(carrier_.Call<MDFe_ImprimirPdf>(carrier_.Path("pdf"), carrier_.Record()), "OK");
  EXPECT_EQ(Call<SalvarDANFE>(Path("pdf")), "OK");
  EXPECT_THAT(authority_.PdfText(Read("pdf/" + note_key + "-nfe.pdf")), HasSubstr(InGroupsOfFour(note_key)));
  EXPECT_THAT(authority_.PdfText(carrier_.Read("pdf/" + manifest_key + "-mdfe.pdf")),
              HasSubstr(InGroupsOfFour(manifest_key)));

  // Emptying one library's document leaves the other's current.
  EXPECT_EQ(carrier_.Call<MDFe_LimparMDFe>(), "OK");
  EXPECT_THAT(carrier_.Call<MDFe_DadosRetorno>(), StartsWith("-1|"));
  EXPECT_EQ(Retorno()[4], note_key);
}

}  // namespace
}  // namespace zarvo::test
