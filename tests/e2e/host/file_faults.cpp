/*
 * Puts a file in a folder's place, or a folder in a file's, for the life of an object, and tells
 * lock files and leftovers of a write by their names alone.
 */
#include "e2e/host/file_faults.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "platform/files.h"
#include "platform/native_files.h"

namespace zarvo::test {

namespace fs = std::filesystem;
using platform::native::ToPath;

// Without the delimiter, ".aside" makes a sibling's name; after one, it would name something
// inside the folder.
BlockedFolder::BlockedFolder(std::string path) : path_(platform::WithoutTrailingDelimiter(path)) {
  if (platform::FolderExists(path_)) {
    aside_ = path_ + ".aside";
    fs::rename(ToPath(path_), ToPath(aside_));
  }
  platform::CreateFolders(platform::FolderOf(path_));
  platform::WriteFile(path_, "not a folder");
}

BlockedFolder::~BlockedFolder() {
  // The file must go first, as the folder needs its name back. An empty `aside_` means that no
  // folder stood there.
  platform::RemoveFile(path_);
  if (!aside_.empty()) fs::rename(ToPath(aside_), ToPath(path_));
}

BlockedFile::BlockedFile(std::string path) : path_(std::move(path)) { platform::CreateFolders(path_); }

BlockedFile::~BlockedFile() { fs::remove_all(ToPath(path_)); }

std::string Native(std::string_view name) {
  std::string native(name);
  std::ranges::replace(native, '/', platform::kPathDelimiter);
  return native;
}

bool IsRecordLock(std::string_view file) { return platform::FileNameOf(file) == "registros.lock"; }

// Both `~x.xml` and `x.xml.tmp` count; the tilde must begin the last part of the path.
bool IsTemporary(std::string_view file) {
  return platform::FileNameOf(file).starts_with('~') || file.ends_with(".tmp");
}

std::vector<std::string> Temporaries(const std::vector<std::string>& files) {
  std::vector<std::string> temporaries;
  std::ranges::copy_if(files, std::back_inserter(temporaries),
                       [](const std::string& file) { return IsTemporary(file); });
  return temporaries;
}

}  // namespace zarvo::test
