// Which authority to talk to, and how: state, environment, proxy, time-outs, retries and the table of addresses.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "dfe/codes/general_codes.h"
#include "dfe/config/settings_group.h"
#include "dfe/config/settings_ini.h"
#include "dfe/transport/http_settings.h"
#include "dfe/validation/time_zone.h"

namespace zarvo::dfe {

/// The web-service settings that reach the facade as they change.
class ConnectionSettings : public SettingsGroup {
 public:
  using SettingsGroup::SettingsGroup;
  ConnectionSettings& operator=(const ConnectionSettings& other);

  TSSLType SSLType() const { return ssl_type_; }
  void SetSSLType(TSSLType type);
  int TimeOut() const { return time_out_; }
  void SetTimeOut(int milliseconds);
  /// Makes `TimeOut` a deadline for the whole of a request.
  bool TimeOutPorThread() const { return time_out_by_thread_; }
  void SetTimeOutPorThread(bool on);
  const ProxySettings& Proxy() const { return proxy_; }
  void SetProxy(const ProxySettings& proxy);

  void CopyTo(TDFeSSL& facade) const;

 private:
  template <typename Value>
  void Change(Value& setting, Value TDFeSSL::*in_facade, const Value& value);

  TSSLType ssl_type_ = LT_TLSv1_2;
  int time_out_ = 5000;
  bool time_out_by_thread_ = false;
  ProxySettings proxy_;
};

class TWebServicesConf : public ConnectionSettings {
 public:
  using ConnectionSettings::ConnectionSettings;

  TZUZeTipoAmbiente Ambiente = taHomologacao;
  TTimeZoneConf TimeZoneConf;
  bool Salvar = false;          ///< Saves the SOAP envelopes too.
  bool Visualizar = false;      ///< Shows each answer in a message window.
  int AguardarConsultaRet = 0;  ///< Milliseconds before the first query for a batch's result.
  bool AjustaAguardaConsultaRet = false;
  std::string QuebradeLinha = "|";  ///< Stands for a line break in free texts.
  std::string ResourceName = "ZUZeServicos";
  std::string Params;  ///< The table of service addresses, as INI text; see `LerParams`.

  int AmbienteCodigo() const;

  const std::string& UF() const { return state_; }
  int UFCodigo() const;
  /// Ignores a text that is not a state's abbreviation, in capitals.
  void SetUF(std::string_view state);

  /// How often a batch's result is queried.
  int Tentativas() const { return attempts_; }
  void SetTentativas(int count) { attempts_ = count < 1 ? kDefaultAttempts : count; }
  /// Milliseconds between two of those queries.
  int IntervaloTentativas() const { return interval_; }
  void SetIntervaloTentativas(int milliseconds) { interval_ = std::max(milliseconds, kLeastInterval); }

  /// Fills `Params` from the file `IniServicos` or, when that gives nothing, from the embedded table `ResourceName`.
  void LerParams();
  /// Fills `Params` with the text of the table file `path`.
  void SetParamsFromFile(std::string_view path, std::string text);
  /// The file that `Params` was read from, which messages name; empty when it holds another text.
  std::string ParamsFile() const { return Params == table_file_text_ ? table_file_ : std::string(); }

  void Bind(const SettingsIni& ini);

 private:
  static constexpr int kDefaultAttempts = 5;
  static constexpr int kLeastInterval = 1000;

  std::string table_file_;
  std::string table_file_text_;
  std::string state_ = "SP";
  int attempts_ = kDefaultAttempts;
  int interval_ = kLeastInterval;
};

}  // namespace zarvo::dfe
