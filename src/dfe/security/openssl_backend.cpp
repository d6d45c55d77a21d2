/*
 * Turns PFX or DER bytes into certificate objects that describe themselves, verify signatures and,
 * when a private key came along, sign and present themselves to a TLS client. PFX bytes go through
 * PfxToPem and are parsed again from PEM in NewCertificate, while DER bytes give a certificate
 * without a key. A certificate keeps a reference to its back-end and asks it for digest names, so
 * an override of DigestName changes CalcHash, Sign and Verify together.
 */
#include "dfe/security/openssl_backend.h"

#include <array>
#include <ctime>
#include <optional>
#include <utility>

#include <fmt/core.h>
#include <openssl/err.h>
#include <openssl/pem.h>

#include "base/base64.h"
#include "base/code_page.h"
#include "base/text.h"
#include "dfe/security/openssl.h"
#include "dfe/security/pfx.h"
#include "dfe/security/system_crypto.h"
#include "dfe/security/tax_id.h"
#include "platform/clock.h"

namespace zarvo::dfe {
namespace {

using namespace openssl;

using Algorithm = Owned<EVP_MD, EVP_MD_free>;
using DigestContext = Owned<EVP_MD_CTX, EVP_MD_CTX_free>;

[[noreturn]] void Raise(std::string_view what) {
  throw EZUZeDFeException(fmt::format("{}\r\n{}", what, GetLastOpenSSLError()));
}

// The null context means the thread's current default, so the same call finds retired digests
// while a RetiredAlgorithms lives. CalcHash depends on this.
Algorithm FetchDigest(const char* name) {
  Algorithm algorithm(EVP_MD_fetch(nullptr, name, nullptr));
  if (!algorithm) Raise(fmt::format("Erro ao carregar Digest: {}", name));
  return algorithm;
}

std::string Digest(std::string_view bytes, const char* name) {
  // The buffer starts at the largest size OpenSSL knows, 64 bytes, and is cut to what was written:
  // 20 bytes for SHA-1, 32 for SHA-256.
  std::string digest(EVP_MAX_MD_SIZE, '\0');
  unsigned size = 0;
  if (!EVP_Digest(bytes.data(), bytes.size(), WritableBytes(digest), &size, FetchDigest(name).get(), nullptr)) {
    Raise(fmt::format("Erro ao calcular Digest: {}", name));
  }
  digest.resize(size);
  return digest;
}

std::string ToDer(const X509* certificate) {
  const Bio der = NewWriter();
  i2d_X509_bio(der.get(), certificate);
  return Written(der);
}

std::string NameText(const X509_NAME* name) {
  const Bio text = NewWriter();
  X509_NAME_print_ex(text.get(), name, 0, XN_FLAG_SEP_CPLUS_SPC | ASN1_STRFLGS_UTF8_CONVERT);
  return DecodeText(Written(text));
}

// Certificate times are in UTC and std::tm counts years from 1900 and months from 0, so tm_year
// 125 with tm_mon 0 becomes January 2025 before the change to local time. A null, unreadable or
// impossible time gives a default DateTime.
DateTime LocalTime(const ASN1_TIME* time) {
  std::tm utc{};
  if (!time || !ASN1_TIME_to_tm(time, &utc)) return {};
  const std::optional<DateTime> value =
      DateTime::FromParts({utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec});
  return value ? platform::ToLocalTime(*value) : DateTime();
}

TDadosCertificado GetCertInfo(const X509* certificate) {
  // One encoding serves the thumbprint, which is the SHA-1 of the whole DER, as well as DERBase64
  // and the search of the extensions.
  const std::string der = ToDer(certificate);
  TDadosCertificado dados{
      .ThumbPrint = ToHex(Digest(der, "sha1")),
      .DataVenc = LocalTime(X509_get0_notAfter(certificate)),
      .NumeroSerie = ToHex(View(X509_get0_serialNumber(certificate))),
      .Tipo = tpcA1,
      .DERBase64 = EncodeBase64(der),
      .DataInicioValidade = LocalTime(X509_get0_notBefore(certificate)),
  };
  dados.SetSubjectName(NameText(X509_get_subject_name(certificate)));
  dados.SetIssuerName(NameText(X509_get_issuer_name(certificate)));
  // The extensions are searched only if CNPJ is still empty once the names are set, so this must
  // stay after them.
  if (dados.CNPJ.empty()) dados.CNPJ = GetTaxIDFromExtensions(der);
  return dados;
}

/// All that comes with a private key.
struct PrivatePart {
  Key key;
  ClientCertificate pem;
  // Kept with its password because the native import happens later, in Present, and needs both.
  std::string pfx;
  std::string password;
};

class OpenSslCertificate final : public Certificate {
 public:
  OpenSslCertificate(const TDFeOpenSSL& backend, X509Certificate certificate, PrivatePart secret = {})
      : backend_(backend),
        certificate_(std::move(certificate)),
        secret_(std::move(secret)),
        dados_(GetCertInfo(certificate_.get())) {}

  const TDadosCertificado& Dados() const override { return dados_; }
  const std::string& Pfx() override { return secret_.pfx; }

