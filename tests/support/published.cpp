/*
 * Finds the published files and decides what a test does without them. All three published folders
 * hang on `PublishedSchema`: the other two are its siblings, reached through "..", so
 * `ZARVO_SCHEMAS` moves them together.
 */
#include "support/published.h"

#include "platform/environment.h"
#include "platform/files.h"

namespace zarvo::test {
namespace {

// FAIL and GTEST_SKIP return from this function alone, and need it to be void. The test itself
// goes on until it acts on the `false` that the callers return.
void ReportMissing(std::string_view folders) {
  const std::string reason = "The published files are not in " + std::string(folders) +
                             "; set ZARVO_SCHEMAS to the schemas' folder, beside which they stand.";
  if (platform::EnvironmentVariable("CI") == "true") FAIL() << reason;
  GTEST_SKIP() << reason;
}

}  // namespace

std::string PublishedSchema(std::string_view name) {
  const std::string folder = platform::EnvironmentVariable("ZARVO_SCHEMAS");
  return platform::JoinPath(platform::AbsolutePath(folder.empty() ? SourcePath("../shared/authority/schemas") : folder),
                            name);
}

std::string PublishedDocument(std::string_view name) {
  return platform::JoinPath(platform::AbsolutePath(PublishedSchema("../documents")), name);
}

std::string PublishedAddresses(std::string_view name) {
  return platform::JoinPath(platform::AbsolutePath(PublishedSchema("../addresses")), name);
}

std::string SourcePath(std::string_view name) {
  return platform::JoinPath(platform::AbsolutePath(ZARVO_SOURCE_DIR), name);
}

// Called without a name, the path functions give the folders themselves.
bool RequirePublishedFiles() {
  if (platform::FolderExists(PublishedSchema()) && platform::FolderExists(PublishedDocument())) return true;
  ReportMissing(PublishedSchema() + " and " + PublishedDocument());
  return false;
}

bool RequirePublishedAddresses() {
  if (platform::FolderExists(PublishedAddresses())) return true;
  ReportMissing(PublishedAddresses());
  return false;
}

}  // namespace zarvo::test
