// Those of the authority's rejections that can be foreseen before a manifest is sent.
#pragma once

#include <string>

#include "mdfe/ZUZeMDFe.Classes.h"
#include "mdfe/services/configuration.h"

namespace zarvo::mdfe {

/// One line for each rule that a generated manifest breaks.
std::string BrokenRules(const TMDFe& MDFe, const TConfiguracoesMDFe& settings);

}  // namespace zarvo::mdfe
