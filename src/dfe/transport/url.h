// The parts of a web address, and where a redirection leads from it.
#pragma once

#include <string>
#include <string_view>

namespace zarvo::dfe {

struct Url {
  /// Takes any text; one without a scheme is read as "http".
  explicit Url(std::string_view text);

  bool IsSecure() const { return scheme == "https"; }
  bool IsWeb() const { return IsSecure() || scheme == "http"; }
  int DefaultPort() const { return IsSecure() ? 443 : 80; }
  /// The host, with the port unless that is the default.
  std::string Authority() const;
  std::string Text() const { return scheme + "://" + Authority() + target; }

  /// The address that the value of a "Location" header names, seen from this one.
  Url Resolve(std::string_view location) const;

  std::string scheme = "http";  ///< Lower case.
  std::string host;             ///< An IPv6 address keeps its brackets.
  int port = 0;
  std::string target;  ///< Path and query; begins with "/".
};

}  // namespace zarvo::dfe
