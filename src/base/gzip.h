// Compression of the documents that travel to and from the authorities.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "base/exception.h"

namespace zarvo::inline base {

/// A few kilobytes from outside could otherwise unpack to all the memory of a 32-bit host.
inline constexpr std::size_t kMaxUnzippedSize = std::size_t{64} << 20;

/// Data that would unpack to more than it may.
class ETooLargeUnzipped : public EZUZeException {
 public:
  using EZUZeException::EZUZeException;
};

/// Packs in the gzip format.
std::string GZip(std::string_view bytes);

/// Unpacks gzip, zlib or raw deflate data. Throws `EZUZeException` when the data is damaged or cut short, and
/// `ETooLargeUnzipped` when it unpacks to more than `most` bytes.
std::string UnZip(std::string_view packed, std::size_t most = kMaxUnzippedSize);

}  // namespace zarvo::inline base
