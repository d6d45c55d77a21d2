// Files, folders and their paths. Every path is UTF-8, on Windows too.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/exception.h"

namespace zarvo::platform {

/// Any failure of this header; the message names the file and gives the system's reason.
class EFileError : public EZUZeException {
 public:
  using EZUZeException::EZUZeException;
};

// Contents

std::string ReadFile(std::string_view path);

/// Whether a write returns only once its bytes and its name are on the disk. A legal record must be; a log need not.
enum class Forcing : bool { kCached, kToDisk };

/// Who may read what a write leaves: those whom the folder and the file that it replaces let, or its owner alone, as a
/// key's file must be.
enum class Readers : bool { kUsual, kOwner };

/// Writes a temporary file beside `path` and renames it: whatever befalls the program, `path` holds either its old
/// content or all of the new. Forced to the disk, it does so even when the machine stops, and holds the new once this
/// returns. The folder must exist. A link at `path` is replaced by the file, and what it points to is left as it is.
void WriteFile(std::string_view path, std::string_view bytes, Forcing forcing = Forcing::kToDisk,
               Readers readers = Readers::kUsual);

/// Adds to the end of a file, such as a log, creating it if need be. Refuses a link at `path`.
void AppendToFile(std::string_view path, std::string_view bytes);

/// An exclusive lock of the file at `path`, created when missing, held from construction to destruction against
/// every other holder of a lock of that file, in this process or in another one that shares the folder. Constructing
/// waits for the holder. The system takes the lock away from a process that ends, even one that is killed. Refuses a
/// link at `path`.
class FileLock {
 public:
  explicit FileLock(std::string_view path);
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;
  ~FileLock();

 private:
  std::intptr_t handle_;
};

// Files and folders

/// False for a folder, and for a text that cannot be a path at all.
bool FileExists(std::string_view path);
bool FolderExists(std::string_view path);

/// Enough to tell that a file has changed.
struct FileStamp {
  std::chrono::system_clock::time_point modified;
  std::uintmax_t size = 0;

  bool operator==(const FileStamp&) const = default;
};

/// None when there is no such file.
std::optional<FileStamp> StampOf(std::string_view path);

/// Creates the folder and the missing ones above it; the empty path is the working folder.
void CreateFolders(std::string_view path);

/// False when there was no such file.
bool RemoveFile(std::string_view path);

/// Replaces `to` if it exists.
void RenameFile(std::string_view from, std::string_view to);

/// The sorted names, without folder, of a folder's files; only those with `extension` (".xsd", in any case) when one is
/// given. A missing folder has none.
std::vector<std::string> ListFiles(std::string_view folder, std::string_view extension = {});

/// The path of the file that has `path`'s folder and, in whatever case, its name.
std::optional<std::string> FindFileIgnoringCase(std::string_view path);

// Well-known folders, each with a trailing delimiter

std::string WorkingFolder();
/// Where the program that loaded us is.
std::string ProgramFolder();
std::string TemporaryFolder();

// Paths, as texts. Windows takes both slashes for delimiters, Linux only its own.

/// The system's own delimiter.
extern const char kPathDelimiter;

/// Puts a delimiter between the two where it is missing; with an empty folder the result is `name`.
std::string JoinPath(std::string_view folder, std::string_view name);

/// Leaves an empty path empty.
std::string WithTrailingDelimiter(std::string_view path);
std::string WithoutTrailingDelimiter(std::string_view path);

/// "a/b/c.xml" gives "a/b/", and "c.xml" nothing.
std::string FolderOf(std::string_view path);
/// "a/b/c.xml" gives "c.xml".
std::string FileNameOf(std::string_view path);
/// "a/b/c.xml" gives ".xml".
std::string ExtensionOf(std::string_view path);
/// Replaces or adds the extension, given with its dot; an empty one removes it.
std::string WithExtension(std::string_view path, std::string_view extension);

/// Gives one of our own paths, such as "Schemas\NFe", the system's delimiters.
std::string WithNativeDelimiters(std::string_view path);

bool IsAbsolutePath(std::string_view path);
/// Resolves a relative path against the working folder.
std::string AbsolutePath(std::string_view path);

}  // namespace zarvo::platform
