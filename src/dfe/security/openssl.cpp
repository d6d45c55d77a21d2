/*
 * Small helpers around OpenSSL's memory streams and error queue, and a guard that switches the
 * thread's default library context while it lives.
 */
#include "dfe/security/openssl.h"

#include <array>

#include <fmt/core.h>
#include <openssl/err.h>

namespace zarvo::dfe::openssl {

Bio NewReader(std::string_view bytes) {
  // An empty view may hold a null pointer, which BIO_new_mem_buf refuses, so it gets a literal of
  // length zero.
  return Bio(BIO_new_mem_buf(bytes.empty() ? "" : bytes.data(), static_cast<int>(bytes.size())));
}

Bio NewWriter() { return Bio(BIO_new(BIO_s_mem())); }

std::string Written(const Bio& writer) {
  char* data = nullptr;
  const long size = BIO_get_mem_data(writer.get(), &data);
  return size > 0 ? std::string(data, static_cast<std::size_t>(size)) : std::string();
}

std::string GetLastOpenSSLError() {
  const unsigned long code = ERR_get_error();
  std::array<char, 256> text{};
  ERR_error_string_n(code, text.data(), text.size());
  ERR_clear_error();
  return fmt::format("Error: {} - {}", code, text.data());
}

RetiredAlgorithms::RetiredAlgorithms()
    : context_(OSSL_LIB_CTX_new()),
      current_(OSSL_PROVIDER_load(context_.get(), "default")),
      retired_(OSSL_PROVIDER_load(context_.get(), "legacy")),
      previous_(OSSL_LIB_CTX_set0_default(context_.get())) {
  // An installation without the retired algorithms matters only to a file that needs them.
  ERR_clear_error();
}

// The old default returns before the members go, so the thread is not left on a freed context. The
// providers then unload ahead of that context.
RetiredAlgorithms::~RetiredAlgorithms() { OSSL_LIB_CTX_set0_default(previous_); }

}  // namespace zarvo::dfe::openssl
