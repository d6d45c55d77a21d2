// Our terms with libxml2: who frees its objects, where its errors go, and the one function that parses.
// Only sources that call libxml2 include this; everything else uses ZUZeXmlDocument.h.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <libxml/tree.h>
#include <libxml/xmlerror.h>

namespace zarvo::dfe::libxml {

template <auto Free>
struct Deleter {
  void operator()(auto* object) const { Free(object); }
};

/// `Owned<xmlDoc, xmlFreeDoc>`
template <typename Object, auto Free>
using Owned = std::unique_ptr<Object, Deleter<Free>>;

inline const xmlChar* Chars(const std::string& text) { return reinterpret_cast<const xmlChar*>(text.c_str()); }
inline const xmlChar* Bytes(std::string_view text) { return reinterpret_cast<const xmlChar*>(text.data()); }
inline std::string_view View(const xmlChar* text) { return text ? reinterpret_cast<const char*>(text) : ""; }

/// Copies and frees a text that libxml2 has allocated.
std::string Take(xmlChar* text);

/// Makes libxml2 ready, once.
void Initialise();

/// While it lives, this thread's libxml2 errors come here, and not to standard error or the host's own handler.
class ErrorTrap {
 public:
  ErrorTrap();
  ~ErrorTrap();
  ErrorTrap(const ErrorTrap&) = delete;
  ErrorTrap& operator=(const ErrorTrap&) = delete;

  /// Of the first error, which the later ones usually follow from; empty and 0 when there was none.
  const std::string& Message() const { return message_; }
  int Code() const { return code_; }

 private:
  xmlStructuredErrorFunc previous_handler_;
  void* previous_context_;
  std::string message_;
  int code_ = 0;
};

/// Reads nothing but `text`: a document type declaration is refused. Raises EZUZeXmlException.
Owned<xmlDoc, xmlFreeDoc> Parse(std::string_view text);

}  // namespace zarvo::dfe::libxml
