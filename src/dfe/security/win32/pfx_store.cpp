#include "dfe/security/win32/pfx_store.h"

#include <span>
#include <vector>

#include <ncrypt.h>

#include "dfe/security/system_crypto.h"
#include "dfe/security/win32/private_key.h"
#include "platform/win32/wide_text.h"

namespace zarvo::dfe::cryptoapi {
namespace {

void FreeCngObject(NCRYPT_HANDLE object) { NCryptFreeObject(object); }

void DeleteCngKey(const CRYPT_KEY_PROV_INFO& place) {
  Handle<FreeCngObject> provider;
  NCRYPT_KEY_HANDLE key = 0;
  if (NCryptOpenStorageProvider(provider.Receive(), place.pwszProvName, 0) != 0) return;
  if (NCryptOpenKey(provider.Get(), &key, place.pwszContainerName, 0, place.dwFlags & NCRYPT_MACHINE_KEY_FLAG) != 0) {
    return;
  }
  if (NCryptDeleteKey(key, 0) != 0) NCryptFreeObject(key);
}

void DeleteKeyContainer(const CERT_CONTEXT& certificate) {
  DWORD size = 0;
  if (!CertGetCertificateContextProperty(&certificate, CERT_KEY_PROV_INFO_PROP_ID, nullptr, &size)) return;
  // The names follow the record in the same buffer.
  std::vector<CRYPT_KEY_PROV_INFO> buffer(size / sizeof(CRYPT_KEY_PROV_INFO) + 1);
  if (!CertGetCertificateContextProperty(&certificate, CERT_KEY_PROV_INFO_PROP_ID, buffer.data(), &size)) return;

  const CRYPT_KEY_PROV_INFO& place = buffer.front();
  // Without a name, the user's default container would be the one to go.
  if (!place.pwszContainerName || !*place.pwszContainerName) return;
  if (place.dwProvType == 0) return DeleteCngKey(place);
  HCRYPTPROV none = 0;
  CryptAcquireContextW(&none, place.pwszContainerName, place.pwszProvName, place.dwProvType,
                       CRYPT_DELETEKEYSET | (place.dwFlags & CRYPT_MACHINE_KEYSET));
}

struct ImportedPfx {
  ~ImportedPfx() {
    if (store) ForEachInStore(store, DeleteKeyContainer);
  }

  Store store;
  Context certificate;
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

}  // namespace

Context PFXDataToCertContextWinApi(std::string_view pfx, const std::string& password) {
  CRYPT_DATA_BLOB blob{pfx.size(), const_cast<BYTE*>(Bytes(pfx))};
  const std::wstring wide_password = platform::ToWide(password);
  if (!PFXIsPFXBlob(&blob)) RaisePfxFault(PfxFault::kNotPfx);

  const auto imported = std::make_shared<ImportedPfx>();
  imported->store.reset(PFXImportCertStore(&blob, wide_password.c_str(), CRYPT_EXPORTABLE));
  if (!imported->store) {
    const DWORD code = GetLastError();
    // Asked only now, because Wine calls every password wrong.
    if (!PFXVerifyPassword(&blob, wide_password.c_str(), 0)) RaisePfxFault(PfxFault::kWrongPassword);
    RaiseWithCode("PFXDataToCertContextWinApi: Falha em \"PFXImportCertStore\" Erro: ", code);
  }
  imported->certificate = FindInStore(imported->store, PrivateKey::Exists);
  if (!imported->certificate) RaisePfxFault(PfxFault::kNoKey);
  PrivateKey::RestoreLostNumbers(*imported->certificate);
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
