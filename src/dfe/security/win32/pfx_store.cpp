#include "dfe/security/win32/pfx_store.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <iterator>
#include <span>
#include <vector>

#include <fmt/core.h>

#include <openssl/err.h>
#include <openssl/pem.h>

#include "dfe/security/openssl.h"
#include "dfe/security/pfx.h"
#include "dfe/security/system_crypto.h"
#include "dfe/security/win32/hashing.h"
#include "dfe/security/win32/key_blob.h"
#include "platform/win32/wide_text.h"

namespace zarvo::dfe::cryptoapi {
namespace {

void DeleteContainer(const std::wstring& name) {
  HCRYPTPROV none = 0;
  CryptAcquireContextW(&none, name.c_str(), nullptr, PROV_RSA_AES, CRYPT_DELETEKEYSET);
}

/// The store of a file's certificates and the container of its key, which go with the last copy of the result.
struct ImportedPfx {
  ~ImportedPfx() {
    if (!container.empty()) DeleteContainer(container);
  }

  Store store;
  Context certificate;
  std::wstring container;
};

void AddToStore(const Store& store, PCCERT_CONTEXT certificate) {
  if (!CertAddCertificateContextToStore(store.get(), certificate, CERT_STORE_ADD_REPLACE_EXISTING, nullptr)) {
    RaiseWithCode("ExportCertStoreToPFXData: Falha Importanto Certificado na Store. Erro: ");
  }
}

struct FreeChain {
  void operator()(PCCERT_CHAIN_CONTEXT chain) const { CertFreeCertificateChain(chain); }
};

void AddChainToStore(const Store& store, const CERT_CONTEXT& certificate) {
  CERT_CHAIN_PARA parameters{.cbSize = sizeof parameters};
  PCCERT_CHAIN_CONTEXT built = nullptr;
  if (!CertGetCertificateChain(nullptr, &certificate, nullptr, nullptr, &parameters, 0, nullptr, &built)) {
    RaiseWithCode("ExportCertStoreToPFXData: Falha obtendo a cadeia de Certificados. Erro: ");
  }
  const std::unique_ptr<const CERT_CHAIN_CONTEXT, FreeChain> chain(built);
  if (chain->cChain == 0) return;
  for (const CERT_CHAIN_ELEMENT* element : std::span(chain->rgpChain[0]->rgpElement, chain->rgpChain[0]->cElement)) {
    AddToStore(store, element->pCertContext);
  }
}

/// Every certificate of the chain, in its order; the first is the key's, and is the one given back.
Context AddChain(const Store& store, std::string_view chain_pem) {
  Context first;
  const openssl::Bio reader = openssl::NewReader(chain_pem);
  while (const openssl::X509Certificate certificate{PEM_read_bio_X509(reader.get(), nullptr, nullptr, nullptr)}) {
    std::string der(std::max(i2d_X509(certificate.get(), nullptr), 0), '\0');
    BYTE* end = WritableBytes(der);
    PCCERT_CONTEXT added = nullptr;
    if (der.empty() || i2d_X509(certificate.get(), &end) <= 0 ||
        !CertAddEncodedCertificateToStore(store.get(), X509_ASN_ENCODING, Bytes(der), der.size(), CERT_STORE_ADD_ALWAYS,
                                          first ? nullptr : &added)) {
      RaiseWithCode("PFXDataToCertContextWinApi: Falha Importanto Certificado na Store. Erro: ");
    }
    if (!first) first = Adopt(added);
  }
  ERR_clear_error();  // Reading past the last one leaves an error behind.
  if (!first) RaisePfxFault(PfxFault::kNoKey);
  return first;
}

/// Each container of ours is named for the process that made it, so that once that process is gone, killed or ended
/// without unloading, a later load can delete it: "Zarvo-", the process's id and start, and a random part.
constexpr std::string_view kContainerPrefix = "Zarvo-";

/// When the process started, which tells it from a later process with its id; 0 when that cannot be read.
std::uint64_t StartOf(HANDLE process) {
  FILETIME created{};
  FILETIME exited{};
  FILETIME kernel{};
  FILETIME user{};
  if (!GetProcessTimes(process, &created, &exited, &kernel, &user)) return 0;
  return (std::uint64_t{created.dwHighDateTime} << 32) | created.dwLowDateTime;
}

std::string OwnerPart(DWORD process_id, std::uint64_t start) { return fmt::format("{}-{:016x}-", process_id, start); }

/// A name that no other container has.
std::wstring NewContainerName() {
  std::array<BYTE, 16> random{};
  if (!CryptGenRandom(NewWorkingProvider().Get(), random.size(), random.data())) {
    RaiseWithCode("PFXDataToCertContextWinApi: Falha em \"CryptGenRandom\" Erro: ");
  }
  std::string name = std::string(kContainerPrefix) + OwnerPart(GetCurrentProcessId(), StartOf(GetCurrentProcess()));
  for (const BYTE byte : random) fmt::format_to(std::back_inserter(name), "{:02x}", byte);
  return {name.begin(), name.end()};
}

/// Whether the process that named a container `name` is gone. A name of another form is never ours to judge.
bool OwnerIsGone(std::string_view name) {
  if (!name.starts_with(kContainerPrefix)) return false;
  name.remove_prefix(kContainerPrefix.size());
  DWORD process_id = 0;
  const auto [end, fault] = std::from_chars(name.data(), name.data() + name.size(), process_id);
  if (fault != std::errc() || end == name.data() + name.size() || *end != '-') return false;
  const HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, process_id);
  // A process that exists and may not be asked is alive.
  if (process == nullptr) return GetLastError() == ERROR_INVALID_PARAMETER;
  DWORD status = 0;
  const bool running = GetExitCodeProcess(process, &status) && status == STILL_ACTIVE;
  const bool same = name.starts_with(OwnerPart(process_id, StartOf(process)));
  CloseHandle(process);
  return !running || !same;
}

/// Deletes the containers of ours whose processes are gone, with the keys in them.
void DeleteOrphanedContainers() {
  const Provider lister = NewWorkingProvider();
  std::vector<std::string> orphans;
  std::array<char, MAX_PATH + 1> name{};
  for (DWORD step = CRYPT_FIRST;; step = CRYPT_NEXT) {
    DWORD size = name.size();
    if (!CryptGetProvParam(lister.Get(), PP_ENUMCONTAINERS, reinterpret_cast<BYTE*>(name.data()), &size, step)) break;
    if (OwnerIsGone(name.data())) orphans.emplace_back(name.data());
  }
  for (const std::string& orphan : orphans) DeleteContainer({orphan.begin(), orphan.end()});
}

/// A key container of the certificate's own, as Windows' import of a PFX makes one; Wine's import would put every
/// key into the user's default container, in the place of the key of a certificate that the user installed. The key
/// may be exported, as there. Gives the container's name.
std::wstring KeepKey(const CERT_CONTEXT& certificate, std::string_view blob) {
  const std::wstring container = NewContainerName();
  Provider provider;
  if (!CryptAcquireContextW(provider.Receive(), container.c_str(), nullptr, PROV_RSA_AES, CRYPT_NEWKEYSET)) {
    RaiseWithCode("PFXDataToCertContextWinApi: Falha Criando o repositório da chave. Erro: ");
  }
  const auto give_up = [&] {
    const DWORD code = GetLastError();
    DeleteContainer(container);
    RaiseWithCode("PFXDataToCertContextWinApi: Falha guardando a chave do certificado. Erro: ", code);
  };
  Key key;
  if (!CryptImportKey(provider.Get(), Bytes(blob), blob.size(), 0, CRYPT_EXPORTABLE, key.Receive())) give_up();
  // A name in ASCII, with its terminating zero.
  const std::optional<std::string> name =
      ReadSized([&](BYTE* buffer, DWORD* size) { return CryptGetProvParam(provider.Get(), PP_NAME, buffer, size, 0); });
  if (!name) give_up();
  std::wstring provider_name(name->begin(), std::find(name->begin(), name->end(), '\0'));
  CRYPT_KEY_PROV_INFO place{.pwszContainerName = const_cast<wchar_t*>(container.c_str()),
                            .pwszProvName = provider_name.data(),
                            .dwProvType = PROV_RSA_AES,
                            .dwKeySpec = AT_KEYEXCHANGE};
  if (!CertSetCertificateContextProperty(&certificate, CERT_KEY_PROV_INFO_PROP_ID, 0, &place)) give_up();
  return container;
}

}  // namespace

