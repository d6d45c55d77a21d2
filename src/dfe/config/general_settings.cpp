/*
 * Holds the choice of libraries for cryptography, HTTP and signing, along with the general
 * settings. The three libraries are the real state, and the preset is a name for their
 * combination, worked out again after each change. Setters also pass the choice to the facade, if
 * there is one.
 */
#include "dfe/config/general_settings.h"

#include <algorithm>
#include <array>

#include "base/text.h"
#include "dfe/security/ZUZeDFeSSL.h"
#include "dfe/xml/field.h"

namespace zarvo::dfe {
namespace {

struct Preset {
  TSSLLib name;
  TSSLCryptLib crypt;
  TSSLHttpLib http;
  TSSLXmlSignLib signer;
};

// Each row is a different combination, so a lookup by name or by libraries finds at most one. The
// two Capicom rows differ only in their HTTP library.
constexpr auto kPresets = std::to_array<Preset>({
    {libNone, cryNone, httpNone, xsNone},
    {libOpenSSL, cryOpenSSL, httpOpenSSL, xsLibXml2},
    {libCapicom, cryCapicom, httpWinINet, xsMsXmlCapicom},
    {libCapicomDelphiSoap, cryCapicom, httpIndy, xsMsXmlCapicom},
    {libWinCrypt, cryWinCrypt, httpWinHttp, xsLibXml2},
});

constexpr std::array kAlertPlaceholders{"%TAGNIVEL%", "%TAG%", "%ID%", "%MSG%", "%DESCRICAO%"};

}  // namespace

// The preset is not copied, as the setters derive it.
BackEndSettings& BackEndSettings::operator=(const BackEndSettings& other) {
  SetSSLCryptLib(other.crypt_);
  SetSSLHttpLib(other.http_);
  SetSSLXmlSignLib(other.signer_);
  return *this;
}

void BackEndSettings::SetSSLLib(TSSLLib preset) {
  if (const auto row = std::ranges::find(kPresets, preset, &Preset::name); row != kPresets.end()) {
    SetSSLCryptLib(row->crypt);
    SetSSLHttpLib(row->http);
    SetSSLXmlSignLib(row->signer);
  }
  // Each setter above recalculates the preset from a half-changed combination, so the requested
  // name is set last. A name without a row, such as libCustom, leaves the libraries alone.
  preset_ = preset;
}

void BackEndSettings::SetSSLCryptLib(TSSLCryptLib library) {
  // The facade comes first: if it throws, crypt_ and the preset keep their old values.
  if (TDFeSSL* facade = Facade()) facade->SetSSLCryptLib(library);
  crypt_ = library;
  CalcSSLLib();
}

void BackEndSettings::SetSSLHttpLib(TSSLHttpLib library) {
  if (TDFeSSL* facade = Facade()) facade->SSLHttpLib = library;
  http_ = library;
  CalcSSLLib();
}

void BackEndSettings::SetSSLXmlSignLib(TSSLXmlSignLib library) {
  if (TDFeSSL* facade = Facade()) facade->SetSSLXmlSignLib(library);
  signer_ = library;
  CalcSSLLib();
}

void BackEndSettings::CopyTo(TDFeSSL& facade) const {
  facade.SetSSLCryptLib(crypt_);
  facade.SSLHttpLib = http_;
  facade.SetSSLXmlSignLib(signer_);
}

void BackEndSettings::CalcSSLLib() {
  const auto row = std::ranges::find_if(kPresets, [&](const Preset& preset) {
    return preset.crypt == crypt_ && preset.http == http_ && preset.signer == signer_;
  });
  // cryWinCrypt, httpWinHttp and xsLibXml2 give libWinCrypt; with httpIndy instead, no row matches
  // and the result is libCustom.
  preset_ = row == kPresets.end() ? libCustom : row->name;
}

int TGeralConf::FormaEmissaoCodigo() const { return StrToInt(TpEmisToStr(FormaEmissao)); }

std::string TGeralConf::FormatoAlerta() const {
  const auto occurs = [&](std::string_view placeholder) { return Contains(alert_format_, placeholder); };
  // One placeholder is enough: "Erro: %MSG%" is kept, while "Erro" or an empty format gives the
  // default.
  return std::ranges::any_of(kAlertPlaceholders, occurs) ? alert_format_ : std::string(kFormatoAlertaPadrao);
}

void TGeralConf::Bind(const SettingsIni& ini) {
  const SettingsIni shared = ini.Section("DFe");
  // The preset has no key; these setters restore it from the three libraries.
  SetSSLCryptLib(shared.Value("SSLCryptLib", SSLCryptLib(), cryWinCrypt));
  SetSSLHttpLib(shared.Value("SSLHttpLib", SSLHttpLib(), httpIndy));
  SetSSLXmlSignLib(shared.Value("SSLXmlSignLib", SSLXmlSignLib(), xsLibXml2));

  ini.Key("FormaEmissao", FormaEmissao, teOffLine);
  ini.Key("SalvarGer", Salvar);
  ini.Key("ExibirErroSchema", ExibirErroSchema);
  // The getter is used here, so a format without placeholders is replaced by the default.
  SetFormatoAlerta(ini.Value("FormatoAlerta", FormatoAlerta()));
  ini.Key("RetirarAcentos", RetirarAcentos);
  ini.Key("RetirarEspacos", RetirarEspacos);
  ini.Key("IdentarXML", IdentarXML);
  ini.Key("ValidarDigest", ValidarDigest);
}

}  // namespace zarvo::dfe
