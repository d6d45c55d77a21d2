/*
 * Implements file operations on the Win32 API with UTF-16 paths, where Check turns failed calls
 * into std::system_error. Open is the common way in: File wraps its handle for reading and
 * writing, while Lock hands it out as a number that Unlock closes. WriteNew and Rename are
 * separate steps, which lets a caller complete a file under one name before giving it another.
 * OwnerAlone supplies the access list when WriteNew is asked for a file that its owner alone may
 * read.
 */
#include "platform/native_files.h"

#include <array>
#include <optional>
#include <system_error>
#include <vector>

#include <windows.h>

#include "platform/files.h"
#include "platform/win32/wide_text.h"

namespace zarvo::platform {

const char kPathDelimiter = '\\';

namespace native {
namespace {

namespace fs = std::filesystem;

constexpr DWORD kLongestPath = 32768;

// Must follow the failed call directly, as another system call can replace the last error.
void Check(bool succeeded) {
  if (!succeeded) throw std::system_error(static_cast<int>(GetLastError()), std::system_category());
}

/// How a file is opened: as it stands, or only when no reparse point (a link, a junction) stands in its place.
enum class Through : bool { kAny, kNoReparsePoint };

/// Opens `path`; refuses, when asked, a reparse point at `path`, which it then opens rather than follows.
HANDLE Open(const fs::path& path, DWORD access, DWORD creation, Through through,
            SECURITY_ATTRIBUTES* security = nullptr) {
  const bool itself = through == Through::kNoReparsePoint;
  // Sharing includes deletion, so others can rename or delete the file while it is open here.
  const HANDLE handle =
      CreateFileW(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, security, creation,
                  FILE_ATTRIBUTE_NORMAL | (itself ? FILE_FLAG_OPEN_REPARSE_POINT : 0), nullptr);
  Check(handle != INVALID_HANDLE_VALUE);
  if (!itself) return handle;
  // Opening with the flag succeeds on a link as well, hence this look at the attributes. They come
  // from the open handle, not from the path, which could lead elsewhere by now.
  BY_HANDLE_FILE_INFORMATION information{};
  DWORD error = ERROR_SUCCESS;
  if (!GetFileInformationByHandle(handle, &information)) {
    // Kept aside, since CloseHandle may overwrite it.
    error = GetLastError();
  } else if ((information.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
    error = ERROR_CANT_ACCESS_FILE;
  }
  if (error == ERROR_SUCCESS) return handle;
  CloseHandle(handle);
  throw std::system_error(static_cast<int>(error), std::system_category());
}

/// Lets the user whom this process runs as reach a new file, and no one else: nothing is inherited from its folder.
class OwnerAlone {
 public:
  OwnerAlone() {
    HANDLE token = nullptr;
    Check(OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token));
    DWORD size = 0;
    // This call is expected to fail and yields the size that the buffer needs.
    GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    user_.resize(size);
    const bool read = GetTokenInformation(token, TokenUser, user_.data(), size, &size);
    CloseHandle(token);
    Check(read);
    const PSID user = reinterpret_cast<const TOKEN_USER*>(user_.data())->User.Sid;
    // An ACL header, one entry and the SID: 8 + 12 + 28 = 48 bytes for a SID with five
    // subauthorities. The entry's size already counts the first 4 bytes of the SID, so 4 are to
    // spare.
    list_.resize(sizeof(ACL) + sizeof(ACCESS_ALLOWED_ACE) + GetLengthSid(user));
    const auto list = reinterpret_cast<ACL*>(list_.data());
    // The descriptor keeps a pointer to the list, not a copy. The protected flag at the end is
    // what shuts out entries inherited from the folder.
    Check(InitializeAcl(list, list_.size(), ACL_REVISION) &&
          AddAccessAllowedAce(list, ACL_REVISION, FILE_ALL_ACCESS, user) &&
          InitializeSecurityDescriptor(&descriptor_, SECURITY_DESCRIPTOR_REVISION) &&
          SetSecurityDescriptorDacl(&descriptor_, TRUE, list, FALSE) &&
          SetSecurityDescriptorControl(&descriptor_, SE_DACL_PROTECTED, SE_DACL_PROTECTED));
  }
  OwnerAlone(const OwnerAlone&) = delete;
  OwnerAlone& operator=(const OwnerAlone&) = delete;

  SECURITY_ATTRIBUTES* Attributes() { return &attributes_; }

 private:
  std::vector<BYTE> user_;
  std::vector<BYTE> list_;
  SECURITY_DESCRIPTOR descriptor_{};
  SECURITY_ATTRIBUTES attributes_{sizeof(SECURITY_ATTRIBUTES), &descriptor_, FALSE};
};

class File {
 public:
  File(const fs::path& path, DWORD access, DWORD creation, Through through = Through::kAny,
       SECURITY_ATTRIBUTES* security = nullptr)
      : handle_(Open(path, access, creation, through, security)) {}
  File(const File&) = delete;
  File& operator=(const File&) = delete;
  ~File() { CloseHandle(handle_); }

  std::string ReadAll() const {
    std::string bytes;
    std::array<char, 16384> chunk;
    for (;;) {
      DWORD count = 0;
      Check(::ReadFile(handle_, chunk.data(), chunk.size(), &count, nullptr));
      if (count == 0) return bytes;
      bytes.append(chunk.data(), count);
    }
  }

  void Write(std::string_view bytes) const {
    for (DWORD count = 0; !bytes.empty(); bytes.remove_prefix(count)) {
      Check(::WriteFile(handle_, bytes.data(), bytes.size(), &count, nullptr));
    }
  }

