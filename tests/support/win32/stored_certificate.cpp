/*
 * Loads certificates from PEM or PFX files and keeps one in a system store for the life of an
 * object. `ReadPem` and `ImportPfx` return a context that the caller owns; `StoredCertificate`
 * takes it over and frees it at the end. Adding and removing each open the store afresh and end in
 * `Commit`.
 */
#include "support/win32/stored_certificate.h"

#include <system_error>
#include <vector>

#include "platform/files.h"
#include "platform/win32/wide_text.h"

namespace zarvo::test {
namespace {

// Takes a null or FALSE result as failure. Nothing may come between the call and this check, or
// GetLastError could tell of something else.
template <typename Result>
Result Checked(Result result, const char* call) {
  if (!result) throw std::system_error(static_cast<int>(GetLastError()), std::system_category(), call);
  return result;
}

// Writes the changes through, then closes the store, so the handle is dead afterwards.
void Commit(HCERTSTORE store) {
  CertControlStore(store, 0, CERT_STORE_CTRL_COMMIT, nullptr);
  CertCloseStore(store, 0);
}

}  // namespace

StoredCertificate::StoredCertificate(const wchar_t* store_name, PCCERT_CONTEXT certificate)
    : store_name_(store_name), certificate_(certificate) {
  const HCERTSTORE store = Checked(CertOpenSystemStoreW(0, store_name_), "CertOpenSystemStore");
  // The store gets its own copy, and one left by an earlier run is replaced instead of causing an
  // error.
  Checked(CertAddCertificateContextToStore(store, certificate_, CERT_STORE_ADD_REPLACE_EXISTING, nullptr),
          "CertAddCertificateContextToStore");
  Commit(store);
}

StoredCertificate::~StoredCertificate() {
  if (const HCERTSTORE store = CertOpenSystemStoreW(0, store_name_)) {
    // Looks the copy up again, since `certificate_` is not the store's own context and deleting
    // needs that one.
    if (const PCCERT_CONTEXT stored =
            CertFindCertificateInStore(store, X509_ASN_ENCODING, 0, CERT_FIND_EXISTING, certificate_, nullptr)) {
      // Also frees `stored`, even when it fails, so it must not be freed again.
      CertDeleteCertificateFromStore(stored);
    }
    Commit(store);
  }
  CertFreeCertificateContext(certificate_);
}

PCCERT_CONTEXT ReadPem(const std::string& file) {
  const std::string pem = platform::ReadFile(file);
  // Base64 makes four characters of three bytes, so the text's length is always room enough; the
  // call then sets `size` to the true length.
  std::vector<BYTE> der(pem.size());
  auto size = static_cast<DWORD>(der.size());
  Checked(CryptStringToBinaryA(pem.c_str(), 0, CRYPT_STRING_BASE64HEADER, der.data(), &size, nullptr, nullptr),
          "CryptStringToBinary");
  return Checked(CertCreateCertificateContext(X509_ASN_ENCODING, der.data(), size), "CertCreateCertificateContext");
}

PCCERT_CONTEXT ImportPfx(const Authority::Certificate& taxpayer, bool exportable) {
  std::string pfx = platform::ReadFile(taxpayer.pfx_file);
  CRYPT_DATA_BLOB blob{static_cast<DWORD>(pfx.size()), reinterpret_cast<BYTE*>(pfx.data())};
  const HCERTSTORE store = Checked(PFXImportCertStore(&blob, platform::ToWide(taxpayer.password).c_str(),
                                                      (exportable ? CRYPT_EXPORTABLE : 0) | CRYPT_USER_KEYSET),
                                   "PFXImportCertStore");
  // Takes the first certificate that the PFX yields. The context holds its own reference, so it
  // outlives the closing of the store.
  const PCCERT_CONTEXT certificate =
      Checked(CertEnumCertificatesInStore(store, nullptr), "CertEnumCertificatesInStore");
  CertCloseStore(store, 0);
  return certificate;
}

}  // namespace zarvo::test
