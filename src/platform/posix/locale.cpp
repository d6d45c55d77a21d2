/*
 * Supplies regional settings and ANSI conversions without asking the system: the format is the
 * default one, and text goes to ANSI unchanged.
 */
#include "platform/locale.h"

#include "base/code_page.h"

namespace zarvo::platform {

RegionalFormat native::UserRegionalFormat() { return {}; }

std::string FromAnsi(std::string_view bytes) { return FromLooseUtf8(bytes); }

std::string ToAnsi(std::string_view text) { return std::string(text); }

}  // namespace zarvo::platform
