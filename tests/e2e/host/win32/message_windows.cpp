/*
 * While the work is held in a message box, a timer of the same thread fires in the box's own loop
 * every 50 ms, saves the text and posts the close that lets the work go on.
 */
#include "e2e/host/message_windows.h"

#include <array>

#include <windows.h>

#include "platform/win32/wide_text.h"

namespace zarvo::test {
namespace {

std::vector<std::string>* shown = nullptr;
HWND closing = nullptr;

/// Runs inside the message loop of a modal window, and closes it.
void CALLBACK ReadAndClose(HWND /*window*/, UINT /*message*/, UINT_PTR /*timer*/, DWORD /*time*/) {
  constexpr int kTextControl = 0xFFFF;
  HWND box = FindWindowW(nullptr, L"Zarvo");
  // The close is only posted, so a later tick may find the same box still open; it must not be
  // listed twice.
  if (box == nullptr || box == closing) return;
  std::array<wchar_t, 1024> text{};
  if (GetDlgItemTextW(box, kTextControl, text.data(), static_cast<int>(text.size())) == 0) return;
  shown->push_back(platform::FromWide(text.data()));
  closing = box;
  PostMessageW(box, WM_CLOSE, 0, 0);
}

}  // namespace

std::vector<std::string> MessagesShownBy(const std::function<void()>& work) {
  std::vector<std::string> texts;
  shown = &texts;
  closing = nullptr;
  // Without a window the system picks the timer's number, and KillTimer needs that one.
  const UINT_PTR timer = SetTimer(nullptr, 0, 50, ReadAndClose);
  work();
  KillTimer(nullptr, timer);
  shown = nullptr;
  return texts;
}

}  // namespace zarvo::test
