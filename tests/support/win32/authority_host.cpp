/*
 * Puts the authority's certificates into the Windows stores and keeps them there through static
 * objects, whose destructors take them out at exit. The authority has to run before the program
 * does.
 */
#include "support/authority_host.h"

#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "support/win32/stored_certificate.h"

namespace zarvo::test {

void StartAuthority() {
  throw std::runtime_error("Run this program inside the stand-in: PYTHONPATH=tests python3 -m authority -- wine ...");
}

void InstallCertificates(const std::string& ca_file, const Authority::Certificate& taxpayer) {
  // Initialised by the first call alone; later arguments are ignored.
  static const StoredCertificate root(L"ROOT", ReadPem(ca_file));
  static const StoredCertificate own(L"MY", ImportPfx(taxpayer));
}

void InstallTaxpayer(const Authority::Certificate& taxpayer) {
  static std::map<std::string, std::unique_ptr<StoredCertificate>> installed;
  // A new serial number gets a null pointer first. When the import throws, it stays null and the
  // next call tries again.
  auto& stored = installed[taxpayer.serial];
  if (!stored) stored = std::make_unique<StoredCertificate>(L"MY", ImportPfx(taxpayer));
}

}  // namespace zarvo::test
