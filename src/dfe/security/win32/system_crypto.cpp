// The certificates of Windows' own stores, cards and tokens included.
#include "dfe/security/system_crypto.h"

#include <optional>
#include <set>
#include <utility>

#include <fmt/core.h>

#include "dfe/security/win32/certificate_fields.h"
#include "dfe/security/win32/hashing.h"
#include "dfe/security/win32/pfx_store.h"
#include "dfe/security/win32/private_key.h"
#include "platform/win32/wide_text.h"

// These need windows.h before them, and cryptuiapi.h needs prsht.h.
#include <prsht.h>
#include <winver.h>

#include <cryptuiapi.h>

namespace zarvo::dfe {
namespace {

using namespace cryptoapi;

/// The serial numbers of the cards that have been given their PIN: a driver remembers it for the whole process. Never
/// destroyed, because a certificate may be unloaded as late as the library is.
std::set<std::string>& CertificadosA3ComPin() {
  static auto* const serial_numbers = new std::set<std::string>;
  return *serial_numbers;
}

/// Told with a failure of a store's key that Wine's import may have damaged and that the libraries could not check.
constexpr std::string_view kUncheckedKeyUnderWine =
    "Sob o Wine, a chave privada de um certificado importado sem permitir exportá-la pode ter sido guardada com "
    "números errados, que não podem ser conferidos nem corrigidos: importe o certificado de novo no repositório do "
    "Windows, com a chave marcada como exportável.";

bool UnderWine() { return GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr; }

TSSLTipoCertificado KindOf(const CERT_CONTEXT& certificate) {
  try {
    return PrivateKey(certificate).IsHardware() ? tpcA3 : tpcA1;
  } catch (const EZUZeDFeException&) {
    return tpcDesconhecido;
  }
}

class WindowsCertificate final : public Certificate {
 public:
  /// A public certificate.
  explicit WindowsCertificate(Context context) : context_(std::move(context)), dados_(GetCertContextInfo(*context_)) {}

  /// `pfx` is the file that the certificate came from, if it came from one. `caveat` is told with a failure of
  /// the key.
  WindowsCertificate(Context context, std::string password, std::string_view pfx, std::string_view caveat = {})
      : WindowsCertificate(std::move(context)) {
    caveat_ = caveat;
    password_ = std::move(password);
    pfx_ = pfx;
    dados_.Tipo = KindOf(*context_);
    if (dados_.Tipo == tpcA3 && !password_.empty()) PresentPin();
  }

  ~WindowsCertificate() override {
    if (dados_.Tipo == tpcA3) WithdrawPin();
  }

  const TDadosCertificado& Dados() const override { return dados_; }

  std::string Sign(std::string_view bytes, TSSLDgst digest) override {
    try {
      return FitToModulus(AcquiredKey().Sign(bytes, digest));
    } catch (const EZUZeDFeException&) {
      key_.reset();  // The card may have been taken out; once it is back, it needs a new handle.
      throw;
    }
  }

  bool Verify(std::string_view bytes, TSSLDgst digest, std::string_view signature) const override {
    return VerifySignature(*context_, bytes, digest, signature);
  }

  const std::string& Pfx() override {
    if (pfx_.empty()) pfx_ = ExportCertContextToPFXData(*context_, password_);
    return pfx_;
  }

  ClientCertificate Present(CertificateForm form) override {
    if (form == CertificateForm::kNative) return {.native_context = context_, .caveat = caveat_};
    if (!pem_) pem_ = PfxToPem(Pfx(), password_);
    return *pem_;
  }

  std::string KeyCaveat() const override { return caveat_; }

 private:
  PrivateKey& AcquiredKey() { return key_ ? *key_ : key_.emplace(*context_); }

  void PresentPin() {
    if (CertificadosA3ComPin().contains(dados_.NumeroSerie)) return;
    AcquiredKey().SetPin(password_);
    CertificadosA3ComPin().insert(dados_.NumeroSerie);
  }

  void WithdrawPin() {
    if (!CertificadosA3ComPin().contains(dados_.NumeroSerie)) return;
    try {
      AcquiredKey().SetPin({});
      CertificadosA3ComPin().erase(dados_.NumeroSerie);
    } catch (const EZUZeDFeException&) {
      // The driver may still hold the PIN, so the card stays on the list.
    }
  }

  /// Some cards give a signature with more leading zeros than it has, or with fewer.
  std::string FitToModulus(std::string signature) const {
    const std::size_t size =
        (CertGetPublicKeyLength(X509_ASN_ENCODING, &context_->pCertInfo->SubjectPublicKeyInfo) + 7) / 8;
    if (signature.size() < size) return signature.insert(0, size - signature.size(), '\0');
    return signature.erase(0, size == 0 ? 0 : signature.size() - size);
  }

