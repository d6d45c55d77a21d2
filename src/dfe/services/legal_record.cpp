#include "dfe/services/legal_record.h"

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <fmt/core.h>

#include "base/lasting.h"
#include "base/text.h"
#include "dfe/xml/element_text.h"
#include "dfe/xml/xml_text.h"
#include "platform/files.h"
#include "platform/random.h"

namespace zarvo::dfe {
namespace {

// These go by the text, since a record that our parser would refuse is worth keeping all the same.

/// The local names of the groups that only the authority writes, whatever prefix the answer gave them.
constexpr std::array<std::string_view, 4> kAuthorityGroups{"infProt", "retEvento", "retInut", "retCanc"};

constexpr bool IsNameCharacter(char c) {
  return IsLetter(c) || (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.';
}

/// Where the start tag begins whose local name begins at `name` in `xml`; npos when `name` begins none.
std::size_t StartTagAt(std::string_view xml, std::size_t name) {
  if (name == 0) return xml.npos;
  if (xml[name - 1] == '<') return name - 1;
  if (xml[name - 1] != ':') return xml.npos;
  std::size_t start = name - 1;
  while (start > 0 && IsNameCharacter(xml[start - 1])) --start;
  return start > 0 && start < name - 1 && xml[start - 1] == '<' ? start - 1 : xml.npos;
}

/// The file in `folder` whose lock is the records' lock.
constexpr std::string_view kLockName = "registros.lock";

/// The locks that this thread holds, each with the number of its holders.
thread_local std::map<std::string, std::pair<std::unique_ptr<platform::FileLock>, int>, std::less<>> held_locks;

/// The digest of the text in the file at `path`; empty when there is none to read.
std::string DigestOfFile(const std::string& path) {
  try {
    return platform::FileExists(path) ? SignedDigestOf(platform::ReadFile(path)) : std::string();
  } catch (const platform::EFileError&) {
    return {};
  }
}

std::string_view RootName(std::string_view xml) {
  std::size_t start = xml.find('<');
  while (start != xml.npos && start + 1 < xml.size() && !IsLetter(xml[start + 1])) start = xml.find('<', start + 1);
  if (start == xml.npos) return {};
  xml.remove_prefix(start + 1);
  return xml.substr(0, xml.find_first_of(" \t\r\n/>"));
}

/// What a mark says of its first text once every send of it has been taken back.
constexpr std::string_view kTakenBack = "<retirado/>";

/// The path of the mark in `folder` of the document file named `name`, without its extension.
std::string StemOfMark(std::string_view folder, std::string_view name) {
  const std::string mark = SentMarkOf(folder, name);
  return mark.substr(0, mark.size() - 4);
}

/// The number of the later text at `path` beside that mark, from 2; 0 when `path` is no such name.
std::size_t CopyNumber(std::string_view folder, std::string_view name, std::string_view path) {
  const std::string stem = StemOfMark(folder, name) + "-";
  if (!path.starts_with(stem) || !path.ends_with(".xml")) return 0;
  const std::string_view digits = path.substr(stem.size(), path.size() - stem.size() - 4);
  // Each number has one name, and none is too long to count.
  if (digits.empty() || digits.size() > 9 || digits.front() == '0' ||
      !std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; })) {
    return 0;
  }
  const auto number = static_cast<std::size_t>(ParseInt(digits).value_or(0));
  return number >= 2 ? number : 0;
}

using Searcher = std::boyer_moore_horspool_searcher<const char*>;

/// Searches that skip ahead by a group's length, as every saved file is searched; set up once.
struct AuthoritySearches {
  AuthoritySearches() {
    for (const std::string_view group : kAuthorityGroups) each.emplace_back(group.data(), group.data() + group.size());
  }
  std::vector<Searcher> each;
};

}  // namespace

std::string SignedDigestOf(std::string_view xml) {
  return Trim(RetornarConteudoEntre(xml, "<DigestValue>", "</DigestValue>"));
}

