// Linux has no certificate store: a folder of PFX files takes its place, whatever the store's name and location.
#include "dfe/security/system_crypto.h"

#include <utility>
#include <vector>

#include <fmt/core.h>

#include "base/text.h"
#include "dfe/security/openssl_backend.h"
#include "platform/environment.h"
#include "platform/files.h"

namespace zarvo::dfe {
namespace {

using platform::EnvironmentVariable;

// With ZARVO_CERT_DIR unset or empty and HOME at /home/user, the folder is
// /home/user/.config/zarvo/certificates.
std::string CertificateFolder() {
  std::string folder = EnvironmentVariable("ZARVO_CERT_DIR");
  if (folder.empty()) folder = platform::JoinPath(EnvironmentVariable("HOME"), ".config/zarvo/certificates");
  return folder;
}

// The extension is compared in lower case, so "A.PFX" counts as well.
std::vector<std::string> CertificateFiles() {
  const std::string folder = CertificateFolder();
  std::vector<std::string> paths;
  for (const std::string& name : platform::ListFiles(folder)) {
    const std::string extension = LowerCase(platform::ExtensionOf(name));
    if (extension == ".pfx" || extension == ".p12") paths.push_back(platform::JoinPath(folder, name));
  }
  return paths;
}

/// A file that cannot be read is someone else's, and must not hide ours.
std::string ReadIfAllowed(const std::string& path) {
  try {
    return platform::ReadFile(path);
  } catch (const platform::EFileError&) {
    return {};
  }
}

// Looks certificates up in the folder and leaves hashing, signing and verifying to the base class.
// Nothing is cached: each lookup or listing reads and opens the files again, so a file added
// meanwhile is found.
class FolderCrypto final : public TDFeOpenSSL {
 public:
  std::string_view ClassName() const override { return kSystemCryptoName; }

  const char* DigestName(TSSLDgst digest) const override {
    if (digest == dgstRMD160) RaiseUnsupportedDigest(digest);
    // "sha" is asked for as "sha1". Since the base class and its certificates call this virtual
    // method, the replacement and the refusal of RMD160 hold for CalcHash, Sign and Verify alike.
    return TDFeOpenSSL::DigestName(digest == dgstSHA ? dgstSHA1 : digest);
  }

  std::unique_ptr<Certificate> CarregarCertificadoDeDadosPFX(std::string_view pfx,
                                                             const std::string& password) const override {
    // Opens the file itself instead of calling PfxToPem, so that each kind of fault can raise its
    // own error.
    OpenedPfx opened = OpenPfx(pfx, password);
    if (opened.fault) RaisePfxFault(*opened.fault);
    return NewCertificate(std::move(opened.pem), pfx, password);
  }

  std::unique_ptr<Certificate> CarregarCertificadoDeNumeroSerie(std::string_view serial_number,
                                                                const StoreAccess& store) const override {
    Content content = Open(store);
    for (std::unique_ptr<Certificate>& certificate : content.certificates) {
      // Windows shows the zero byte that keeps a number with its top bit set positive; OpenSSL does not.
      const std::string& own = certificate->Dados().NumeroSerie;
      // A certificate numbered 9A01 is found by "9A01" and by "009A01". The comparison is
      // otherwise exact, and the first match wins.
      if (serial_number == own || serial_number == "00" + own) return std::move(certificate);
    }
    // The password is blamed only if no file opened at all. If one file opens and another refuses
    // the password, the search ends in the not-found error below.
    if (content.certificates.empty() && content.password_refused) RaisePfxFault(PfxFault::kWrongPassword);
    RaiseSerialNumberNotFound(serial_number,
                              fmt::format("entre os arquivos .pfx e .p12 da pasta {}: copie para ela "
                                          "o arquivo do certificado, ou dê a sua pasta em ZARVO_CERT_DIR",
                                          CertificateFolder()));
  }

  TListaCertificados LerCertificadosStore(const StoreAccess& store) const override {
    TListaCertificados list;
    // The loop binds to a member of the temporary, which keeps the whole Content alive until the
    // last pass.
    for (const std::unique_ptr<Certificate>& certificate : Open(store).certificates) {
      list.push_back(certificate->Dados());
    }
    return list;
  }

 private:
  struct Content {
    std::vector<std::unique_ptr<Certificate>> certificates;
    bool password_refused = false;
  };

  /// The files that the password opens, in the order of their names.
  Content Open(const StoreAccess& store) const {
    // A single password is tried on all the files; the environment variable counts only when the
    // caller gave none.
    const std::string password = store.password.empty() ? EnvironmentVariable("ZARVO_CERT_PASSWORD") : store.password;
    Content content;
    for (const std::string& path : CertificateFiles()) {
      const std::string pfx = ReadIfAllowed(path);
      // An unreadable file arrives here as empty bytes, fails as kNotPfx and is passed over, as is
      // a file without a key. Only a refused password is remembered, for the error of the search
      // by number.
      OpenedPfx opened = OpenPfx(pfx, password);
      if (!opened.fault) content.certificates.push_back(NewCertificate(std::move(opened.pem), pfx, password));
      if (opened.fault == PfxFault::kWrongPassword) content.password_refused = true;
    }
    return content;
  }
};

}  // namespace

std::unique_ptr<TDFeSSLCryptClass> NewSystemCrypto() { return std::make_unique<FolderCrypto>(); }

// A piece of a message to the user; the variable it names must stay the one that Open reads.
std::string_view PasswordSources() {
  return "em InformarParametro(\"SenhaCertificado\", …) do Zarvo.NFe, ou na variável de ambiente ZARVO_CERT_PASSWORD";
}

// There is no native form here, so Present hands out a null context for any form but PEM.
std::shared_ptr<const void> ImportNativeContext(std::string_view, const std::string&) { return nullptr; }

}  // namespace zarvo::dfe
