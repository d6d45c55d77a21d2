// The one object through which the document layer loads the certificate, signs, validates, hashes and sends.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "dfe/security/certificate_data.h"
#include "dfe/security/ssl_settings.h"
#include "dfe/transport/http_settings.h"

namespace zarvo::dfe {

class CertificateKeeper;
class TZUZeXmlDocument;
class TZUZeXmlNode;
class RequestSender;
class SchemaValidator;
struct HttpRequest;
enum class Delivery;

/// Lets the host sign by its own means: a text that it changes counts as signed.
using TDFeSSLAntesDeAssinar = std::function<void(std::string& ConteudoXML, std::string_view docElement,
                                                 std::string_view infElement, std::string_view SignatureNode,
                                                 std::string_view SelectionNamespaces, std::string_view IdSignature)>;

/// What few signatures need to say.
struct SignatureOptions {
  /// Only passed on to `AntesDeAssinar`: our signer always looks for the `Signature` of the XML-Signature namespace.
  std::string SignatureNode;
  std::string SelectionNamespaces;
  /// Attributes, each with its leading blank, for the `Signature` and `SignatureValue` elements.
  std::string IdSignature;
  std::string IdSignatureValue;
  /// The attribute that identifies the signed element; empty means "Id".
  std::string IdAttr;
};

/// Failures raise EZUZeDFeException. Whatever needs the certificate loads it; it then stays loaded until one of its
/// settings, or its file, changes.
class TDFeSSL {
 public:
  TDFeSSL();
  /// Aborts a request that was abandoned at its deadline, and waits for it.
  ~TDFeSSL();

  TDFeSSLAntesDeAssinar AntesDeAssinar;
  TSSLDgst SSLDgst = dgstSHA1;
  TSSLStoreLocation StoreLocation = slCurrentUser;
  std::string StoreName = "My";

  TSSLHttpLib SSLHttpLib = httpNone;
  TSSLType SSLType = LT_TLSv1_2;
  ProxySettings Proxy;
  int TimeOut = 5000;  ///< Milliseconds for each step of a send: connecting, sending, receiving; the three for all.
  /// Makes `TimeOut`, cut to whole seconds, a deadline for the whole of `Enviar` as well as for each of its steps.
  bool TimeOutPorThread = false;
  bool UseCertificateHTTP = true;

  // Back-ends

  TSSLCryptLib SSLCryptLib() const;
  void SetSSLCryptLib(TSSLCryptLib library);
  TSSLXmlSignLib SSLXmlSignLib() const { return signer_; }
  /// Refuses `xsXmlSec`; one signer serves the other three.
  void SetSSLXmlSignLib(TSSLXmlSignLib library);
  /// The version of the crypto back-end's library.
  std::string Versao() const;

  // Where the certificate comes from. Setting a source empties the others, except that `ArquivoPFX` may stand beside
  // `URLPFX` as its cache. A file or download that has been loaded is held in `DadosPFX`.

  const std::string& ArquivoPFX() const;
  void SetArquivoPFX(std::string_view path);
  const std::string& DadosPFX() const;
  void SetDadosPFX(std::string_view bytes);
  const std::string& URLPFX() const;
  void SetURLPFX(std::string_view url);
  const std::string& NumeroSerie() const;
  void SetNumeroSerie(std::string_view serial_number);
  std::string Senha() const;
  void SetSenha(std::string_view password);

  // The certificate

  bool CertificadoLido() const;
  void CarregarCertificado();
  void CarregarCertificadoSeNecessario();
  void DescarregarCertificado();
  /// Puts a certificate without a key in the place of the loaded one; false when the text is not a certificate.
  bool CarregarCertificadoPublico(std::string_view DadosX509Base64);
  /// Lets the user choose from the store, and loads the choice. Gives its serial number, or nothing when cancelled.
  std::string SelecionarCertificado();
  TListaCertificados LerCertificadosStore();

  /// The loaded certificate's, which lives as long as it stays loaded.
  const TDadosCertificado& DadosCertificado();
  std::string CertNumeroSerie() { return DadosCertificado().NumeroSerie; }
  DateTime CertDataVenc() { return DadosCertificado().DataVenc; }
  std::string CertCertificadora() { return DadosCertificado().Certificadora; }
  std::string CertIssuerName() { return DadosCertificado().IssuerName; }
  std::string CertSubjectName() { return DadosCertificado().SubjectName; }
  std::string CertRazaoSocial() { return DadosCertificado().RazaoSocial; }
  std::string CertCNPJ() { return DadosCertificado().CNPJ; }
  TSSLTipoCertificado CertTipo() { return DadosCertificado().Tipo; }
  /// The certificate with its key, protected by `Senha`.
  std::string CertPFXData();

