// The values of a document's XML signature, and the algorithms that the authorities require of it.
#pragma once

#include <string>
#include <string_view>

namespace zarvo::dfe {

inline constexpr std::string_view kSignatureNamespace = "http://www.w3.org/2000/09/xmldsig#";
inline constexpr std::string_view kCanonicalXmlAlgorithm = "http://www.w3.org/TR/2001/REC-xml-c14n-20010315";
inline constexpr std::string_view kEnvelopedSignatureAlgorithm =
    "http://www.w3.org/2000/09/xmldsig#enveloped-signature";
inline constexpr std::string_view kRsaSha1Algorithm = "http://www.w3.org/2000/09/xmldsig#rsa-sha1";
inline constexpr std::string_view kSha1Algorithm = "http://www.w3.org/2000/09/xmldsig#sha1";

struct TSignature {
  std::string URI;
  std::string DigestValue;
  std::string SignatureValue;
  std::string X509Certificate;

  bool IsComplete() const { return !DigestValue.empty() && !SignatureValue.empty() && !X509Certificate.empty(); }
  bool IsEmpty() const { return DigestValue.empty() && SignatureValue.empty() && X509Certificate.empty(); }
  bool operator==(const TSignature&) const = default;
};

class TZUZeXmlNode;

/// Appends the Signature element; empty values give empty elements, ready for a signer to fill.
TZUZeXmlNode GerarSignature(TZUZeXmlNode parent, const TSignature& signature);

/// Leaves `signature` alone when the element is missing.
void LerSignature(TZUZeXmlNode element, TSignature& signature);

}  // namespace zarvo::dfe
