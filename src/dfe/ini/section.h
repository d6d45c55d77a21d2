// One section of a hand-written INI, read value by value, and the numbered sections that make a list.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/currency.h"
#include "base/date_time.h"
#include "base/ini_file.h"

namespace zarvo::dfe {

/// The section need not exist. A missing key gives the fallback, and so does a number that cannot be read.
struct IniSection {
  std::string Text(std::string_view key, std::string_view fallback = {}) const;
  int Integer(std::string_view key, int fallback = 0) const;
  double Decimal(std::string_view key) const;
  Currency Money(std::string_view key) const;
  /// Raises EConvertError for a text that is no date.
  DateTime Moment(std::string_view key) const;

  /// Whether the key is there with anything but "FIM", the word that ends a list.
  bool Gives(std::string_view key) const;
  /// The same, and not empty.
  bool GivesValue(std::string_view key) const { return Gives(key) && !Text(key).empty(); }

  const TMemIniFile& ini;
  std::string name;
};

/// The sections named `word` and 1, 2, 3 ... in `digits` digits, for as long as they open an item.
std::vector<IniSection> NumberedSections(const TMemIniFile& ini, std::string_view word, std::size_t digits,
                                         const std::function<bool(const IniSection&)>& opens_item);
/// The usual list, whose items are opened by a value of `key`.
std::vector<IniSection> NumberedSections(const TMemIniFile& ini, std::string_view word, std::size_t digits,
                                         std::string_view key);

}  // namespace zarvo::dfe
