#include "support/authority_host.h"

#include <array>
#include <cerrno>
#include <cstdlib>
#include <stdexcept>
#include <system_error>

#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/environment.h"
#include "platform/files.h"
#include "support/published.h"

namespace zarvo::test {
namespace {

/// The stand-in serves until its input ends, so it outlives not even a test program that crashes.
class AuthorityProcess {
 public:
  AuthorityProcess() {
    std::array<int, 2> ends{};
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data()) != 0) {
      throw std::system_error(errno, std::generic_category(), "socketpair");
    }
    channel_ = ends[0];

    std::array<std::string, 5> command{"env", "PYTHONPATH=" + SourcePath("tests"), "python3", "-m", "authority"};
    std::array<char*, command.size() + 1> arguments{};
    for (std::size_t i = 0; i < command.size(); ++i) arguments[i] = command[i].data();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    const int error = posix_spawnp(&child_, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(ends[1]);
    if (error != 0) throw std::system_error(error, std::generic_category(), "Cannot start the stand-in authority");
  }
  AuthorityProcess(const AuthorityProcess&) = delete;
  AuthorityProcess& operator=(const AuthorityProcess&) = delete;

  ~AuthorityProcess() {
    close(channel_);
    waitpid(child_, nullptr, 0);
  }

  std::string ReadLine() const {
    std::string line;
    for (char byte = 0; read(channel_, &byte, 1) == 1; line += byte) {
      if (byte == '\n') return line;
    }
    throw std::runtime_error("The stand-in authority did not start; it needs python3, openssl, xmllint and xmlsec1");
  }

 private:
  int channel_ = -1;
  pid_t child_ = 0;
};

}  // namespace

void StartAuthority() {
  static const AuthorityProcess process;
  for (std::string line = process.ReadLine(); !line.empty(); line = process.ReadLine()) {
    const std::size_t equals = line.find('=');
    setenv(line.substr(0, equals).c_str(), line.substr(equals + 1).c_str(), 1);
  }
}

// The authority's settings in the environment already say all that Linux needs to know.
void InstallCertificates(const std::string&, const Authority::Certificate&) {}

// Every taxpayer's file has the same password, and the libraries look for the serial number among all of the folder.
void InstallTaxpayer(const Authority::Certificate& taxpayer) {
  const std::string copy =
      platform::JoinPath(platform::EnvironmentVariable("ZARVO_CERT_DIR"), taxpayer.serial + ".pfx");
  if (!platform::FileExists(copy)) platform::AppendToFile(copy, platform::ReadFile(taxpayer.pfx_file));
}

}  // namespace zarvo::test