  void Flush() const { Check(FlushFileBuffers(handle_)); }

 private:
  HANDLE handle_;
};

}  // namespace

const std::string_view kFolderEnds = "\\/:";

fs::path ToPath(std::string_view utf8) { return ToWide(utf8); }

std::string ToUtf8(const fs::path& path) { return FromWide(path.native()); }

fs::file_type TypeOf(const fs::path& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  // Any failure counts as not found, not just a missing name.
  if (attributes == INVALID_FILE_ATTRIBUTES) return fs::file_type::not_found;
  return (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ? fs::file_type::directory : fs::file_type::regular;
}

void CreateFolder(const fs::path& path) {
  if (CreateDirectoryW(path.c_str(), nullptr)) return;
  // A folder that is already there counts as success, a file of that name does not. Parents are
  // not created.
  Check(GetLastError() == ERROR_ALREADY_EXISTS && TypeOf(path) == fs::file_type::directory);
}

fs::path Absolute(const fs::path& path) {
  std::wstring absolute(kLongestPath, L'\0');
  // The call returns the length without the final null, or 0 on failure, which leaves the string
  // empty for the check.
  absolute.resize(GetFullPathNameW(path.c_str(), kLongestPath, absolute.data(), nullptr));
  Check(!absolute.empty());
  return absolute;
}

std::optional<FileStamp> StampOf(const fs::path& path) {
  WIN32_FILE_ATTRIBUTE_DATA data{};
  if (!GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data) ||
      (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    return std::nullopt;
  }
  // A file time counts tenths of microseconds since 1601.
  constexpr std::int64_t kTicksTo1970 = 116'444'736'000'000'000;
  // Joins the two halves and shifts the epoch: 116'444'736'010'000'000 becomes 10'000'000 ticks,
  // one second after the start of 1970.
  const auto ticks =
      static_cast<std::int64_t>(
          ULARGE_INTEGER{{data.ftLastWriteTime.dwLowDateTime, data.ftLastWriteTime.dwHighDateTime}}.QuadPart) -
      kTicksTo1970;
  using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
  return FileStamp{std::chrono::system_clock::time_point(
                       std::chrono::duration_cast<std::chrono::system_clock::duration>(Ticks(ticks))),
                   ULARGE_INTEGER{{data.nFileSizeLow, data.nFileSizeHigh}}.QuadPart};
}

std::string Read(const fs::path& path) { return File(path, GENERIC_READ, OPEN_EXISTING).ReadAll(); }

void Append(const fs::path& path, std::string_view bytes) {
  // Append access without general write access puts the data at the file's end, even when other
  // writers have moved it.
  File(path, FILE_APPEND_DATA, OPEN_ALWAYS, Through::kNoReparsePoint).Write(bytes);
}

void WriteNew(const fs::path& path, std::string_view bytes, const fs::file_status& /*replaced*/, Readers readers,
              bool forced) {
  std::optional<OwnerAlone> owner;
  if (readers == Readers::kOwner) owner.emplace();
  // CREATE_NEW fails when the name is taken. The owner object must outlive this call, which reads
  // its access list through pointers.
  const File file(path, GENERIC_WRITE, CREATE_NEW, Through::kAny, owner ? owner->Attributes() : nullptr);
  file.Write(bytes);
  if (forced) file.Flush();
}

void Rename(const fs::path& from, const fs::path& to, bool forced) {
  // Virus scanners and indexers hold a fresh file open for a moment.
  constexpr int kAttempts = 10;
  constexpr DWORD kPauseMilliseconds = 30;
  const DWORD flags = MOVEFILE_REPLACE_EXISTING | MOVEFILE_COPY_ALLOWED | (forced ? MOVEFILE_WRITE_THROUGH : 0);
  for (int attempt = 1; !MoveFileExW(from.c_str(), to.c_str(), flags); ++attempt) {
    const DWORD error = GetLastError();
    // Allows ten tries with nine pauses between them, 270 ms in total; another error, or the tenth
    // failure, throws at once.
    Check(attempt < kAttempts && (error == ERROR_SHARING_VIOLATION || error == ERROR_ACCESS_DENIED));
    ::Sleep(kPauseMilliseconds);
  }
}

std::intptr_t Lock(const fs::path& path) {
  const HANDLE handle = Open(path, GENERIC_READ | GENERIC_WRITE, OPEN_ALWAYS, Through::kNoReparsePoint);
  OVERLAPPED whole{};
  // Without the flag to fail immediately, this waits until another holder lets go.
  if (!LockFileEx(handle, LOCKFILE_EXCLUSIVE_LOCK, 0, MAXDWORD, MAXDWORD, &whole)) {
    const DWORD error = GetLastError();
    CloseHandle(handle);
    throw std::system_error(static_cast<int>(error), std::system_category());
  }
  // The caller now owns the handle and must pass it to Unlock to release the file.
  return reinterpret_cast<std::intptr_t>(handle);
}

void Unlock(std::intptr_t handle) {
  // Closing the handle ends its lock.
  CloseHandle(reinterpret_cast<HANDLE>(handle));
}

fs::path ProgramPath() {
  std::wstring path(kLongestPath, L'\0');
  // A null module means the running executable, even when this code sits in a DLL.
  path.resize(GetModuleFileNameW(nullptr, path.data(), kLongestPath));
  return path;
}

}  // namespace native
}  // namespace zarvo::platform
