// The choice of back-ends, the emission type, and how XML is generated.
#pragma once

#include <string>
#include <string_view>

#include "dfe/codes/general_codes.h"
#include "dfe/config/settings_group.h"
#include "dfe/config/settings_ini.h"
#include "dfe/security/ssl_settings.h"
#include "dfe/transport/http_settings.h"

namespace zarvo::dfe {

/// Presets of the three back-ends.
enum class TSSLLib { libNone, libOpenSSL, libCapicom, libCapicomDelphiSoap, libWinCrypt, libCustom };
using enum TSSLLib;

/// The general settings that reach the facade as they are set.
class BackEndSettings : public SettingsGroup {
 public:
  using SettingsGroup::SettingsGroup;
  BackEndSettings& operator=(const BackEndSettings& other);

  /// The preset that the three back-ends amount to.
  TSSLLib SSLLib() const { return preset_; }
  /// `libCustom` leaves the three as they are.
  void SetSSLLib(TSSLLib preset);

  TSSLCryptLib SSLCryptLib() const { return crypt_; }
  void SetSSLCryptLib(TSSLCryptLib library);
  TSSLHttpLib SSLHttpLib() const { return http_; }
  void SetSSLHttpLib(TSSLHttpLib library);
  TSSLXmlSignLib SSLXmlSignLib() const { return signer_; }
  void SetSSLXmlSignLib(TSSLXmlSignLib library);

  void CopyTo(TDFeSSL& facade) const;

 private:
  void CalcSSLLib();

  TSSLLib preset_ = libNone;
  TSSLCryptLib crypt_ = cryNone;
  TSSLHttpLib http_ = httpNone;
  TSSLXmlSignLib signer_ = xsNone;
};

/// A family derives its own, with its model and layout version, and extends `Bind`.
class TGeralConf : public BackEndSettings {
 public:
  using BackEndSettings::BackEndSettings;
  TGeralConf& operator=(const TGeralConf&) = default;
  virtual ~TGeralConf() = default;

  TZUZeTipoEmissao FormaEmissao = teNormal;
  bool Salvar = true;  ///< Saves the data message of every request and answer.
  bool ExibirErroSchema = true;
  bool RetirarAcentos = true;
  bool RetirarEspacos = true;
  bool IdentarXML = false;
  bool ValidarDigest = true;  ///< Compares the digest in a protocol with the document's own.

  int FormaEmissaoCodigo() const;

  /// The layout of the writers' alert lines; the default one unless the text set has a placeholder.
  std::string FormatoAlerta() const;
  void SetFormatoAlerta(std::string_view format) { alert_format_ = format; }

  /// `ini` is the family's section.
  virtual void Bind(const SettingsIni& ini);

 private:
  std::string alert_format_;
};

}  // namespace zarvo::dfe
