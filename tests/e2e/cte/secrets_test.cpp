// After a day's work, no certificate's password is in any file, answer or request.
#include <gmock/gmock.h>

#include "e2e/cte/cte_host.h"
#include "e2e/host/secrets.h"
#include "platform/files.h"
#include "support/scoped_variable.h"

namespace zarvo::test {
namespace {

using testing::IsEmpty;

using CTeSecrets = CTeHost;

// One answer is kept under a label for each step of the day: printing, cancellation, voiding, a
// rejected send and a send with a wrong password. The two searches at the end go over those
// answers, the authority and the folders.
TEST_F(CTeSecrets, AreNowhereAfterTheRun) {
  const OwnTemporaryFolder temporary;
  std::vector<std::pair<std::string, std::string>> answers;

  const std::vector<std::string> protocol = Authorise(Form::kRoad, 41);
  // Fields of the authorisation's answer feed the later calls by position: 5 goes to the printing,
  // 4 and 2 to the cancellation.
  answers.emplace_back("printing", Call<CTe_ImprimirPdf>(protocol[5], Path("pdf"), ZarvoFlag{0}));
  answers.emplace_back("cancellation",
                       Call<CTe_Cancelar>("Carga extraviada e devolvida", protocol[4], protocol[2], cnpj_));
  answers.emplace_back("voiding", Call<CTe_InutilizarNumeracao>(cnpj_, "26", "1", "57", "50", "60",
                                                                "Numeracao pulada por falha do sistema"));
  Start();
  Fill(Form::kRoad, 42);
  authority_.Script({.kind = "verdict", .cStat = 539, .xMotivo = "Duplicidade de CT-e"});
  answers.emplace_back("rejection", Call<CTe_Enviar>(42));
  {
    // Where the password comes from the environment, one that does not open the certificate.
    const ScopedVariable wrong("ZARVO_CERT_PASSWORD", std::string(kWrongPassword));
    Restart();
    Start();
    Fill(Form::kRoad, 43);
    answers.emplace_back("wrong password", Call<CTe_Enviar>(43));
  }
  // The wrong password is looked for too, since an error message could repeat it as easily as the
  // right one.
  const std::vector<std::string_view> secrets{taxpayer_.password, kWrongPassword};
  EXPECT_THAT(Leaks(answers, secrets), IsEmpty());
  EXPECT_THAT(Leaks(authority_, {platform::ProgramFolder(), temporary.Path()}, secrets), IsEmpty());
  ExpectEveryRegisteredEventKept("CTe");
}

}  // namespace
}  // namespace zarvo::test
