/*
 * Parses an answer, hands its root to the given reader, and turns a standard exception from either
 * step into false.
 */
#include "dfe/services/messages/answer.h"

#include <exception>

namespace zarvo::dfe {

bool ReadAnswer(std::string_view text, const std::function<void(TZUZeXmlNode root)>& read) {
  if (text.empty()) return false;
  try {
    TZUZeXmlDocument document;
    document.LoadFromXml(text);
    read(document.Root());
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace zarvo::dfe
