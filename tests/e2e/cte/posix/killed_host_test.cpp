// A carrier's program killed at random moments while it sends and saves CT-e, and started again.
#include <gmock/gmock.h>

#include "e2e/cte/cte_host.h"
#include "e2e/host/posix/killed_host.h"
#include "platform/files.h"

namespace zarvo::test {
namespace {

using testing::StartsWith;

class KilledCTeHost : public KilledHost<CTeHost> {
 protected:
  /// Every third CT-e is cancelled.
  void Issue(int number) const override {
    Doing(Step::kPreparing);
    Start();
    Fill(Form::kRoad, number);
    Doing(Step::kSending);
    const std::vector<std::string> protocol = FieldsOf(Call<CTe_Enviar>(number));
    if (protocol.size() < 5 || protocol[0] != "100") return;
    Doing(Step::kQuerying);
    Call<CTe_Consultar>("");
    if (number % 3 != 0) return;
    Doing(Step::kSendingEvent);
    Call<CTe_Cancelar>("Carga extraviada na estrada", protocol[4], protocol[2], cnpj_);
  }

  /// A CT-e filled again is the same to the byte: the host sends it again, and asks after it when the authority
  /// already has it.
  void Recover(const std::string& file, const std::string&) const override {
    const int number = std::stoi(platform::FileNameOf(file).substr(25, 9));
    Start();
    Fill(Form::kRoad, number);
    if (!Call<CTe_Enviar>(number).starts_with("100|")) {
      EXPECT_THAT(Call<CTe_Consultar>(""), StartsWith("100|")) << file;
    }
    Call<CTe_Limpar>();
  }
};

TEST_F(KilledCTeHost, LosesNoCTeAndRecoversEach) {
  Authorise(Form::kRoad, 1);
  Drill({.folder = "CTe",
         .suffix = "-cte.xml",
         .protocol = "<protCTe",
         .signed_element = "infCte",
         .document_schema = "CTe/cte_v4.00.xsd",
         .record_schema = "CTe/procCTe_v4.00.xsd"});
}

}  // namespace
}  // namespace zarvo::test
