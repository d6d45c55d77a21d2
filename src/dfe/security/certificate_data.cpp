#include "dfe/security/certificate_data.h"

#include <utility>

#include "base/text.h"
#include "dfe/validation/document_number.h"

namespace zarvo::dfe {
namespace {

constexpr std::string_view kCompanyOid = "2.16.76.1.3.3";
/// The birth date in eight digits, then the CPF, then other numbers.
constexpr std::string_view kPersonOid = "2.16.76.1.3.1";

std::string_view After(std::string_view text, std::string_view mark) {
  const std::size_t at = text.find(mark);
  return at == text.npos ? std::string_view() : text.substr(at + mark.size());
}

/// The common name up to `end`, else up to the next attribute.
std::string_view CommonName(std::string_view name, std::string_view end) {
  const std::string_view rest = After(name, "CN=");
  return rest.substr(0, rest.find(Contains(rest, end) ? end : ","));
}

/// The content of a DER string, of whatever kind the issuer chose.
std::string DerContent(std::string_view der) {
  if (der.size() < 2) return {};
  const auto length = static_cast<unsigned char>(der[1]);
  const std::size_t header = 2 + (length < 0x80 ? 0 : length - 0x80);
  return header < der.size() ? Trim(der.substr(header)) : std::string();
}

}  // namespace

void TDadosCertificado::SetSubjectName(std::string name) {
  SubjectName = std::move(name);
  RazaoSocial = CommonName(SubjectName, ":");
  CNPJ = OnlyNumber(Left(After(After(SubjectName, "CN="), ":"), 14));
  if (!IsValidCNPJ(CNPJ) && !IsValidCPF(CNPJ)) CNPJ.clear();
}

void TDadosCertificado::SetIssuerName(std::string name) {
  IssuerName = std::move(name);
  Certificadora = Trim(CommonName(IssuerName, "RFB"));
}

std::string GetTaxIDFromExtensions(const std::function<std::string(std::string_view oid)>& other_name) {
  const std::string cnpj = Left(DerContent(other_name(kCompanyOid)), 14);
  return cnpj.empty() ? Mid(DerContent(other_name(kPersonOid)), 8, 11) : cnpj;
}

}  // namespace zarvo::dfe
