/*
 * Encodes and decodes Base64 through OpenSSL's block functions, tidying the text before decoding
 * because those take strictly padded groups of four.
 */
#include "base/base64.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include <openssl/evp.h>

#include "base/exception.h"
#include "base/text.h"

namespace zarvo::inline base {
namespace {

unsigned char* Bytes(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

bool IsInAlphabet(char c) { return IsLetter(c) || IsDigit(c) || c == '+' || c == '/'; }

}  // namespace

std::string EncodeBase64(std::string_view bytes) {
  // Four characters for each three bytes begun, and one more for the zero that OpenSSL writes at
  // the end; the resize then drops it.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(EVP_EncodeBlock(Bytes(text), reinterpret_cast<const unsigned char*>(bytes.data()),
                              static_cast<int>(bytes.size())));
  return text;
}

std::optional<std::string> TryDecodeBase64(std::string_view text) {
  std::string digits;
  digits.reserve(text.size() + 3);
  std::ranges::copy_if(text, std::back_inserter(digits), [](char c) { return c != ' ' && (c < '\t' || c > '\r'); });
  // With nothing but "=" the search gives npos, and npos + 1 is 0, so everything is erased.
  digits.erase(digits.find_last_not_of('=') + 1);
  // A single leftover digit carries six bits, too few for a byte. An "=" left in the middle fails
  // the alphabet test.
  if (digits.size() % 4 == 1 || !std::ranges::all_of(digits, IsInAlphabet)) return std::nullopt;

  // OpenSSL decodes whole groups of four only, and counts the padding as bytes.
  const std::size_t padding = (4 - digits.size() % 4) % 4;
  digits.append(padding, '=');
  std::string bytes(digits.size() / 4 * 3, '\0');
  if (EVP_DecodeBlock(Bytes(bytes), Bytes(digits), static_cast<int>(digits.size())) < 0) return std::nullopt;
  // "TQ" gets two "=", decodes to three bytes and keeps one.
  bytes.resize(bytes.size() - padding);
  return bytes;
}

std::string DecodeBase64(std::string_view text) {
  std::optional<std::string> bytes = TryDecodeBase64(text);
  if (!bytes) throw EConvertError("Texto Base64 inválido");
  return std::move(*bytes);
}

}  // namespace zarvo::inline base
