// A component's settings, in five groups. A family adds only its own general settings:
//
//   struct TGeralConfMDFe : TGeralConf {
//     using TGeralConf::TGeralConf;
//     TVersaoMDFe VersaoDF = ve300;
//     void Bind(const SettingsIni& ini) override {
//       TGeralConf::Bind(ini);
//       ini.Key("VersaoDF", VersaoDF, /*last=*/ve300);
//     }
//   };
//   inline constexpr FamilyTraits kMDFe{"MDFe", "ZUZeMDFeServicos", EmbeddedServiceTable,
//                                           "SalvarApenasMDFeProcessados", /*voids_numbers=*/false};
//   using TConfiguracoesMDFe = FamilyConfiguration<TGeralConfMDFe, kMDFe>;
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "base/ini_file.h"
#include "dfe/config/certificate_settings.h"
#include "dfe/config/file_settings.h"
#include "dfe/config/general_settings.h"
#include "dfe/config/web_service_settings.h"

namespace zarvo::dfe {

/// The technical responsible's identifier and code, from which a document's `hashCSRT` is computed.
struct TRespTecConf {
  int IdCSRT = 0;
  std::string CSRT;  ///< Read from INI text, but never written to it.
};

/// What tells the families' configurations apart.
struct FamilyTraits {
  std::string_view name;  ///< "NFe": the INI section, and the end of the keys "PathNFe" and "EmissaoPathNFe".
  std::string_view table_name = "ZUZeServicos";
  std::string_view (*embedded_table)() = nullptr;  ///< Gives the INI text of the table of that name.
  std::string_view only_processed_key;             ///< The INI key of `SalvarApenasProcessados`.
  bool voids_numbers = true;                       ///< Has the INI key "PathInu".
};

class TConfiguracoes {
 private:
  std::unique_ptr<TGeralConf> general_;

 public:
  /// That of no family.
  TConfiguracoes();
  TConfiguracoes(const TConfiguracoes&) = delete;
  TConfiguracoes& operator=(const TConfiguracoes&) = delete;
  virtual ~TConfiguracoes() = default;

  TGeralConf& Geral = *general_;
  TWebServicesConf WebServices{*this};
  TCertificadosConf Certificados{*this};
  TArquivosConf Arquivos{*this};
  TRespTecConf RespTec;

  /// The INI section of the family's keys; without one, only the sections "DFe" and "Proxy" are written and read.
  std::string SessaoIni;
  /// Scrambles the passwords in INI text; without it, none is written.
  std::string ChaveCryptINI;

  /// Copies the five groups.
  void Assign(const TConfiguracoes& other);
  void GravarIni(TMemIniFile& ini);
  /// A missing key leaves its setting as it is, but empties `DadosPFX` and the two passwords.
  void LerIni(const TMemIniFile& ini);
  /// Takes the table of service addresses from a file.
  void LerParams(std::string_view NomeArqParams);

  /// Puts the settings that shape generated XML into a writer's or a generator's options.
  template <typename Options>
  void AjustarOpcoes(Options& options) const {
    options.FormatoAlerta = Geral.FormatoAlerta();
    options.RetirarAcentos = Geral.RetirarAcentos;
    options.RetirarEspacos = Geral.RetirarEspacos;
    options.IdentarXML = Geral.IdentarXML;
    options.QuebraLinha = WebServices.QuebradeLinha;
  }

  /// For the owning component: copies the settings into its facade, now and whenever they change.
  void Attach(TDFeSSL& facade, std::function<std::string()> model_name);
  /// The component's model ("NFCe"); empty without a component.
  std::string ModelName() const { return model_name_ ? model_name_() : std::string(); }
  const FamilyTraits& Family() const { return family_; }

 protected:
  using GeneralFactory = std::unique_ptr<TGeralConf> (*)(TConfiguracoes&);
  template <typename General>
  static std::unique_ptr<TGeralConf> Make(TConfiguracoes& configuration) {
    return std::make_unique<General>(configuration);
  }

  TConfiguracoes(const FamilyTraits& family, GeneralFactory make_general);

 private:
  friend class SettingsGroup;

  void Bind(const SettingsIni& ini);

  FamilyTraits family_;
  TDFeSSL* facade_ = nullptr;
  std::function<std::string()> model_name_;
};

/// A configuration whose `Geral` has the family's type.
template <typename General, const FamilyTraits& kFamily>
class FamilyConfiguration : public TConfiguracoes {
 public:
  FamilyConfiguration() : TConfiguracoes(kFamily, Make<General>) {}

  General& Geral = static_cast<General&>(TConfiguracoes::Geral);

  void Assign(const FamilyConfiguration& other) {
    TConfiguracoes::Assign(other);
    Geral = other.Geral;
  }
};

}  // namespace zarvo::dfe
