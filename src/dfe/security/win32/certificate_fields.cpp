#include "dfe/security/win32/certificate_fields.h"

#include <array>
#include <span>

#include <fmt/core.h>

#include "base/base64.h"
#include "base/text.h"
#include "dfe/exception.h"
#include "platform/clock.h"
#include "platform/win32/wide_text.h"

namespace zarvo::dfe::cryptoapi {
namespace {

std::string NameText(CERT_NAME_BLOB name, std::string_view reader) {
  std::array<wchar_t, 1024> text{};
  if (CertNameToStrW(X509_ASN_ENCODING, &name, CERT_X500_NAME_STR, text.data(), text.size()) == 0) {
    const DWORD code = GetLastError();
    RaiseWithCode(fmt::format("Falha ao executar \"CertNameToStr\" em \"{}\". Erro:", reader), code);
  }
  return platform::FromWide(text.data());
}

DateTime LocalTime(FILETIME time) {
  constexpr std::int64_t kTicksInSecond = 10'000'000;
  constexpr std::int64_t kSecondsFrom1601To1970 = 11'644'473'600;
  const std::int64_t ticks = std::int64_t{time.dwHighDateTime} << 32 | time.dwLowDateTime;
  return platform::ToLocalTime(DateTime::FromUnixTime(ticks / kTicksInSecond - kSecondsFrom1601To1970));
}

struct FreeLocal {
  void operator()(void* memory) const { LocalFree(memory); }
};

std::string OtherName(const CERT_INFO& info, std::string_view oid) {
  const CERT_EXTENSION* extension = CertFindExtension(szOID_SUBJECT_ALT_NAME2, info.cExtension, info.rgExtension);
  if (!extension) return {};

  CERT_ALT_NAME_INFO* decoded = nullptr;
  DWORD size = 0;
  if (!CryptDecodeObjectEx(X509_ASN_ENCODING | PKCS_7_ASN_ENCODING, szOID_SUBJECT_ALT_NAME2, extension->Value.pbData,
                           extension->Value.cbData, CRYPT_DECODE_ALLOC_FLAG, nullptr, &decoded, &size)) {
    RaiseWithCode("GetCertExtensionName: Falha ao executar \"CryptDecodeObject\". Erro:");
  }
  const std::unique_ptr<CERT_ALT_NAME_INFO, FreeLocal> names(decoded);
  for (const CERT_ALT_NAME_ENTRY& name : std::span(names->rgAltEntry, names->cAltEntry)) {
    if (name.dwAltNameChoice != CERT_ALT_NAME_OTHER_NAME || !name.pOtherName) continue;
    const CERT_OTHER_NAME& other = *name.pOtherName;
    if (other.pszObjId == oid) return std::string(View(other.Value.pbData, other.Value.cbData));
  }
  return {};
}

std::string GetThumbPrint(const CERT_CONTEXT& certificate) {
  const std::optional<std::string> hash = ReadSized([&](BYTE* buffer, DWORD* size) {
    return CertGetCertificateContextProperty(&certificate, CERT_HASH_PROP_ID, buffer, size);
  });
  if (!hash) throw EZUZeDFeException("GetHashSHA1: Erro obtendo \"CERT_HASH_PROP_ID\"");
  return ToHex(*hash);
}

}  // namespace

std::string GetSerialNumber(const CERT_CONTEXT& certificate) {
  const CRYPT_INTEGER_BLOB& number = certificate.pCertInfo->SerialNumber;
  const std::string_view little_endian = View(number.pbData, number.cbData);
  return ToHex(std::string(little_endian.rbegin(), little_endian.rend()));
}

TDadosCertificado GetCertContextInfo(const CERT_CONTEXT& certificate) {
  const CERT_INFO& info = *certificate.pCertInfo;
  TDadosCertificado dados{
      .ThumbPrint = GetThumbPrint(certificate),
      .DataVenc = LocalTime(info.NotAfter),
      .NumeroSerie = GetSerialNumber(certificate),
      .DERBase64 = EncodeBase64(View(certificate.pbCertEncoded, certificate.cbCertEncoded)),
      .DataInicioValidade = LocalTime(info.NotBefore),
  };
  dados.SetSubjectName(NameText(info.Subject, "GetSubjectName"));
  dados.SetIssuerName(NameText(info.Issuer, "GetIssuerName"));
  if (dados.CNPJ.empty()) {
    dados.CNPJ = GetTaxIDFromExtensions([&](std::string_view oid) { return OtherName(info, oid); });
  }
  return dados;
}

}  // namespace zarvo::dfe::cryptoapi
