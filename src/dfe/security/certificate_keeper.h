// Knows where the signing certificate comes from, loads it on demand and keeps it until its source changes.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/scramble.h"
#include "dfe/security/crypto_backend.h"
#include "platform/files.h"

namespace zarvo::dfe {

/// In the order in which they are tried.
struct CertificateSources {
  std::string URLPFX;
  std::string DadosPFX;
  std::string ArquivoPFX;
  std::string NumeroSerie;
};

class CertificateKeeper {
 public:
  /// What loading needs of the facade, at the time of loading.
  struct Surroundings {
    std::function<StoreAccess()> store;
    std::function<std::string(std::string_view url)> download;
  };

  explicit CertificateKeeper(Surroundings surroundings);

  TSSLCryptLib Library() const { return library_; }
  void SetLibrary(TSSLCryptLib library);
  const TDFeSSLCryptClass& Backend() const { return *backend_; }

  const CertificateSources& Sources() const { return sources_; }
  /// A source that is not empty replaces all the others, but for those in `kept`.
  void SetSource(std::string CertificateSources::*source, std::string value, CertificateSources kept = {});
  std::string Password() const { return password_.Plain(); }
  void SetPassword(std::string_view password);

  bool IsLoaded() const { return held_ && !held_is_public_; }
  void Load();
  bool LoadPublic(std::string_view der);
  void Unload();

  /// The signing certificate.
  Certificate& Own();
  /// The public certificate, while one is loaded; else the signing certificate.
  Certificate& Held() { return held_ && held_is_public_ ? *held_ : Own(); }

 private:
  /// The file that `DadosPFX` was read from, as it was then.
  struct Origin {
    std::string path;
    platform::FileStamp stamp;
  };

  bool OriginChanged() const;
  std::unique_ptr<Certificate> FromData(std::string_view pfx) const;
  std::unique_ptr<Certificate> FromFile(const std::string& path);
  std::unique_ptr<Certificate> FromUrl();
  std::unique_ptr<Certificate> FromDownload(std::string_view pfx) const;
  std::unique_ptr<Certificate> FromStore();
  void HoldData(std::string pfx, std::string path);

  Surroundings surroundings_;
  CertificateSources sources_;
  std::optional<Origin> origin_;
  ScrambledText password_;

  TSSLCryptLib library_ = cryNone;
  std::unique_ptr<TDFeSSLCryptClass> backend_;
  std::unique_ptr<Certificate> held_;
  bool held_is_public_ = false;
};

}  // namespace zarvo::dfe
