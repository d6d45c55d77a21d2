#include "base/ini_file.h"

#include <charconv>
#include <cstdint>
#include <optional>

#include "base/code_page.h"
#include "base/text.h"

namespace zarvo::inline base {
namespace {

std::optional<int> ParseHexadecimal(std::string_view digits) {
  std::uint32_t value = 0;
  const char* end = digits.data() + digits.size();
  const std::from_chars_result result = std::from_chars(digits.data(), end, value, 16);
  if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
  return static_cast<int>(value);
}

std::optional<int> ParseInteger(std::string_view text) {
  if (text.starts_with('$')) return ParseHexadecimal(text.substr(1));
  if (text.starts_with("0x") || text.starts_with("0X")) return ParseHexadecimal(text.substr(2));
  return ParseInt(text);
}

}  // namespace

TMemIniFile::TMemIniFile(std::string_view text) {
  std::optional<std::size_t> section;
  ForEachLine(text, [&](std::string_view each) {
    const std::string_view line = Trimmed(each);
    if (line.starts_with(';')) return;
    if (line.starts_with('[') && line.ends_with(']')) {
      section = AddSection(Trimmed(line.substr(1, line.size() - 2)));
    } else if (const std::size_t equals = line.find('='); section && equals != std::string_view::npos) {
      AddEntry(*section, Trimmed(line.substr(0, equals)), Trimmed(line.substr(equals + 1)));
    }
  });
}

std::string TMemIniFile::Text() const {
  std::string text;
  for (const Section& section : sections_) {
    text.append("[").append(section.name).append("]\r\n");
    for (const Entry& entry : section.entries) text.append(entry.key).append("=").append(entry.value).append("\r\n");
  }
  return text;
}

std::size_t TMemIniFile::AnyCase::operator()(std::string_view name) const {
  // Names that are alike whatever their case are either both ASCII or both not.
  if (!IsAscii(name)) return std::hash<std::string>{}(UpperCase(name));
  std::uint64_t hash = 14695981039346656037U;
  for (const char c : name)
    hash = (hash ^ static_cast<unsigned char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c)) * 1099511628211U;
  return static_cast<std::size_t>(hash);
}

bool TMemIniFile::AnyCase::operator()(std::string_view a, std::string_view b) const { return SameText(a, b); }

bool TMemIniFile::SectionExists(std::string_view section) const { return section_index_.contains(section); }

const TMemIniFile::Section* TMemIniFile::FindSection(std::string_view section) const {
  const auto found = section_index_.find(section);
  return found == section_index_.end() ? nullptr : &sections_[found->second];
}

const std::string* TMemIniFile::Find(std::string_view section, std::string_view key) const {
  const auto found_section = section_index_.find(section);
  if (found_section == section_index_.end()) return nullptr;
  const Index& keys = key_indexes_[found_section->second];
  const auto found_key = keys.find(key);
  if (found_key == keys.end()) return nullptr;
  return &sections_[found_section->second].entries[found_key->second].value;
}

std::string TMemIniFile::ReadString(std::string_view section, std::string_view key, std::string_view fallback) const {
  const std::string* value = Find(section, key);
  return value != nullptr ? *value : std::string(fallback);
}

int TMemIniFile::ReadInteger(std::string_view section, std::string_view key, int fallback) const {
  return ParseInteger(ReadString(section, key)).value_or(fallback);
}

bool TMemIniFile::ReadBool(std::string_view section, std::string_view key, bool fallback) const {
  return ReadInteger(section, key, fallback ? 1 : 0) != 0;
}

void TMemIniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
  const std::size_t section_position = AddSection(section);
  const std::size_t position = AddEntry(section_position, key, {});
  sections_[section_position].entries[position].value = value;
}

void TMemIniFile::WriteInteger(std::string_view section, std::string_view key, int value) {
  WriteString(section, key, std::to_string(value));
}

void TMemIniFile::WriteBool(std::string_view section, std::string_view key, bool value) {
  WriteString(section, key, value ? "1" : "0");
}

void TMemIniFile::KeepSections(std::size_t count) {
  while (sections_.size() > count) {
    section_index_.erase(section_index_.find(sections_.back().name));
    sections_.pop_back();
    key_indexes_.pop_back();
  }
}

std::size_t TMemIniFile::AddSection(std::string_view name) {
  const auto [place, is_new] = section_index_.try_emplace(std::string(name), sections_.size());
  if (is_new) {
    sections_.push_back({.name = std::string(name)});
    key_indexes_.emplace_back();
  }
  return place->second;
}

std::size_t TMemIniFile::AddEntry(std::size_t section, std::string_view key, std::string_view value) {
  std::vector<Entry>& entries = sections_[section].entries;
  const auto [place, is_new] = key_indexes_[section].try_emplace(std::string(key), entries.size());
  if (is_new) entries.push_back({std::string(key), std::string(value)});
  return place->second;
}

}  // namespace zarvo::inline base
