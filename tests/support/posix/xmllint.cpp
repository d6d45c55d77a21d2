/*
 * Feeds a document to xmllint on standard input; exit status 0 is success, anything else a failure
 * that carries the tool's error output.
 */
#include "support/process.h"
#include "support/published.h"

namespace zarvo::test {

testing::AssertionResult ValidateWithXmllint(std::string_view xml, std::string_view schema) {
  const ProcessResult result =
      RunProcess({"xmllint", "--noout", "--nonet", "--schema", PublishedSchema(schema), "-"}, xml);
  if (result.status == 0) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "xmllint, by " << schema << ":\n" << result.errors;
}

}  // namespace zarvo::test
