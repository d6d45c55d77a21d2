// The choices that the configuration makes for the transport. The enumerations are stored by ordinal: keep their order.
#pragma once

#include <string>

namespace zarvo::dfe {

enum class TSSLHttpLib { httpNone, httpWinINet, httpWinHttp, httpOpenSSL, httpIndy };
using enum TSSLHttpLib;

/// The protocol version to speak.
enum class TSSLType { LT_all, LT_SSLv2, LT_SSLv3, LT_TLSv1, LT_TLSv1_1, LT_TLSv1_2, LT_TLSv1_3, LT_SSHv2 };
using enum TSSLType;

/// Without a host, the system's own proxy settings apply.
struct ProxySettings {
  std::string host;
  std::string port;
  std::string user;
  std::string password;

  bool operator==(const ProxySettings&) const = default;
};

}  // namespace zarvo::dfe
