// A shop's program killed at random moments while it sends and saves notes, and started again.
#include <gmock/gmock.h>

#include "e2e/host/posix/killed_host.h"
#include "e2e/nfe/nfe_host.h"
#include "platform/files.h"

namespace zarvo::test {
namespace {

using testing::StartsWith;

class KilledNFeHost : public KilledHost<NFeHost> {
 protected:
  /// Every other note asks for a receipt and polls for its result; every third is cancelled.
  void Issue(int number) const override {
    Doing(Step::kPreparing);
    Start();
    Fill(Model::kNFe, number);
    Doing(Step::kSending);
    if (Call<Enviar>(number, number % 2, 0) != 1) return;
    const std::vector<std::string> protocol = Retorno();
    Doing(Step::kQuerying);
    Call<ConsultarNFe>(protocol[4]);
    if (number % 3 != 0) return;
    Doing(Step::kSendingEvent);
    Call<CancelarNFe>(protocol[4], cnpj_, Now(), "Cliente desistiu da compra", protocol[2], 0);
  }

  /// The note's time of issue was now, so it cannot be filled again: the host asks after the signed note that was
  /// saved, and sends it when the authority lacks it.
  void Recover(const std::string& file, const std::string& note) const override {
    Start();
    if (!Call<ConsultarXMLNFe>(note).starts_with("100*|*")) {
      EXPECT_EQ(Call<Enviar>(1, 0, 0), 1) << file << ": " << Call<GetUltimoErro>();
    }
    const std::string key = platform::FileNameOf(file).substr(0, 44);
    EXPECT_THAT(Call<ConsultarNFe>(key), StartsWith("100|" + RetornarConteudoEntre(Read(file), "<nProt>", "</nProt>")));
  }
};

TEST_F(KilledNFeHost, LosesNoNoteAndRecoversEach) {
  Authorise(Model::kNFe, 1);
  Drill({.folder = "NFe",
         .suffix = "-nfe.xml",
         .protocol = "<protNFe",
         .signed_element = "infNFe",
         .document_schema = "NFe/nfe_v4.00.xsd",
         .record_schema = "NFe/procNFe_v4.00.xsd"});
}

}  // namespace
}  // namespace zarvo::test
