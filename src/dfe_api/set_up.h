// The settings that `CTe_Init` and `MDFe_Init` both write.
#pragma once

#include "dfe/config/ZUZeDFeConfiguracoes.h"

namespace zarvo::dfe_api {

/// Certificate, state, environment, emission type, back-ends, and the family's folders beside the host program. A text
/// that is no state leaves the state as it was.
void SetUp(dfe::TConfiguracoes& settings, const char* Certificado, const char* UF, int TipoAmbiente);

}  // namespace zarvo::dfe_api
