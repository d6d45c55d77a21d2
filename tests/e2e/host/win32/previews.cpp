#include "e2e/host/previews.h"

#include <array>
#include <string_view>

#include <windows.h>

#include "platform/win32/wide_text.h"

namespace zarvo::test {
namespace {

std::vector<std::string>* closed = nullptr;
std::vector<std::string>* notices = nullptr;
const bool* print_first = nullptr;
HWND printing = nullptr;
HWND closing = nullptr;

/// The command of the preview's print button.
constexpr WORD kPrintButton = 100;

/// A dialog of the system's, such as its notice that there is no printer; not a message of the library's own.
HWND SystemDialog() {
  for (HWND dialog = FindWindowExW(nullptr, nullptr, L"#32770", nullptr); dialog != nullptr;
       dialog = FindWindowExW(nullptr, dialog, L"#32770", nullptr)) {
    std::array<wchar_t, 64> title{};
    GetWindowTextW(dialog, title.data(), static_cast<int>(title.size()));
    if (std::wstring_view(title.data()) != L"Zarvo" && IsWindowVisible(dialog)) return dialog;
  }
  return nullptr;
}

/// Runs inside the message loop of a preview, and closes it.
void CALLBACK ReadAndClose(HWND /*window*/, UINT /*message*/, UINT_PTR /*timer*/, DWORD /*time*/) {
  HWND preview = FindWindowW(L"ZarvoPreview", nullptr);
  if (preview == nullptr || preview == closing || closed == nullptr) return;
  if (*print_first) {
    if (HWND dialog = SystemDialog(); dialog != nullptr) {
      constexpr int kTextControl = 0xFFFF;
      std::array<wchar_t, 1024> text{};
      GetDlgItemTextW(dialog, kTextControl, text.data(), static_cast<int>(text.size()));
      notices->push_back(platform::FromWide(text.data()));
      PostMessageW(dialog, WM_COMMAND, IDOK, 0);
      return;
    }
    if (preview != printing) {
      printing = preview;
      PostMessageW(preview, WM_COMMAND, MAKEWPARAM(kPrintButton, BN_CLICKED), 0);
      return;
    }
  }
  std::array<wchar_t, 512> title{};
  GetWindowTextW(preview, title.data(), static_cast<int>(title.size()));
  closed->push_back(platform::FromWide(title.data()));
  closing = preview;
  PostMessageW(preview, WM_CLOSE, 0, 0);
}

}  // namespace

Previews::Previews() {
  closed = &closed_;
  notices = &notices_;
  print_first = &print_first_;
  printing = nullptr;
  closing = nullptr;
  timer_ = SetTimer(nullptr, 0, 50, ReadAndClose);
}

Previews::~Previews() {
  KillTimer(nullptr, static_cast<UINT_PTR>(timer_));
  closed = nullptr;
  notices = nullptr;
  print_first = nullptr;
}

}  // namespace zarvo::test
