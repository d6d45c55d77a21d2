// Settings as INI text. Each group lists its keys once, and the list is run in both directions:
//
//   ini.Key("SalvarGer", Salvar);                   // a plain field
//   SetTimeOut(ini.Value("Timeout", TimeOut()));    // one with a rule
#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "base/ini_file.h"

namespace zarvo::dfe {

/// One section, being written or read. A section without a name is neither.
class SettingsIni {
 public:
  /// `key` scrambles the passwords; without one they are not written.
  static SettingsIni Writing(TMemIniFile& ini, std::string_view section, std::string_view key);
  static SettingsIni Reading(const TMemIniFile& ini, std::string_view section, std::string_view key);
  SettingsIni Section(std::string_view name) const;

  bool IsReading() const { return target_ == nullptr; }

  // Each writes `current` and gives it back, or reads the key with `current` for a missing one.

  std::string Value(std::string_view name, const std::string& current) const;
  int Value(std::string_view name, int current) const;
  bool Value(std::string_view name, bool current) const;
  /// Stored as an ordinal; one that lies beyond `last` counts as missing.
  template <typename Enum>
  requires std::is_enum_v<Enum> Enum Value(std::string_view name, Enum current, Enum last)
  const {
    const int ordinal = Value(name, static_cast<int>(current));
    return ordinal >= 0 && ordinal <= static_cast<int>(last) ? static_cast<Enum>(ordinal) : current;
  }

  template <typename Field>
  void Key(std::string_view name, Field& field) const {
    field = Value(name, field);
  }
  template <typename Enum>
  void Key(std::string_view name, Enum& field, Enum last) const {
    field = Value(name, field, last);
  }

  /// Bytes in Base64; a missing key reads as none.
  std::string Bytes(std::string_view name, const std::string& current) const;
  /// Scrambled and in Base64; a missing key reads as none. Files from before the key was introduced have the password
  /// scrambled with `earlier_key`.
  std::string Password(std::string_view name, const std::string& current, std::string_view earlier_key = {}) const;
  /// Like a password, but a missing key leaves it as it is.
  std::string Secret(std::string_view name, const std::string& current) const;

 private:
  SettingsIni(const TMemIniFile& source, TMemIniFile* target, std::string_view section, std::string_view key)
      : source_(&source), target_(target), section_(section), key_(key) {}

  const TMemIniFile* source_;
  TMemIniFile* target_;
  std::string section_;
  std::string key_;
};

}  // namespace zarvo::dfe
