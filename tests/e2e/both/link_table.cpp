/*
 * Turns a library's bare name into its path in dist/, with the platform's extension, and parses
 * that file.
 */
#include "e2e/both/link_table.h"

#include <string>

#include "e2e/host/library.h"
#include "e2e/host/loader.h"
#include "platform/files.h"

namespace zarvo::test {

LinkTable LinkTableOf(std::string_view library) {
  return ReadLinkTable(platform::ReadFile(DistPath(std::string(library) + std::string(kLibraryExtension))));
}

}  // namespace zarvo::test
