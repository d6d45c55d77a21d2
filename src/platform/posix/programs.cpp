/*
 * Runs other programs as child processes, with their standard streams tied to files or to
 * /dev/null. RunProgram writes its input to a temporary file, starts the child, waits for it and
 * raises what it wrote to the error stream. OpenInViewer starts a child without waiting and leaves
 * its process id to a shared list, whose ended members are reaped at the next such start.
 */
#include "platform/posix/programs.h"

#include <cerrno>
#include <cstdlib>
#include <mutex>
#include <system_error>

#include <fcntl.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/text.h"
#include "platform/files.h"

namespace zarvo::platform {
namespace {

[[noreturn]] void Fail(std::string_view what, int error) {
  throw EProgramError(fmt::format("{}: {}", what, std::generic_category().message(error)));
}

/// Streams are files rather than pipes, which fill up, and kill the host when their reader has gone.
class TemporaryFile {
 public:
  explicit TemporaryFile(std::string_view bytes, std::string_view extension = {})
      : path_(fmt::format("{}zarvo-XXXXXX{}", TemporaryFolder(), extension)) {
    // mkostemps fills in the six X in place and needs the length of what follows them: 4 for
    // ".pdf".
    const int descriptor = mkostemps(path_.data(), static_cast<int>(extension.size()), O_CLOEXEC);
    if (descriptor < 0) Fail("Não foi possível criar um arquivo temporário", errno);
    close(descriptor);
    // A constructor that throws gets no destructor call, so the file is removed here by hand.
    try {
      AppendToFile(path_, bytes);
    } catch (const EFileError&) {
      unlink(path_.c_str());
      throw;
    }
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;
  ~TemporaryFile() {
    if (!kept_) unlink(path_.c_str());
  }

  const std::string& Path() const { return path_; }
  void Keep() { kept_ = true; }

 private:
  std::string path_;
  bool kept_ = false;
};

pid_t Start(std::vector<std::string> command, const std::string& input, const std::string& errors) {
  // The extra element stays null and ends the argument list.
  std::vector<char*> arguments(command.size() + 1);
  for (std::size_t i = 0; i < command.size(); ++i) arguments[i] = command[i].data();

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, input.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors.c_str(), O_WRONLY, 0);
  pid_t child = 0;
  // posix_spawnp returns its error rather than setting errno.
  const int error = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) Fail(fmt::format("Não foi possível executar \"{}\"", command[0]), error);
  return child;
}

/// Collects the viewers that have ended since the last one was started, so that they do not pile up as zombies.
void Adopt(pid_t viewer) {
  static std::mutex mutex;
  static std::vector<pid_t> viewers;
  const std::lock_guard lock(mutex);
  // Zero means still running; a reaped child gives its id and one that cannot be waited for gives
  // -1, and both leave the list.
  std::erase_if(viewers, [](pid_t earlier) { return waitpid(earlier, nullptr, WNOHANG) != 0; });
  viewers.push_back(viewer);
}

}  // namespace

void RunProgram(const std::vector<std::string>& command, std::string_view input) {
  const TemporaryFile input_file(input);
  const TemporaryFile errors_file("");
  const pid_t child = Start(command, input_file.Path(), errors_file.Path());

  int status = 0;
  pid_t ended = 0;
  while ((ended = waitpid(child, &status, 0)) < 0 && errno == EINTR) continue;
  // The program's words are read after the wait, when it can add no more.
  const std::string said = Trim(ReadFile(errors_file.Path()));
  // A host that ignores SIGCHLD leaves us no status: then only the program's words tell.
  if (ended < 0 ? said.empty() : status == 0) return;
  throw EProgramError(said.empty() ? fmt::format("O programa \"{}\" falhou", command[0]) : said);
}

void OpenInViewer(std::string_view bytes, std::string_view extension) {
  TemporaryFile file(bytes, extension);
  Adopt(Start({"xdg-open", AbsolutePath(file.Path())}, "/dev/null", "/dev/null"));
  // A start that throws skips this, so the destructor then removes the file.
  file.Keep();
}

}  // namespace zarvo::platform
