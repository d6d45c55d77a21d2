/*
 * Runs a program to its end with its three standard streams tied to files in a temporary folder,
 * then reads back what it wrote. The folder goes when the function returns, so the result holds
 * copies.
 */
#include "support/process.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/temp_folder.h"

namespace zarvo::test {

ProcessResult RunProcess(std::vector<std::string> command, std::string_view input) {
  // Pointers into `command`, which must stay unchanged until the spawn; the null ends the list.
  std::vector<char*> arguments;
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  // Files, unlike pipes, never fill up.
  const TempFolder streams;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // `Write` creates each file beforehand, because the child opens them without O_CREAT.
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, streams.Write("input", input).c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, streams.Write("output", "").c_str(), O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, streams.Write("errors", "").c_str(), O_WRONLY, 0);
  pid_t child = 0;
  const int error = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) throw std::system_error(error, std::generic_category(), "Cannot start " + command[0]);

  int status = 0;
  // A signal to this process may interrupt the wait, which then starts over.
  while (waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) throw std::system_error(errno, std::generic_category(), "Cannot wait for " + command[0]);
  }
  // A program killed by signal 9 gives 128 + 9 = 137.
  return {.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status),
          .output = streams.Read("output"),
          .errors = streams.Read("errors")};
}

}  // namespace zarvo::test
