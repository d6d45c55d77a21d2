// The DACTE that a send prints, as the system's spooler receives it.
#include <sys/stat.h>

#include <gmock/gmock.h>

#include "e2e/cte/cte_host.h"
#include "platform/environment.h"
#include "platform/files.h"
#include "support/scoped_variable.h"

namespace zarvo::test {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::SizeIs;

class CTeSpooledPrint : public CTeHost {
 protected:
  /// An `lp` ahead of the system's, which keeps each job in the spool folder.
  CTeSpooledPrint() {
    platform::CreateFolders(Path("spool"));
    const std::string program = Path("spool/lp");
    platform::WriteFile(program, "#!/bin/sh\ncat > \"$(dirname \"$0\")/job-$$.pdf\"\n");
    chmod(program.c_str(), 0755);
    path_.emplace("PATH", Path("spool") + ":" + platform::EnvironmentVariable("PATH"));
  }

  /// CTe_Init in production, and a road CT-e of that environment sent.
  std::vector<std::string> SendInProduction(int number) const {
    EXPECT_EQ(Call<CTe_Init>(taxpayer_.serial, "SP", nullptr, nullptr, 1), "OK");
    EXPECT_EQ(Call<CTe_NovoCTe>(), "OK");
    Fill(Form::kRoad, number);
    EXPECT_EQ(Call<CTe_Ide>(35, 40718293, 6353, 1, number, 3550308, 3550308, 4106902, 1, 57,
                            "Prestação de serviço de transporte", "fpPago", "10/03/2026 14:30:00", "tiRetrato",
                            "teNormal", "tcNormal", "São Paulo", "SP", "mdRodoviario", "São Paulo", "SP", "Curitiba",
                            "PR", "rtNao", "inContribuinte", "tsNormal"),
              "OK");
    const std::vector<std::string> fields = FieldsOf(Call<CTe_Enviar>(number));
    EXPECT_EQ(fields.at(0), "100") << fields.back();
    return fields;
  }

  std::vector<std::string> Jobs() const {
    std::vector<std::string> jobs = Files("spool");
    std::erase_if(jobs, [](const std::string& name) { return !name.ends_with(".pdf"); });
    return jobs;
  }

  std::optional<ScopedVariable> path_;
};

TEST_F(CTeSpooledPrint, ACancelledPrintLeavesTheNextSendAsItIs) {
  SendInProduction(1);
  ASSERT_EQ(Call<CTe_ImprimirPdf>(Record(), Path("pdf"), ZarvoFlag{1}), "OK");
  ASSERT_THAT(authority_.PdfText(Read(Files("pdf").at(0))), HasSubstr("CT-e CANCELADO"));

  // After a PDF the printer prints without a preview: the send's DACTE goes to the spooler.
  const std::vector<std::string> second = SendInProduction(2);
  ASSERT_THAT(Jobs(), SizeIs(1));
  EXPECT_THAT(authority_.PdfText(Read(Jobs()[0])), AllOf(HasSubstr(second[2]), Not(HasSubstr("CANCELADO"))));
}

}  // namespace
}  // namespace zarvo::test
