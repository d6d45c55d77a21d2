/*
 * Gives each Library object its own copy of a shipped library, and turns signature text into
 * export names and raw answers into UTF-8.
 */
#include "e2e/host/library.h"

#include <algorithm>

#include <fmt/core.h>

#include "base/text.h"
#include "platform/files.h"

namespace zarvo::test {

std::string DistPath(std::string_view name) { return platform::JoinPath(platform::AbsolutePath(ZARVO_DIST), name); }

Library::Library(std::string_view name, const std::string& folder) {
  static int copies = 0;
  // A new number per copy keeps the system loader from handing back an image that is already
  // loaded.
  file_ = platform::JoinPath(folder, fmt::format("{}.{}{}", name, ++copies, kLibraryExtension));
  platform::CreateFolders(folder);
  platform::AppendToFile(file_, platform::ReadFile(DistPath(fmt::format("{}{}", name, kLibraryExtension))));
  handle_ = Load(file_);
}

Library::~Library() { Discard(handle_, file_); }

std::string Library::NameIn(std::string_view signature) {
  constexpr std::string_view kLabel = "Export = ";
  signature.remove_prefix(signature.find(kLabel) + kLabel.size());
  // Skips signs before the name: "Export = (& Emitente)]" gives "Emitente".
  const auto first = std::ranges::find_if(signature, IsLetter);
  return {first, std::find_if(first, signature.end(), [](char c) { return !IsLetter(c) && !IsDigit(c) && c != '_'; })};
}

std::string Library::Read(const void* text) {
  // In little-endian UTF-16 a zero byte follows the "O", so only an 8-bit "OK" matches here.
  if (text != nullptr && std::string_view(static_cast<const char*>(text)) == "OK") return "OK";
  const std::string failure = Read(static_cast<ZarvoText>(text));
  return failure == "OK" ? "<OK in UTF-16>" : failure;
}

}  // namespace zarvo::test
