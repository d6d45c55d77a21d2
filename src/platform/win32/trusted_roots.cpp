/*
 * Makes libcurl check server certificates against the root store of Windows.
 */
#include "platform/curl_transfer.h"

namespace zarvo::platform {

void CurlTransfer::TrustSystemRoots() { Set(CURLOPT_SSL_OPTIONS, long{CURLSSLOPT_NATIVE_CA}); }

}  // namespace zarvo::platform
