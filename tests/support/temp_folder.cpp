/*
 * Gives a test a folder with a random name under the system's temporary one, and deletes it with
 * the object. Names passed in are relative to `path_`, and `Files` gives them back in the same
 * form.
 */
#include "support/temp_folder.h"

#include <algorithm>
#include <filesystem>
#include <random>

#include <fmt/core.h>

#include "platform/files.h"
#include "platform/native_files.h"

namespace zarvo::test {

namespace fs = std::filesystem;
using platform::native::ToPath;

TempFolder::TempFolder() {
  // Two 32-bit numbers make sixteen hexadecimal digits, so test programs that run side by side do
  // not meet in one folder.
  std::random_device entropy;
  path_ = fmt::format("{}zarvo-test-{:08x}{:08x}", platform::TemporaryFolder(), entropy(), entropy());
  platform::CreateFolders(path_);
}

TempFolder::~TempFolder() {
  // With an error code `remove_all` reports a failure there instead of throwing, which in a
  // destructor would end the program.
  std::error_code ignored;
  fs::remove_all(ToPath(path_), ignored);
}

std::string TempFolder::Path(std::string_view name) const { return platform::JoinPath(path_, name); }

std::string TempFolder::Write(std::string_view name, std::string_view bytes) const {
  std::string path = Path(name);
  platform::CreateFolders(platform::FolderOf(path));
  // Not WriteFile, which would make every fixture wait for the disk.
  platform::RemoveFile(path);
  platform::AppendToFile(path, bytes);
  return path;
}

std::string TempFolder::Read(std::string_view name) const { return platform::ReadFile(Path(name)); }

std::vector<std::string> TempFolder::Files() const {
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(ToPath(path_))) {
    if (!entry.is_regular_file()) continue;
    // Cuts off the folder and its delimiter: with "/tmp/x", six characters, "/tmp/x/sub/a" becomes
    // "sub/a".
    names.push_back(platform::native::ToUtf8(entry.path()).substr(path_.size() + 1));
    std::ranges::replace(names.back(), platform::kPathDelimiter, '/');
  }
  std::ranges::sort(names);
  return names;
}

}  // namespace zarvo::test
