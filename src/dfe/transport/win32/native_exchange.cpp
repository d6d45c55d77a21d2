#include <array>

#include "dfe/transport/exchange.h"
#include "dfe/transport/win32/request_cycle.h"
#include "platform/win32/wide_text.h"

namespace zarvo::dfe {

CertificateForm CertificateFormOf(TSSLHttpLib library) {
  return IsWindowsEngine(library) ? CertificateForm::kNative : CertificateForm::kPem;
}

HttpResponse Exchange(TSSLHttpLib library, const HttpRequest& request, Deadline deadline,
                      const std::stop_token& abort) {
  if (library == httpWinHttp) return ExchangeOverWinHttp(request, deadline, abort);
  if (library == httpWinINet) return ExchangeOverWinINet(request, deadline, abort);
  return ExchangeOverCurl(library, request, deadline, abort);
}

std::string native::HttpErrorText(int code) {
  constexpr DWORD kFlags = FORMAT_MESSAGE_FROM_HMODULE | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS;
  std::array<wchar_t, 1024> text{};
  const DWORD length = FormatMessageW(kFlags, GetModuleHandleW(L"wininet.dll"), static_cast<DWORD>(code), 0,
                                      text.data(), static_cast<DWORD>(text.size()), nullptr);
  return platform::FromWide({text.data(), length});
}

}  // namespace zarvo::dfe
