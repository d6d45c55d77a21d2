/*
 * Copies what a CryptoAPI certificate context holds into a TDadosCertificado. GetCertContextInfo
 * drives the helpers, which turn names, times, the hash and the serial number from Windows' forms
 * into UTF-8, local times and hexadecimal. A name or a hash that can't be read raises an
 * exception, so no half-filled record is returned.
 */
#include "dfe/security/win32/certificate_fields.h"

#include <array>

#include <fmt/core.h>

#include "base/base64.h"
#include "base/text.h"
#include "dfe/exception.h"
#include "dfe/security/tax_id.h"
#include "platform/clock.h"
#include "platform/win32/wide_text.h"

namespace zarvo::dfe::cryptoapi {
namespace {

std::string NameText(CERT_NAME_BLOB name, std::string_view reader) {
  // Quotes around a name with a comma in it would become part of the holder's name.
  constexpr DWORD kFormat = CERT_X500_NAME_STR | CERT_NAME_STR_NO_QUOTING_FLAG;
  std::array<wchar_t, 1024> text{};
  if (CertNameToStrW(X509_ASN_ENCODING, &name, kFormat, text.data(), text.size()) == 0) {
    // Read before the message is formatted, since calls made meanwhile could replace the last
    // error.
    const DWORD code = GetLastError();
    RaiseWithCode(fmt::format("Falha ao executar \"CertNameToStr\" em \"{}\". Erro:", reader), code);
  }
  return platform::FromWide(text.data());
}

DateTime LocalTime(FILETIME time) {
  constexpr std::int64_t kTicksInSecond = 10'000'000;
  constexpr std::int64_t kSecondsFrom1601To1970 = 11'644'473'600;
  // The high half is widened before the shift, or its bits would be lost. The ticks last 100 ns
  // and count from 1601, so 116444736000000000 of them make 11644473600 seconds, which is Unix
  // time 0.
  const std::int64_t ticks = std::int64_t{time.dwHighDateTime} << 32 | time.dwLowDateTime;
  return platform::ToLocalTime(DateTime::FromUnixTime(ticks / kTicksInSecond - kSecondsFrom1601To1970));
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
  // CryptoAPI stores integers with the lowest byte first, so the bytes 34 12 must be reversed to
  // read 1234.
  const std::string_view little_endian = View(number.pbData, number.cbData);
  return ToHex(std::string(little_endian.rbegin(), little_endian.rend()));
}

TDadosCertificado GetCertContextInfo(const CERT_CONTEXT& certificate) {
  const CERT_INFO& info = *certificate.pCertInfo;
  const std::string_view der = View(certificate.pbCertEncoded, certificate.cbCertEncoded);
  TDadosCertificado dados{
      .ThumbPrint = GetThumbPrint(certificate),
      .DataVenc = LocalTime(info.NotAfter),
      .NumeroSerie = GetSerialNumber(certificate),
      .DERBase64 = EncodeBase64(der),
      .DataInicioValidade = LocalTime(info.NotBefore),
  };
  dados.SetSubjectName(NameText(info.Subject, "GetSubjectName"));
  dados.SetIssuerName(NameText(info.Issuer, "GetIssuerName"));
  // Comes after the names are set, because a number that is already there by then takes precedence
  // over the extensions.
  if (dados.CNPJ.empty()) dados.CNPJ = GetTaxIDFromExtensions(der);
  return dados;
}

}  // namespace zarvo::dfe::cryptoapi