Context PFXDataToCertContextWinApi(std::string_view pfx, const std::string& password) {
  OpenedPfx opened = OpenPfx(pfx, password);
  if (opened.fault) RaisePfxFault(*opened.fault);
  const Wiped pem(opened.pem.key_pem);
  const auto imported = std::make_shared<ImportedPfx>();
  imported->store.reset(CertOpenStore(CERT_STORE_PROV_MEMORY, 0, 0, 0, nullptr));
  if (!imported->store) RaiseWithCode("PFXDataToCertContextWinApi: Falha Criando Store. Erro: ");
  imported->certificate = AddChain(imported->store, opened.pem.chain_pem);
  std::optional<std::string> blob = PrivateKeyBlobOf(opened.pem.key_pem);
  if (!blob) throw EZUZeDFeException("A chave privada do certificado não é uma chave RSA que o Windows aceite");
  const Wiped numbers(*blob);
  DeleteOrphanedContainers();
  imported->container = KeepKey(*imported->certificate, *blob);
  return {imported, imported->certificate.get()};
}

std::string ExportCertContextToPFXData(const CERT_CONTEXT& certificate, const std::string& password) {
  constexpr DWORD kWithKeys = EXPORT_PRIVATE_KEYS | PKCS12_INCLUDE_EXTENDED_PROPERTIES;
  const Store store(CertOpenStore(CERT_STORE_PROV_MEMORY, 0, 0, 0, nullptr));
  if (!store) RaiseWithCode("ExportCertStoreToPFXData: Falha Criando Store. Erro: ");
  const std::wstring wide_password = platform::ToWide(password);
  CRYPT_DATA_BLOB blob{};
  const auto export_store = [&](DWORD flags) {
    return PFXExportCertStoreEx(store.get(), &blob, wide_password.c_str(), nullptr, flags);
  };

  AddToStore(store, &certificate);
  if (!export_store(kWithKeys | REPORT_NOT_ABLE_TO_EXPORT_PRIVATE_KEY)) {
    throw EZUZeDFeExceptionNoPrivateKey("Certificado não permite Exportar Chave Privada.");
  }
  AddChainToStore(store, certificate);
  AddToStore(store, &certificate);  // The chain's copy of it may lack the key.

  blob = {};
  if (!export_store(kWithKeys)) RaiseWithCode("ExportCertStoreToPFXData: Falha em calcular tamanho do buffer. Erro: ");
  std::string pfx(blob.cbData, '\0');
  blob.pbData = WritableBytes(pfx);
  if (!export_store(kWithKeys)) RaiseWithCode("ExportCertStoreToPFXData: Falha em \"PFXExportCertStoreEx\" Erro: ");
  pfx.resize(blob.cbData);
  return pfx;
}

}  // namespace zarvo::dfe::cryptoapi
