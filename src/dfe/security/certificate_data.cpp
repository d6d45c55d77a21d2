#include "dfe/security/certificate_data.h"

#include <string_view>
#include <utility>

#include "base/text.h"
#include "dfe/validation/document_number.h"

namespace zarvo::dfe {
namespace {

std::string_view After(std::string_view text, std::string_view mark) {
  const std::size_t at = text.find(mark);
  return at == text.npos ? std::string_view() : text.substr(at + mark.size());
}

/// The common name up to `end`, else up to the next attribute.
std::string_view CommonName(std::string_view name, std::string_view end) {
  const std::string_view rest = After(name, "CN=");
  return rest.substr(0, rest.find(Contains(rest, end) ? end : ","));
}

}  // namespace

void TDadosCertificado::SetSubjectName(std::string name) {
  SubjectName = std::move(name);
  RazaoSocial = CommonName(SubjectName, ":");
  // A CNPJ may have letters, so the number ends where the common name does.
  const std::string_view number = After(After(SubjectName, "CN="), ":");
  CNPJ = CNPJCPFCharacters(Left(number.substr(0, number.find(',')), 14));
  if (!IsValidCNPJ(CNPJ) && !IsValidCPF(CNPJ)) CNPJ.clear();
}

void TDadosCertificado::SetIssuerName(std::string name) {
  IssuerName = std::move(name);
  Certificadora = Trim(CommonName(IssuerName, "RFB"));
}

}  // namespace zarvo::dfe
