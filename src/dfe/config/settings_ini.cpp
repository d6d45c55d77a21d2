#include "dfe/config/settings_ini.h"

#include "base/base64.h"
#include "base/scramble.h"
#include "platform/locale.h"

namespace zarvo::dfe {

SettingsIni SettingsIni::Writing(TMemIniFile& ini, std::string_view section, std::string_view key) {
  return {ini, &ini, section, key};
}

SettingsIni SettingsIni::Reading(const TMemIniFile& ini, std::string_view section, std::string_view key) {
  return {ini, nullptr, section, key};
}

SettingsIni SettingsIni::Section(std::string_view name) const { return {*source_, target_, name, key_}; }

std::string SettingsIni::Value(std::string_view name, const std::string& current) const {
  if (section_.empty()) return current;
  if (IsReading()) return source_->ReadString(section_, name, current);
  target_->WriteString(section_, name, current);
  return current;
}

int SettingsIni::Value(std::string_view name, int current) const {
  if (section_.empty()) return current;
  if (IsReading()) return source_->ReadInteger(section_, name, current);
  target_->WriteInteger(section_, name, current);
  return current;
}

bool SettingsIni::Value(std::string_view name, bool current) const { return Value(name, current ? 1 : 0) != 0; }

std::string SettingsIni::Bytes(std::string_view name, const std::string& current) const {
  if (IsReading()) return TryDecodeBase64(Value(name, std::string())).value_or("");
  Value(name, EncodeBase64(current));
  return current;
}

// What is scrambled is the host's 8-bit text, so that its files stay readable.
std::string SettingsIni::Password(std::string_view name, const std::string& current,
                                  std::string_view earlier_key) const {
  if (IsReading()) return platform::FromAnsi(StrCrypt(Bytes(name, {}), key_.empty() ? earlier_key : key_));
  if (!key_.empty()) Bytes(name, StrCrypt(platform::ToAnsi(current), key_));
  return current;
}

std::string SettingsIni::Secret(std::string_view name, const std::string& current) const {
  return IsReading() && !source_->ValueExists(section_, name) ? current : Password(name, current);
}

}  // namespace zarvo::dfe
