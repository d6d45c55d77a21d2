#include "dfe/xml/libxml.h"

#include <algorithm>
#include <new>
#include <utility>

#include <fmt/core.h>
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
  RequireBoundedMarkup(text);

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

namespace zarvo::dfe {

std::size_t CountMarkup(std::string_view text, std::size_t most) {
  std::size_t count = 0;
  std::size_t attributes = 0;
  char quote = 0;
  // Between tags only the next "<" matters. A value may not hold one: every tag begins there, whatever a comment or a
  // stray quote before it made of the text.
  for (std::size_t at = text.find('<'); at < text.size(); ++at) {
    const char c = text[at];
    if (c == '<') {
      quote = 0;
      attributes = 0;
      if (++count > most) return count;
    } else if (quote != 0) {
      if (c == quote) quote = 0;
    } else if (c == '"' || c == '\'') {
      quote = c;
    } else if (c == '>') {
      at = std::min(text.find('<', at), text.size()) - 1;  // The step lands on the next tag, or past the end.
    } else if (c == '=') {
      if (++attributes > kMostAttributesOfAnElement) {
        throw EZUZeXmlException(
            fmt::format("Um elemento do XML tem mais de {} atributos.", kMostAttributesOfAnElement));
      }
      if (++count > most) return count;
    }
  }
  return count;
}

void RequireBoundedMarkup(std::string_view text) {
  if (CountMarkup(text) > kMostMarkup) {
    throw EZUZeXmlException(fmt::format("O XML passa de {} tags e atributos.", kMostMarkup));
  }
}

}  // namespace zarvo::dfe
