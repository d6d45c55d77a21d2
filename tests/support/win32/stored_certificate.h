// Certificates put into the user's Windows stores for the length of a test, as Windows' own import puts them there.
#pragma once

#include <string>

#include <windows.h>
// Needs windows.h before it.
#include <wincrypt.h>

#include "support/authority.h"

namespace zarvo::test {

/// A certificate that is in one of the user's stores while this lives.
class StoredCertificate {
 public:
  /// Takes `certificate` over.
  StoredCertificate(const wchar_t* store_name, PCCERT_CONTEXT certificate);
  StoredCertificate(const StoredCertificate&) = delete;
  StoredCertificate& operator=(const StoredCertificate&) = delete;
  ~StoredCertificate();

 private:
  const wchar_t* store_name_;
  PCCERT_CONTEXT certificate_;
};

PCCERT_CONTEXT ReadPem(const std::string& file);
/// The taxpayer's certificate, with its key where the system's import leaves it. The system offers a key that cannot
/// be exported by default.
PCCERT_CONTEXT ImportPfx(const Authority::Certificate& taxpayer, bool exportable = true);

}  // namespace zarvo::test
