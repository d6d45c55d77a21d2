#include "nfe/ini/sections.h"

#include "base/text.h"

namespace zarvo::nfe {

ini::Presence EitherFilled(ini::Names first, ini::Names second) {
  return [first, second](const ini::Binder& x) { return ini::Filled(first)(x) || ini::Filled(second)(x); };
}

}  // namespace zarvo::nfe
