// The settings of the MDF-e component: those of every family, and the layout.
#pragma once

#include "dfe/config/ZUZeDFeConfiguracoes.h"
#include "mdfe/model/mdfeConversaoMDFe.h"
#include "mdfe/services/service_table.h"

namespace zarvo::mdfe {

struct TGeralConfMDFe : TGeralConf {
  using TGeralConf::TGeralConf;

  TVersaoMDFe VersaoDF = ve300;

  void Bind(const SettingsIni& ini) override {
    TGeralConf::Bind(ini);
    ini.Key("VersaoDF", VersaoDF, /*last=*/ve300);
  }
};

inline constexpr FamilyTraits kMDFeSettings{"MDFe", "ZUZeMDFeServicos", EmbeddedServiceTable,
                                            "SalvarApenasMDFeProcessados", /*voids_numbers=*/false};
using TConfiguracoesMDFe = FamilyConfiguration<TGeralConfMDFe, kMDFeSettings>;

}  // namespace zarvo::mdfe
