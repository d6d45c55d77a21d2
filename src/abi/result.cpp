#include "abi/result.h"

#include <string>

#include "base/code_page.h"
#include "platform/locale.h"

namespace zarvo::abi {

const char16_t* Answer(std::string_view text) {
  static std::u16string held;
  held = ToUtf16(text);
  return held.c_str();
}

const char* AnsiAnswer(std::string_view text) {
  static std::string held;
  // A host that takes it for UTF-16, as it does every other answer, still finds an end.
  held = platform::ToAnsi(text) + std::string(2, '\0');
  return held.c_str();
}

}  // namespace zarvo::abi
