#include "dfe/security/ZUZeDFeSSL.h"

#include <utility>

#include <fmt/core.h>

#include "base/base64.h"
#include "base/text.h"
#include "dfe/security/certificate_keeper.h"
#include "dfe/security/request_sender.h"
#include "dfe/security/schema_validator.h"
#include "dfe/security/xml_signer.h"
#include "dfe/validation/document_number.h"
#include "dfe/xml/declaration.h"
#include "platform/files.h"

namespace zarvo::dfe {
namespace {

constexpr std::string_view kNoSignerName = "TDFeSSLXmlSignClass";
constexpr std::string_view kSoapMimeType = "application/soap+xml; charset=utf-8";
constexpr std::size_t kCnpjDigits = 14;
constexpr std::size_t kCnpjRootDigits = 8;

StoreAccess StoreOf(const TDFeSSL& ssl) { return {ssl.StoreLocation, ssl.StoreName, ssl.Senha()}; }

void RequireSigner(TSSLXmlSignLib signer, std::string_view operation) {
  if (signer == xsNone) throw EZUZeDFeException(fmt::format("\"{}\" não suportado em: {}", operation, kNoSignerName));
}

void RequireSigning(TSSLXmlSignLib signer) {
  if (signer == xsNone) throw EZUZeDFeException(fmt::format("{}.Assinar, não implementado", kNoSignerName));
}

void RequireBytes(std::string_view bytes) {
  if (bytes.empty()) throw EZUZeDFeException("Stream vazio");
}

}  // namespace

TDFeSSL::TDFeSSL()
    : keeper_(std::make_unique<CertificateKeeper>(CertificateKeeper::Surroundings{
          .store = [this] { return StoreOf(*this); },
          .download = [this](std::string_view url) { return DownloadPfx(url); },
      })),
      validator_(std::make_unique<SchemaValidator>()),
      sender_(std::make_unique<RequestSender>()) {}

TDFeSSL::~TDFeSSL() = default;

// Back-ends

TSSLCryptLib TDFeSSL::SSLCryptLib() const { return keeper_->Library(); }
void TDFeSSL::SetSSLCryptLib(TSSLCryptLib library) { keeper_->SetLibrary(library); }
std::string TDFeSSL::Versao() const { return keeper_->Backend().Versao(); }

void TDFeSSL::SetSSLXmlSignLib(TSSLXmlSignLib library) {
  if (library == xsXmlSec) throw EZUZeDFeException("Suporte a \"xsXmlSec\" foi desativado");
  signer_ = library;
}

// Sources

const std::string& TDFeSSL::ArquivoPFX() const { return keeper_->Sources().ArquivoPFX; }
const std::string& TDFeSSL::DadosPFX() const { return keeper_->Sources().DadosPFX; }
const std::string& TDFeSSL::URLPFX() const { return keeper_->Sources().URLPFX; }
const std::string& TDFeSSL::NumeroSerie() const { return keeper_->Sources().NumeroSerie; }
std::string TDFeSSL::Senha() const { return keeper_->Password(); }
void TDFeSSL::SetSenha(std::string_view password) { keeper_->SetPassword(password); }

void TDFeSSL::SetArquivoPFX(std::string_view path) {
  keeper_->SetSource(&CertificateSources::ArquivoPFX, std::string(path), {.URLPFX = URLPFX()});
}

void TDFeSSL::SetURLPFX(std::string_view url) {
  keeper_->SetSource(&CertificateSources::URLPFX, std::string(url), {.ArquivoPFX = ArquivoPFX()});
}

void TDFeSSL::SetDadosPFX(std::string_view bytes) {
  keeper_->SetSource(&CertificateSources::DadosPFX, std::string(bytes));
}

void TDFeSSL::SetNumeroSerie(std::string_view serial_number) {
  keeper_->SetSource(&CertificateSources::NumeroSerie, Trim(UpperCase(ReplaceAll(serial_number, " ", ""))));
}

// The certificate

bool TDFeSSL::CertificadoLido() const { return keeper_->IsLoaded(); }
void TDFeSSL::CarregarCertificado() { keeper_->Load(); }
void TDFeSSL::CarregarCertificadoSeNecessario() { keeper_->Own(); }
void TDFeSSL::DescarregarCertificado() { keeper_->Unload(); }
const TDadosCertificado& TDFeSSL::DadosCertificado() { return keeper_->Held().Dados(); }
std::string TDFeSSL::CertPFXData() { return keeper_->Own().Pfx(); }
TListaCertificados TDFeSSL::LerCertificadosStore() { return keeper_->Backend().LerCertificadosStore(StoreOf(*this)); }

bool TDFeSSL::CarregarCertificadoPublico(std::string_view DadosX509Base64) {
  DescarregarCertificado();
  return !DadosX509Base64.empty() && keeper_->LoadPublic(TryDecodeBase64(DadosX509Base64).value_or(""));
}

std::string TDFeSSL::SelecionarCertificado() {
  std::string serial_number = keeper_->Backend().SelecionarCertificado(StoreOf(*this));
  DescarregarCertificado();
  if (!serial_number.empty()) {
    SetNumeroSerie(serial_number);
    CarregarCertificado();
  }
  return serial_number;
}

void TDFeSSL::ValidarCNPJCertificado(std::string_view CNPJDocumento) {
  const std::string document = CNPJCPFCharacters(CNPJDocumento);
  if (document.size() != kCnpjDigits) return;
  const std::string holder = CNPJCPFCharacters(CertCNPJ());
  if (holder.size() != kCnpjDigits) return;

  const std::string error = ValidarCNPJ(document);
  if (!error.empty()) throw EZUZeDFeException("Erro CNPJ Documento: " + error);
  if (Left(document, kCnpjRootDigits) != Left(holder, kCnpjRootDigits)) {
    throw EZUZeDFeException("O CNPJ do Documento é diferente do CNPJ do Certificado Digital");
  }
}

// XML

std::string TDFeSSL::Assinar(std::string_view ConteudoXML, std::string_view docElement, std::string_view infElement,
                             const SignatureOptions& options) {
  if (AntesDeAssinar) {
    std::string text(ConteudoXML);
    AntesDeAssinar(text, docElement, infElement, options.SignatureNode, options.SelectionNamespaces,
                   options.IdSignature);
    if (text != ConteudoXML) return text;
  }
  RequireSigning(signer_);

  // Our texts are UTF-8 whatever they declare.
  const std::string declaration(XmlEhUTF8(ConteudoXML) ? ObtemDeclaracaoXML(ConteudoXML) : "");
  const XmlSigner signer(keeper_->Backend(), infElement, options);
  return declaration + signer.Assinar(RemoverDeclaracaoXML(ConteudoXML), docElement, SSLDgst, keeper_->Own());
}

void TDFeSSL::Assinar(TZUZeXmlDocument& document, std::string_view docElement, std::string_view infElement,
                      const SignatureOptions& options) {
  RequireSigning(signer_);
  XmlSigner(keeper_->Backend(), infElement, options).Assinar(document, docElement, SSLDgst, keeper_->Own());
}

bool TDFeSSL::Validar(std::string_view ConteudoXML, std::string_view ArqSchema, std::string& MsgErro) {
  const std::string schema = SchemaToValidate(ArqSchema, MsgErro);
  return validator_->Validar(ConteudoXML, schema, MsgErro);
}

bool TDFeSSL::Validar(const TZUZeXmlDocument& document, TZUZeXmlNode element, std::string_view ArqSchema,
                      std::string& MsgErro) {
  const std::string schema = SchemaToValidate(ArqSchema, MsgErro);
  return validator_->Validar(document, element, schema, MsgErro);
}

std::string TDFeSSL::SchemaToValidate(std::string_view ArqSchema, std::string& MsgErro) const {
  MsgErro.clear();
  if (ArqSchema.empty()) throw EZUZeDFeException("Arquivo de Schema não especificado");
  std::optional<std::string> schema = platform::FindFileIgnoringCase(ArqSchema);
  if (!schema) throw EZUZeDFeException(fmt::format("Arquivo \r\n{}\r\nNão encontrado", ArqSchema));
  RequireSigner(signer_, "Validar");
  return std::move(*schema);
}

bool TDFeSSL::VerificarAssinatura(std::string_view ConteudoXML, std::string& MsgErro, std::string_view infElement,
                                  std::string_view docElement, const SignatureOptions& options) {
  return VerifiedDigest(ConteudoXML, MsgErro, infElement, docElement, options).has_value();
}

std::optional<std::string> TDFeSSL::VerifiedDigest(std::string_view ConteudoXML, std::string& MsgErro,
                                                   std::string_view infElement, std::string_view docElement,
                                                   const SignatureOptions& options) {
  MsgErro.clear();
  RequireSigner(signer_, "ValidarAssinatura");
  return XmlSigner(keeper_->Backend(), infElement, options).VerifiedDigest(ConteudoXML, docElement, MsgErro);
}

// Digests

std::string TDFeSSL::CalcHash(std::string_view bytes, TSSLDgst Digest, TSSLHashOutput ModoSaida, bool Assina) {
  RequireBytes(bytes);
  const std::string hash = Assina ? keeper_->Own().Sign(bytes, Digest) : keeper_->Backend().CalcHash(bytes, Digest);
  return ModoSaida == outHexa ? ToHex(hash) : ModoSaida == outBase64 ? EncodeBase64(hash) : hash;
}

std::string TDFeSSL::CalcHashArquivo(std::string_view path, TSSLDgst Digest, TSSLHashOutput ModoSaida, bool Assina) {
  return CalcHash(platform::ReadFile(path), Digest, ModoSaida, Assina);
}

bool TDFeSSL::ValidarHash(std::string_view bytes, TSSLDgst Digest, std::string_view Hash, bool Assinado) {
  RequireBytes(bytes);
  if (Hash.empty()) throw EZUZeDFeException("Hash vazio");
  if (SSLCryptLib() == cryNone) keeper_->Backend().RaiseUnsupported("ValidarHash");
  return Assinado ? keeper_->Held().Verify(bytes, Digest, Hash) : keeper_->Backend().CalcHash(bytes, Digest) == Hash;
}

/// RFC 2104, over the digests of whichever back-end is chosen.
std::string TDFeSSL::CalcHMAC(std::string_view BinaryString, std::string_view AKey, TSSLDgst Digest) {
  const std::size_t block_size = Digest == dgstSHA512 ? 128 : Digest == dgstMD2 ? 16 : 64;
  std::string key = AKey.size() > block_size ? CalcHash(AKey, Digest, outBinary) : std::string(AKey);
  key.resize(block_size);
  const auto keyed_digest = [&](char pad, std::string_view message) {
    std::string block = key;
    for (char& byte : block) byte = static_cast<char>(byte ^ pad);
    return CalcHash(block.append(message), Digest, outBinary);
  };
  return keyed_digest(0x5C, keyed_digest(0x36, BinaryString));
}

// HTTP

std::string TDFeSSL::Enviar(std::string_view ConteudoXML, std::string_view AURL, std::string_view ASoapAction,
                            std::string_view AMimeType, std::string_view AAuthorizationHeader,
                            bool AValidateReturnCode) {
  HttpRequest request = NewRequest(ConteudoXML.empty() ? "GET" : "POST", AURL, UseCertificateHTTP);
  request.body = ConteudoXML;
  request.soap_action = ASoapAction;
  request.mime_type = AMimeType.empty() ? kSoapMimeType : AMimeType;
  if (!AAuthorizationHeader.empty()) request.headers.push_back(fmt::format("Authorization: {}", AAuthorizationHeader));

  if (!TimeOutPorThread) return sender_->Send(SSLHttpLib, std::move(request), AValidateReturnCode);
  return sender_->SendWithin(std::chrono::seconds(TimeOut / 1000), SSLHttpLib, std::move(request), AValidateReturnCode);
}

std::string TDFeSSL::HTTPMethod(std::string_view AMethod, std::string_view AURL, std::string_view body) {
  HttpRequest request = NewRequest(AMethod, AURL, UseCertificateHTTP);
  request.body = body;
  return sender_->Exchange(SSLHttpLib, std::move(request));
}

int TDFeSSL::HTTPResultCode() const { return sender_->HTTPResultCode(); }
int TDFeSSL::InternalErrorCode() const { return sender_->InternalErrorCode(); }
Delivery TDFeSSL::LastDelivery() const { return sender_->LastDelivery(); }

HttpRequest TDFeSSL::NewRequest(std::string_view method, std::string_view url, bool with_certificate) {
  return {
      .method = std::string(method),
      .url = std::string(url),
      .proxy = Proxy,
      .timeout_ms = TimeOut,
      .ssl_type = SSLType,
      .certificate = with_certificate ? keeper_->Own().Present(CertificateFormOf(SSLHttpLib)) : ClientCertificate()};
}

std::string TDFeSSL::DownloadPfx(std::string_view url) {
  std::string pfx = sender_->Exchange(SSLHttpLib, NewRequest("GET", url, false));
  if (!IsHttpSuccess(HTTPResultCode())) {
    throw EZUZeDFeException(fmt::format("Http erro {}, baixando Certificado de {}", HTTPResultCode(), url));
  }
  return pfx;
}

}  // namespace zarvo::dfe
