#include "support/published.h"

#include "platform/environment.h"
#include "platform/files.h"

namespace zarvo::test {
namespace {

void ReportMissing() {
  const std::string reason = "The published files are not in " + PublishedSchema() + " and " + PublishedDocument() +
                             "; set ZARVO_SCHEMAS to the first of these folders.";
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

std::string SourcePath(std::string_view name) {
  return platform::JoinPath(platform::AbsolutePath(ZARVO_SOURCE_DIR), name);
}

bool RequirePublishedFiles() {
  if (platform::FolderExists(PublishedSchema()) && platform::FolderExists(PublishedDocument())) return true;
  ReportMissing();
  return false;
}

}  // namespace zarvo::test
