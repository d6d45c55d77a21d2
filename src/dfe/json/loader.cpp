/*
 * Gets JSON text from the argument or from the file that it names, and parses it into an object. A
 * cheap test of the first and last characters comes before the parser, so text of the wrong shape
 * gets its own message.
 */
#include "dfe/json/loader.h"

#include <string>

#include "base/code_page.h"
#include "base/exception.h"
#include "base/text.h"
#include "dfe/ini/loader.h"
#include "platform/files.h"

namespace zarvo::dfe::json {

Json ParseJsonArgument(std::string_view text_or_path) {
  std::string text(text_or_path);
  if (!IsIniText(text_or_path) && CanBeFileName(text_or_path)) {
    // A missing file gives an empty text, which the shape test below rejects.
    text = platform::FileExists(text_or_path) ? DecodeText(platform::ReadFile(text_or_path)) : std::string();
  } else {
    text = DecodeText(text);
  }
  if (!IsJsonText(text)) throw EZUZeException("String JSON informada não é válida");

  constexpr std::string_view kNoObject = "Objeto JSON incorreto ou inválido";
  Json root;
  try {
    root = Json::parse(text);
  } catch (const Json::exception& error) {
    throw EZUZeException(std::string(kNoObject) + ": " + error.what());
  }
  // An array passes both the shape test and the parser, and is stopped only here.
  if (!root.is_object()) throw EZUZeException(std::string(kNoObject));
  return root;
}

}  // namespace zarvo::dfe::json
