// Random numbers for document codes and request numbers, drawn without touching the host's own generator.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/replaceable.h"

namespace zarvo::platform {

/// Uniform from 0 to `range` - 1; 0 when the range is empty.
int Random(int range);

/// 32 bits straight from the system's source, which no `ScopedRandom` replaces.
std::uint32_t Entropy();

/// While one of these lives, `Random` asks its function instead.
using ScopedRandom = Replacement<std::function<int(int range)>, struct RandomTag>;

}  // namespace zarvo::platform
