#include "dfe/security/canonical_xml.h"

#include <libxml/c14n.h>

#include "dfe/exception.h"
#include "dfe/xml/libxml.h"

namespace zarvo::dfe {
namespace {

struct Subset {
  const xmlNode* apex = nullptr;
  const xmlNode* left_out = nullptr;
};

int IsInSubset(void* context, xmlNode* node, xmlNode* parent) {
  const auto& subset = *static_cast<const Subset*>(context);
  // A namespace node has no link to its element.
  const xmlNode* ancestor = node->type == XML_NAMESPACE_DECL ? parent : node;
  for (; ancestor != subset.apex; ancestor = ancestor->parent) {
    if (!ancestor || ancestor == subset.left_out) return 0;
  }
  return 1;
}

std::string Canonicalise(xmlDoc* document, Subset subset) {
  const libxml::ErrorTrap errors;
  const libxml::Owned<xmlOutputBuffer, xmlOutputBufferClose> output(xmlAllocOutputBuffer(nullptr));
  if (!output || xmlC14NExecute(document, IsInSubset, &subset, XML_C14N_1_0, nullptr, 0, output.get()) < 0 ||
      xmlOutputBufferGetSize(output.get()) == 0) {
    throw EZUZeDFeException("Erro ao aplicar transformação C14N");
  }
  return {reinterpret_cast<const char*>(xmlOutputBufferGetContent(output.get())), xmlOutputBufferGetSize(output.get())};
}

/// Copies `node` into `target`, below bare copies of its ancestors: all that it can inherit anything from.
xmlNode* CopyWithAncestors(xmlNode* node, xmlDoc* target, bool with_children) {
  xmlNode* const parent = node->parent->type == XML_ELEMENT_NODE ? CopyWithAncestors(node->parent, target, false)
                                                                 : reinterpret_cast<xmlNode*>(target);
  constexpr int kDeep = 1;
  constexpr int kAttributesAndNamespaces = 2;
  xmlNode* const copy = xmlDocCopyNode(node, target, with_children ? kDeep : kAttributesAndNamespaces);
  if (!copy) throw EZUZeDFeException("Erro ao selecionar os elementos do XML.");
  return xmlAddChild(parent, copy);
}

}  // namespace

std::string CanonC14n(const TZUZeXmlDocument& document, TZUZeXmlNode element, TZUZeXmlNode left_out) {
  return Canonicalise(document.Native(), {element.Native(), left_out.Native()});
}

std::string CanonC14nApart(TZUZeXmlNode element) {
  const libxml::Owned<xmlDoc, xmlFreeDoc> excerpt(xmlNewDoc(libxml::Bytes("1.0")));
  if (!excerpt) throw EZUZeDFeException("Erro ao selecionar os elementos do XML.");
  return Canonicalise(excerpt.get(), {.apex = CopyWithAncestors(element.Native(), excerpt.get(), true)});
}

}  // namespace zarvo::dfe
