// What the event tests of all families need to judge a request.
#pragma once

#include <string>
#include <string_view>

#include "base/text.h"
#include "dfe/validation/time_zone.h"
#include "dfe/xml/signature.h"

namespace zarvo::test {

/// Base64 of twenty bytes, as a SHA-1 digest is.
inline constexpr std::string_view kHash = "2jmj7l5rSw0yVb/vlWAYkK/YBwk=";

/// Has the form that the schemas demand, and proves nothing.
inline dfe::TSignature FormalSignature() { return {"#ID1", std::string(kHash), "AAAA", "BBBB"}; }

/// What the first `detEvento` of a text holds.
inline std::string DetailOf(std::string_view xml) {
  const std::string element = RetornarConteudoEntre(xml, "<detEvento ", "</detEvento>");
  return element.substr(element.find('>') + 1);
}

/// While one of these lives, date-times are written with the offset of their state.
class StateTimeZones {
 public:
  StateTimeZones() { dfe::TimeZoneConf().SetModoDeteccao(dfe::tzEstado); }
  ~StateTimeZones() { dfe::TimeZoneConf() = before_; }
  StateTimeZones(const StateTimeZones&) = delete;
  StateTimeZones& operator=(const StateTimeZones&) = delete;

 private:
  dfe::TTimeZoneConf before_ = dfe::TimeZoneConf();
};

}  // namespace zarvo::test
