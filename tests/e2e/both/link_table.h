// What a shipped library's file tells the system's loader: the names it exports and the libraries it needs.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zarvo::test {

struct LinkTable {
  std::vector<std::string> exports;  ///< Sorted.
  std::vector<std::string> needed;   ///< As the file spells them, in its order.
};

/// Reads the export and import tables of a library's bytes (ELF on Linux, PE on Windows); throws at a malformed one.
LinkTable ReadLinkTable(std::string_view file);

/// The link table of "Zarvo.NFe" or "Zarvo.DFe" in dist/.
LinkTable LinkTableOf(std::string_view library);

}  // namespace zarvo::test
