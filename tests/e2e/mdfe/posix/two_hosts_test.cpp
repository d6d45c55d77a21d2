// Two programs of a carrier on one folder, each a process of its own, sending texts of one MDF-e.
#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "e2e/host/network_faults.h"
#include "e2e/host/posix/held_refusal.h"
#include "e2e/host/posix/side_by_side.h"
#include "e2e/mdfe/mdfe_host.h"

namespace zarvo::test {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;

using TwoMDFeHosts = MDFeHost;

// One host has made the manifest's mark, and its connection is slow to fail; meanwhile the other sends a corrected
// text, whose answer is lost. Nothing of the first one's send left, and the corrected text becomes the record.
TEST_F(TwoMDFeHosts, AHostWhoseSendLeftNothingTakesBackOnlyWhatItWrote) {
  authority_.Script({.kind = "drop-before-answer", .service = "mdfe.authorisation"});
  HeldRefusal refusal;
  const std::vector<std::function<void()>> hosts{
      [&] {
        Start();
        Fill(7);
        refusal.Arm();
        ExpectTold(Call<MDFe_Enviar>(), HasSubstr("Nada foi enviado"));
      },
      [&] {
        refusal.AwaitConnecting();
        Start();
        Fill(7);
        ExpectTold(Call<MDFe_tot>(1, 0, 0, 0, 0, "uKG", ZarvoCurrency{140'000'000}, ZarvoCurrency{12'505'000}),
                   testing::Eq("OK"));
        ExpectTold(Call<MDFe_Enviar>(), kDropped);
        refusal.Release();
      }};
  EXPECT_EQ(FailedSideBySide(hosts), 0);
  ASSERT_EQ(authority_.Documents("MDFe").size(), 1U);
  const std::string first = Record();
  const std::string authorised = LastSent(authority_, "mdfe.authorisation", "MDFe");
  ASSERT_NE(ElementOf(first, "MDFe"), authorised);

  // A host started again has only the first manifest at hand.
  Restart();
  Start();
  ASSERT_EQ(Call<MDFe_ImprimirPdf>(Path("pdf"), first), "OK");
  EXPECT_THAT(Call<MDFe_Consulta>(""), EndsWith("|OK"));
  const std::string record = Record();
  EXPECT_EQ(ElementOf(record, "MDFe"), authorised);
  EXPECT_THAT(record, HasSubstr("<protMDFe"));
  EXPECT_THAT(Flaws(record, "MDFe/procMDFe_v3.00.xsd", "infMDFe"), IsEmpty());
}

}  // namespace
}  // namespace zarvo::test
