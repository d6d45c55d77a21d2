// Runs the outside tools that judge our output. Linux only.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zarvo::test {

struct ProcessResult {
  int status = 0;  ///< The exit status, or 128 plus the number of the signal that ended the program.
  std::string output;
  std::string errors;
};

/// Runs `command[0]`, found on the PATH, without a shell, and waits for it. Throws when it cannot be started.
ProcessResult RunProcess(std::vector<std::string> command, std::string_view input = {});

}  // namespace zarvo::test
