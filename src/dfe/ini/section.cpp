/*
 * Reads typed values from one INI section and gathers numbered sections into a list. Decimals,
 * amounts and dates start from the key's text and are then converted. Each section refers to the
 * INI without owning it, so the INI must outlive the sections.
 */
#include "dfe/ini/section.h"

#include <utility>

#include <fmt/core.h>

#include "base/decimal.h"
#include "platform/locale.h"

namespace zarvo::dfe {

std::string IniSection::Text(std::string_view key, std::string_view fallback) const {
  return ini.ReadString(name, key, fallback);
}

int IniSection::Integer(std::string_view key, int fallback) const { return ini.ReadInteger(name, key, fallback); }

double IniSection::Decimal(std::string_view key) const { return StringToFloatDef(Text(key), 0); }

Currency IniSection::Money(std::string_view key) const {
  // An amount that cannot be parsed counts as zero, without an error.
  return ParseCurrency(WithOneDecimalPoint(Text(key))).value_or(0);
}

DateTime IniSection::Moment(std::string_view key) const { return platform::StringToDateTime(Text(key)); }

bool IniSection::Gives(std::string_view key) const {
  // A pointer tells a missing key from an empty one: an empty value still counts as given here.
  const std::string* value = ini.Find(name, key);
  return value && *value != "FIM";
}

std::vector<IniSection> NumberedSections(const TMemIniFile& ini, std::string_view word, std::size_t digits,
                                         const std::function<bool(const IniSection&)>& opens_item) {
  std::vector<IniSection> sections;
  while (true) {
    // The number is the count found so far plus one, so a gap ends the list and hides what
    // follows. With the word "autXML" and two digits the names run "autXML01", "autXML02"; the
    // hundredth is "autXML100".
    IniSection next{ini, fmt::format("{}{:0{}}", word, sections.size() + 1, digits)};
    if (!opens_item(next)) return sections;
    sections.push_back(std::move(next));
  }
}

std::vector<IniSection> NumberedSections(const TMemIniFile& ini, std::string_view word, std::size_t digits,
                                         std::string_view key) {
  return NumberedSections(ini, word, digits, [key](const IniSection& section) { return section.GivesValue(key); });
}

}  // namespace zarvo::dfe
