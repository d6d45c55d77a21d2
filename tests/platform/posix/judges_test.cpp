// A judge that accepted everything would make many other tests worthless.

#include <gmock/gmock.h>

#include "support/process.h"
#include "support/published.h"

namespace zarvo::test {
namespace {

TEST(Judges, AToolsStatusAndStreamsComeBack) {
  // After the script, sh takes the next argument as $0. Its space shows that arguments are passed
  // whole, while cat returns the input and the exit status is one that sh would not give by
  // itself.
  const ProcessResult result = RunProcess({"sh", "-c", "cat; echo \"$0\" >&2; exit 3", "two words"}, "input");
  EXPECT_EQ(result.status, 3);
  EXPECT_EQ(result.output, "input");
  EXPECT_EQ(result.errors, "two words\n");
  EXPECT_ANY_THROW(RunProcess({"no-such-tool"}));
}

TEST(Judges, XmllintTellsValidFromInvalid) {
  // The schemas are needed to judge anything, so the test ends here without them.
  if (!RequirePublishedFiles()) return;
  const auto validate = [](const std::string& environment) {
    return ValidateWithXmllint(R"(<consStatServ xmlns="http://www.portalfiscal.inf.br/nfe" versao="4.00"><tpAmb>)" +
                                   environment + "</tpAmb><cUF>35</cUF><xServ>STATUS</xServ></consStatServ>",
                               "NFe/consStatServ_v4.00.xsd");
  };
  EXPECT_TRUE(validate("2"));
  // Only the value of tpAmb differs from the valid document, so a refusal can come from nothing
  // else in it.
  EXPECT_FALSE(validate("3"));
}

}  // namespace
}  // namespace zarvo::test
