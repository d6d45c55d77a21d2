// The stand-in tax authority, for a test to talk to. tests/authority/README.md names its services and its faults.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace zarvo::test {

/// One authority serves a whole test program; making an `Authority` gives it a clean slate.
///
///     const test::Authority authority;
///     authority.Script({.kind = "drop-before-answer", .service = "nfe.authorisation"});
///
/// From the first one on, the system trusts the authority and finds the taxpayer's certificate by its serial number:
/// through `SSL_CERT_FILE`, `ZARVO_CERT_DIR` and `ZARVO_CERT_PASSWORD` on Linux, through the user's stores on Windows.
class Authority {
 public:
  struct Certificate {
    std::string name;
    std::string tax_id;  ///< CNPJ or CPF.
    std::string serial;  ///< In upper-case hexadecimal.
    std::string password;
    std::string folder;  ///< Holds no other PFX.
    std::string pfx_file;
    std::string certificate_file;  ///< This and the key are PEM, for xmlsec1 and openssl.
    std::string key_file;
  };

  struct ProxySettings {
    std::string host;
    int port = 0;
    std::string user;
    std::string password;
  };

  struct Fault {
    std::string kind;
    std::string service;  ///< A pattern, such as "nfe.status" or "*.event"; empty is any that suits the kind.
    int times = 1;        ///< How many requests it strikes,
    int skip = 0;         ///< after letting so many pass.
    int item = 0;         ///< Which document or event of a batch it strikes, from 1; 0 is all.
    int cStat = 0;
    std::string xMotivo;
    int status = 0;  ///< Of HTTP.
    std::string location;
    std::string pattern;
    double seconds = 0;
    std::string body;
    std::string encoding;  ///< Of the answer, as its declaration says, such as "ISO-8859-1"; empty is UTF-8.
  };

  /// What the authority holds of a document that it authorised.
  struct Authorised {
    std::string key;
    std::string nProt;
    bool cancelled = false;
    std::string authoriser;  ///< As in a service's address: "UF" for any state, else "SVC-AN" and so on.
  };

  /// What the authority holds of an event that it registered.
  struct Registered {
    std::string key;
    std::string type;  ///< Its code, such as "110111".
    int sequence = 0;
    std::string nProt;
  };

  struct Request {
    std::string server;  ///< As in `ServerUrl`, or "proxy".
    std::string method;
    std::string path;
    std::map<std::string, std::string> headers;  ///< By lower-case name.
    std::string body;
    std::string client;   ///< The common name of the client's certificate, or the proxy's user.
    std::string service;  ///< Such as "nfe.status" or "echo".
    std::string message;  ///< The data message, out of its envelope and unpacked.
  };

  Authority();

  /// Scheme, host and port of a server: "trusted" (demands a client certificate), "open" (does not), "untrusted",
  /// "misnamed" or "plain" (no TLS).
  std::string ServerUrl(std::string_view server = "trusted") const;
  /// Answers a request with its own body.
  std::string EchoUrl(std::string_view server = "trusted") const { return ServerUrl(server) + "/echo"; }
  /// The homologation address of a service, such as "nfe.status".
  std::string ServiceUrl(std::string_view service) const { return ServerUrl() + "/UF/H/" + std::string(service); }
  ProxySettings Proxy() const;

  /// The root of all its certificates but the untrusted server's, in PEM.
  std::string CaFile() const;
  /// The variants are "valid", "expired", "other-company", "rc2", "person", "name-only" (the CNPJ is only in the
  /// alternative name), "short-exponent" (the key's private exponent is shorter than its modulus), "replaced-key"
  /// (the file's key passes for the certificate's, but signs as another key does) and "lost-exponent" (always the
  /// same key, whose handshakes fail once Wine's import has kept it unexportable). Each can be had for any `tax_id`;
  /// the usual one is 11222333000181.
  Certificate Taxpayer(std::string_view variant = "valid", std::string_view tax_id = {}) const;
  /// A certificate of `tax_id`, valid unless another variant is named, that the system finds by its serial number, as
  /// it finds the usual one's, for as long as the program runs.
  Certificate InstalledTaxpayer(std::string_view tax_id, std::string_view variant = "valid") const;

  /// These three take the family: "NFe", "CTe" or "MDFe". The table sends every state to the stand-in. The folder
  /// has the published schemas, where they are at hand, and outlines of our own for the rest.
  std::string ServiceTable(std::string_view family) const;
  std::string ServiceTableFile(std::string_view family) const;
  std::string SchemaFolder(std::string_view family) const;
  /// The service table with every QR-code address lengthened past the 1,000 characters that a document's code holds.
  std::string ServiceTableWithOverlongQrCodes(std::string_view family) const;

  /// Forgets every document, scripted fault and request.
  void Reset() const;
  /// Faults happen in the order in which they were scripted, at most one a request.
  void Script(const Fault& fault) const;
  /// Takes a document as authorised by its state, without any check, and gives its protocol number.
  std::string Hold(std::string_view document) const;
  /// Each authoriser knows only what it authorised, until this passes on to the states what the contingency
  /// authorisers authorised. The national services know everything.
  void Synchronise() const;
  /// The documents of a family ("NFe", "CTe", "MDFe") that it authorised since the last reset, oldest first.
  std::vector<Authorised> Documents(std::string_view family) const;
  /// The events of a family that it registered since the last reset, oldest first.
  std::vector<Registered> Events(std::string_view family) const;
  /// All that has arrived since the last reset, oldest first.
  std::vector<Request> Requests() const;
  /// The last of them to `service`; an empty one when none came.
  Request LastRequestTo(std::string_view service) const;

  // Outside tools, which the stand-in runs for us because a program under Wine cannot.

  /// What xmllint holds against the document by a schema such as "NFe/procNFe_v4.00.xsd"; empty when it is valid.
  std::string SchemaError(std::string_view xml, std::string_view schema) const;
  /// What xmlsec1 holds against the first signature, which covers `element` ("infNFe"); empty when it is sound.
  std::string SignatureError(std::string_view xml, std::string_view element) const;
  /// In reading order, with every run of blanks as one.
  std::string PdfText(std::string_view pdf) const;
  /// The contents of the barcodes and QR codes on the first page.
  std::vector<std::string> PdfBarcodes(std::string_view pdf) const;
};

}  // namespace zarvo::test
