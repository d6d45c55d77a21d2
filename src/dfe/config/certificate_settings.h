// Where the taxpayer's certificate comes from, and its password.
#pragma once

#include <string>
#include <string_view>

#include "base/scramble.h"
#include "dfe/config/settings_group.h"
#include "dfe/config/settings_ini.h"

namespace zarvo::dfe {

/// A source that changes reaches the facade, where it displaces the others; here each keeps what it was given.
class TCertificadosConf : public SettingsGroup {
 public:
  using SettingsGroup::SettingsGroup;
  TCertificadosConf& operator=(const TCertificadosConf& other);

  bool VerificarValidade = true;  ///< Refuses to send with an expired certificate.

  const std::string& DadosPFX() const { return pfx_bytes_; }
  void SetDadosPFX(std::string_view bytes);
  const std::string& ArquivoPFX() const { return pfx_file_; }
  void SetArquivoPFX(std::string_view path);
  const std::string& URLPFX() const { return pfx_url_; }
  void SetURLPFX(std::string_view url);
  /// Without blanks, in capitals.
  const std::string& NumeroSerie() const { return serial_number_; }
  void SetNumeroSerie(std::string_view serial_number);
  std::string Senha() const { return password_.Plain(); }
  void SetSenha(std::string_view password);

  bool HasSource() const;

  void CopyTo(TDFeSSL& facade) const;
  void Bind(const SettingsIni& ini);

 private:
  void Change(std::string& source, void (TDFeSSL::*set_in_facade)(std::string_view), std::string_view value);

  std::string pfx_bytes_;
  std::string pfx_file_;
  std::string pfx_url_;
  std::string serial_number_;
  ScrambledText password_;
};

}  // namespace zarvo::dfe
