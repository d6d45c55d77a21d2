// A disk that fills up while a manifest is sent or its record saved again.
#include <gmock/gmock.h>

#include "e2e/host/file_faults.h"
#include "e2e/host/posix/full_disk.h"
#include "e2e/mdfe/mdfe_host.h"

namespace zarvo::test {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

using MDFeFullDisk = MDFeHost;

TEST_F(MDFeFullDisk, TheAuthorisationOfAManifestThatCannotBeSavedIsReportedAndRecovered) {
  Start();
  Fill(31);
  // A first try that the authority drops leaves the signed manifest on the disk, to measure.
  authority_.Script({.kind = "drop-before-processing", .service = "mdfe.authorisation"});
  EXPECT_NE(Call<MDFe_Enviar>(), "OK");
  const std::string signed_mdfe = Record();
  std::string failure;
  {
    // Room for the signed manifest and its message, not for the record with its protocol.
    const FullDisk full(signed_mdfe.size() + 200);
    failure = Call<MDFe_Enviar>();
  }
  const std::vector<std::string> protocol = FieldsOf(Call<MDFe_DadosRetorno>());
  ASSERT_EQ(protocol.at(0), "100") << failure;
  EXPECT_THAT(failure, AllOf(StartsWith(protocol[2]), HasSubstr(protocol[4] + "-mdfe.xml"), HasSubstr("File too large"),
                             TellsOfTheUnsavedRecord(protocol[4], protocol[2])));
  EXPECT_EQ(Record(), signed_mdfe);
  EXPECT_THAT(Temporaries(Files("MDFe")), IsEmpty());

  // Queried once there is room again, the manifest has its record on the disk.
  EXPECT_THAT(Call<MDFe_Consulta>(""), HasSubstr("|OK"));
  const std::string record = Record();
  EXPECT_THAT(record, HasSubstr("<nProt>" + protocol[2] + "</nProt>"));
  EXPECT_THAT(Flaws(record, "MDFe/procMDFe_v3.00.xsd", "infMDFe"), IsEmpty());
}

TEST_F(MDFeFullDisk, ARecordSavedAgainOnAFullDiskStaysAsItWas) {
  Authorise(32);
  const std::string record = Record();
  {
    const FullDisk full(100);
    EXPECT_THAT(Call<MDFe_Consulta>(""), AllOf(HasSubstr("File too large"), Not(HasSubstr("|OK"))));
  }
  EXPECT_EQ(Record(), record);
  EXPECT_THAT(Temporaries(Files("MDFe")), IsEmpty());
  EXPECT_THAT(Call<MDFe_Consulta>(""), HasSubstr("|OK"));
  EXPECT_EQ(Record(), record);
}

}  // namespace
}  // namespace zarvo::test
