// How the system keeps a key that it imports from a PFX file, seen through its own calls alone: nothing of the
// libraries is linked in.
//
//   bare_keys install PFX PASSWORD   imports the file into the personal store, as a user does
//   bare_keys load PFX PASSWORD      imports it into memory only, as a program that is given the file does
//   bare_keys store                  each certificate of the personal store that has a key
//   bare_keys send NAME URL TIMES    asks URL, TIMES times, presenting the personal store's certificate NAME
//
// Each certificate is shown with the container of its key and whether a signature made with that key is the
// certificate's; a request, with its status or the system's error.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <windows.h>
// Needs windows.h before them.
#include <wincrypt.h>
#include <winhttp.h>

namespace {

std::wstring Widened(const char* text) { return {text, text + std::strlen(text)}; }

std::wstring KeyPlace(PCCERT_CONTEXT certificate) {
  DWORD size = 0;
  if (!CertGetCertificateContextProperty(certificate, CERT_KEY_PROV_INFO_PROP_ID, nullptr, &size)) return {};
  std::vector<CRYPT_KEY_PROV_INFO> buffer(size / sizeof(CRYPT_KEY_PROV_INFO) + 1);
  CertGetCertificateContextProperty(certificate, CERT_KEY_PROV_INFO_PROP_ID, buffer.data(), &size);
  const wchar_t* container = buffer.front().pwszContainerName;
  return container ? container : L"(the user's default)";
}

/// Whether the certificate's public key checks a signature that its private key made.
const char* SignsAsItsCertificate(PCCERT_CONTEXT certificate) {
  HCRYPTPROV provider = 0;
  DWORD key_spec = 0;
  BOOL owned = FALSE;
  if (!CryptAcquireCertificatePrivateKey(certificate, 0, nullptr, &provider, &key_spec, &owned)) return "no key";
  if (key_spec == (AT_KEYEXCHANGE | AT_SIGNATURE)) key_spec = AT_KEYEXCHANGE;
  const BYTE text[] = "a note to sign";
  BYTE signature[1024];
  DWORD size = sizeof signature;
  HCRYPTHASH hash = 0;
  const bool signed_it = CryptCreateHash(provider, CALG_SHA1, 0, 0, &hash) &&
                         CryptHashData(hash, text, sizeof text, 0) &&
                         CryptSignHashW(hash, key_spec, nullptr, 0, signature, &size);
  if (hash) CryptDestroyHash(hash);
  if (owned) CryptReleaseContext(provider, 0);
  if (!signed_it) return "cannot sign";

  HCRYPTPROV checker = 0;
  HCRYPTKEY key = 0;
  CryptAcquireContextW(&checker, nullptr, nullptr, PROV_RSA_FULL, CRYPT_VERIFYCONTEXT);
  CryptImportPublicKeyInfo(checker, X509_ASN_ENCODING, &certificate->pCertInfo->SubjectPublicKeyInfo, &key);
  CryptCreateHash(checker, CALG_SHA1, 0, 0, &hash);
  CryptHashData(hash, text, sizeof text, 0);
  const bool checks = CryptVerifySignatureW(hash, signature, size, key, nullptr, 0);
  CryptDestroyHash(hash);
  CryptDestroyKey(key);
  CryptReleaseContext(checker, 0);
  return checks ? "signs as its certificate" : "signs WRONGLY";
}

std::string Name(PCCERT_CONTEXT certificate) {
  char name[256];
  CertGetNameStringA(certificate, CERT_NAME_SIMPLE_DISPLAY_TYPE, 0, nullptr, name, sizeof name);
  return name;
}

/// Those with a key.
void Show(HCERTSTORE store, const char* where) {
  for (PCCERT_CONTEXT certificate = nullptr; (certificate = CertEnumCertificatesInStore(store, certificate));) {
    if (const std::wstring place = KeyPlace(certificate); !place.empty()) {
      std::printf("%s: %s, key in [%ls], %s\n", where, Name(certificate).c_str(), place.c_str(),
                  SignsAsItsCertificate(certificate));
    }
  }
}

HCERTSTORE Import(const char* file, const char* password, DWORD flags) {
  std::ifstream input(file, std::ios::binary);
  std::string pfx{std::istreambuf_iterator<char>(input), {}};
  CRYPT_DATA_BLOB blob{static_cast<DWORD>(pfx.size()), reinterpret_cast<BYTE*>(pfx.data())};
  HCERTSTORE store = PFXImportCertStore(&blob, Widened(password).c_str(), flags);
  if (!store) std::printf("PFXImportCertStore: error %08lx\n", GetLastError());
  return store;
}

int Install(const char* file, const char* password) {
  const HCERTSTORE imported = Import(file, password, CRYPT_EXPORTABLE | CRYPT_USER_KEYSET);
  if (!imported) return 1;
  const HCERTSTORE personal = CertOpenSystemStoreW(0, L"MY");
  for (PCCERT_CONTEXT certificate = nullptr; (certificate = CertEnumCertificatesInStore(imported, certificate));) {
    if (!KeyPlace(certificate).empty()) {
      CertAddCertificateContextToStore(personal, certificate, CERT_STORE_ADD_REPLACE_EXISTING, nullptr);
    }
  }
  Show(imported, "installed");
  CertCloseStore(personal, 0);
  CertCloseStore(imported, 0);
  return 0;
}

int Load(const char* file, const char* password) {
  const HCERTSTORE imported = Import(file, password, CRYPT_EXPORTABLE);
  if (!imported) return 1;
  Show(imported, "loaded");
  CertCloseStore(imported, 0);
  return 0;
}

int ShowStore() {
  const HCERTSTORE personal = CertOpenSystemStoreW(0, L"MY");
  Show(personal, "in the store");
  CertCloseStore(personal, 0);
  return 0;
}

/// The server's own certificate is not judged: only the client's matters here.
int Send(const char* name, const char* url, int times) {
  const HCERTSTORE personal = CertOpenSystemStoreW(0, L"MY");
  PCCERT_CONTEXT client = nullptr;
  for (PCCERT_CONTEXT certificate = nullptr; (certificate = CertEnumCertificatesInStore(personal, certificate));) {
    if (Name(certificate) == name && !KeyPlace(certificate).empty()) {
      client = CertDuplicateCertificateContext(certificate);
      CertFreeCertificateContext(certificate);
      break;
    }
  }
  if (!client) return std::printf("no certificate %s with a key in the store\n", name), 1;
  const std::wstring address = Widened(url);
  URL_COMPONENTS parts{.dwStructSize = sizeof parts, .dwHostNameLength = 1, .dwUrlPathLength = 1};
  WinHttpCrackUrl(address.c_str(), 0, 0, &parts);
  const std::wstring host(parts.lpszHostName, parts.dwHostNameLength);
  const std::wstring path(parts.lpszUrlPath, parts.dwUrlPathLength);
  int failed = 0;
  for (int time = 1; time <= times; ++time) {
    const HINTERNET session = WinHttpOpen(L"bare_keys", WINHTTP_ACCESS_TYPE_NO_PROXY, nullptr, nullptr, 0);
    const HINTERNET connection = WinHttpConnect(session, host.c_str(), parts.nPort, 0);
    const HINTERNET request =
        WinHttpOpenRequest(connection, L"GET", path.c_str(), nullptr, nullptr, nullptr, WINHTTP_FLAG_SECURE);
    DWORD ignored = SECURITY_FLAG_IGNORE_UNKNOWN_CA | SECURITY_FLAG_IGNORE_CERT_CN_INVALID |
                    SECURITY_FLAG_IGNORE_CERT_DATE_INVALID | SECURITY_FLAG_IGNORE_CERT_WRONG_USAGE;
    WinHttpSetOption(request, WINHTTP_OPTION_SECURITY_FLAGS, &ignored, sizeof ignored);
    WinHttpSetOption(request, WINHTTP_OPTION_CLIENT_CERT_CONTEXT, const_cast<CERT_CONTEXT*>(client),
                     sizeof(CERT_CONTEXT));
    DWORD status = 0;
    DWORD size = sizeof status;
    const bool answered = WinHttpSendRequest(request, nullptr, 0, nullptr, 0, 0, 0) &&
                          WinHttpReceiveResponse(request, nullptr) &&
                          WinHttpQueryHeaders(request, WINHTTP_QUERY_STATUS_CODE | WINHTTP_QUERY_FLAG_NUMBER, nullptr,
                                              &status, &size, nullptr);
    if (answered) {
      std::printf("request %d: status %lu\n", time, status);
    } else {
      ++failed;
      std::printf("request %d: error %lu\n", time, GetLastError());
    }
    WinHttpCloseHandle(request);
    WinHttpCloseHandle(connection);
    WinHttpCloseHandle(session);
  }
  CertFreeCertificateContext(client);
  CertCloseStore(personal, 0);
  return failed == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string command = argc > 1 ? argv[1] : "";
  if (command == "install" && argc == 4) return Install(argv[2], argv[3]);
  if (command == "load" && argc == 4) return Load(argv[2], argv[3]);
  if (command == "store" && argc == 2) return ShowStore();
  if (command == "send" && argc == 5) return Send(argv[2], argv[3], std::atoi(argv[4]));
  std::fprintf(stderr, "Usage: %s install PFX PASSWORD | load PFX PASSWORD | store | send NAME URL TIMES\n", argv[0]);
  return 2;
}
