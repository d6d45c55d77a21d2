// What a carrier's program is told of its CT-e is what the disk holds: the text that went out stays until its
// situation is known, whatever befell its mark, and the query makes it the record, once.
#include <gmock/gmock.h>

#include "e2e/cte/cte_host.h"
#include "e2e/host/network_faults.h"
#include "platform/files.h"

namespace zarvo::test {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

constexpr std::string_view kPrice = "<vTPrest>1500.00</vTPrest>";
constexpr ZarvoCurrency kLowered{14'000'000};
constexpr std::string_view kRecords = "CTe/Autorizados";

using CTeRecordKeeping = CTeHost;

TEST_F(CTeRecordKeeping, AMarkThatTheDiskDamagedKeepsWhatWentOutAndTheQueryMakesItTheRecordOnce) {
  Start();
  Fill(Form::kRoad, 1);
  authority_.Script({.kind = "drop-before-answer", .service = "cte.authorisation"});
  ASSERT_THAT(Call<CTe_Enviar>(1), kDropped);
  const std::string saved_name = Files(kRecords).at(0);
  const std::string sent = Read(saved_name);
  const std::vector<std::string> marks = SentMarks("CTe");
  ASSERT_EQ(marks.size(), 1U);
  // Cut short, as a failing disk leaves it.
  platform::WriteFile(Path(marks[0]), Read(marks[0]).substr(0, 60));

  // The carrier corrects the price and sends again: the CT-e that went out stays.
  ASSERT_EQ(Call<CTe_vPrest>(kLowered, kLowered), "OK");
  EXPECT_THAT(Call<CTe_Enviar>(1), HasSubstr("Duplicidade"));
  EXPECT_EQ(Read(saved_name), sent);

  EXPECT_THAT(Call<CTe_Consultar>(""), StartsWith("100|"));
  const std::string record = Record();
  EXPECT_THAT(record, AllOf(HasSubstr(kPrice), HasSubstr("<protCTe")));
  EXPECT_THAT(Flaws(record, "CTe/procCTe_v4.00.xsd", "infCte"), IsEmpty());
  // The CT-e at hand is the record, once.
  EXPECT_EQ(Occurrences(Call<CTe_GetXML>(), kCarriedNFe), Occurrences(record, kCarriedNFe));
  EXPECT_THAT(SentMarks("CTe"), IsEmpty());
}

TEST_F(CTeRecordKeeping, TheFileOfItsEventsHoldsTheRecordThatLiesBesideIt) {
  const std::vector<std::string> authorised = Authorise(Form::kRoad, 1);
  const std::string key = authorised[4];
  // The cancellation drops the CT-e at hand: the file of its events takes the record from the disk.
  ASSERT_THAT(
      Call<CTe_Cancelar>("Carga extraviada na estrada", key.c_str(), authorised[2].c_str(), cnpj_.c_str(), "", ""),
      StartsWith("135|"));
  ASSERT_THAT(Call<CTe_Consultar>(key.c_str()), StartsWith("101|"));
  const std::string file = FileNamed(kRecords, key + "-CTeDFe.xml");
  ASSERT_NE(file, "");
  EXPECT_THAT(Read(file), AllOf(HasSubstr(R"(<procCTe versao="4.00"><CTe)"), HasSubstr("<protCTe"), HasSubstr(kPrice)));
  ExpectEveryRegisteredEventKept("CTe");
}

}  // namespace
}  // namespace zarvo::test
