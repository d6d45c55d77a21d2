// The settings of the CT-e component: those of every family, and the model and the layout.
#pragma once

#include "cte/model/layouts.h"
#include "cte/services/service_table.h"
#include "dfe/config/ZUZeDFeConfiguracoes.h"

namespace zarvo::cte {

class TGeralConfCTe : public TGeralConf {
 public:
  using TGeralConf::TGeralConf;

  TModeloCTe ModeloDF = moCTe;
  TVersaoCTe VersaoDF = ve400;

  /// 57, 64 or 67.
  int ModeloDFCodigo() const;

  void Bind(const SettingsIni& ini) override;
};

inline constexpr FamilyTraits kCTeSettings{"CTe", "ZUZeCTeServicos", EmbeddedServiceTable,
                                           "SalvarApenasCTeProcessados"};
using TConfiguracoesCTe = FamilyConfiguration<TGeralConfCTe, kCTeSettings>;

}  // namespace zarvo::cte
