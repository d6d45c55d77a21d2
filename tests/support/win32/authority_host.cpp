#include "support/authority_host.h"

#include <stdexcept>
#include <system_error>
#include <vector>

#include <windows.h>
// Needs windows.h before it.
#include <wincrypt.h>

#include "platform/files.h"
#include "platform/win32/wide_text.h"

namespace zarvo::test {
namespace {

template <typename Result>
Result Checked(Result result, const char* call) {
  if (!result) throw std::system_error(static_cast<int>(GetLastError()), std::system_category(), call);
  return result;
}

/// A certificate that is in one of the user's stores while this lives.
class StoredCertificate {
 public:
  /// Takes `certificate` over.
  StoredCertificate(const wchar_t* store_name, PCCERT_CONTEXT certificate)
      : store_name_(store_name), certificate_(certificate) {
    const HCERTSTORE store = Checked(CertOpenSystemStoreW(0, store_name_), "CertOpenSystemStore");
    Checked(CertAddCertificateContextToStore(store, certificate_, CERT_STORE_ADD_REPLACE_EXISTING, nullptr),
            "CertAddCertificateContextToStore");
    Commit(store);
  }
  StoredCertificate(const StoredCertificate&) = delete;
  StoredCertificate& operator=(const StoredCertificate&) = delete;

  ~StoredCertificate() {
    if (const HCERTSTORE store = CertOpenSystemStoreW(0, store_name_)) {
      if (const PCCERT_CONTEXT stored =
              CertFindCertificateInStore(store, X509_ASN_ENCODING, 0, CERT_FIND_EXISTING, certificate_, nullptr)) {
        CertDeleteCertificateFromStore(stored);
      }
      Commit(store);
    }
    CertFreeCertificateContext(certificate_);
  }

 private:
  static void Commit(HCERTSTORE store) {
    CertControlStore(store, 0, CERT_STORE_CTRL_COMMIT, nullptr);
    CertCloseStore(store, 0);
  }

  const wchar_t* store_name_;
  PCCERT_CONTEXT certificate_;
};

PCCERT_CONTEXT ReadPem(const std::string& file) {
  const std::string pem = platform::ReadFile(file);
  std::vector<BYTE> der(pem.size());
  auto size = static_cast<DWORD>(der.size());
  Checked(CryptStringToBinaryA(pem.c_str(), 0, CRYPT_STRING_BASE64HEADER, der.data(), &size, nullptr, nullptr),
          "CryptStringToBinary");
  return Checked(CertCreateCertificateContext(X509_ASN_ENCODING, der.data(), size), "CertCreateCertificateContext");
}

PCCERT_CONTEXT ImportPfx(const Authority::Certificate& taxpayer) {
  std::string pfx = platform::ReadFile(taxpayer.pfx_file);
  CRYPT_DATA_BLOB blob{static_cast<DWORD>(pfx.size()), reinterpret_cast<BYTE*>(pfx.data())};
  const HCERTSTORE store = Checked(
      PFXImportCertStore(&blob, platform::ToWide(taxpayer.password).c_str(), CRYPT_EXPORTABLE | CRYPT_USER_KEYSET),
      "PFXImportCertStore");
  const PCCERT_CONTEXT certificate =
      Checked(CertEnumCertificatesInStore(store, nullptr), "CertEnumCertificatesInStore");
  CertCloseStore(store, 0);
  return certificate;
}

}  // namespace

void StartAuthority() {
  throw std::runtime_error("Run this program inside the stand-in: PYTHONPATH=tests python3 -m authority -- wine ...");
}

void InstallCertificates(const std::string& ca_file, const Authority::Certificate& taxpayer) {
  static const StoredCertificate root(L"ROOT", ReadPem(ca_file));
  static const StoredCertificate own(L"MY", ImportPfx(taxpayer));
}

}  // namespace zarvo::test
