// Makes and checks enveloped XML signatures. Element names may carry a prefix, which is ignored.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "dfe/security/crypto_backend.h"
#include "dfe/security/ssl_settings.h"
#include "dfe/xml/ZUZeXmlDocument.h"

namespace zarvo::dfe {

struct SignatureOptions;

/// The text of a signed tree, whose bytes are those that were signed: one line, without a declaration.
std::string SignedXml(TZUZeXmlDocument& document);
/// Gives each element of a tree that our writer built the namespace that a parse of its `SignedXml` would give it (the
/// writer declares them only), so that the tree can be judged in place of that parse. False when the text could be
/// read otherwise: a prefixed name, an attribute that declares a namespace, or a line break, which that text drops.
bool ReadsAsSignedXml(TZUZeXmlDocument& document);

class XmlSigner {
 public:
  XmlSigner(const TDFeSSLCryptClass& crypto, std::string_view infElement, const SignatureOptions& options);

  /// Replaces a signature that is already there. `text` is UTF-8; the result has no declaration and no line break.
  std::string Assinar(std::string_view text, std::string_view docElement, TSSLDgst digest,
                      Certificate& certificate) const;
  /// The same on a tree that is already built, which is signed where it stands: its `SignedXml` is the signed text.
  /// What is signed is verified before it is given back, so that a key that is not the certificate's raises.
  void Assinar(TZUZeXmlDocument& document, std::string_view docElement, TSSLDgst digest,
               Certificate& certificate) const;
  /// Verifies the one element of the signed name in the text or, when `docElement` is named, in that element at the
  /// root or just below it (as in `nfeProc`); a second one is refused.
  bool VerificarAssinatura(std::string_view text, std::string_view docElement, std::string& MsgErro) const;
  /// The same; when the signature holds, the `DigestValue` that it has proven to be the signed content's, as written.
  std::optional<std::string> VerifiedDigest(std::string_view text, std::string_view docElement,
                                            std::string& MsgErro) const;

 private:
  static TZUZeXmlNode FindSignature(TZUZeXmlNode inf, TZUZeXmlNode root);
  bool DigestHolds(const TZUZeXmlDocument& document, TZUZeXmlNode inf, TZUZeXmlNode signature, TSSLDgst digest) const;

  const TDFeSSLCryptClass& crypto_;
  std::string_view inf_element_;
  const SignatureOptions& options_;
  std::string id_attribute_;
};

}  // namespace zarvo::dfe
