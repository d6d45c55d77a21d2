/*
 * Reads an environment variable; one that is not set gives the same empty string as one set to
 * nothing.
 */
#include "platform/environment.h"

#include <cstdlib>

namespace zarvo::platform {

std::string EnvironmentVariable(const std::string& name) {
  const char* value = std::getenv(name.c_str());
  return value != nullptr ? value : "";
}

}  // namespace zarvo::platform
