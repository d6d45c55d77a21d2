#include "nfe/ini/sections.h"

#include "base/text.h"

namespace zarvo::nfe {

void BindStrictInteger(ini::Binder& x, const ini::Names& key, int& member) {
  if (x.Writing()) return x.Key(key, member);
  member = StrToInt(x.Text(key));
}

ini::Presence EitherFilled(ini::Names first, ini::Names second) {
  return [first, second](const ini::Binder& x) { return ini::Filled(first)(x) || ini::Filled(second)(x); };
}

}  // namespace zarvo::nfe
