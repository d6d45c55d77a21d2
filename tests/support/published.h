// The schemas and sample documents that the authorities publish, which are not part of this repository.
#pragma once

#include <string>
#include <string_view>

#include <gtest/gtest.h>

namespace zarvo::test {

/// A path in the schemas folder, such as "NFe/nfe_v4.00.xsd" or "NFe/". The folder is `ZARVO_SCHEMAS`, by default
/// ../shared/authority/schemas beside the source tree.
std::string PublishedSchema(std::string_view name = {});

/// A path in the `documents` folder beside the schemas.
std::string PublishedDocument(std::string_view name = {});

/// A path in the `addresses` folder beside the schemas, such as "services.tsv".
std::string PublishedAddresses(std::string_view name = {});

/// A path in this repository, such as "resources/".
std::string SourcePath(std::string_view name);

/// False when the published files are missing; the running test is then marked skipped, or failed where CI=true:
///
///     if (!test::RequirePublishedFiles()) return;
[[nodiscard]] bool RequirePublishedFiles();
/// The same for the `addresses` folder.
[[nodiscard]] bool RequirePublishedAddresses();

/// A fixture for tests that all need the published files.
class PublishedFilesTest : public testing::Test {
 protected:
  void SetUp() override { static_cast<void>(RequirePublishedFiles()); }
};

/// Lets xmllint judge a document by a published schema, such as "NFe/nfe_v4.00.xsd". Linux only.
testing::AssertionResult ValidateWithXmllint(std::string_view xml, std::string_view schema);

}  // namespace zarvo::test
