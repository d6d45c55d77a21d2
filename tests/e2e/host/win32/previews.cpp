#include "e2e/host/previews.h"

#include <array>

#include <windows.h>

#include "platform/win32/wide_text.h"

namespace zarvo::test {
namespace {

std::vector<std::string>* closed = nullptr;
HWND closing = nullptr;

/// Runs inside the message loop of a preview, and closes it.
void CALLBACK ReadAndClose(HWND /*window*/, UINT /*message*/, UINT_PTR /*timer*/, DWORD /*time*/) {
  HWND preview = FindWindowW(L"ZarvoPreview", nullptr);
  if (preview == nullptr || preview == closing || closed == nullptr) return;
  std::array<wchar_t, 512> title{};
  GetWindowTextW(preview, title.data(), static_cast<int>(title.size()));
  closed->push_back(platform::FromWide(title.data()));
  closing = preview;
  PostMessageW(preview, WM_CLOSE, 0, 0);
}

}  // namespace

Previews::Previews() {
  closed = &closed_;
  closing = nullptr;
  timer_ = SetTimer(nullptr, 0, 50, ReadAndClose);
}

Previews::~Previews() {
  KillTimer(nullptr, static_cast<UINT_PTR>(timer_));
  closed = nullptr;
}

}  // namespace zarvo::test
