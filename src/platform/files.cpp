#include "platform/files.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <mutex>
#include <system_error>

#include <fmt/core.h>

#include "base/text.h"
#include "platform/locale.h"
#include "platform/native_files.h"
#include "platform/random.h"

namespace zarvo::platform {
namespace {

namespace fs = std::filesystem;

/// A path with a NUL would name another file than it seems to.
fs::path ToPath(std::string_view path) {
  if (path.find('\0') != std::string_view::npos) throw std::system_error(make_error_code(std::errc::invalid_argument));
  return native::ToPath(path);
}

/// Runs `operation` on the native form of `path`, and turns its failure into a `EFileError`.
template <typename Operation>
auto Attempt(std::string_view what, std::string_view path, Operation operation) {
  try {
    return operation(ToPath(path));
  } catch (const std::system_error& error) {
    // Windows gives its reasons in the ANSI code page.
    throw EFileError(fmt::format("Erro ao {} \"{}\": {}", what, path, FromAnsi(error.code().message())));
  }
}

bool Is(fs::file_type type, std::string_view path) {
  return path.find('\0') == std::string_view::npos && native::TypeOf(native::ToPath(path)) == type;
}

void CreateWithParents(std::string_view folder) {
  if (folder.empty() || FolderExists(folder)) return;
  const std::string parent = FolderOf(WithoutTrailingDelimiter(folder));
  if (parent.size() < folder.size()) CreateWithParents(parent);
  native::CreateFolder(native::ToPath(folder));
}

/// A temporary file of `Replace` that is this old belongs to no write any more: its writer was stopped before the
/// rename, killed or with the machine.
constexpr auto kAbandoned = std::chrono::hours(1);

/// Whether `name` is one that `Replace` gives its temporary files.
bool IsTemporaryName(std::string_view name) {
  constexpr std::size_t kDigits = 16;
  return name.size() == kDigits + 5 && name.starts_with('~') && name.ends_with(".tmp") &&
         std::ranges::all_of(name.substr(1, kDigits),
                             [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

/// Removes the abandoned temporary files of `folder`, once in a while for each folder: looking costs as much as the
/// folder is large. Whatever fails here is left for another time.
void RemoveAbandoned(const fs::path& folder) {
  static std::mutex turn;
  static std::map<fs::path, std::chrono::steady_clock::time_point> looked;
  const auto now = std::chrono::steady_clock::now();
  {
    const std::lock_guard lock(turn);
    const auto last = looked.find(folder);
    if (last != looked.end() && now - last->second < kAbandoned) return;
    looked[folder] = now;
  }
  std::error_code ignored;
  for (fs::directory_iterator entry(folder.empty() ? fs::path(".") : folder, ignored), end; !ignored && entry != end;
       entry.increment(ignored)) {
    if (!IsTemporaryName(native::ToUtf8(entry->path().filename())) || !entry->is_regular_file(ignored)) continue;
    const fs::file_time_type written = entry->last_write_time(ignored);
    if (!ignored && fs::file_time_type::clock::now() - written > kAbandoned) fs::remove(entry->path(), ignored);
    ignored.clear();
  }
}

void Replace(const fs::path& target, std::string_view bytes, Readers readers, bool forced) {
  std::error_code ignored;
  fs::file_status status = fs::symlink_status(target, ignored);
  // A link that stands where the file goes is replaced, never followed: whoever planted it would choose where our
  // bytes go. A link to the folder itself is followed, as the system does.
  if (fs::is_symlink(status)) status = fs::file_status(fs::file_type::not_found);
  // Renaming over a device would remove the device.
  if (fs::is_other(status)) throw std::system_error(make_error_code(std::errc::invalid_argument));

  // A short name of its own: the target's may already be as long as the system allows.
  const fs::path temporary = target.parent_path() / fmt::format("~{:08x}{:08x}.tmp", Entropy(), Entropy());
  try {
    native::WriteNew(temporary, bytes, status, readers, forced);
    native::Rename(temporary, target, forced);
  } catch (...) {
    fs::remove(temporary, ignored);
    throw;
  }
  RemoveAbandoned(target.parent_path());
}

bool IsDelimiter(char c) { return c == '/' || c == kPathDelimiter; }

std::size_t NameStart(std::string_view path) { return path.find_last_of(native::kFolderEnds) + 1; }

std::size_t ExtensionStart(std::string_view path) {
  const std::size_t dot = path.rfind('.');
  return dot != std::string_view::npos && dot >= NameStart(path) ? dot : path.size();
}

}  // namespace

std::string ReadFile(std::string_view path) { return Attempt("ler o arquivo", path, native::Read); }

void WriteFile(std::string_view path, std::string_view bytes, Forcing forcing, Readers readers) {
  Attempt("gravar o arquivo", path,
          [&](const fs::path& file) { Replace(file, bytes, readers, forcing == Forcing::kToDisk); });
}

void AppendToFile(std::string_view path, std::string_view bytes) {
  Attempt("gravar o arquivo", path, [&](const fs::path& file) { native::Append(file, bytes); });
}

FileLock::FileLock(std::string_view path) : handle_(Attempt("travar o arquivo", path, native::Lock)) {}

FileLock::~FileLock() { native::Unlock(handle_); }

bool FileExists(std::string_view path) { return Is(fs::file_type::regular, path); }

bool FolderExists(std::string_view path) { return Is(fs::file_type::directory, path); }

std::optional<FileStamp> StampOf(std::string_view path) {
  try {
    return native::StampOf(ToPath(path));
  } catch (const std::system_error&) {
    return std::nullopt;
  }
}

void CreateFolders(std::string_view path) {
  Attempt("criar a pasta", path, [&](const fs::path&) { CreateWithParents(path); });
}

bool RemoveFile(std::string_view path) {
  return FileExists(path) && Attempt("apagar o arquivo", path, [](const fs::path& file) { return fs::remove(file); });
}

void RenameFile(std::string_view from, std::string_view to) {
  Attempt("renomear o arquivo", from, [&](const fs::path& file) { native::Rename(file, ToPath(to)); });
}

std::vector<std::string> ListFiles(std::string_view folder, std::string_view extension) {
  if (folder.empty()) folder = ".";
  std::vector<std::string> names;
  if (!FolderExists(folder)) return names;
  Attempt("ler a pasta", folder, [&](const fs::path& path) {
    for (const fs::directory_entry& entry : fs::directory_iterator(path)) {
      std::string name = native::ToUtf8(entry.path().filename());
      if (!extension.empty() && !SameText(ExtensionOf(name), extension)) continue;
      if (std::error_code ignored; entry.is_regular_file(ignored)) names.push_back(std::move(name));
    }
  });
  std::ranges::sort(names);
  return names;
}

std::optional<std::string> FindFileIgnoringCase(std::string_view path) {
  if (FileExists(path)) return std::string(path);
  const std::string folder = FolderOf(path);
  const std::string wanted = FileNameOf(path);
  for (const std::string& name : ListFiles(folder)) {
    if (SameText(name, wanted)) return folder + name;
  }
  return std::nullopt;
}

std::string WorkingFolder() { return WithTrailingDelimiter(AbsolutePath("")); }

std::string ProgramFolder() { return FolderOf(native::ToUtf8(native::ProgramPath())); }

std::string TemporaryFolder() {
  std::error_code error;
  const fs::path folder = fs::temp_directory_path(error);
  return error ? WorkingFolder() : WithTrailingDelimiter(native::ToUtf8(folder));
}

std::string JoinPath(std::string_view folder, std::string_view name) {
  while (!folder.empty() && !name.empty() && IsDelimiter(name.front())) name.remove_prefix(1);
  return WithTrailingDelimiter(folder).append(name);
}

std::string WithTrailingDelimiter(std::string_view path) {
  std::string result(path);
  if (!path.empty() && !IsDelimiter(path.back())) result += kPathDelimiter;
  return result;
}

std::string WithoutTrailingDelimiter(std::string_view path) {
  while (path.size() > 1 && IsDelimiter(path.back())) path.remove_suffix(1);
  return std::string(path);
}

std::string FolderOf(std::string_view path) { return std::string(path.substr(0, NameStart(path))); }

std::string FileNameOf(std::string_view path) { return std::string(path.substr(NameStart(path))); }

std::string ExtensionOf(std::string_view path) { return std::string(path.substr(ExtensionStart(path))); }

std::string WithExtension(std::string_view path, std::string_view extension) {
  return std::string(path.substr(0, ExtensionStart(path))).append(extension);
}

std::string WithNativeDelimiters(std::string_view path) {
  std::string result(path);
  std::ranges::replace(result, '\\', kPathDelimiter);
  return result;
}

bool IsAbsolutePath(std::string_view path) { return native::ToPath(path).has_root_directory(); }

std::string AbsolutePath(std::string_view path) {
  return Attempt("localizar o arquivo", path,
                 [](const fs::path& file) { return native::ToUtf8(native::Absolute(file.empty() ? "." : file)); });
}

}  // namespace zarvo::platform
