/*
 * Keeps the certificate's sources and password, and passes each change on to the facade when there
 * is one. The setters are the common path: assignment and INI reading go through them, so both
 * reach an attached facade. CopyTo is for the moment of attaching, when the facade has seen none
 * of the values yet.
 */
#include "dfe/config/certificate_settings.h"

#include "base/text.h"
#include "dfe/security/ZUZeDFeSSL.h"
#include "platform/clock.h"

namespace zarvo::dfe {

TCertificadosConf& TCertificadosConf::operator=(const TCertificadosConf& other) {
  SetDadosPFX(other.pfx_bytes_);
  SetSenha(other.Senha());
  SetNumeroSerie(other.serial_number_);
  SetArquivoPFX(other.pfx_file_);
  SetURLPFX(other.pfx_url_);
  VerificarValidade = other.VerificarValidade;
  return *this;
}

void TCertificadosConf::Change(std::string& source, void (TDFeSSL::*set_in_facade)(std::string_view),
                               std::string_view value) {
  // An equal value stops here, so repeating a source does not make it displace another one in the
  // facade. It also makes self-assignment harmless.
  if (source == value) return;
  source = value;
  if (TDFeSSL* facade = Facade()) (facade->*set_in_facade)(source);
}

void TCertificadosConf::SetDadosPFX(std::string_view bytes) { Change(pfx_bytes_, &TDFeSSL::SetDadosPFX, bytes); }
void TCertificadosConf::SetArquivoPFX(std::string_view path) { Change(pfx_file_, &TDFeSSL::SetArquivoPFX, path); }
void TCertificadosConf::SetURLPFX(std::string_view url) { Change(pfx_url_, &TDFeSSL::SetURLPFX, url); }

void TCertificadosConf::SetNumeroSerie(std::string_view serial_number) {
  // Normalised before the comparison in Change: "0a 1b" after "0A1B" counts as no change.
  Change(serial_number_, &TDFeSSL::SetNumeroSerie, Trim(UpperCase(ReplaceAll(serial_number, " ", ""))));
}

void TCertificadosConf::SetSenha(std::string_view password) {
  // The plain texts are compared, because the stored form depends on a key taken from the clock at
  // each change.
  if (Senha() == password) return;
  password_ = ScrambledText(password, FormatDateTime("hhnnsszzz", platform::Now()));
  if (TDFeSSL* facade = Facade()) facade->SetSenha(password);
}

bool TCertificadosConf::HasSource() const {
  // A password alone is not a source.
  return !pfx_bytes_.empty() || !pfx_file_.empty() || !pfx_url_.empty() || !serial_number_.empty();
}

void TCertificadosConf::CopyTo(TDFeSSL& facade) const {
  facade.SetURLPFX(pfx_url_);
  facade.SetArquivoPFX(pfx_file_);
  facade.SetDadosPFX(pfx_bytes_);
  facade.SetNumeroSerie(serial_number_);
  facade.SetSenha(Senha());
}

void TCertificadosConf::Bind(const SettingsIni& ini) {
  const SettingsIni shared = ini.Section("DFe");
  SetURLPFX(shared.Value("URLPFX", URLPFX()));
  SetArquivoPFX(shared.Value("ArquivoPFX", ArquivoPFX()));
  SetDadosPFX(shared.Bytes("DadosPFX", DadosPFX()));
  SetSenha(shared.Password("Senha", Senha()));
  SetNumeroSerie(shared.Value("NumeroSerie", NumeroSerie()));
  shared.Key("VerificarValidade", VerificarValidade);
}

}  // namespace zarvo::dfe
