#include "dfe/security/xml_signer.h"

#include <mutex>
#include <new>
#include <optional>
#include <string>

#include <fmt/core.h>

#include "base/base64.h"
#include "base/lasting.h"
#include "base/text.h"
#include "dfe/security/ZUZeDFeSSL.h"
#include "dfe/security/canonical_xml.h"
#include "dfe/security/xml_input.h"
#include "dfe/xml/libxml.h"
#include "dfe/xml/signature.h"
#include "dfe/xml/signature_template.h"
#include "dfe/xml/xml_text.h"

namespace zarvo::dfe {
namespace {

using libxml::View;

constexpr std::string_view kNoSignature = "Erro: Falha ao localizar o nó de Assinatura";
constexpr std::string_view kMoreAlgorithmsNamespace = "http://www.w3.org/2001/04/xmldsig-more#";

/// The first element of that name; the root for no name.
TZUZeXmlNode LookUp(TZUZeXmlNode root, std::string_view name) {
  return name.empty() ? root : root.FindDescendant(name.substr(name.find(':') + 1));
}

bool IsSignature(const xmlNode* node) {
  return node && node->type == XML_ELEMENT_NODE && View(node->name) == "Signature" && node->ns &&
         View(node->ns->href) == kSignatureNamespace;
}

/// Appends the signature template `text`, which is made for an empty reference, to `parent` and gives it the reference
/// `uri`. A document's template differs from the last one's by the reference alone, and parsing it costs more than all
/// of a signature but the key's arithmetic, so the last one parsed is kept.
TZUZeXmlNode AppendTemplate(TZUZeXmlNode parent, const std::string& text, std::string_view uri) {
  struct LastTemplate {
    std::mutex turn;
    std::string text;
    libxml::Owned<xmlDoc, xmlFreeDoc> parsed;
  };
  LastTemplate& last = Lasting<LastTemplate>();
  const std::lock_guard lock(last.turn);
  if (!last.parsed || last.text != text) {
    last.parsed = libxml::Parse(text);
    last.text = text;
  }
  xmlNode* const copy = xmlDocCopyNode(xmlDocGetRootElement(last.parsed.get()), parent.Native()->doc, 1);
  if (copy == nullptr) throw std::bad_alloc();
  xmlAddChild(parent.Native(), copy);
  const TZUZeXmlNode signature(copy);
  if (!uri.empty()) signature.Find("SignedInfo").Find("Reference").SetAttribute("URI", uri);
  return signature;
}

void RemoveLineBreaks(xmlNode* first) {
  for (xmlNode* node = first; node; node = node->next) {
    if (node->type == XML_ELEMENT_NODE) {
      for (xmlAttr* attribute = node->properties; attribute; attribute = attribute->next) {
        RemoveLineBreaks(attribute->children);
      }
      RemoveLineBreaks(node->children);
    } else if (const std::string_view content = View(node->content);
               Contains(content, "\n") || Contains(content, "\r")) {
      xmlNodeSetContent(node, libxml::Chars(ChangeLineBreak(content, "")));
    }
  }
}

/// How many elements at `element` and below satisfy `matches`.
template <typename Matches>
int CountElements(TZUZeXmlNode element, const Matches& matches) {
  int count = matches(element) ? 1 : 0;
  // A tree is no deeper than the parser or a document's layout allows, and so neither is this recursion.
  for (xmlNode* child = xmlFirstElementChild(element.Native()); child; child = xmlNextElementSibling(child)) {
    count += CountElements(TZUZeXmlNode(child), matches);
  }
  return count;
}

std::string MoreThanOne(std::string_view name) {
  return fmt::format("Erro: O XML tem mais de um elemento \"{}\"", name);
}

/// The one element of that local name at `scope` or below, in any namespace. A reader that looks for it in another
/// place than ours must find it there or nothing at all.
TZUZeXmlNode TheOnly(TZUZeXmlNode scope, std::string_view name, std::string& refusal) {
  const auto named = [&](TZUZeXmlNode element) { return element.LocalName() == name; };
  const int count = CountElements(scope, named);
  if (count != 1) {
    refusal = count == 0 ? std::string(kNoSignature) : MoreThanOne(name);
    return {};
  }
  return scope.FindDescendant(name);
}

/// Where the readers take the document `name` from: the root itself, or the child of that name of a wrapper. It must be
/// the only element of that name in the text.
TZUZeXmlNode DocumentElement(TZUZeXmlNode root, std::string_view name, std::string& refusal) {
  const int count = CountElements(root, [&](TZUZeXmlNode element) { return element.LocalName() == name; });
  if (count > 1) {
    refusal = MoreThanOne(name);
    return {};
  }
  if (root.LocalName() == name) return root;
  const TZUZeXmlNodeArray children = root.FindAllAnyNs(name);
  if (children.size() == 1) return children.front();
  refusal = kNoSignature;
  return {};
}

TSSLDgst GetSignDigestAlgorithm(TZUZeXmlNode signed_info) {
  const std::string algorithm = LowerCase(signed_info.FindAnyNs("SignatureMethod").Attribute("Algorithm"));
  std::string name;
  for (const std::string_view family : {kSignatureNamespace, kMoreAlgorithmsNamespace}) {
    if (algorithm.starts_with(family)) name = algorithm.substr(family.size());
  }
  if (name.empty()) throw EZUZeDFeException("Não foi possivel recuperar o \"Digest Algorithm\" do XML");
  if (name == "rsa-sha1") return dgstSHA1;
  if (name == "rsa-sha256") return dgstSHA256;
  if (name == "rsa-sha512") return dgstSHA512;
  throw EZUZeDFeException(fmt::format("Digest Algorithm, \"{}\" não suportado", name));
}

std::string DecodedContent(TZUZeXmlNode element) { return TryDecodeBase64(element.Content()).value_or(""); }

}  // namespace

XmlSigner::XmlSigner(const TDFeSSLCryptClass& crypto, std::string_view infElement, const SignatureOptions& options)
    : crypto_(crypto),
      inf_element_(infElement),
      options_(options),
      id_attribute_(options.IdAttr.empty() ? "Id" : options.IdAttr) {}

std::string SignedXml(TZUZeXmlDocument& document) {
  document.SaveOptions = kCompactXml;
  std::string signed_text = document.Xml();
  std::erase(signed_text, '\n');  // libxml2 ends each node outside the root with one.
  return signed_text;
}

namespace {

bool HasLineBreak(const xmlChar* content) {
  const std::string_view text = View(content);
  // Two searches for one character each run many times as fast as one for either.
  return text.find('\n') != std::string_view::npos || text.find('\r') != std::string_view::npos;
}

/// `inherited` is the default namespace in scope at `element`'s parent.
bool BindAsParsed(xmlNode* element, xmlNs* inherited) {
  for (xmlNs* declaration = element->nsDef; declaration; declaration = declaration->next) {
    if (!declaration->prefix) inherited = declaration;
  }
  if (!element->ns) {
    if (Contains(View(element->name), ":")) return false;
    element->ns = inherited;
  }
  for (const xmlAttr* attribute = element->properties; attribute; attribute = attribute->next) {
    const std::string_view name = View(attribute->name);
    if (!attribute->ns && (name == "xmlns" || Contains(name, ":"))) return false;
    for (const xmlNode* value = attribute->children; value; value = value->next) {
      if (HasLineBreak(value->content)) return false;
    }
  }
  // A tree is no deeper than the parser or a document's layout allows, and so neither is this recursion.
  for (xmlNode* child = element->children; child; child = child->next) {
    if (child->type == XML_ELEMENT_NODE ? !BindAsParsed(child, inherited) : HasLineBreak(child->content)) return false;
  }
  return true;
}

}  // namespace

bool ReadsAsSignedXml(TZUZeXmlDocument& document) {
  xmlNode* const root = document.Root().Native();
  return root && BindAsParsed(root, nullptr);
}

std::string XmlSigner::Assinar(std::string_view text, std::string_view docElement, TSSLDgst digest,
                               Certificate& certificate) const {
  std::string error;
  TZUZeXmlDocument document = ParseInput(text, error);
  if (!document.Root()) throw EZUZeDFeException(error);
  if (!LookUp(document.Root(), inf_element_) && !EncontrarURI(text, docElement, id_attribute_).empty())
    throw EZUZeDFeException(std::string(kNoSignature));
  Assinar(document, docElement, digest, certificate);
  return SignedXml(document);
}

void XmlSigner::Assinar(TZUZeXmlDocument& document, std::string_view docElement, TSSLDgst digest,
                        Certificate& certificate) const {
  // The signature can name these three digests only.
  if (digest != dgstSHA256 && digest != dgstSHA512) digest = dgstSHA1;

  const TZUZeXmlNode root = document.Root();
  if (!root) throw EZUZeDFeException("Nenhum elemento encontrado");
  if (TZUZeXmlNode old_signature = FindSignature(LookUp(root, inf_element_), root)) old_signature.Remove();
  // The authorities take no line breaks, and removing them later would break the digest.
  RemoveLineBreaks(document.Native()->children);

  const TZUZeXmlNode inf = LookUp(root, inf_element_);
  const TZUZeXmlNode parent = LookUp(root, docElement);
  if (!parent) throw EZUZeDFeException("Nenhum elemento encontrado");
  const std::string id = inf.Attribute(id_attribute_);
  const std::string content = CanonC14n(document, id.empty() ? TZUZeXmlNode() : inf);

  const TZUZeXmlNode signature =
      AppendTemplate(parent, SignatureElement({}, true, options_.IdSignature, digest, options_.IdSignatureValue),
                     id.empty() ? "" : "#" + id);
  signature.FindDescendant("DigestValue").SetContent(EncodeBase64(crypto_.CalcHash(content, digest)));
  const std::string signed_info = CanonC14nApart(signature.Find("SignedInfo"));
  const std::string value = certificate.Sign(signed_info, digest);
  // A key that is not the certificate's, as a store whose key was replaced holds, signs what no one can verify. The
  // check is the verifier's, by the certificate's public key; the digest was made from these bytes a moment ago.
  if (!certificate.Verify(signed_info, digest, value)) {
    const std::string caveat = certificate.KeyCaveat();
    throw EZUZeDFeException(
        "A assinatura feita não confere com o certificado: o certificado e a sua chave privada não correspondem." +
        (caveat.empty() ? "" : " " + caveat));
  }
  signature.Find("SignatureValue").SetContent(EncodeBase64(value));
  signature.FindDescendant("X509Certificate").SetContent(certificate.Dados().DERBase64);
}

bool XmlSigner::VerificarAssinatura(std::string_view text, std::string_view docElement, std::string& MsgErro) const {
  return VerifiedDigest(text, docElement, MsgErro).has_value();
}

std::optional<std::string> XmlSigner::VerifiedDigest(std::string_view text, std::string_view docElement,
                                                     std::string& MsgErro) const {
  const auto refuse = [&](std::string_view reason) {
    MsgErro = reason;
    return std::nullopt;
  };

  const TZUZeXmlDocument document = ParseInput(text, MsgErro);
  const TZUZeXmlNode root = document.Root();
  if (!root) return std::nullopt;

  // Exactly the element that a reader takes, or a forgery could stand in its place beside a true copy.
  std::string refusal;
  const std::string_view name = inf_element_.substr(inf_element_.find(':') + 1);
  const TZUZeXmlNode holder = docElement.empty() ? root : DocumentElement(root, docElement, refusal);
  const TZUZeXmlNode inf = !holder || name.empty() ? holder : TheOnly(holder, name, refusal);
  if (!inf) return refuse(refusal);
  if (!docElement.empty() && inf != holder && inf.Parent() != holder) return refuse(kNoSignature);
  // The readers take the first signature that they meet, and this one the last: there must be one alone.
  if (!TheOnly(holder, "Signature", refusal)) return refuse(refusal);
  const TZUZeXmlNode signature = FindSignature(inf, root);
  // That of one element stands beside it, where the readers take it from; that of the whole text may stand anywhere.
  const bool of_an_element = !signature.Find("SignedInfo").Find("Reference").Attribute("URI").empty();
  if (!signature || (of_an_element && signature.Parent() != (inf == root ? root : inf.Parent()))) {
    return refuse(kNoSignature);
  }

  const TZUZeXmlNode signed_info = signature.Find("SignedInfo");
  const TSSLDgst digest = GetSignDigestAlgorithm(signed_info);
  if (!DigestHolds(document, inf, signature, digest)) {
    return refuse(fmt::format("DigestValue não confere. Conteúdo de \"{}\" foi alterado", inf_element_));
  }

  const std::string der = DecodedContent(signature.Find("KeyInfo").FindDescendant("X509Certificate"));
  const std::unique_ptr<Certificate> certificate = crypto_.CarregarCertificadoPublico(der);
  if (!certificate) return refuse("Erro obter a Chave Publica de <X509Certificate>");
  if (!certificate->Verify(CanonC14nApart(signed_info), digest, DecodedContent(signature.Find("SignatureValue")))) {
    return std::nullopt;
  }
  return Trim(signed_info.Find("Reference").Find("DigestValue").Content());
}

/// The last signature among the siblings that follow the signed element; else the root's last child, if it is one.
TZUZeXmlNode XmlSigner::FindSignature(TZUZeXmlNode inf, TZUZeXmlNode root) {
  if (inf.Parent()) {
    for (xmlNode* node = inf.Parent().Native()->last; node != inf.Native(); node = node->prev) {
      if (IsSignature(node)) return TZUZeXmlNode(node);
    }
  }
  xmlNode* const last = xmlLastElementChild(root.Native());
  return TZUZeXmlNode(IsSignature(last) ? last : nullptr);
}

/// A reference to an element holds only for the one element of that identifier. Without one, the whole text is signed.
bool XmlSigner::DigestHolds(const TZUZeXmlDocument& document, TZUZeXmlNode inf, TZUZeXmlNode signature,
                            TSSLDgst digest) const {
  const TZUZeXmlNode reference = signature.Find("SignedInfo").Find("Reference");
  TZUZeXmlNode covered;
  if (const std::string uri = reference.Attribute("URI"); !uri.empty()) {
    const std::string id = inf.Attribute(id_attribute_);
    const auto carries_id = [&](TZUZeXmlNode element) {
      return element.Native()->properties && element.FindAttribute(id_attribute_) == id;
    };
    if (id.empty() || uri != "#" + id || CountElements(document.Root(), carries_id) != 1) return false;
    covered = inf;
  }
  return crypto_.CalcHash(CanonC14n(document, covered, signature), digest) ==
         DecodedContent(reference.Find("DigestValue"));
}

}  // namespace zarvo::dfe
