// The environment variables of the host's process.
#pragma once

#include <string>

namespace zarvo::platform {

/// The variable's present value in UTF-8; empty when it is not set.
std::string EnvironmentVariable(const std::string& name);

}  // namespace zarvo::platform
