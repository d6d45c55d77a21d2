// A disk that fills up while a CT-e is sent or its record saved again.
#include <gmock/gmock.h>

#include "e2e/cte/cte_host.h"
#include "e2e/host/file_faults.h"
#include "e2e/host/posix/full_disk.h"

namespace zarvo::test {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;
using testing::StartsWith;

using CTeFullDisk = CTeHost;

TEST_F(CTeFullDisk, TheAuthorisationOfACTeThatCannotBeSavedIsReportedAndRecovered) {
  Start();
  Fill(Form::kRoad, 31);
  // A first try that the authority drops leaves the signed CT-e on the disk, to measure.
  authority_.Script({.kind = "drop-before-processing", .service = "cte.authorisation"});
  EXPECT_THAT(Call<CTe_Enviar>(31), Not(StartsWith("100|")));
  const std::string signed_cte = Record();
  std::string failure;
  {
    // Room for the signed CT-e and its message, not for the record with its protocol.
    const FullDisk full(signed_cte.size() + 200);
    failure = Call<CTe_Enviar>(31);
  }
  const std::vector<Authority::Authorised> authorised = authority_.Documents("CTe");
  ASSERT_THAT(authorised, SizeIs(1));
  const std::string& key = authorised[0].key;
  EXPECT_THAT(failure, AllOf(HasSubstr(key + "-cte.xml"), HasSubstr("File too large"),
                             TellsOfTheUnsavedRecord(key, authorised[0].nProt), Not(HasSubstr("|"))));
  EXPECT_EQ(Record(), signed_cte);
  EXPECT_THAT(Temporaries(Files("CTe")), IsEmpty());

  // Queried once there is room again, the CT-e has its record on the disk.
  EXPECT_THAT(Call<CTe_Consultar>(key), StartsWith("100|Autorizado o uso do CT-e|" + authorised[0].nProt + "|"));
  const std::string record = Record();
  EXPECT_THAT(record, HasSubstr("<nProt>" + authorised[0].nProt + "</nProt>"));
  EXPECT_THAT(Flaws(record, "CTe/procCTe_v4.00.xsd", "infCte"), IsEmpty());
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
