// NF-e events that the published schemas accept.
#pragma once

#include <string>
#include <string_view>

#include "nfe/events/ZUZeNFe.EventoClass.h"

namespace zarvo::test {

std::string SampleKey(int model = 55, std::string_view issuer = "11222333000181", int series = 1);

/// About `SampleKey()`. Has every field of every type, so that a layout that writes too much fails its schema.
nfe::TInfEvento SampleEvent(dfe::TdfeTpEvento type);

}  // namespace zarvo::test
