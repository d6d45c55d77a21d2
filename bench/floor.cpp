/*
 * Does once, at construction, what a real issuer would also keep between documents, the compiled
 * schemas and the loaded key, and leaves the rest to each run. Run parses the bytes into a tree
 * that lives for that call alone, and the digest, the signature and the validation all read that
 * one tree. The helpers hand failures to Require, which throws, so a run that returns has done
 * every step. The signature itself is dropped, since only the time of making it matters.
 */
#include "floor.h"

#include <stdexcept>

#include <libxml/c14n.h>
#include <libxml/parser.h>
#include <libxml/xmlschemas.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include "dfe/xml/libxml.h"

namespace zarvo::bench {
namespace {

using dfe::libxml::Owned;

// `step` completes the sentence "The floor fails to ...", so callers pass a bare verb phrase such
// as "sign".
void Require(bool condition, const char* step) {
  if (!condition) throw std::runtime_error(std::string("The floor fails to ") + step);
}

// libxml2 keeps the prefix apart from the name, so `ds:SignedInfo` would match "SignedInfo" too.
bool Named(const xmlNode* node, std::string_view name) {
  return node->type == XML_ELEMENT_NODE && name == reinterpret_cast<const char*>(node->name);
}

// Searches depth first through `first`, its later siblings and all that they hold, and gives the
// first match in document order, or null. The node still belongs to the document.
xmlNode* FindElement(xmlNode* first, std::string_view name) {
  for (xmlNode* node = first; node; node = node->next) {
    if (Named(node, name)) return node;
    if (xmlNode* found = node->type == XML_ELEMENT_NODE ? FindElement(node->children, name) : nullptr) return found;
  }
  return nullptr;
}

// Tells the canonicaliser which nodes to write: the apex and what lies below it. A namespace
// declaration arrives as an xmlNs under a node's type and has no parent link of its own, so its
// climb starts at `parent`.
int IsBelow(void* apex, xmlNode* node, xmlNode* parent) {
  for (const xmlNode* ancestor = node->type == XML_NAMESPACE_DECL ? parent : node; ancestor;
       ancestor = ancestor->parent) {
    if (ancestor == apex) return 1;
  }
  return 0;
}

std::string Canonical(xmlDoc* document, xmlNode* apex) {
  const Owned<xmlOutputBuffer, xmlOutputBufferClose> output(xmlAllocOutputBuffer(nullptr));
  Require(output && xmlC14NExecute(document, IsBelow, apex, XML_C14N_1_0, nullptr, 0, output.get()) >= 0,
          "canonicalise");
  // Copies the bytes out before `output` closes and frees them.
  return {reinterpret_cast<const char*>(xmlOutputBufferGetContent(output.get())), xmlOutputBufferGetSize(output.get())};
}

Owned<xmlSchema, xmlSchemaFree> Compile(const std::string& path) {
  const Owned<xmlSchemaParserCtxt, xmlSchemaFreeParserCtxt> parser(xmlSchemaNewParserCtxt(path.c_str()));
  Owned<xmlSchema, xmlSchemaFree> schema(parser ? xmlSchemaParse(parser.get()) : nullptr);
  Require(schema != nullptr, "compile its schema");
  return schema;
}

// Zero alone means valid: libxml2 gives a positive code for an invalid document and a negative one
// for an internal error. Without `element` the whole document is validated.
bool IsValid(xmlSchema* schema, xmlDoc* document, xmlNode* element = nullptr) {
  const Owned<xmlSchemaValidCtxt, xmlSchemaFreeValidCtxt> context(xmlSchemaNewValidCtxt(schema));
  return context && (element ? xmlSchemaValidateOneElement(context.get(), element)
                             : xmlSchemaValidateDoc(context.get(), document)) == 0;
}

}  // namespace

struct Floor::Handles {
  Owned<xmlSchema, xmlSchemaFree> schema;
  Owned<xmlSchema, xmlSchemaFree> modal_schema;
  Owned<EVP_PKEY, EVP_PKEY_free> key;
};

Floor::Floor(const std::string& schema, const std::string& key_file, const std::string& modal_schema)
    : handles_(std::make_unique<Handles>()) {
  // An empty `modal_schema` leaves its handle null, which Run takes as no modal to validate.
  handles_->schema = Compile(schema);
  if (!modal_schema.empty()) handles_->modal_schema = Compile(modal_schema);

  const Owned<BIO, BIO_free> file(BIO_new_file(key_file.c_str(), "r"));
  handles_->key.reset(file ? PEM_read_bio_PrivateKey(file.get(), nullptr, nullptr, nullptr) : nullptr);
  Require(handles_->key != nullptr, "load its key");
}

// These are defined here because unique_ptr needs the whole of Handles to destroy it.
Floor::Floor(Floor&&) noexcept = default;
Floor::~Floor() = default;

void Floor::Run(std::string_view xml, std::string_view signed_element) const {
  const Owned<xmlDoc, xmlFreeDoc> document(
      xmlReadMemory(xml.data(), static_cast<int>(xml.size()), nullptr, nullptr, XML_PARSE_NONET));
  Require(document != nullptr, "parse");
  xmlNode* const root = xmlDocGetRootElement(document.get());
  xmlNode* const signed_node = FindElement(root, signed_element);
  xmlNode* const signed_info = FindElement(root, "SignedInfo");
  Require(signed_node && signed_info, "find the signed element");

  // The digest goes into the SignedInfo that is signed; the bytes of the document already hold both.
  const std::string content = Canonical(document.get(), signed_node);
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int digest_size = 0;
  Require(EVP_Digest(content.data(), content.size(), digest, &digest_size, EVP_sha1(), nullptr) == 1, "digest");

  const std::string signed_bytes = Canonical(document.get(), signed_info);
  const Owned<EVP_MD_CTX, EVP_MD_CTX_free> context(EVP_MD_CTX_new());
  // The size goes in as the room and comes out as the length: a 2048-bit RSA key fills 256 bytes,
  // and 4096 bits is the most that 512 can hold. A longer signature makes the signing fail.
  unsigned char signature[512];
  size_t signature_size = sizeof signature;
  Require(context && EVP_DigestSignInit(context.get(), nullptr, EVP_sha1(), nullptr, handles_->key.get()) == 1 &&
              EVP_DigestSign(context.get(), signature, &signature_size,
                             reinterpret_cast<const unsigned char*>(signed_bytes.data()), signed_bytes.size()) == 1,
          "sign");

  if (handles_->modal_schema) {
    xmlNode* const modal = FindElement(root, "infModal");
    Require(modal && IsValid(handles_->modal_schema.get(), document.get(), xmlFirstElementChild(modal)),
            "validate the modal");
  }
  Require(IsValid(handles_->schema.get(), document.get()), "validate");
}

}  // namespace zarvo::bench
