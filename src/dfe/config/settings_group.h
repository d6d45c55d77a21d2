// What ties a group of settings to its configuration.
#pragma once

namespace zarvo::dfe {

class TConfiguracoes;
class TDFeSSL;

/// Assigning one group to another copies the settings; each stays in its own configuration.
class SettingsGroup {
 public:
  explicit SettingsGroup(TConfiguracoes& configuration) : configuration_(configuration) {}
  SettingsGroup(const SettingsGroup&) = delete;
  SettingsGroup& operator=(const SettingsGroup& /*other*/) { return *this; }

 protected:
  ~SettingsGroup() = default;

  TConfiguracoes& Configuration() const { return configuration_; }
  /// The component's facade; null while the configuration belongs to no component.
  TDFeSSL* Facade() const;

 private:
  TConfiguracoes& configuration_;
};

}  // namespace zarvo::dfe