  /// Raises unless the document is of the certificate's company (any branch). A CPF on either side passes.
  void ValidarCNPJCertificado(std::string_view CNPJDocumento);

  // XML

  /// Signs `infElement` and makes the signature the last child of `docElement`. The result has no line breaks, and
  /// keeps a declaration only when that says UTF-8.
  std::string Assinar(std::string_view ConteudoXML, std::string_view docElement, std::string_view infElement,
                      const SignatureOptions& options = {});
  /// The same on a tree that our writer has built, signed where it stands: `SignedXml` gives its text. The host's
  /// `AntesDeAssinar` signs texts only, so it is not asked here.
  void Assinar(TZUZeXmlDocument& document, std::string_view docElement, std::string_view infElement,
               const SignatureOptions& options = {});
  /// Raises when there is no such schema file; any other problem gives false and `MsgErro`.
  bool Validar(std::string_view ConteudoXML, std::string_view ArqSchema, std::string& MsgErro);
  /// The same on a tree as the parser builds it: `element` alone, or the whole document when it is none.
  bool Validar(const TZUZeXmlDocument& document, TZUZeXmlNode element, std::string_view ArqSchema,
               std::string& MsgErro);
  /// Proves integrity against the embedded certificate, whose chain and dates are not checked. A signature value that
  /// does not verify gives false with an empty `MsgErro`. The signed element is the one `infElement` of the text or,
  /// when `docElement` is named, of that element: the root, or its one child of that name (`evento` in
  /// `procEventoNFe`, whose answer has an `infEvento` too). It must be where the readers take it from, and the only
  /// one there, so that what they read is what was signed.
  bool VerificarAssinatura(std::string_view ConteudoXML, std::string& MsgErro, std::string_view infElement,
                           std::string_view docElement = {}, const SignatureOptions& options = {});
  /// The same; when the signature holds, the `DigestValue` that it has proven to be the signed content's, as written.
  std::optional<std::string> VerifiedDigest(std::string_view ConteudoXML, std::string& MsgErro,
                                            std::string_view infElement, std::string_view docElement = {},
                                            const SignatureOptions& options = {});

  // Digests

  /// With `Assina`, the RSA signature of the digest.
  std::string CalcHash(std::string_view bytes, TSSLDgst Digest, TSSLHashOutput ModoSaida = outHexa,
                       bool Assina = false);
  std::string CalcHashArquivo(std::string_view path, TSSLDgst Digest, TSSLHashOutput ModoSaida = outHexa,
                              bool Assina = false);
  /// `Hash` is raw: the digest or, with `Assinado`, its signature.
  bool ValidarHash(std::string_view bytes, TSSLDgst Digest, std::string_view Hash, bool Assinado = false);
  /// Raw bytes.
  std::string CalcHMAC(std::string_view BinaryString, std::string_view AKey, TSSLDgst Digest);

  // HTTP

  /// Posts the text (or, without one, gets `AURL`) and gives the answer. An empty `AMimeType` means SOAP 1.2. With
  /// `AValidateReturnCode`, a status outside 200 to 202 is a failure.
  std::string Enviar(std::string_view ConteudoXML, std::string_view AURL, std::string_view ASoapAction,
                     std::string_view AMimeType = {}, std::string_view AAuthorizationHeader = {},
                     bool AValidateReturnCode = true);
  /// These three give the body whatever the status.
  std::string HTTPMethod(std::string_view AMethod, std::string_view AURL, std::string_view body = {});
  std::string HTTPGet(std::string_view AURL) { return HTTPMethod("GET", AURL); }
  std::string HTTPPost(std::string_view ADataToSend, std::string_view AURL) {
    return HTTPMethod("POST", AURL, ADataToSend);
  }
  /// The codes of the last request.
  int HTTPResultCode() const;
  int InternalErrorCode() const;
  /// What became of the last request: whether its server may have it.
  Delivery LastDelivery() const;

 private:
  HttpRequest NewRequest(std::string_view method, std::string_view url, bool with_certificate);
  std::string DownloadPfx(std::string_view url);
  /// The file of that name, whatever its case; raises when there is none, or no signer to validate with.
  std::string SchemaToValidate(std::string_view ArqSchema, std::string& MsgErro) const;

  TSSLXmlSignLib signer_ = xsNone;
  std::unique_ptr<CertificateKeeper> keeper_;
  std::unique_ptr<SchemaValidator> validator_;
  std::unique_ptr<RequestSender> sender_;
};

}  // namespace zarvo::dfe
