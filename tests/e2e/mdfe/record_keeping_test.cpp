// What a carrier's program is told of its manifest is what the disk holds: the text that went out stays until its
// situation is known, whatever befell its mark, and the query makes it the record, once.
#include <gmock/gmock.h>

#include "e2e/host/network_faults.h"
#include "e2e/mdfe/mdfe_host.h"
#include "platform/files.h"

namespace zarvo::test {
namespace {

using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr std::string_view kValue = "<vCarga>15000.75</vCarga>";
constexpr std::string_view kRecords = "MDFe/Autorizados";

using MDFeRecordKeeping = MDFeHost;

TEST_F(MDFeRecordKeeping, AMarkThatTheDiskDamagedKeepsWhatWentOutAndTheQueryMakesItTheRecordOnce) {
  Start();
  Fill(1);
  ASSERT_EQ(Call<MDFe_Gerar>(), "");
  authority_.Script({.kind = "drop-before-answer", .service = "mdfe.authorisation"});
  ASSERT_THAT(Call<MDFe_Enviar>(), kDropped);
  const std::string saved_name = Files(kRecords).at(0);
  const std::string sent = Read(saved_name);
  const std::vector<std::string> marks = SentMarks("MDFe");
  ASSERT_EQ(marks.size(), 1U);
  // Naming the digest of another text.
  std::string mark = Read(marks[0]);
  mark.replace(mark.find("<DigestValue>") + 13, 4, "AAAA");
  platform::WriteFile(Path(marks[0]), mark);

  // The carrier corrects the cargo's value and sends again: the manifest that went out stays.
  ASSERT_EQ(Call<MDFe_tot>(1, 0, 0, 0, 0, "uKG", ZarvoCurrency{140'000'000}, ZarvoCurrency{12'505'000}), "OK");
  ASSERT_EQ(Call<MDFe_Gerar>(), "");
  EXPECT_THAT(Call<MDFe_Enviar>(), HasSubstr("Duplicidade"));
  EXPECT_EQ(Read(saved_name), sent);

  EXPECT_THAT(Call<MDFe_Consulta>(""), EndsWith("|OK"));
  const std::string record = Record();
  EXPECT_THAT(record, AllOf(HasSubstr(kValue), HasSubstr("<protMDFe")));
  EXPECT_THAT(Flaws(record, "MDFe/procMDFe_v3.00.xsd", "infMDFe"), IsEmpty());
  // The manifest at hand is the record, once.
  EXPECT_EQ(Occurrences(Call<MDFe_RetornarXML>(), "<infMunDescarga>"), Occurrences(record, "<infMunDescarga>"));
  EXPECT_THAT(SentMarks("MDFe"), IsEmpty());
}

}  // namespace
}  // namespace zarvo::test
