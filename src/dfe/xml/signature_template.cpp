/*
 * Works on a document's text alone, with no parsed tree: it tells whether a signature element is
 * already there, finds the identifier that a signature has to refer to, and writes the signature
 * block with its results left blank. The identifier is returned without a leading "#" and the
 * block writer adds one, so the result of the one can be passed straight to the other. Nothing is
 * kept between calls.
 */
#include "dfe/xml/signature_template.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/text.h"
#include "dfe/exception.h"
#include "dfe/xml/signature.h"

namespace zarvo::dfe {
namespace {

struct Algorithms {
  std::string_view signature;
  std::string_view digest;
};

// Both names come from one choice, so the signature and digest methods of a block agree. A digest
// other than SHA-256 and SHA-512 gets the SHA-1 pair.
Algorithms AlgorithmsOf(TSSLDgst digest) {
  switch (digest) {
    case dgstSHA256:
      return {"http://www.w3.org/2001/04/xmldsig-more#rsa-sha256", "http://www.w3.org/2001/04/xmlenc#sha256"};
    case dgstSHA512:
      return {"http://www.w3.org/2001/04/xmldsig-more#rsa-sha512", "http://www.w3.org/2001/04/xmlenc#sha512"};
    default: return {kRsaSha1Algorithm, kSha1Algorithm};
  }
}

}  // namespace

bool XmlEstaAssinado(std::string_view xml) {
  // Only the start of each tag is compared, as ASCII: the name is ASCII, and a note of many items is long.
  constexpr std::string_view kStart = "<signature";
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  for (std::size_t at = xml.find('<'); at != xml.npos; at = xml.find('<', at + 1)) {
    // A closing tag differs at its slash. Near the end of the text substr gives fewer characters,
    // and equal is then false without reading past the end.
    if (std::ranges::equal(xml.substr(at, kStart.size()), kStart, {}, lower)) return true;
  }
  return false;
}

std::string EncontrarURI(std::string_view xml, std::string_view element, std::string_view id_attribute) {
  // An element that is not found leaves npos here, and a search from npos finds nothing, so the
  // result is empty and not the identifier of some other element. Only the beginning of the name
  // is compared.
  const std::size_t start = element.empty() ? 0 : xml.find("<" + std::string(element));
  const std::size_t attribute = xml.find(std::string(id_attribute.empty() ? "Id" : id_attribute) + "=", start);
  if (attribute == xml.npos) return {};
  const std::size_t opening = xml.find('"', attribute);
  if (opening == xml.npos) throw EZUZeDFeException("Não encontrei inicio do URI: aspas inicial");
  const std::size_t closing = xml.find('"', opening + 1);
  if (closing == xml.npos) throw EZUZeDFeException("Não encontrei inicio do URI: aspas final");
  return std::string(xml.substr(opening + 1, closing - opening - 1));
}

std::string SignatureElement(std::string_view URI, bool AddX509Data, std::string_view IdSignature, TSSLDgst Digest,
                             std::string_view IdSignatureValue) {
  const Algorithms algorithms = AlgorithmsOf(Digest);
  // An empty URI gives URI="", which refers to the whole document, while "N1" gives "#N1". The
  // arguments go in without escaping, so they must be valid markup already.
  return fmt::format(R"(<Signature xmlns="{namespace}"{signature_id}><SignedInfo>)"
                     R"(<CanonicalizationMethod Algorithm="{c14n}" /><SignatureMethod Algorithm="{signature}" />)"
                     R"(<Reference URI="{uri}"><Transforms>)"
                     R"(<Transform Algorithm="{enveloped}" />)"
                     R"(<Transform Algorithm="{c14n}" /></Transforms>)"
                     R"(<DigestMethod Algorithm="{digest}" /><DigestValue></DigestValue></Reference></SignedInfo>)"
                     R"(<SignatureValue{value_id}></SignatureValue><KeyInfo>{key}</KeyInfo></Signature>)",
                     fmt::arg("signature_id", IdSignature), fmt::arg("c14n", kCanonicalXmlAlgorithm),
                     fmt::arg("namespace", kSignatureNamespace), fmt::arg("enveloped", kEnvelopedSignatureAlgorithm),
                     fmt::arg("signature", algorithms.signature),
                     fmt::arg("uri", URI.empty() ? "" : "#" + std::string(URI)), fmt::arg("digest", algorithms.digest),
                     fmt::arg("value_id", IdSignatureValue),
                     fmt::arg("key", AddX509Data ? "<X509Data><X509Certificate></X509Certificate></X509Data>" : ""));
}

}  // namespace zarvo::dfe
