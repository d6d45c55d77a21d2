#include "dfe/security/win32/private_key.h"

#include <ncrypt.h>

#include "dfe/security/crypto_backend.h"
#include "dfe/security/win32/hashing.h"
#include "dfe/security/win32/key_blob.h"
#include "platform/locale.h"
#include "platform/win32/wide_text.h"

namespace zarvo::dfe::cryptoapi {
namespace {

/// Other codes come from drivers that take no PIN this way; they will ask the user themselves.
void CheckPINError(HRESULT status) {
  if (status == SCARD_W_WRONG_CHV) {
    throw ECardPinRefused("O cartão não pode ser acessado porque o PIN errado foi apresentado.");
  }
  if (status == SCARD_W_CHV_BLOCKED) {
    throw ECardPinRefused(
        "O cartão não pode ser acessado porque o número máximo de tentativas de entrada de PIN foi atingido");
  }
}

/// None when the key stays in its provider.
std::optional<std::string> ExportKeyPair(HCRYPTKEY key) {
  return ReadSized([&](BYTE* buffer, DWORD* size) { return CryptExportKey(key, 0, PRIVATEKEYBLOB, 0, buffer, size); });
}

/// The key's own container opened in the provider that knows the newer digests, for a key of the older software
/// providers, which keep their containers where it keeps its own; none when the key is elsewhere. The key is not
/// copied: under Wine, a key imported into a provider without a container is written into the user's keys, where it
/// would outlive the certificate.
Provider InWorkingProvider(const CERT_CONTEXT& certificate) {
  const std::optional<std::string> info = ReadSized([&](BYTE* buffer, DWORD* size) {
    return CertGetCertificateContextProperty(&certificate, CERT_KEY_PROV_INFO_PROP_ID, buffer, size);
  });
  if (!info || info->size() < sizeof(CRYPT_KEY_PROV_INFO)) return {};
  const auto& place = *reinterpret_cast<const CRYPT_KEY_PROV_INFO*>(info->data());
  if (place.dwProvType != PROV_RSA_FULL || place.pwszContainerName == nullptr) return {};
  Provider working;
  const DWORD keyset = place.dwFlags & CRYPT_MACHINE_KEYSET;
  if (!CryptAcquireContextW(working.Receive(), place.pwszContainerName, nullptr, PROV_RSA_AES, keyset | CRYPT_SILENT)) {
    return {};
  }
  return working;
}

}  // namespace

PrivateKey::PrivateKey(const CERT_CONTEXT& certificate) : certificate_(certificate) {
  if (!CryptAcquireCertificatePrivateKey(&certificate, CRYPT_ACQUIRE_ALLOW_NCRYPT_KEY_FLAG, nullptr, &handle_,
                                         &key_spec_, &owned_)) {
    throw EZUZeDFeException(MsgErroGetCryptProvider(GetLastError()));
  }
  // Wine reports an imported key as being of both kinds.
  if (key_spec_ == (AT_KEYEXCHANGE | AT_SIGNATURE)) key_spec_ = AT_KEYEXCHANGE;
}

PrivateKey::~PrivateKey() {
  if (!owned_) return;
  if (IsCng()) {
    NCryptFreeObject(handle_);
  } else {
    ReleaseProvider(handle_);
  }
}

bool PrivateKey::RestoreLostNumbers(const CERT_CONTEXT& certificate) {
  try {
    const PrivateKey owner(certificate);
    Key key;
    if (owner.IsCng() || owner.IsHardware() || !CryptGetUserKey(owner.handle_, owner.key_spec_, key.Receive())) {
      return true;
    }
    std::optional<std::string> blob = ExportKeyPair(key.Get());
    if (!blob) return false;
    if (std::optional<std::string> mended = MendedPrivateKeyBlob(*blob)) {
      Key replaced;  // A key that its provider refuses to take back stays as it was.
      CryptImportKey(owner.handle_, Bytes(*mended), mended->size(), 0, CRYPT_EXPORTABLE, replaced.Receive());
      SecureZeroMemory(mended->data(), mended->size());
    }
    SecureZeroMemory(blob->data(), blob->size());
  } catch (const EZUZeDFeException&) {
    // A key that cannot be reached is left to fail where it is used.
  }
  return true;
}

bool PrivateKey::IsHardware() const {
  DWORD type = 0;
  DWORD size = sizeof type;
  auto* const buffer = reinterpret_cast<BYTE*>(&type);
  if (IsCng()) {
    // Card drivers are the ones that do not answer.
    const bool answered = NCryptGetProperty(handle_, NCRYPT_IMPL_TYPE_PROPERTY, buffer, size, &size, 0) == 0;
    return !answered || (type & NCRYPT_IMPL_HARDWARE_FLAG) != 0;
  }
  if (!CryptGetProvParam(handle_, PP_IMPTYPE, buffer, &size, 0)) RaiseWithCode("GetCSPProviderParamDWord. Erro:");
  return (type & CRYPT_IMPL_HARDWARE) != 0;
}

void PrivateKey::SetPin(const std::string& pin) const {
  if (IsCng()) {
    std::wstring wide = platform::ToWide(pin);
    BYTE* const buffer = pin.empty() ? nullptr : reinterpret_cast<BYTE*>(wide.data());
    const DWORD size = pin.empty() ? 0 : (wide.size() + 1) * sizeof(wchar_t);
    CheckPINError(NCryptSetProperty(handle_, NCRYPT_PIN_PROPERTY, buffer, size, 0));
    return;
  }
  const std::string ansi = platform::ToAnsi(pin);
  for (const DWORD purpose : {PP_SIGNATURE_PIN, PP_KEYEXCHANGE_PIN}) {
    if (!CryptSetProvParam(handle_, purpose, pin.empty() ? nullptr : Bytes(ansi), 0)) {
      CheckPINError(static_cast<HRESULT>(GetLastError()));
    }
  }
}

std::string PrivateKey::Sign(std::string_view bytes, TSSLDgst digest) {
  return IsCng() ? SignWithCng(bytes, digest) : SignWithProvider(SigningProvider(), key_spec_, bytes, digest);
}

std::string PrivateKey::SignWithCng(std::string_view bytes, TSSLDgst digest) const {
  BCRYPT_PKCS1_PADDING_INFO padding{CngDigestName(digest)};
  std::string hash = Digest(bytes, digest);
  SECURITY_STATUS status = 0;
  const std::optional<std::string> signature = ReadSized([&](BYTE* buffer, DWORD* size) {
    status = NCryptSignHash(handle_, &padding, WritableBytes(hash), hash.size(), buffer, *size, size, BCRYPT_PAD_PKCS1);
    return status == 0;
  });
  if (!signature) RaiseHashError("NCryptSignHash", static_cast<DWORD>(status));
  return *signature;
}

HCRYPTPROV PrivateKey::SigningProvider() {
  if (!working_) working_.emplace(IsHardware() ? Provider() : InWorkingProvider(certificate_));
  return working_->Get() ? working_->Get() : handle_;
}

}  // namespace zarvo::dfe::cryptoapi
