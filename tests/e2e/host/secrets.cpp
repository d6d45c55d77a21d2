/*
 * Gathers named texts from the files below the folders and from the authority's requests, then
 * looks in each for every secret. The overload that takes texts does the search for both.
 */
#include "e2e/host/secrets.h"

#include <filesystem>

#include "platform/files.h"
#include "platform/native_files.h"

namespace zarvo::test {

namespace fs = std::filesystem;

std::vector<std::string> Leaks(const std::vector<std::pair<std::string, std::string>>& texts,
                               const std::vector<std::string_view>& secrets) {
  std::vector<std::string> leaks;
  for (const auto& [what, text] : texts) {
    for (const std::string_view secret : secrets) {
      // A text that holds two secrets gives two entries; one that repeats a secret gives a single
      // entry.
      if (text.find(secret) != std::string::npos) leaks.push_back(what + ": " + std::string(secret));
    }
  }
  return leaks;
}

std::vector<std::string> Leaks(const Authority& authority, const std::vector<std::string>& folders,
                               const std::vector<std::string_view>& secrets) {
  std::vector<std::pair<std::string, std::string>> texts;
  for (const std::string& folder : folders) {
    // Throws when a folder does not exist, so a mistyped path cannot pass for a folder without
    // leaks.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(platform::native::ToPath(folder))) {
      // The test program holds the secrets, to look for them.
      if (!entry.is_regular_file() || entry.path() == platform::native::ProgramPath()) continue;
      const std::string path = platform::native::ToUtf8(entry.path());
      std::string bytes = platform::ReadFile(path);
      // The text is added to the raw bytes, not put in their place, so that a secret outside the
      // packed pages is found too.
      if (bytes.starts_with("%PDF")) bytes += authority.PdfText(bytes);
      texts.emplace_back(path, std::move(bytes));
    }
  }
  for (const Authority::Request& request : authority.Requests()) {
    texts.emplace_back(request.service + " request", request.body + request.message);
  }
  return Leaks(texts, secrets);
}

}  // namespace zarvo::test
