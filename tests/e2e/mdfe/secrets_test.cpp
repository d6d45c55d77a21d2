// After a day's work, no certificate's password is in any file, answer or request.
#include <gmock/gmock.h>

#include "e2e/host/secrets.h"
#include "e2e/mdfe/mdfe_host.h"
#include "platform/files.h"
#include "support/scoped_variable.h"

namespace zarvo::test {
namespace {

using testing::IsEmpty;

using MDFeSecrets = MDFeHost;

TEST_F(MDFeSecrets, AreNowhereAfterTheRun) {
  const OwnTemporaryFolder temporary;
  std::vector<std::pair<std::string, std::string>> answers;

  const std::vector<std::string> protocol = Authorise(41);
  answers.emplace_back("printing", Call<MDFe_ImprimirPdf>(Path("pdf"), Record()));
  answers.emplace_back("closing",
                       Call<MDFe_Encerramento>(protocol[4], cnpj_, protocol[2], kRioDeJaneiroState, kRioDeJaneiro));
  Start();
  Fill(42);
  authority_.Script({.kind = "verdict", .cStat = 204, .xMotivo = "Duplicidade de MDF-e"});
  answers.emplace_back("rejection", Call<MDFe_Enviar>());
  {
    // Where the password comes from the environment, one that does not open the certificate.
    const ScopedVariable wrong("ZARVO_CERT_PASSWORD", std::string(kWrongPassword));
    Restart();
    Start();
    Fill(43);
    answers.emplace_back("wrong password", Call<MDFe_Enviar>());
  }
  const std::vector<std::string_view> secrets{taxpayer_.password, kWrongPassword};
  EXPECT_THAT(Leaks(answers, secrets), IsEmpty());
  EXPECT_THAT(Leaks(authority_, {platform::ProgramFolder(), temporary.Path()}, secrets), IsEmpty());
  ExpectEveryRegisteredEventKept("MDFe");
}

}  // namespace
}  // namespace zarvo::test
