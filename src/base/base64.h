// Base64 with the standard alphabet (RFC 4648).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zarvo::inline base {

/// One padded line, however long.
std::string EncodeBase64(std::string_view bytes);

/// Skips white space and accepts missing padding; nothing when the text holds anything else.
std::optional<std::string> TryDecodeBase64(std::string_view text);

/// As `TryDecodeBase64`, but throws `EConvertError` for a text that is not Base64.
std::string DecodeBase64(std::string_view text);

}  // namespace zarvo::inline base
