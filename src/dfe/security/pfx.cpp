/*
 * Unpacks a PFX into two PEM texts, the certificate chain and the private key. OpenPfx reports a
 * fault as a value, for callers that try many files, and PfxToPem turns any fault into an
 * exception. Text is handed out because the OpenSSL objects may not outlive the library context
 * they were parsed in.
 */
#include "dfe/security/pfx.h"

#include <openssl/pem.h>
#include <openssl/pkcs12.h>

#include "dfe/exception.h"
#include "dfe/security/openssl.h"

namespace zarvo::dfe {
namespace {

using namespace openssl;

void FreeCertificates(STACK_OF(X509) * certificates) { sk_X509_pop_free(certificates, X509_free); }

OpenedPfx Refused(PfxFault fault) { return {.fault = fault, .error = GetLastOpenSSLError()}; }

}  // namespace

OpenedPfx OpenPfx(std::string_view pfx, const std::string& password) {
  // Declared first so that it is destroyed last, after the file, key and certificates made under
  // it.
  const RetiredAlgorithms retired;
  const Owned<PKCS12, PKCS12_free> file(d2i_PKCS12_bio(NewReader(pfx).get(), nullptr));
  if (!file) return Refused(PfxFault::kNotPfx);

  EVP_PKEY* parsed_key = nullptr;
  X509* parsed_certificate = nullptr;
  STACK_OF(X509)* parsed_issuers = nullptr;
  const bool opened = PKCS12_parse(file.get(), password.c_str(), &parsed_key, &parsed_certificate, &parsed_issuers) > 0;
  // The raw pointers get owners before the result is checked, so the early returns free them too.
  const Key key(parsed_key);
  const X509Certificate certificate(parsed_certificate);
  const Owned<STACK_OF(X509), FreeCertificates> issuers(parsed_issuers);
  if (!opened) return Refused(PfxFault::kWrongPassword);
  if (!key || !certificate) return Refused(PfxFault::kNoKey);

  const Bio chain_pem = NewWriter();
  PEM_write_bio_X509(chain_pem.get(), certificate.get());
  // The owner's certificate is already written and must stay first, since NewCertificate reads
  // only that one. Without issuers the stack is null, its count is -1 and the loop does not run.
  for (int i = 0; i < sk_X509_num(issuers.get()); ++i) {
    PEM_write_bio_X509(chain_pem.get(), sk_X509_value(issuers.get(), i));
  }
  const Bio key_pem = NewWriter();
  PEM_write_bio_PrivateKey(key_pem.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr);
  return {.pem = {.chain_pem = Written(chain_pem), .key_pem = Written(key_pem)}};
}

ClientCertificate PfxToPem(std::string_view pfx, const std::string& password) {
  OpenedPfx opened = OpenPfx(pfx, password);
  if (opened.fault) {
    throw EZUZeDFeException("Erro ao ler informações do Certificado.\r\nProvavelmente a senha está errada\r\n" +
                            opened.error);
  }
  return std::move(opened.pem);
}

}  // namespace zarvo::dfe
