/*
 * Collects the exported symbols and needed libraries of an ELF file from its bytes, without
 * loading it. ReadLinkTable checks the header, then walks the section headers; the sh_link of a
 * symbol or dynamic section leads to the string table from which NameAt takes the names. Records
 * are copied out by At, which throws when the file ends too soon.
 */
#include "e2e/both/link_table.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include <elf.h>

namespace zarvo::test {
namespace {

template <typename Record>
Record At(std::string_view file, std::size_t offset) {
  // The offset is compared first, because the unsigned subtraction would wrap round if it were
  // past the end.
  if (offset > file.size() || file.size() - offset < sizeof(Record)) throw std::runtime_error("ELF file cut short");
  Record record;
  // Copied, not cast, as the offset may not be aligned for the record.
  std::memcpy(&record, file.data() + offset, sizeof record);
  return record;
}

std::string NameAt(std::string_view file, const Elf64_Shdr& strings, std::size_t offset) {
  if (offset >= strings.sh_size || strings.sh_offset + strings.sh_size > file.size()) {
    throw std::runtime_error("ELF name out of its table");
  }
  const std::string_view table = file.substr(strings.sh_offset, strings.sh_size);
  return std::string(table.substr(offset, table.find('\0', offset) - offset));
}

}  // namespace

LinkTable ReadLinkTable(std::string_view file) {
  const auto header = At<Elf64_Ehdr>(file, 0);
  if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != ELFCLASS64) {
    throw std::runtime_error("not a 64-bit ELF file");
  }
  const auto section = [&](std::size_t index) {
    return At<Elf64_Shdr>(file, header.e_shoff + index * sizeof(Elf64_Shdr));
  };

  LinkTable table;
  for (std::size_t index = 0; index < header.e_shnum; ++index) {
    const Elf64_Shdr current = section(index);
    if (current.sh_type == SHT_DYNSYM) {
      const Elf64_Shdr names = section(current.sh_link);
      // Starts at the second entry: ELF reserves symbol 0 as a null one.
      for (std::size_t offset = sizeof(Elf64_Sym); offset < current.sh_size; offset += sizeof(Elf64_Sym)) {
        const auto symbol = At<Elf64_Sym>(file, current.sh_offset + offset);
        const bool visible =
            ELF64_ST_BIND(symbol.st_info) != STB_LOCAL && ELF64_ST_VISIBILITY(symbol.st_other) == STV_DEFAULT;
        // An undefined symbol is one that the library imports.
        if (symbol.st_shndx != SHN_UNDEF && visible) table.exports.push_back(NameAt(file, names, symbol.st_name));
      }
    } else if (current.sh_type == SHT_DYNAMIC) {
      const Elf64_Shdr names = section(current.sh_link);
      for (std::size_t offset = 0; offset < current.sh_size; offset += sizeof(Elf64_Dyn)) {
        const auto entry = At<Elf64_Dyn>(file, current.sh_offset + offset);
        // DT_NULL ends the list, even if the section has room for more entries.
        if (entry.d_tag == DT_NULL) break;
        if (entry.d_tag == DT_NEEDED) table.needed.push_back(NameAt(file, names, entry.d_un.d_val));
      }
    }
  }
  std::ranges::sort(table.exports);
  return table;
}

}  // namespace zarvo::test
