/*
 * Binds the CT-e's own settings after those shared by all families, and gives the model's numeric
 * code.
 */
#include "cte/services/configuration.h"

#include "base/text.h"

namespace zarvo::cte {

int TGeralConfCTe::ModeloDFCodigo() const { return StrToInt(ModeloCTeToStr(ModeloDF)); }

void TGeralConfCTe::Bind(const SettingsIni& ini) {
  TGeralConf::Bind(ini);
  ini.Key("ModeloDF", ModeloDF, /*last=*/moCTeSimp);
  ini.Key("VersaoDF", VersaoDF, /*last=*/ve400);
}

}  // namespace zarvo::cte
