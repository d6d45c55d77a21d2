#include "dfe/config/web_service_settings.h"

#include "base/code_page.h"
#include "base/text.h"
#include "dfe/codes/states.h"
#include "dfe/config/ZUZeDFeConfiguracoes.h"
#include "dfe/exception.h"
#include "dfe/security/ZUZeDFeSSL.h"
#include "platform/files.h"

namespace zarvo::dfe {
namespace {

std::string EmbeddedTable(const FamilyTraits& family, const std::string& name) {
  if (family.embedded_table == nullptr || !SameText(name, family.table_name)) {
    throw EZUZeDFeException("Recurso " + name + " não encontrado");
  }
  return std::string(family.embedded_table());
}

ProxySettings Bound(const SettingsIni& ini, ProxySettings proxy) {
  ini.Key("Servidor", proxy.host);
  ini.Key("Porta", proxy.port);
  ini.Key("Usuario", proxy.user);
  proxy.password = ini.Password("Senha", proxy.password, /*earlier_key=*/proxy.host);
  return proxy;
}

}  // namespace

template <typename Value>
void ConnectionSettings::Change(Value& setting, Value TDFeSSL::*in_facade, const Value& value) {
  if (setting == value) return;
  setting = value;
  if (TDFeSSL* facade = Facade()) facade->*in_facade = value;
}

ConnectionSettings& ConnectionSettings::operator=(const ConnectionSettings& other) {
  SetSSLType(other.ssl_type_);
  SetTimeOut(other.time_out_);
  SetTimeOutPorThread(other.time_out_by_thread_);
  SetProxy(other.proxy_);
  return *this;
}

void ConnectionSettings::SetSSLType(TSSLType type) { Change(ssl_type_, &TDFeSSL::SSLType, type); }
void ConnectionSettings::SetTimeOut(int milliseconds) { Change(time_out_, &TDFeSSL::TimeOut, milliseconds); }
void ConnectionSettings::SetTimeOutPorThread(bool on) { Change(time_out_by_thread_, &TDFeSSL::TimeOutPorThread, on); }
void ConnectionSettings::SetProxy(const ProxySettings& proxy) { Change(proxy_, &TDFeSSL::Proxy, proxy); }

void ConnectionSettings::CopyTo(TDFeSSL& facade) const {
  facade.SSLType = ssl_type_;
  facade.TimeOut = time_out_;
  facade.TimeOutPorThread = time_out_by_thread_;
  facade.Proxy = proxy_;
}

int TWebServicesConf::AmbienteCodigo() const { return StrToInt(TpAmbToStr(Ambiente)); }

int TWebServicesConf::UFCodigo() const { return UFtoCUF(state_); }

void TWebServicesConf::SetUF(std::string_view state) {
  if (UFtoCUF(state) > 0) state_ = state;
}

void TWebServicesConf::LerParams() {
  const std::string file = Trim(Configuration().Arquivos.IniServicos());
  std::string text = platform::FileExists(file) ? DecodeText(platform::ReadFile(file)) : std::string();
  if (text.empty()) {
    Params = EmbeddedTable(Configuration().Family(), ResourceName);
  } else {
    SetParamsFromFile(file, std::move(text));
  }
}

void TWebServicesConf::SetParamsFromFile(std::string_view path, std::string text) {
  Params = text;
  table_file_text_ = std::move(text);
  table_file_ = path;
}

void TWebServicesConf::Bind(const SettingsIni& ini) {
  const SettingsIni shared = ini.Section("DFe");
  SetUF(shared.Value("UF", UF()));
  TimeZoneConf.SetModoDeteccao(shared.Value("TimeZone.Modo", TimeZoneConf.ModoDeteccao(), tzManual));
  TimeZoneConf.SetTimeZoneStr(shared.Value("TimeZone.Str", TimeZoneConf.TimeZoneStr()));
  SetProxy(Bound(ini.Section("Proxy"), Proxy()));

  ini.Key("Ambiente", Ambiente, taHomologacao);
  ini.Key("SalvarWS", Salvar);
  SetTimeOut(ini.Value("Timeout", TimeOut()));
  SetTimeOutPorThread(ini.Value("TimeoutPorThread", TimeOutPorThread()));
  ini.Key("Visualizar", Visualizar);
  ini.Key("AjustaAguardaConsultaRet", AjustaAguardaConsultaRet);
  ini.Key("AguardarConsultaRet", AguardarConsultaRet);
  SetIntervaloTentativas(ini.Value("IntervaloTentativas", IntervaloTentativas()));
  SetTentativas(ini.Value("Tentativas", Tentativas()));
  SetSSLType(ini.Value("SSLType", SSLType(), LT_SSHv2));
  ini.Key("QuebradeLinha", QuebradeLinha);
}

}  // namespace zarvo::dfe
