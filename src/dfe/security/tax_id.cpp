/*
 * Parses a DER certificate with OpenSSL and searches its subject alternative names for the
 * holder's number, by the company's OID first and by the person's when that gives nothing. Bytes
 * that can't be parsed give an empty text, just as a certificate without a number does.
 */
#include "dfe/security/tax_id.h"

#include <openssl/x509v3.h>

#include "base/code_table.h"
#include "base/text.h"
#include "dfe/security/openssl.h"

namespace zarvo::dfe {
namespace {

using namespace openssl;

constexpr const char* kCompanyOid = "2.16.76.1.3.3";
/// The birth date in eight digits, then the CPF, then other numbers.
constexpr const char* kPersonOid = "2.16.76.1.3.1";

std::string OtherName(const GENERAL_NAMES* names, const char* oid) {
  const Owned<ASN1_OBJECT, ASN1_OBJECT_free> wanted(OBJ_txt2obj(oid, 1));
  // The count is -1 for null names, so a certificate without the extension skips the loop.
  for (int i = 0; i < sk_GENERAL_NAME_num(names); ++i) {
    ASN1_OBJECT* type = nullptr;
    ASN1_TYPE* value = nullptr;
    if (!GENERAL_NAME_get0_otherName(sk_GENERAL_NAME_value(names, i), &type, &value)) continue;
    // Issuers differ in the kind of string that they use.
    const bool is_text =
        OneOf(value->type, V_ASN1_OCTET_STRING, V_ASN1_PRINTABLESTRING, V_ASN1_UTF8STRING, V_ASN1_IA5STRING);
    if (is_text && OBJ_cmp(type, wanted.get()) == 0) return Trim(View(value->value.asn1_string));
  }
  return {};
}

}  // namespace

std::string GetTaxIDFromExtensions(std::string_view der) {
  const X509Certificate certificate(d2i_X509_bio(NewReader(der).get(), nullptr));
  if (!certificate) return {};
  const Owned<GENERAL_NAMES, GENERAL_NAMES_free> names(
      static_cast<GENERAL_NAMES*>(X509_get_ext_d2i(certificate.get(), NID_subject_alt_name, nullptr, nullptr)));
  const std::string cnpj = Left(OtherName(names.get(), kCompanyOid), 14);
  // The eight digits of the birth date are skipped: "01021990" followed by "12345678901" gives the
  // latter.
  return cnpj.empty() ? Mid(OtherName(names.get(), kPersonOid), 8, 11) : cnpj;
}

}  // namespace zarvo::dfe
