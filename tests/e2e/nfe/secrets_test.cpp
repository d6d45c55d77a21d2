// After a day's work with logging on, no password, CSC or CSRT is in any file, answer, log line or request.
#include <gmock/gmock.h>

#include "e2e/host/secrets.h"
#include "e2e/nfe/nfe_host.h"
#include "platform/files.h"
#include "support/scoped_variable.h"

namespace zarvo::test {
namespace {

using testing::IsEmpty;

constexpr std::string_view kCSRT = "CSRTZARVO0123456789TESTE";

class Secrets : public NFeHost {
 protected:
  /// What the host has read from the library, named by the call that gave it.
  void Keep(std::string what, std::string text) { texts_.emplace_back(std::move(what), std::move(text)); }
  void KeepLog(const std::string& after) {
    Keep(after + ", last error", Call<GetUltimoErro>());
    Keep(after + ", answer and log line", Call<GetRetorno>());
  }

  std::vector<std::pair<std::string, std::string>> texts_;
};

TEST_F(Secrets, AreNowhereAfterTheRun) {
  const OwnTemporaryFolder temporary;
  const ScopedVariable csrt("ZARVO_CSRT_HOMOLOGACAO", std::string(kCSRT));

  Start();
  Keep("password", Call<InformarParametro>("SenhaCertificado", taxpayer_.password));
  Fill(Model::kNFCe, 1);
  ASSERT_EQ(Call<NFeRespTecnico>(cnpj_, "fiscal@example.com", "1133334444", "Suporte"), 1) << Call<GetUltimoErro>();
  ASSERT_EQ(Call<Enviar>(1, 0, 0), 1) << Call<GetUltimoErro>();
  KeepLog("sending");
  const std::vector<std::string> sent = Retorno();
  ASSERT_THAT(RecordOf(sent[4], Model::kNFCe), testing::HasSubstr("<hashCSRT>"));
  Keep("receipt", Call<SalvarDANFE>(Path("PDF")));
  Keep("cancellation", Call<CancelarNFe>(sent[4], cnpj_, Now(), "Cliente desistiu da compra", sent[2], 0));
  KeepLog("cancellation");
  Keep("voiding", Call<InutilizarNumeracao>(cnpj_, Now().substr(8, 2), "1", "65", "50", "60",
                                            "Numeracao pulada por falha do sistema"));
  KeepLog("voiding");

  // A rejection, and a password that does not open the certificate, are logged too.
  Start();
  Fill(Model::kNFe, 2);
  authority_.Script({.kind = "verdict", .cStat = 778, .xMotivo = "Informado NCM inexistente"});
  EXPECT_EQ(Call<Enviar>(2, 0, 0), 0);
  KeepLog("rejection");
  Start();
  Keep("wrong password", Call<InformarParametro>("SenhaCertificado", kWrongPassword));
  Fill(Model::kNFe, 3);
  Call<Enviar>(3, 0, 0);
  KeepLog("wrong password");

  const std::vector<std::string_view> secrets{taxpayer_.password, kWrongPassword, kCSC, kCSRT};
  EXPECT_THAT(Leaks(texts_, secrets), IsEmpty());
  EXPECT_THAT(Leaks(authority_, {platform::ProgramFolder(), temporary.Path()}, secrets), IsEmpty());
  ExpectEveryRegisteredEventKept("NFe");
}

}  // namespace
}  // namespace zarvo::test
