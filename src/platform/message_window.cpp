/*
 * Routes a message to the replacement function in force, or to the system's own display when there
 * is none.
 */
#include "platform/message_window.h"

namespace zarvo::platform {

void ShowMessage(std::string_view text) {
  if (const auto* show = ScopedMessageWindow::Current()) return (*show)(text);
  native::ShowMessage(text);
}

}  // namespace zarvo::platform
