#include "e2e/both/link_table.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <stdexcept>

namespace zarvo::test {
namespace {

// The offsets of the PE format that the two tables need; the system's headers describe them for the running image
// only, and a file on disk is laid out by its sections.
constexpr std::size_t kNewHeaderOffset = 0x3c;
constexpr std::uint16_t kPe32 = 0x10b;
constexpr std::size_t kOptionalHeader = 24;  // after "PE\0\0" and the file header
constexpr std::size_t kDirectories = 96;     // in a PE32 optional header
constexpr std::size_t kExportTable = 0;
constexpr std::size_t kSectionSize = 40;

/// A table of import descriptors: the ordinary one, and the one of libraries loaded at the first call.
struct Imports {
  std::size_t directory;
  std::uint32_t size;  ///< Of a descriptor.
  std::uint32_t name;  ///< Where in it the library's name is.
};
constexpr Imports kImports[] = {{.directory = 1, .size = 20, .name = 12}, {.directory = 13, .size = 32, .name = 4}};

class Image {
 public:
  explicit Image(std::string_view file) : file_(file) {
    const auto pe = Word(kNewHeaderOffset);
    if (file_.substr(0, 2) != "MZ" || file_.substr(pe, 4) != std::string_view("PE\0\0", 4)) {
      throw std::runtime_error("not a PE file");
    }
    optional_ = pe + kOptionalHeader;
    if (Half(optional_) != kPe32) throw std::runtime_error("not a 32-bit PE file");
    sections_ = optional_ + Half(pe + 20);
    section_count_ = Half(pe + 6);
    directory_count_ = Word(optional_ + 92);
  }

  /// The address of a data directory, 0 when the image has none.
  std::uint32_t Directory(std::size_t index) const {
    return index < directory_count_ ? Word(optional_ + kDirectories + index * 8) : 0;
  }

  /// The file offset of an address in the loaded image.
  std::size_t At(std::uint32_t address) const {
    for (std::size_t index = 0; index < section_count_; ++index) {
      const std::size_t section = sections_ + index * kSectionSize;
      const std::uint32_t start = Word(section + 12);
      const std::uint32_t size = std::max(Word(section + 8), Word(section + 16));
      if (address >= start && address - start < size) return Word(section + 20) + (address - start);
    }
    throw std::runtime_error("PE address outside every section");
  }

  std::uint32_t WordAt(std::uint32_t address) const { return Word(At(address)); }
  std::uint16_t HalfAt(std::uint32_t address) const { return Half(At(address)); }

  std::string TextAt(std::uint32_t address) const {
    const std::size_t start = At(address);
    const std::size_t end = file_.find('\0', start);
    if (end == std::string_view::npos) throw std::runtime_error("PE name without its end");
    return std::string(file_.substr(start, end - start));
  }

 private:
  template <typename Value>
  Value Read(std::size_t offset) const {
    if (offset > file_.size() || file_.size() - offset < sizeof(Value)) throw std::runtime_error("PE file cut short");
    Value value;
    std::memcpy(&value, file_.data() + offset, sizeof value);
    return value;
  }
  std::uint32_t Word(std::size_t offset) const { return Read<std::uint32_t>(offset); }
  std::uint16_t Half(std::size_t offset) const { return Read<std::uint16_t>(offset); }

  std::string_view file_;
  std::size_t optional_ = 0;
  std::size_t sections_ = 0;
  std::size_t section_count_ = 0;
  std::size_t directory_count_ = 0;
};

}  // namespace

LinkTable ReadLinkTable(std::string_view file) {
  const Image image(file);
  LinkTable table;

  if (const std::uint32_t exports = image.Directory(kExportTable)) {
    const std::uint32_t functions = image.WordAt(exports + 20);
    const std::uint32_t count = image.WordAt(exports + 24);
    const std::uint32_t names = image.WordAt(exports + 32);
    for (std::uint32_t index = 0; index < count; ++index) {
      table.exports.push_back(image.TextAt(image.WordAt(names + 4 * index)));
    }
    // A function that is exported by its number alone is one that no header declares.
    for (std::uint32_t index = count; index < functions; ++index) table.exports.emplace_back("(by number only)");
  }
  for (const Imports& kind : kImports) {
    if (const std::uint32_t first = image.Directory(kind.directory)) {
      for (std::uint32_t descriptor = first; image.WordAt(descriptor + kind.name) != 0; descriptor += kind.size) {
        table.needed.push_back(image.TextAt(image.WordAt(descriptor + kind.name)));
      }
    }
  }
  std::ranges::sort(table.exports);
  return table;
}

}  // namespace zarvo::test
