// INI text in memory: sections and keys keep their order and spelling, and are found by index, whatever their case.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zarvo::inline base {

/// Decimals and dates follow the regional settings: pass them as text, through `platform/locale.h`.
class TMemIniFile {
 public:
  struct Entry {
    std::string key;
    std::string value;
  };
  struct Section {
    std::string name;
    std::vector<Entry> entries;
  };

  TMemIniFile() = default;
  /// Lines, names and values are trimmed. Comments (";"), lines without "=" and lines before the first section are
  /// skipped. A repeated section continues the first; of a repeated key the first counts.
  explicit TMemIniFile(std::string_view text);

  /// Every line ends in CR LF, and none is blank. Values stand as they were written, line breaks included.
  std::string Text() const;
  const std::vector<Section>& Sections() const { return sections_; }

  bool SectionExists(std::string_view section) const;
  /// Null for a missing section. Valid until the next write.
  const Section* FindSection(std::string_view section) const;
  bool ValueExists(std::string_view section, std::string_view key) const { return Find(section, key) != nullptr; }
  /// Null for a missing key. Valid until the next write.
  const std::string* Find(std::string_view section, std::string_view key) const;

  /// Only a missing key gives the fallback; an empty one gives the empty text.
  std::string ReadString(std::string_view section, std::string_view key, std::string_view fallback = {}) const;
  /// Decimal, or hexadecimal after "0x" or "$"; any other text gives the fallback.
  int ReadInteger(std::string_view section, std::string_view key, int fallback = 0) const;
  /// Any integer but 0 is true.
  bool ReadBool(std::string_view section, std::string_view key, bool fallback = false) const;

  void WriteString(std::string_view section, std::string_view key, std::string_view value);
  void WriteInteger(std::string_view section, std::string_view key, int value);
  void WriteBool(std::string_view section, std::string_view key, bool value);
  /// Removes every section after the first `count`.
  void KeepSections(std::size_t count);

 private:
  /// Hashes and compares names whatever their case; ASCII names, the usual ones, without a copy.
  struct AnyCase {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const;
    bool operator()(std::string_view a, std::string_view b) const;
  };
  /// From names to positions.
  using Index = std::unordered_map<std::string, std::size_t, AnyCase, AnyCase>;

  /// These two give the position, adding what is missing.
  std::size_t AddSection(std::string_view name);
  std::size_t AddEntry(std::size_t section, std::string_view key, std::string_view value);

  std::vector<Section> sections_;
  Index section_index_;
  std::vector<Index> key_indexes_;  ///< One a section.
};

}  // namespace zarvo::inline base
