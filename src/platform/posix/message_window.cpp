/*
 * Writes the message and its line break to standard error in one call, so that another thread's
 * output does not part them.
 */
#include "platform/message_window.h"

#include <cstdio>
#include <string>

namespace zarvo::platform {

void native::ShowMessage(std::string_view text) {
  const std::string line = std::string(text) + '\n';
  std::fwrite(line.data(), 1, line.size(), stderr);
}

}  // namespace zarvo::platform
