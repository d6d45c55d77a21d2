#include "dfe/transport/url.h"

#include "base/text.h"

namespace zarvo::dfe {
namespace {

constexpr std::string_view kSchemeEnd = "://";
constexpr int kLastPort = 65535;

/// Empty when the text has none, as in "page?next=https://host".
std::string_view SchemeOf(std::string_view text) {
  const std::size_t end = text.find_first_of(":/?");
  return end != text.npos && text.substr(end).starts_with(kSchemeEnd) ? text.substr(0, end) : std::string_view();
}

}  // namespace

Url::Url(std::string_view text) {
  if (const std::string_view name = SchemeOf(text); !name.empty()) {
    scheme = LowerCase(name);
    text.remove_prefix(name.size() + kSchemeEnd.size());
  }
  text = text.substr(0, text.find('#'));

  const std::string_view authority = text.substr(0, text.find_first_of("/?"));
  target = text.substr(authority.size());
  if (!target.starts_with('/')) target.insert(0, "/");

  const std::size_t colon = authority.ends_with(']') ? authority.npos : authority.rfind(':');
  host = authority.substr(0, colon);
  if (colon != authority.npos) port = StrToIntDef(authority.substr(colon + 1), 0);
  if (port <= 0 || port > kLastPort) port = DefaultPort();
}

std::string Url::Authority() const { return port == DefaultPort() ? host : host + ":" + std::to_string(port); }

Url Url::Resolve(std::string_view location) const {
  if (!SchemeOf(location).empty()) return Url(location);
  if (location.starts_with("//")) return Url(scheme + ":" + std::string(location));
  if (location.starts_with("www.")) return Url(scheme + "://" + std::string(location));

  const std::string folder = location.starts_with('/') ? "" : target.substr(0, target.rfind('/', target.find('?')) + 1);
  return Url(scheme + "://" + Authority() + folder + std::string(location));
}

}  // namespace zarvo::dfe
