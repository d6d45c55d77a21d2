/*
 * Does the file work of the platform through POSIX calls and `std::filesystem`. `Checked` turns a
 * failed call into `std::system_error`, and `File` holds a descriptor for the length of one
 * operation. `Lock` is the exception: its descriptor goes to the caller, who has to give it back
 * to `Unlock`. Descriptors are opened with O_CLOEXEC, so programs started by this one do not
 * inherit them, nor a lock with them.
 */
#include "platform/native_files.h"

#include <array>
#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/files.h"

namespace zarvo::platform {

const char kPathDelimiter = '/';

namespace native {
namespace {

namespace fs = std::filesystem;

/// Makes a system call, again when one of the host's signals interrupts it.
template <typename Call>
auto Checked(Call call) {
  for (;;) {
    if (const auto result = call(); result >= 0) return result;
    if (errno != EINTR) throw std::system_error(errno, std::generic_category());
  }
}

// Owns its descriptor and closes it on destruction; a copy would close it a second time.
class File {
 public:
  // `mode` matters when the call creates the file, and the process's umask still takes bits away
  // from it.
  File(const fs::path& path, int flags, mode_t mode = 0666)
      : descriptor_(Checked([&] { return open(path.c_str(), flags | O_CLOEXEC, mode); })) {}
  File(const File&) = delete;
  File& operator=(const File&) = delete;
  ~File() { close(descriptor_); }

  std::string ReadAll() const {
    std::string bytes;
    std::array<char, 16384> chunk;
    // A count of 0 is the end of the file and ends the loop.
    while (const ssize_t count = Checked([&] { return read(descriptor_, chunk.data(), chunk.size()); })) {
      bytes.append(chunk.data(), count);
    }
    return bytes;
  }

  // The system may take fewer bytes than offered: of 10 with 4 written, the loop offers the last 6
  // again.
  void Write(std::string_view bytes) const {
    while (!bytes.empty()) bytes.remove_prefix(Checked([&] { return write(descriptor_, bytes.data(), bytes.size()); }));
  }

  void Flush() const {
    Checked([&] { return fsync(descriptor_); });
  }

  /// Not every file system has permissions, so this may do nothing.
  void TrySetMode(mode_t mode) const { fchmod(descriptor_, mode); }

 private:
  int descriptor_;
};

}  // namespace

const std::string_view kFolderEnds = "/";

fs::path ToPath(std::string_view utf8) { return utf8; }

std::string ToUtf8(const fs::path& path) { return path.native(); }

// Links are followed, so one that points nowhere counts as not found.
fs::file_type TypeOf(const fs::path& path) {
  std::error_code error;
  const fs::file_type type = fs::status(path, error).type();
  return error ? fs::file_type::not_found : type;
}

void CreateFolder(const fs::path& path) { fs::create_directory(path); }

// Resolves ".." by the text alone, without a look at the disk: "/x/a/../b" becomes "/x/b" even
// when "a" is a link.
fs::path Absolute(const fs::path& path) { return fs::absolute(path).lexically_normal(); }

std::optional<FileStamp> StampOf(const fs::path& path) {
  struct stat status {};
  if (stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  // Both parts are joined first and then cut to the system clock's tick, which may be coarser than
  // a nanosecond.
  const auto modified = std::chrono::seconds(status.st_mtim.tv_sec) + std::chrono::nanoseconds(status.st_mtim.tv_nsec);
  return FileStamp{
      std::chrono::system_clock::time_point(std::chrono::duration_cast<std::chrono::system_clock::duration>(modified)),
      static_cast<std::uintmax_t>(status.st_size)};
}

std::string Read(const fs::path& path) { return File(path, O_RDONLY).ReadAll(); }

void Append(const fs::path& path, std::string_view bytes) {
  // With O_APPEND the system puts each write at the current end, even when another process has
  // added to the file meanwhile.
  File(path, O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW).Write(bytes);
}

void WriteNew(const fs::path& path, std::string_view bytes, const fs::file_status& replaced, Readers readers,
              bool forced) {
  const bool replaces = fs::exists(replaced);
  const bool own = readers == Readers::kOwner;
  // A successor starts as 0600 and gets the old file's permissions before any byte is written, so
  // private contents are at no time open to others. A file that replaces nothing gets the usual
  // 0666 less the umask, unless it is for the owner alone.
  const File file(path, O_WRONLY | O_CREAT | O_EXCL, replaces || own ? 0600 : 0666);
  if (replaces && !own) file.TrySetMode(static_cast<mode_t>(replaced.permissions() & fs::perms::all));
  file.Write(bytes);
  if (forced) file.Flush();
}

void Rename(const fs::path& from, const fs::path& to, bool forced) {
  fs::rename(from, to);
  if (!forced) return;
  try {
    // The new name is an entry of the folder, so the folder is what needs flushing. A bare file
    // name has no parent path and lies in ".".
    File(to.has_parent_path() ? to.parent_path() : ".", O_RDONLY | O_DIRECTORY).Flush();
  } catch (const std::system_error&) {
    // The file is in place; some network file systems cannot flush a folder.
  }
}

std::intptr_t Lock(const fs::path& path) {
  const int descriptor = Checked([&] { return open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666); });
  try {
    // A lock of the open file, not of the process: two holders in one process exclude each other as well.
    Checked([&] { return flock(descriptor, LOCK_EX); });
  } catch (...) {
    // No `File` owns this descriptor, so a failed lock has to close it here.
    close(descriptor);
    throw;
  }
  return descriptor;
}

// The lock belongs to the open file, and closing its descriptor releases it; the lock file itself
// stays on the disk.
void Unlock(std::intptr_t handle) { close(static_cast<int>(handle)); }

// Gives an empty path when /proc cannot be read.
fs::path ProgramPath() {
  std::error_code without_proc;
  return fs::read_symlink("/proc/self/exe", without_proc);
}

}  // namespace native
}  // namespace zarvo::platform
