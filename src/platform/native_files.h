// What files.cpp needs from each operating system. Failures are thrown as `std::system_error`.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/files.h"

namespace zarvo::platform::native {

/// The characters that may end the folder part of a path.
extern const std::string_view kFolderEnds;

std::filesystem::path ToPath(std::string_view utf8);
std::string ToUtf8(const std::filesystem::path& path);

// The standard library for Windows takes "\\server\share" for two folders of the current drive, hence these three.

/// `not_found` too for what cannot be examined.
std::filesystem::file_type TypeOf(const std::filesystem::path& path);
/// Does nothing when the folder exists.
void CreateFolder(const std::filesystem::path& path);
std::filesystem::path Absolute(const std::filesystem::path& path);
/// In one look at the file: none for a folder, and for what cannot be examined.
std::optional<FileStamp> StampOf(const std::filesystem::path& path);

std::string Read(const std::filesystem::path& path);
/// Refuses a link (on Windows, any reparse point) at `path`: whoever planted it would choose where the bytes go.
void Append(const std::filesystem::path& path, std::string_view bytes);

/// Creates `path`, which must not exist, as the successor of the file whose status is `replaced` (not found when there
/// is none), readable by `readers`; when `forced`, returns once the bytes are on the disk.
void WriteNew(const std::filesystem::path& path, std::string_view bytes, const std::filesystem::file_status& replaced,
              Readers readers, bool forced);

/// Renames in one step, over an existing file too; when `forced`, returns once the new name is on the disk.
void Rename(const std::filesystem::path& from, const std::filesystem::path& to, bool forced = true);

/// Opens `path`, creating it when missing, and waits for an exclusive lock of it; gives the handle that holds it.
/// Refuses a link at `path`, as `Append` does.
std::intptr_t Lock(const std::filesystem::path& path);
/// Ends the lock and closes its handle.
void Unlock(std::intptr_t handle);

std::filesystem::path ProgramPath();

}  // namespace zarvo::platform::native