RecordLock::RecordLock(std::string_view folder) : path_(platform::JoinPath(folder, kLockName)) {
  auto& [lock, holders] = held_locks[path_];
  if (holders == 0) {
    try {
      if (!folder.empty()) platform::CreateFolders(folder);
      lock = std::make_unique<platform::FileLock>(path_);
    } catch (...) {
      held_locks.erase(path_);
      throw;
    }
  }
  ++holders;
}

RecordLock::~RecordLock() {
  const auto held = held_locks.find(path_);
  if (--held->second.second == 0) held_locks.erase(held);
}

bool HasProtocol(std::string_view xml) {
  const char* const end = xml.data() + xml.size();
  return std::ranges::any_of(Lasting<AuthoritySearches>().each, [&](const Searcher& group) {
    // The first start tag of a group decides for it.
    for (const char* found = group(xml.data(), end).first; found != end; found = group(found + 1, end).first) {
      const std::size_t tag = StartTagAt(xml, static_cast<std::size_t>(found - xml.data()));
      if (tag != xml.npos) return !IsBlank(ElementContent(xml.substr(tag), "nProt"));
    }
    return false;
  });
}

bool IsLegalRecord(std::string_view xml) {
  const std::string root = LowerCase(LocalName(RootName(xml)));
  // "NFeDFe" and its like gather a processed document and its events.
  return (Contains(root, "proc") || root.ends_with("dfe")) && !root.starts_with("ret") && HasProtocol(xml);
}

std::string SentMarkOf(std::string_view folder, std::string_view path) {
  std::string name = platform::FileNameOf(path);
  if (name.ends_with(".xml")) name.resize(name.size() - 4);
  return platform::JoinPath(folder, name + "-enviado.xml");
}

std::string SentMark(std::string_view path, std::string_view DigestValue, std::string_view send) {
  SentText text{std::string(path), std::string(DigestValue)};
  if (!send.empty()) text.sends.emplace_back(send);
  return SentMark({text});
}

std::string SentMark(const std::vector<SentText>& texts) {
  std::string mark = R"(<?xml version="1.0" encoding="UTF-8"?><enviado>)";
  for (const SentText& text : texts) {
    mark += fmt::format("<arquivo>{}</arquivo>", EscapeXml(text.path));
    if (text.taken_back) mark += kTakenBack;
    for (const std::string& send : text.sends) mark += fmt::format("<envio>{}</envio>", EscapeXml(send));
    mark += fmt::format("<DigestValue>{}</DigestValue>", text.DigestValue);
  }
  return mark + "</enviado>";
}

std::string NewSendName() {
  return fmt::format("{:08x}{:08x}{:08x}{:08x}", platform::Entropy(), platform::Entropy(), platform::Entropy(),
                     platform::Entropy());
}

std::string SentCopyOf(std::string_view folder, std::string_view name, std::size_t number) {
  return fmt::format("{}-{}.xml", StemOfMark(folder, name), number);
}

