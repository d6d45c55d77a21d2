#include "dfe/security/certificate_keeper.h"

#include <chrono>
#include <utility>

#include <fmt/core.h>

#include "platform/clock.h"

namespace zarvo::dfe {
namespace {

/// This close to its end, a cached certificate may have been renewed at its address.
constexpr int kRenewalDays = 15;

DateTime LocalTime(std::chrono::system_clock::time_point time) {
  const auto seconds = std::chrono::floor<std::chrono::seconds>(time.time_since_epoch());
  return platform::ToLocalTime(DateTime::FromUnixTime(seconds.count()));
}

/// Near the end of its validity, a cache is good only for the day on which it was written.
bool IsCacheUsable(const TDadosCertificado& cached, const platform::FileStamp& stamp) {
  const DateTime today = platform::Now().Date();
  return cached.DataVenc.Date() > today.PlusDays(kRenewalDays) || LocalTime(stamp.modified) >= today;
}

}  // namespace

CertificateKeeper::CertificateKeeper(Surroundings surroundings)
    : surroundings_(std::move(surroundings)), backend_(NewCryptoBackend(library_)) {}

void CertificateKeeper::SetLibrary(TSSLCryptLib library) {
  if (library == library_) return;
  Unload();
  backend_ = NewCryptoBackend(library);
  library_ = library;
}

void CertificateKeeper::SetSource(std::string CertificateSources::*source, std::string value, CertificateSources kept) {
  if (sources_.*source == value) return;
  if (!value.empty()) sources_ = std::move(kept);
  sources_.*source = std::move(value);
  origin_.reset();
  Unload();
}

void CertificateKeeper::SetPassword(std::string_view password) {
  if (password == Password()) return;
  password_ = ScrambledText(password, FormatDateTime("hhnnsszzz", platform::Now()));
  Unload();
}

void CertificateKeeper::Load() {
  Unload();
  if (OriginChanged()) {
    held_ = FromFile(origin_->path);
  } else if (!sources_.URLPFX.empty()) {
    held_ = FromUrl();
  } else if (!sources_.DadosPFX.empty()) {
    held_ = FromData(sources_.DadosPFX);
  } else if (!sources_.ArquivoPFX.empty()) {
    held_ = FromFile(sources_.ArquivoPFX);
  } else if (!sources_.NumeroSerie.empty()) {
    held_ = FromStore();
  } else {
    throw EZUZeDFeException("DadosPFX, ArquivoPFX, URLPFX ou NumeroSerie não especificados !");
  }
}

bool CertificateKeeper::LoadPublic(std::string_view der) {
  Unload();
  held_ = backend_->CarregarCertificadoPublico(der);
  held_is_public_ = true;
  return held_ != nullptr;
}

void CertificateKeeper::Unload() {
  held_.reset();
  held_is_public_ = false;
}

Certificate& CertificateKeeper::Own() {
  if (!IsLoaded() || OriginChanged()) Load();
  return *held_;
}

/// A file that has gone, with the drive that it was on perhaps, leaves its bytes in use.
bool CertificateKeeper::OriginChanged() const {
  return origin_ && platform::StampOf(origin_->path).value_or(origin_->stamp) != origin_->stamp;
}

std::unique_ptr<Certificate> CertificateKeeper::FromData(std::string_view pfx) const {
  return backend_->CarregarCertificadoDeDadosPFX(pfx, Password());
}

std::unique_ptr<Certificate> CertificateKeeper::FromFile(const std::string& path) {
  if (!platform::FileExists(path)) throw EZUZeDFeException(fmt::format("Arquivo: {} não encontrado", path));
  std::string pfx = platform::ReadFile(path);
  std::unique_ptr<Certificate> certificate = FromData(pfx);
  HoldData(std::move(pfx), path);
  return certificate;
}

/// The sources change only once a certificate is accepted, so that a refused download is never used later.
std::unique_ptr<Certificate> CertificateKeeper::FromUrl() {
  const std::string cache = sources_.ArquivoPFX;
  std::string cached_cnpj;
  if (const std::optional<platform::FileStamp> stamp = platform::StampOf(cache)) {
    std::string pfx = platform::ReadFile(cache);
    std::unique_ptr<Certificate> cached = FromData(pfx);
    if (IsCacheUsable(cached->Dados(), *stamp)) {
      HoldData(std::move(pfx), cache);
      return cached;
    }
    cached_cnpj = cached->Dados().CNPJ;
  }

  std::string pfx = surroundings_.download(sources_.URLPFX);
  std::unique_ptr<Certificate> downloaded = FromDownload(pfx);
  if (!cached_cnpj.empty() && downloaded->Dados().CNPJ != cached_cnpj) {
    throw EZUZeDFeException(fmt::format("CNPJ do Certificado obtido de {} é diferente do CNPJ atual", sources_.URLPFX));
  }
  if (!cache.empty()) {
    platform::CreateFolders(platform::FolderOf(cache));
    platform::WriteFile(cache, pfx, platform::Forcing::kToDisk, platform::Readers::kOwner);
  }
  HoldData(std::move(pfx), cache);
  return downloaded;
}

std::unique_ptr<Certificate> CertificateKeeper::FromDownload(std::string_view pfx) const {
  try {
    return FromData(pfx);
  } catch (const EZUZeException&) {
    throw EZUZeDFeException(fmt::format("Certificado obtido de {} é inválido", sources_.URLPFX));
  }
}

std::unique_ptr<Certificate> CertificateKeeper::FromStore() {
  try {
    return backend_->CarregarCertificadoDeNumeroSerie(sources_.NumeroSerie, surroundings_.store());
  } catch (const ECardPinRefused&) {
    SetPassword({});
    throw;
  }
}

void CertificateKeeper::HoldData(std::string pfx, std::string path) {
  sources_ = {.DadosPFX = std::move(pfx)};
  origin_.reset();
  if (const std::optional<platform::FileStamp> stamp = platform::StampOf(path)) {
    origin_ = Origin{platform::AbsolutePath(path), *stamp};
  }
}

}  // namespace zarvo::dfe
