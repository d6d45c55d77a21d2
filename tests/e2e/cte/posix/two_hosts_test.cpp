// Two programs of a carrier on one folder, each a process of its own, sending texts of one CT-e.
#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "e2e/cte/cte_host.h"
#include "e2e/host/network_faults.h"
#include "e2e/host/posix/held_refusal.h"
#include "e2e/host/posix/side_by_side.h"

namespace zarvo::test {
namespace {

using testing::HasSubstr;

using TwoCTeHosts = CTeHost;

// One host has made the CT-e's mark, and its connection is slow to fail; meanwhile the other sends a corrected text,
// whose answer is lost. Nothing of the first one's send left, and the corrected text becomes the record.
TEST_F(TwoCTeHosts, AHostWhoseSendLeftNothingTakesBackOnlyWhatItWrote) {
  authority_.Script({.kind = "drop-before-answer", .service = "cte.authorisation"});
  HeldRefusal refusal;
  const std::vector<std::function<void()>> hosts{
      [&] {
        Start();
        Fill(Form::kRoad, 8);
        refusal.Arm();
        ExpectTold(Call<CTe_Enviar>(8), HasSubstr("Nada foi enviado"));
      },
      [&] {
        refusal.AwaitConnecting();
        Start();
        Fill(Form::kRoad, 8);
        ExpectTold(Call<CTe_vPrest>(ZarvoCurrency{14'000'000}, ZarvoCurrency{14'000'000}), testing::Eq("OK"));
        ExpectTold(Call<CTe_Enviar>(8), kDropped);
        refusal.Release();
      }};
  EXPECT_EQ(FailedSideBySide(hosts), 0);
  ASSERT_EQ(authority_.Documents("CTe").size(), 1U);
  EXPECT_THAT(ExpectLastSentRecovered(), HasSubstr("<protCTe"));
}

}  // namespace
}  // namespace zarvo::test