std::vector<SentText> SentTexts(std::string_view folder, std::string_view path) {
  const std::string mark = SentMarkOf(folder, path);
  if (!platform::FileExists(mark)) return {};
  std::string contents;
  try {
    contents = platform::ReadFile(mark);
  } catch (const platform::EFileError&) {
    // Read as a mark that the disk has damaged.
  }
  std::string_view listed = contents;
  std::vector<SentText> texts;
  // A mark of a single text, as every mark was once, reads as any other.
  for (std::size_t start = listed.find("<arquivo>"); start != listed.npos; start = listed.find("<arquivo>")) {
    listed.remove_prefix(start);
    const std::size_t end = listed.find("</DigestValue>");
    if (end == listed.npos) break;
    const std::string_view entry = listed.substr(0, end + std::string_view("</DigestValue>").size());
    listed.remove_prefix(entry.size());
    SentText& text = texts.emplace_back(
        SentText{UnescapeXml(RetornarConteudoEntre(entry, "<arquivo>", "</arquivo>")), SignedDigestOf(entry)});
    text.taken_back = Contains(entry, kTakenBack);
    for (std::string_view sends = entry; sends.find("<envio>") != sends.npos;) {
      sends.remove_prefix(sends.find("<envio>"));
      text.sends.push_back(UnescapeXml(RetornarConteudoEntre(sends, "<envio>", "</envio>")));
      sends.remove_prefix(std::string_view("<envio>").size());
    }
  }
  // The mark is read from the disk, where anyone may have written it: a way that climbs out of a folder names nothing,
  // and a later text lies only where it was written, beside the mark, and is listed once.
  const std::string name = platform::FileNameOf(path);
  std::size_t highest = 1;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const std::string way = "/" + ReplaceAll(texts[i].path, "\\", "/") + "/";
    const std::size_t number = i == 0 ? 0 : CopyNumber(folder, name, texts[i].path);
    const bool listed_before = std::any_of(texts.begin(), texts.begin() + static_cast<std::ptrdiff_t>(i),
                                           [&](const SentText& earlier) { return earlier.path == texts[i].path; });
    if (i == 0 ? Contains(way, "/../") : number == 0 || listed_before) texts[i].path.clear();
    if (!texts[i].path.empty()) highest = std::max(highest, number);
    // Only the first text can have been taken back while the mark stays.
    if (i > 0) texts[i].taken_back = false;
  }
  // What lists no text readably still says that the text at `path` went out.
  if (texts.empty()) texts.push_back({std::string(path), DigestOfFile(std::string(path))});
  // A later text that lies beside the mark went out, whether or not the mark could list it.
  for (std::size_t number = 2;; ++number) {
    const std::string copy = SentCopyOf(folder, name, number);
    if (!platform::FileExists(copy)) {
      if (number > highest) break;
      continue;
    }
    if (std::ranges::none_of(texts, [&](const SentText& text) { return text.path == copy; })) {
      texts.push_back({copy, DigestOfFile(copy)});
    }
  }
  return texts;
}

bool IsMarkedSent(std::string_view folder, std::string_view name) {
  return platform::FileExists(SentMarkOf(folder, name));
}

std::string NewSentCopyOf(std::string_view folder, std::string_view name) {
  const std::vector<SentText> texts = SentTexts(folder, name);
  for (std::size_t number = 2;; ++number) {
    std::string copy = SentCopyOf(folder, name, number);
    const bool listed = std::ranges::any_of(texts, [&](const SentText& text) { return text.path == copy; });
    if (!listed && !platform::FileExists(copy)) return copy;
  }
}

std::string SentFile(std::string_view folder, std::string_view name) {
  const std::vector<SentText> texts = SentTexts(folder, name);
  return texts.empty() ? std::string() : texts.front().path;
}

void RemoveSentMark(std::string_view folder, std::string_view name) {
  const std::vector<SentText> texts = SentTexts(folder, name);
  for (std::size_t i = 1; i < texts.size(); ++i) {
    if (!texts[i].path.empty()) platform::RemoveFile(texts[i].path);
  }
  platform::RemoveFile(SentMarkOf(folder, name));
}

void TakeBackSent(std::string_view folder, std::string_view name, std::string_view send) {
  if (send.empty()) return;
  std::vector<SentText> texts = SentTexts(folder, name);
  const auto ours = std::ranges::find_if(
      texts, [&](const SentText& text) { return std::ranges::find(text.sends, send) != text.sends.end(); });
  if (ours == texts.end()) return;
  std::erase(ours->sends, send);
  if (ours->sends.empty()) {
    // The first text is the document file itself, which stays; a later one is a copy that no send relies on any more.
    if (ours == texts.begin()) {
      ours->taken_back = true;
    } else {
      if (!ours->path.empty()) platform::RemoveFile(ours->path);
      texts.erase(ours);
    }
  }
  const std::string mark = SentMarkOf(folder, name);
  if (std::ranges::all_of(texts, &SentText::taken_back)) {
    platform::RemoveFile(mark);
  } else {
    platform::WriteFile(mark, SentMark(texts));
  }
}

}  // namespace zarvo::dfe