  std::string Sign(std::string_view bytes, TSSLDgst digest) override {
    const Algorithm algorithm = FetchDigest(backend_.DigestName(digest));
    const DigestContext context(EVP_MD_CTX_new());
    // This is only an upper bound. EVP_DigestSign replaces it with the true length, which for an
    // ECDSA key can be shorter, hence the resize below; a 2048-bit RSA key fills all 256 bytes.
    auto size = static_cast<std::size_t>(EVP_PKEY_get_size(secret_.key.get()));
    std::string signature(size, '\0');
    if (EVP_DigestSignInit(context.get(), nullptr, algorithm.get(), nullptr, secret_.key.get()) != 1 ||
        EVP_DigestSign(context.get(), WritableBytes(signature), &size, Bytes(bytes), bytes.size()) != 1) {
      Raise("Assinatura Falhou.");
    }
    signature.resize(size);
    return signature;
  }

  // False covers a signature that does not match as well as a key or context that cannot be used;
  // only an unknown digest raises. The error queue is emptied so that a later failure does not
  // report this one's text.
  bool Verify(std::string_view bytes, TSSLDgst digest, std::string_view signature) const override {
    const Algorithm algorithm = FetchDigest(backend_.DigestName(digest));
    const DigestContext context(EVP_MD_CTX_new());
    EVP_PKEY* key = X509_get0_pubkey(certificate_.get());
    const bool verified =
        key && EVP_DigestVerifyInit(context.get(), nullptr, algorithm.get(), nullptr, key) == 1 &&
        EVP_DigestVerify(context.get(), Bytes(signature), signature.size(), Bytes(bytes), bytes.size()) == 1;
    ERR_clear_error();
    return verified;
  }

  ClientCertificate Present(CertificateForm form) override {
    if (form == CertificateForm::kPem) return secret_.pem;
    // The import runs at the first request for a form other than PEM, and later calls share its
    // result. A null result is not remembered, so the next call imports again.
    if (!native_context_) native_context_ = ImportNativeContext(secret_.pfx, secret_.password);
    return {.native_context = native_context_};
  }

 private:
  const TDFeOpenSSL& backend_;
  // Must stay declared before dados_, whose initialiser reads it: members are built in the order
  // of declaration, not in that of the constructor's list.
  X509Certificate certificate_;
  PrivatePart secret_;
  TDadosCertificado dados_;
  std::shared_ptr<const void> native_context_;
};

}  // namespace

std::string TDFeOpenSSL::Versao() const { return OpenSSL_version(OPENSSL_VERSION); }

const char* TDFeOpenSSL::DigestName(TSSLDgst digest) const {
  // The position is the numeric value of TSSLDgst, so the two orders must agree: value 6 gives
  // "sha256". A value past the end makes at() throw std::out_of_range.
  static constexpr std::array kNames{"md2", "md4", "md5", "rmd160", "sha", "sha1", "sha256", "sha512"};
  return kNames.at(static_cast<std::size_t>(digest));
}

std::string TDFeOpenSSL::CalcHash(std::string_view bytes, TSSLDgst digest) const {
  // Lives until the return, after Digest has released the algorithm it fetched. Only plain bytes
  // leave the function, so nothing tied to the temporary context survives it.
  std::optional<RetiredAlgorithms> retired;
  if (digest == dgstMD2 || digest == dgstMD4) retired.emplace();
  return Digest(bytes, DigestName(digest));
}

std::unique_ptr<Certificate> TDFeOpenSSL::CarregarCertificadoDeDadosPFX(std::string_view pfx,
                                                                        const std::string& password) const {
  return NewCertificate(PfxToPem(pfx, password), pfx, password);
}

// Returns null for bytes that are not a certificate, and leaves no error queued. The result has no
// private part, so its Pfx() is empty.
std::unique_ptr<Certificate> TDFeOpenSSL::CarregarCertificadoPublico(std::string_view der) const {
  X509Certificate certificate(d2i_X509_bio(NewReader(der).get(), nullptr));
  ERR_clear_error();
  return certificate ? std::make_unique<OpenSslCertificate>(*this, std::move(certificate)) : nullptr;
}

std::unique_ptr<Certificate> TDFeOpenSSL::NewCertificate(ClientCertificate pem, std::string_view pfx,
                                                         const std::string& password) const {
  // Only the first certificate of the chain is read, which OpenPfx writes as the owner's; the
  // issuers stay in the text for Present. Parsing from text also makes these objects in the
  // thread's normal context, free of the one OpenPfx used.
  X509Certificate certificate(PEM_read_bio_X509(NewReader(pem.chain_pem).get(), nullptr, nullptr, nullptr));
  Key key(PEM_read_bio_PrivateKey(NewReader(pem.key_pem).get(), nullptr, nullptr, nullptr));
  if (!certificate || !key) Raise("Erro ao ler informações do Certificado.");
  return std::make_unique<OpenSslCertificate>(*this, std::move(certificate),
                                              PrivatePart{std::move(key), std::move(pem), std::string(pfx), password});
}

}  // namespace zarvo::dfe