  Context context_;
  TDadosCertificado dados_;
  std::string password_;
  std::string pfx_;
  std::optional<ClientCertificate> pem_;
  std::optional<PrivateKey> key_;
  std::string caveat_;
};

Store OpenSystemStore(const StoreAccess& access) {
  const DWORD location =
      access.location == slLocalMachine ? CERT_SYSTEM_STORE_LOCAL_MACHINE : CERT_SYSTEM_STORE_CURRENT_USER;
  Store store(CertOpenStore(CERT_STORE_PROV_SYSTEM_W, 0, 0, location | CERT_STORE_READONLY_FLAG,
                            platform::ToWide(access.name).c_str()));
  if (!store) {
    throw EZUZeDFeException(fmt::format("TDFeWinCrypt. Erro ao abrir StoreName: {} Location: {}", access.name,
                                        static_cast<int>(access.location)));
  }
  return store;
}

/// "10.0.19041.1"; empty when the file does not say.
std::string FileVersion(const wchar_t* file) {
  std::string resource(GetFileVersionInfoSizeW(file, nullptr), '\0');
  void* found = nullptr;
  UINT size = 0;
  if (resource.empty() || !GetFileVersionInfoW(file, 0, resource.size(), resource.data()) ||
      !VerQueryValueW(resource.data(), L"\\", &found, &size)) {
    return {};
  }
  const auto& info = *static_cast<const VS_FIXEDFILEINFO*>(found);
  return fmt::format("{}.{}.{}.{}", HIWORD(info.dwFileVersionMS), LOWORD(info.dwFileVersionMS),
                     HIWORD(info.dwFileVersionLS), LOWORD(info.dwFileVersionLS));
}

class TDFeWinCrypt final : public TDFeSSLCryptClass {
 public:
  std::string_view ClassName() const override { return kSystemCryptoName; }
  std::string Versao() const override { return "crypt32.dll " + FileVersion(L"crypt32.dll"); }
  std::string CalcHash(std::string_view bytes, TSSLDgst digest) const override { return Digest(bytes, digest); }

  std::unique_ptr<Certificate> CarregarCertificadoDeDadosPFX(std::string_view pfx,
                                                             const std::string& password) const override {
    return std::make_unique<WindowsCertificate>(PFXDataToCertContextWinApi(pfx, password), password, pfx);
  }

  std::unique_ptr<Certificate> CarregarCertificadoDeNumeroSerie(std::string_view serial_number,
                                                                const StoreAccess& store) const override {
    Context context = FindInStore(OpenSystemStore(store), [&](const CERT_CONTEXT& certificate) {
      return GetSerialNumber(certificate) == serial_number;
    });
    if (!context) {
      RaiseSerialNumberNotFound(serial_number,
                                "no repositório de certificados do Windows: importe nele o certificado, "
                                "ou instale o driver do cartão ou token que o traz");
    }
    // The key may have come into the store through Wine's import.
    const bool checked = PrivateKey::RestoreLostNumbers(*context);
    return std::make_unique<WindowsCertificate>(std::move(context), store.password, std::string_view(),
                                                checked || !UnderWine() ? std::string_view() : kUncheckedKeyUnderWine);
  }

  std::unique_ptr<Certificate> CarregarCertificadoPublico(std::string_view der) const override {
    Context context = Adopt(CertCreateCertificateContext(X509_ASN_ENCODING, Bytes(der), der.size()));
    return context ? std::make_unique<WindowsCertificate>(std::move(context)) : nullptr;
  }

  std::string SelecionarCertificado(const StoreAccess& store) const override {
    constexpr DWORD kHiddenColumns =
        CRYPTUI_SELECT_ISSUEDBY_COLUMN | CRYPTUI_SELECT_INTENDEDUSE_COLUMN | CRYPTUI_SELECT_LOCATION_COLUMN;
    const Context chosen = Adopt(CryptUIDlgSelectCertificateFromStore(
        OpenSystemStore(store).get(), nullptr, L"Selecione um Certificado",
        L"Selecione o Certificado que deseja utilizar:", kHiddenColumns, 0, nullptr));
    return chosen ? GetSerialNumber(*chosen) : std::string();
  }

  TListaCertificados LerCertificadosStore(const StoreAccess& store) const override {
    TListaCertificados list;
    ForEachInStore(OpenSystemStore(store),
                   [&](const CERT_CONTEXT& certificate) { list.push_back(GetCertContextInfo(certificate)); });
    return list;
  }
};

}  // namespace

std::unique_ptr<TDFeSSLCryptClass> NewSystemCrypto() { return std::make_unique<TDFeWinCrypt>(); }

std::string_view PasswordSources() { return "em InformarParametro(\"SenhaCertificado\", …) do Zarvo.NFe"; }

std::shared_ptr<const void> ImportNativeContext(std::string_view pfx, const std::string& password) {
  return PFXDataToCertContextWinApi(pfx, password);
}

}  // namespace zarvo::dfe
