#include <string>

#include "platform/curl_transfer.h"
#include "platform/environment.h"

namespace zarvo::platform {

// libcurl leaves OpenSSL's two variables to its caller.
void CurlTransfer::TrustSystemRoots() {
  const std::string file = EnvironmentVariable("SSL_CERT_FILE");
  const std::string folder = EnvironmentVariable("SSL_CERT_DIR");
  if (!folder.empty()) SetText(CURLOPT_CAPATH, folder);
  if (!file.empty()) SetText(CURLOPT_CAINFO, file);

  // The system's folder has the same roots as its bundle, and only the one that is needed gets read from it.
  if (file.empty() && folder.empty() && Info<const char*>(CURLINFO_CAPATH) != nullptr) {
    Set(CURLOPT_CAINFO, static_cast<const char*>(nullptr));
  }
}

}  // namespace zarvo::platform
