// What a user does at a machine of their own, around a host program that runs apart:
//
//   user install CA.pem TAXPAYER.pfx PASSWORD [fixed]
//       puts the stand-in's root into the trusted roots, and the taxpayer's PFX into the personal store, where they
//       stay; with "fixed", its key cannot be exported, as the system's import offers by default
//   user close-previews                         closes each preview that a library shows, until it is ended

#include <cstdio>
#include <exception>
#include <string_view>

#include "support/win32/stored_certificate.h"

namespace {

bool Keep(const wchar_t* store_name, PCCERT_CONTEXT certificate) {
  const HCERTSTORE store = CertOpenSystemStoreW(0, store_name);
  const bool added =
      store && CertAddCertificateContextToStore(store, certificate, CERT_STORE_ADD_REPLACE_EXISTING, nullptr);
  if (store) {
    CertControlStore(store, 0, CERT_STORE_CTRL_COMMIT, nullptr);
    CertCloseStore(store, 0);
  }
  CertFreeCertificateContext(certificate);
  return added;
}

int Install(const char* ca_file, const char* pfx_file, const char* password, bool exportable) {
  try {
    const zarvo::test::Authority::Certificate taxpayer{.password = password, .pfx_file = pfx_file};
    if (Keep(L"ROOT", zarvo::test::ReadPem(ca_file)) && Keep(L"MY", zarvo::test::ImportPfx(taxpayer, exportable))) {
      return 0;
    }
    std::fprintf(stderr, "user install: a store refused a certificate (%lu)\n", GetLastError());
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "user install: %s\n", failure.what());
  }
  return 1;
}

[[noreturn]] void ClosePreviews() {
  for (;;) {
    if (HWND preview = FindWindowW(L"ZarvoPreview", nullptr); preview != nullptr) {
      PostMessageW(preview, WM_CLOSE, 0, 0);
    }
    Sleep(100);
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::string_view command = argc > 1 ? argv[1] : "";
  if (command == "install" && argc == 5) return Install(argv[2], argv[3], argv[4], true);
  if (command == "install" && argc == 6 && std::string_view(argv[5]) == "fixed") {
    return Install(argv[2], argv[3], argv[4], false);
  }
  if (command == "close-previews" && argc == 2) ClosePreviews();
  std::fprintf(stderr, "Usage: %s install CA.pem TAXPAYER.pfx PASSWORD [fixed] | close-previews\n", argv[0]);
  return 2;
}
