// A disk that fills up while a CT-e is sent or its record saved again.
#include <gmock/gmock.h>

#include "e2e/cte/cte_host.h"
#include "e2e/host/file_faults.h"
#include "e2e/host/posix/full_disk.h"

namespace zarvo::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

using CTeFullDisk = CTeHost;

TEST_F(CTeFullDisk, TheAuthorisationOfACTeThatCannotBeSavedIsAnsweredAndRecovered) {
  Start();
  Fill(Form::kRoad, 31);
  // A first try that the authority drops leaves the signed CT-e on the disk, to measure.
  authority_.Script({.kind = "drop-before-processing", .service = "cte.authorisation"});
  EXPECT_THAT(Call<CTe_Enviar>(31), Not(StartsWith("100|")));
  const std::string signed_cte = Record();
  std::vector<std::string> answer;
  {
    // Room for the signed CT-e and its message, not for the record with its protocol.
    const FullDisk full(signed_cte.size() + 200);
    answer = FieldsOf(Call<CTe_Enviar>(31));
  }
  // The answer is all that the host has of the record now, and it is whole.
  ASSERT_THAT(answer, ElementsAre("100", testing::_, testing::_, testing::_, testing::_, HasSubstr("<cteProc ")));
  EXPECT_THAT(Flaws(answer[5], "CTe/procCTe_v4.00.xsd", "infCte"), IsEmpty());
  EXPECT_EQ(Record(), signed_cte);
  EXPECT_THAT(Temporaries(Files("CTe")), IsEmpty());

  // Queried once there is room again, the CT-e has its record on the disk.
  EXPECT_THAT(Call<CTe_Consultar>(answer[4]), StartsWith("100|"));
  EXPECT_EQ(Record(), answer[5]);
}

TEST_F(CTeFullDisk, ARecordSavedAgainOnAFullDiskStaysAsItWas) {
  const std::vector<std::string> protocol = Authorise(Form::kRoad, 32);
  const std::string record = Record();
  {
    const FullDisk full(100);
    EXPECT_THAT(Call<CTe_Consultar>(protocol[4]), HasSubstr("File too large"));
  }
  EXPECT_EQ(Record(), record);
  EXPECT_THAT(Temporaries(Files("CTe")), IsEmpty());
  EXPECT_THAT(Call<CTe_Consultar>(protocol[4]), StartsWith("100|"));
  EXPECT_EQ(Record(), record);
}

}  // namespace
}  // namespace zarvo::test
