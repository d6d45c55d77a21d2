// The addresses that the authorities publish, held against a family's embedded service table.
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace zarvo::test {

/// What a family's table calls the things that the published lists name.
struct ServiceTableFamily {
  std::string_view name;   ///< "ZUZeNFeServicos"
  std::string_view table;  ///< Its INI text.
  /// From a published model ("CTe") to the table's model prefixes that serve it ("CTe", "CTeOS" ...).
  std::map<std::string, std::vector<std::string>, std::less<>> prefixes;
  /// From a published service ("NFeAutorizacao") to the table's key ("NfeAutorizacao"); empty for a service that the
  /// library does not call. A published service missing here is a departure, so that a new one is noticed.
  std::map<std::string, std::string, std::less<>> keys;
  /// From an authoriser to the others that use its addresses ("SVRS" to "SVC-RS").
  std::map<std::string, std::vector<std::string>, std::less<>> aliases;
  /// Keys of the table whose addresses the published lists do not hold ("URL-ConsultaCTe").
  std::set<std::string, std::less<>> unlisted_keys;
};

/// One line for each published address that the table does not resolve to, through the sections of every state
/// that its authoriser serves and of the authoriser itself, and for each address of the table that nothing publishes.
/// Reads the `addresses` folder of support/published.h, which must exist.
std::vector<std::string> DeparturesFromPublished(const ServiceTableFamily& family);

/// Fails with every departure, one a line.
void ExpectThePublishedAddresses(const ServiceTableFamily& family);

}  // namespace zarvo::test
