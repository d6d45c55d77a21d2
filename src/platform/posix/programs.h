// Other programs of the system. They are found on the PATH and started without a shell; nothing that they write reaches
// the host's own output.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/exception.h"

namespace zarvo::platform {

class EProgramError : public EZUZeException {
 public:
  using EZUZeException::EZUZeException;
};

/// Feeds `input` to the program and waits for it. Its failure is raised with what it said.
void RunProgram(const std::vector<std::string>& command, std::string_view input);

/// Shows `bytes` with the desktop's program for files of `extension`, without waiting. The temporary file that it needs
/// is readable by the user alone, and stays for the system to clear.
void OpenInViewer(std::string_view bytes, std::string_view extension);

}  // namespace zarvo::platform
