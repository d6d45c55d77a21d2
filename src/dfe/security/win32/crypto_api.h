// Owners for CryptoAPI's objects, and the wording of its errors. For this folder's sources only.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <windows.h>
// Needs windows.h before it.
#include <wincrypt.h>

namespace zarvo::dfe::cryptoapi {

/// A handle that is a number; `Release` is told of it unless it is zero.
template <auto Release>
class Handle {
 public:
  Handle() = default;
  Handle(Handle&& other) noexcept : value_(std::exchange(other.value_, 0)) {}
  ~Handle() {
    if (value_) Release(value_);
  }

  ULONG_PTR Get() const { return value_; }
  /// For the call that makes the handle.
  ULONG_PTR* Receive() { return &value_; }

 private:
  ULONG_PTR value_ = 0;
};

inline void ReleaseProvider(HCRYPTPROV provider) { CryptReleaseContext(provider, 0); }
inline void DestroyKey(HCRYPTKEY key) { CryptDestroyKey(key); }
inline void DestroyHash(HCRYPTHASH hash) { CryptDestroyHash(hash); }

using Provider = Handle<ReleaseProvider>;
using Key = Handle<DestroyKey>;
using Hash = Handle<DestroyHash>;

struct CloseStore {
  void operator()(HCERTSTORE store) const { CertCloseStore(store, 0); }
};
using Store = std::unique_ptr<void, CloseStore>;

/// Keeps the certificate's store alive too.
using Context = std::shared_ptr<const CERT_CONTEXT>;
/// Takes `context` over; null stays null.
Context Adopt(PCCERT_CONTEXT context);

/// The store's first certificate that `accepts`; null when there is none.
Context FindInStore(const Store& store, auto accepts) {
  Context context = Adopt(CertEnumCertificatesInStore(store.get(), nullptr));
  while (context && !accepts(*context)) {
    // A step frees the context that it is given, so it gets a reference of its own.
    context = Adopt(CertEnumCertificatesInStore(store.get(), CertDuplicateCertificateContext(context.get())));
  }
  return context;
}

void ForEachInStore(const Store& store, auto visit) {
  FindInStore(store, [&](const CERT_CONTEXT& certificate) { return visit(certificate), false; });
}

/// Zeroes the bytes of a secret when it goes, however that is.
class Wiped {
 public:
  explicit Wiped(std::string& secret) : secret_(secret) {}
  Wiped(const Wiped&) = delete;
  Wiped& operator=(const Wiped&) = delete;
  ~Wiped() { SecureZeroMemory(secret_.data(), secret_.size()); }

 private:
  std::string& secret_;
};

inline const BYTE* Bytes(std::string_view text) { return reinterpret_cast<const BYTE*>(text.data()); }
inline BYTE* WritableBytes(std::string& text) { return reinterpret_cast<BYTE*>(text.data()); }
inline std::string_view View(const BYTE* bytes, DWORD size) { return {reinterpret_cast<const char*>(bytes), size}; }

/// Runs `call(buffer, &size)` twice, for the size and for the bytes. None when it fails, with the last error set.
std::optional<std::string> ReadSized(auto call) {
  DWORD size = 0;
  if (!call(nullptr, &size)) return std::nullopt;
  std::string bytes(size, '\0');
  if (!call(WritableBytes(bytes), &size)) return std::nullopt;
  bytes.resize(size);
  return bytes;
}

/// Raises `text` followed by the code in eight hexadecimal digits.
[[noreturn]] void RaiseWithCode(std::string_view text, DWORD code = GetLastError());

/// Why a certificate's key provider could not be reached.
std::string MsgErroGetCryptProvider(DWORD code);

}  // namespace zarvo::dfe::cryptoapi
