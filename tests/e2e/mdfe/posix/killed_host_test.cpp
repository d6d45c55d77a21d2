// A carrier's program killed at random moments while it sends and saves manifests, and started again.
#include <gmock/gmock.h>

#include "e2e/host/posix/killed_host.h"
#include "e2e/mdfe/mdfe_host.h"
#include "platform/files.h"

namespace zarvo::test {
namespace {

using testing::HasSubstr;

class KilledMDFeHost : public KilledHost<MDFeHost> {
 protected:
  /// Every third manifest is closed at the end of its trip.
  void Issue(int number) const override {
    Doing(Step::kPreparing);
    Start();
    Fill(number);
    Doing(Step::kSending);
    if (Call<MDFe_Enviar>() != "OK") return;
    std::vector<std::string> protocol = FieldsOf(Call<MDFe_DadosRetorno>());
    protocol.resize(6);
    Doing(Step::kQuerying);
    Call<MDFe_Consulta>("");
    if (number % 3 != 0) return;
    Doing(Step::kSendingEvent);
    Call<MDFe_Encerramento>(protocol[4], cnpj_, protocol[2], kRioDeJaneiroState, kRioDeJaneiro);
  }

  /// A manifest filled again is the same to the byte: the host sends it again, and asks after it when the authority
  /// already has it.
  void Recover(const std::string& file, const std::string&) const override {
    const int number = std::stoi(platform::FileNameOf(file).substr(25, 9));
    Start();
    Fill(number);
    if (Call<MDFe_Enviar>() != "OK") {
      EXPECT_THAT(Call<MDFe_Consulta>(""), HasSubstr("|OK")) << file;
    }
  }
};

TEST_F(KilledMDFeHost, LosesNoManifestAndRecoversEach) {
  Authorise(1);
  Drill({.folder = "MDFe",
         .suffix = "-mdfe.xml",
         .protocol = "<protMDFe",
         .signed_element = "infMDFe",
         .document_schema = "MDFe/mdfe_v3.00.xsd",
         .record_schema = "MDFe/procMDFe_v3.00.xsd"});
}

}  // namespace
}  // namespace zarvo::test
