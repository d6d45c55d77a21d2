/*
 * Turns XML text into a document through libxml2 and words failures from the library's last error,
 * state that both functions share.
 */
#include "dfe/security/xml_input.h"

#include <fmt/core.h>

#include "base/text.h"
#include "dfe/xml/libxml.h"

namespace zarvo::dfe {

TZUZeXmlDocument ParseInput(std::string_view text, std::string& MsgErro) {
  constexpr std::string_view kMalformed = "Erro: Falha ao interpretar o XML \"xmlParseDoc\"";
  libxml::Initialise();
  // Without this, an earlier failure's error could be reported as this text's.
  xmlResetLastError();
  TZUZeXmlDocument document;
  try {
    document.LoadFromXml(text);
  } catch (const EZUZeXmlException& refusal) {
    // A refusal without a libxml2 error gives its own reason; on success `MsgErro` keeps its old
    // value.
    MsgErro = xmlGetLastError() ? WithErrorDetail(kMalformed) : fmt::format("{} --> {}", kMalformed, refusal.what());
  }
  return document;
}

std::string WithErrorDetail(std::string_view text) {
  const xmlError* error = xmlGetLastError();
  if (!error) return std::string(text);
  std::string detailed = fmt::format("{} --> {}", text, error->code);
  // libxml2 ends its messages with a line break.
  if (error->message) detailed += " - " + Trim(error->message);
  return detailed;
}

}  // namespace zarvo::dfe
