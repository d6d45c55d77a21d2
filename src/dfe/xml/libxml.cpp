#include "dfe/xml/libxml.h"

#include <new>
#include <utility>

#include <libxml/parser.h>

#include "base/text.h"
#include "dfe/xml/ZUZeXmlDocument.h"

namespace zarvo::dfe::libxml {

std::string Take(xmlChar* text) {
  const std::unique_ptr<xmlChar, xmlFreeFunc> owner(text, xmlFree);
  return std::string(View(text));
}

void Initialise() { [[maybe_unused]] static const bool once = (xmlInitParser(), true); }

ErrorTrap::ErrorTrap() {
  Initialise();
  previous_handler_ = xmlStructuredError;
  previous_context_ = xmlStructuredErrorContext;
  xmlSetStructuredErrorFunc(this, [](void* context, auto* error) {
    auto& trap = *static_cast<ErrorTrap*>(context);
    if (trap.code_ != 0 || error->level < XML_ERR_ERROR) return;
    trap.code_ = error->code;
    trap.message_ = Trim(error->message ? error->message : "");
  });
}

ErrorTrap::~ErrorTrap() { xmlSetStructuredErrorFunc(previous_context_, previous_handler_); }

Owned<xmlDoc, xmlFreeDoc> Parse(std::string_view text) {
  if (text.empty()) throw EZUZeXmlException("O XML está vazio.");
  if (!std::in_range<int>(text.size())) throw EZUZeXmlException("O XML é grande demais.");

  const ErrorTrap errors;
  const Owned<xmlParserCtxt, xmlFreeParserCtxt> parser(xmlNewParserCtxt());
  if (!parser) throw std::bad_alloc();

  // White space is signed content, whatever the host has made libxml2's default.
  parser->sax->ignorableWhitespace = parser->sax->characters;
  // No fiscal document has a DTD, and without one there is no entity to expand or to fetch.
  parser->sax->internalSubset = [](void* context, const xmlChar*, const xmlChar*, const xmlChar*) {
    xmlStopParser(static_cast<xmlParserCtxt*>(context));
  };

  Owned<xmlDoc, xmlFreeDoc> document(
      xmlCtxtReadMemory(parser.get(), text.data(), static_cast<int>(text.size()), nullptr, nullptr, XML_PARSE_NONET));
  if (parser->errNo == XML_ERR_USER_STOP) throw EZUZeXmlException("XML com DOCTYPE não é aceito.");
  if (!document || !xmlDocGetRootElement(document.get())) throw EZUZeXmlException(errors.Message());
  return document;
}

}  // namespace zarvo::dfe::libxml
