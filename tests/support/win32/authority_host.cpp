#include "support/authority_host.h"

#include <stdexcept>

#include "support/win32/stored_certificate.h"

namespace zarvo::test {

void StartAuthority() {
  throw std::runtime_error("Run this program inside the stand-in: PYTHONPATH=tests python3 -m authority -- wine ...");
}

void InstallCertificates(const std::string& ca_file, const Authority::Certificate& taxpayer) {
  static const StoredCertificate root(L"ROOT", ReadPem(ca_file));
  static const StoredCertificate own(L"MY", ImportPfx(taxpayer));
}

}  // namespace zarvo::test
