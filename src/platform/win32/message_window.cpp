/*
 * Shows a modal message box over the calling thread's active window, if any, and waits until it is
 * dismissed.
 */
#include "platform/message_window.h"

#include <windows.h>

#include "platform/win32/wide_text.h"

namespace zarvo::platform {

void native::ShowMessage(std::string_view text) {
  MessageBoxW(GetActiveWindow(), ToWide(text).c_str(), L"Zarvo", MB_OK | MB_TASKMODAL | MB_SETFOREGROUND);
}

}  // namespace zarvo::platform
