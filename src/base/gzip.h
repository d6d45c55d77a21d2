// Compression of the documents that travel to and from the authorities.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zarvo::inline base {

/// A few kilobytes from outside could otherwise unpack to all the memory of a 32-bit host.
inline constexpr std::size_t kMaxUnzippedSize = std::size_t{64} << 20;

/// Packs in the gzip format.
std::string GZip(std::string_view bytes);

/// Unpacks gzip, zlib or raw deflate data. Throws `EZUZeException` when the data is damaged, cut short, or unpacks to
/// more than `kMaxUnzippedSize`.
std::string UnZip(std::string_view packed);

}  // namespace zarvo::inline base
