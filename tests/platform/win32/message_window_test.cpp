#include "platform/message_window.h"

#include <array>
#include <string>

#include <gtest/gtest.h>
#include <windows.h>

namespace zarvo::platform {
namespace {

std::wstring shown;

/// Runs inside the message loop of the modal window, and closes it.
void CALLBACK ReadAndClose(HWND /*window*/, UINT /*message*/, UINT_PTR /*timer*/, DWORD /*time*/) {
  constexpr int kTextControl = 0xFFFF;
  HWND box = FindWindowW(nullptr, L"Zarvo");
  std::array<wchar_t, 64> text{};
  if (GetDlgItemTextW(box, kTextControl, text.data(), text.size()) == 0) return;
  shown = text.data();
  PostMessageW(box, WM_CLOSE, 0, 0);
}

TEST(MessageWindow, ShowsTheTextUntilItIsClosed) {
  const UINT_PTR timer = SetTimer(nullptr, 0, 50, ReadAndClose);
  ShowMessage("Erro na emissão");
  KillTimer(nullptr, timer);
  EXPECT_EQ(shown, L"Erro na emissão");
}

}  // namespace
}  // namespace zarvo::platform
