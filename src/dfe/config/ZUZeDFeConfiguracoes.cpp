/*
 * Ties the settings groups to one INI section, one family and, once attached, one facade. Reading
 * and writing share a single Bind, so both use the same keys in the same order. Until Attach has
 * run, Facade() gives null and the groups only store their values.
 */
#include "dfe/config/ZUZeDFeConfiguracoes.h"

#include <utility>

#include "base/code_page.h"
#include "dfe/exception.h"
#include "platform/files.h"

namespace zarvo::dfe {

TDFeSSL* SettingsGroup::Facade() const { return configuration_.facade_; }

TConfiguracoes::TConfiguracoes() : TConfiguracoes(FamilyTraits{}, Make<TGeralConf>) {}

// The factory receives a configuration that is still being built, so a general group's constructor
// may keep the reference but must not use the other members yet.
TConfiguracoes::TConfiguracoes(const FamilyTraits& family, GeneralFactory make_general)
    : general_(make_general(*this)), SessaoIni(family.name), family_(family) {
  WebServices.ResourceName = family.table_name;
}

// The section name, the scrambling key, the family and the facade stay those of the target.
void TConfiguracoes::Assign(const TConfiguracoes& other) {
  Geral = other.Geral;
  WebServices = other.WebServices;
  Certificados = other.Certificados;
  Arquivos = other.Arquivos;
  RespTec = other.RespTec;
}

void TConfiguracoes::GravarIni(TMemIniFile& ini) { Bind(SettingsIni::Writing(ini, SessaoIni, ChaveCryptINI)); }

void TConfiguracoes::LerIni(const TMemIniFile& ini) { Bind(SettingsIni::Reading(ini, SessaoIni, ChaveCryptINI)); }

void TConfiguracoes::Bind(const SettingsIni& ini) {
  Geral.Bind(ini);
  WebServices.Bind(ini);
  Certificados.Bind(ini);
  Arquivos.Bind(ini);
  ini.Key("IdCSRT", RespTec.IdCSRT);
  if (ini.IsReading()) ini.Key("CSRT", RespTec.CSRT);
}

void TConfiguracoes::LerParams(std::string_view NomeArqParams) {
  if (!platform::FileExists(NomeArqParams)) {
    throw EZUZeDFeException("Arquivo de Parâmetro não encontrado: " + std::string(NomeArqParams));
  }
  WebServices.SetParamsFromFile(NomeArqParams, DecodeText(platform::ReadFile(NomeArqParams)));
}

void TConfiguracoes::Attach(TDFeSSL& facade, std::function<std::string()> model_name) {
  // Set before the copies, so that later changes in the groups find the facade too.
  facade_ = &facade;
  model_name_ = std::move(model_name);
  Certificados.CopyTo(facade);
  WebServices.CopyTo(facade);
  Geral.CopyTo(facade);
}

}  // namespace zarvo::dfe
