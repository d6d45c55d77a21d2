#include "base/gzip.h"

#include <array>
#include <memory>
#include <mutex>
#include <new>

#define ZLIB_CONST
#include <fmt/core.h>
#include <zlib.h>

#include "base/exception.h"

namespace zarvo::inline base {
namespace {

// zlib is told the format through the window size.
constexpr int kGzipFormat = MAX_WBITS + 16;
constexpr int kZlibFormat = MAX_WBITS;
constexpr int kRawFormat = -MAX_WBITS;

using StreamEnder = std::unique_ptr<z_stream, int (*)(z_stream*)>;

z_stream StreamOver(std::string_view input) {
  return {.next_in = reinterpret_cast<const Bytef*>(input.data()), .avail_in = static_cast<uInt>(input.size())};
}

int FormatOf(std::string_view packed) {
  if (packed.starts_with("\x1F\x8B")) return kGzipFormat;
  if (packed.size() < 2) return kRawFormat;
  const auto method = static_cast<unsigned char>(packed[0]);
  const auto flags = static_cast<unsigned char>(packed[1]);
  return (method & 0x8F) == Z_DEFLATED && (method * 256 + flags) % 31 == 0 ? kZlibFormat : kRawFormat;
}

/// Setting up a compressor allocates and clears some 270 KB, many times the work of packing a message; so one is kept
/// and reset, which gives the same bytes. Static, not per thread, so that unloading the library leaves no thread a
/// destructor to run.
class Compressor {
 public:
  Compressor() {
    constexpr int kMemoryLevel = 8;
    if (deflateInit2(&stream_, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipFormat, kMemoryLevel, Z_DEFAULT_STRATEGY) !=
        Z_OK) {
      throw std::bad_alloc();
    }
  }
  Compressor(const Compressor&) = delete;
  Compressor& operator=(const Compressor&) = delete;
  ~Compressor() { deflateEnd(&stream_); }

  std::string Pack(std::string_view bytes) {
    if (deflateReset(&stream_) != Z_OK) throw EZUZeException("Erro ao compactar os dados");
    stream_.next_in = reinterpret_cast<const Bytef*>(bytes.data());
    stream_.avail_in = static_cast<uInt>(bytes.size());
    std::string packed(deflateBound(&stream_, stream_.avail_in), '\0');
    stream_.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream_.avail_out = static_cast<uInt>(packed.size());
    if (deflate(&stream_, Z_FINISH) != Z_STREAM_END) throw EZUZeException("Erro ao compactar os dados");
    packed.resize(stream_.total_out);
    return packed;
  }

 private:
  z_stream stream_{};
};

}  // namespace

std::string GZip(std::string_view bytes) {
  static Compressor compressor;
  static std::mutex in_use;
  const std::scoped_lock lock(in_use);
  return compressor.Pack(bytes);
}

std::string UnZip(std::string_view packed, std::size_t most) {
  z_stream stream = StreamOver(packed);
  if (inflateInit2(&stream, FormatOf(packed)) != Z_OK) throw std::bad_alloc();
  const StreamEnder ender(&stream, inflateEnd);

  std::string bytes;
  std::array<char, 16384> chunk;
  for (int status = Z_OK; status != Z_STREAM_END;) {
    stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
    stream.avail_out = chunk.size();
    status = inflate(&stream, Z_NO_FLUSH);
    if (status != Z_OK && status != Z_STREAM_END) throw EZUZeException("Dados compactados inválidos ou incompletos");
    if (stream.total_out > most) {
      constexpr std::size_t kMebibyte = std::size_t{1} << 20;
      throw ETooLargeUnzipped(most % kMebibyte == 0
                                  ? fmt::format("Dados descompactados excedem o limite de {} MB", most / kMebibyte)
                                  : fmt::format("Dados descompactados excedem o limite de {} bytes", most));
    }
    bytes.append(chunk.data(), chunk.size() - stream.avail_out);
  }
  return bytes;
}

}  // namespace zarvo::inline base
