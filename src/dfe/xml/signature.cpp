/*
 * Writes a signature's values as an XML Signature element and reads them back. Only the reference
 * URI, digest, signature value and certificate travel through TSignature; the algorithms are
 * constants when writing and are not looked at when reading.
 */
#include "dfe/xml/signature.h"

#include "base/text.h"
#include "dfe/xml/ZUZeXmlDocument.h"

namespace zarvo::dfe {

// The XML Signature schema fixes the order of the children: SignedInfo, SignatureValue, KeyInfo.
TZUZeXmlNode GerarSignature(TZUZeXmlNode parent, const TSignature& signature) {
  const TZUZeXmlNode element = parent.AddChild("Signature", kSignatureNamespace);

  const TZUZeXmlNode signed_info = element.AddChild("SignedInfo");
  signed_info.AddChild("CanonicalizationMethod").SetAttribute("Algorithm", kCanonicalXmlAlgorithm);
  signed_info.AddChild("SignatureMethod").SetAttribute("Algorithm", kRsaSha1Algorithm);

  const TZUZeXmlNode reference = signed_info.AddChild("Reference");
  reference.SetAttribute("URI", signature.URI);
  const TZUZeXmlNode transforms = reference.AddChild("Transforms");
  // Transforms apply in the order written: the signature is first taken out of the signed content,
  // and what remains is then canonicalised.
  transforms.AddChild("Transform").SetAttribute("Algorithm", kEnvelopedSignatureAlgorithm);
  transforms.AddChild("Transform").SetAttribute("Algorithm", kCanonicalXmlAlgorithm);
  reference.AddChild("DigestMethod").SetAttribute("Algorithm", kSha1Algorithm);
  reference.AddChild("DigestValue").SetContent(signature.DigestValue);

  element.AddChild("SignatureValue").SetContent(signature.SignatureValue);
  element.AddChild("KeyInfo").AddChild("X509Data").AddChild("X509Certificate").SetContent(signature.X509Certificate);
  return element;
}

void LerSignature(TZUZeXmlNode element, TSignature& signature) {
  if (!element) return;
  const TZUZeXmlNode reference = element.FindAnyNs("SignedInfo").FindAnyNs("Reference");
  const TZUZeXmlNode certificate_data = element.FindAnyNs("KeyInfo").FindAnyNs("X509Data");
  // Replaces all four values at once, so none from an earlier read survives. Trim drops white
  // space around the text, such as line breaks.
  signature = {.URI = Trim(reference.Attribute("URI")),
               .DigestValue = Trim(reference.FindAnyNs("DigestValue").Content()),
               .SignatureValue = Trim(element.FindAnyNs("SignatureValue").Content()),
               .X509Certificate = Trim(certificate_data.FindAnyNs("X509Certificate").Content())};
}

}  // namespace zarvo::dfe
