#include "dfe/services/legal_record.h"

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "base/lasting.h"
#include "base/text.h"
#include "dfe/xml/xml_text.h"
#include "platform/files.h"

namespace zarvo::dfe {
namespace {

// These go by the text, since a record that our parser would refuse is worth keeping all the same.

/// The groups that only the authority writes.
constexpr std::array<std::string_view, 4> kAuthorityGroups{"<infProt", "<retEvento", "<retInut", "<retCanc"};

std::string_view RootName(std::string_view xml) {
  std::size_t start = xml.find('<');
  while (start != xml.npos && start + 1 < xml.size() && !IsLetter(xml[start + 1])) start = xml.find('<', start + 1);
  if (start == xml.npos) return {};
  xml.remove_prefix(start + 1);
  return xml.substr(0, xml.find_first_of(" \t\r\n/>"));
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

bool HasProtocol(std::string_view xml) {
  return std::ranges::any_of(Lasting<AuthoritySearches>().each, [&](const Searcher& group) {
    const char* const start = group(xml.data(), xml.data() + xml.size()).first;
    return start != xml.data() + xml.size() &&
           !IsBlank(
               RetornarConteudoEntre(xml.substr(static_cast<std::size_t>(start - xml.data())), "<nProt>", "</nProt>"));
  });
}

bool IsLegalRecord(std::string_view xml) {
  const std::string root = LowerCase(RootName(xml));
  // "NFeDFe" and its like gather a processed document and its events.
  return (Contains(root, "proc") || root.ends_with("dfe")) && !root.starts_with("ret") && HasProtocol(xml);
}

std::string SentMarkOf(std::string_view folder, std::string_view path) {
  std::string name = platform::FileNameOf(path);
  if (name.ends_with(".xml")) name.resize(name.size() - 4);
  return platform::JoinPath(folder, name + "-enviado.xml");
}

std::string SentMark(std::string_view path, std::string_view DigestValue) {
  return SentMark({{std::string(path), std::string(DigestValue)}});
}

std::string SentMark(const std::vector<SentText>& texts) {
  std::string mark = R"(<?xml version="1.0" encoding="UTF-8"?><enviado>)";
  for (const SentText& text : texts) {
    mark += fmt::format("<arquivo>{}</arquivo><DigestValue>{}</DigestValue>", EscapeXml(text.path), text.DigestValue);
  }
  return mark + "</enviado>";
}

std::string SentCopyOf(std::string_view folder, std::string_view name, std::size_t number) {
  const std::string mark = SentMarkOf(folder, name);
  return fmt::format("{}-{}.xml", std::string_view(mark).substr(0, mark.size() - 4), number);
}

std::vector<SentText> SentTexts(std::string_view folder, std::string_view name) {
  const std::string mark = SentMarkOf(folder, name);
  if (!platform::FileExists(mark)) return {};
  const std::string contents = platform::ReadFile(mark);
  std::string_view listed = contents;
  std::vector<SentText> texts;
  // A mark of a single text, as every mark was once, reads as any other.
  for (std::size_t start = listed.find("<arquivo>"); start != listed.npos; start = listed.find("<arquivo>")) {
    listed.remove_prefix(start);
    const std::size_t end = listed.find("</DigestValue>");
    if (end == listed.npos) break;
    const std::string_view entry = listed.substr(0, end + std::string_view("</DigestValue>").size());
    listed.remove_prefix(entry.size());
    texts.push_back({UnescapeXml(RetornarConteudoEntre(entry, "<arquivo>", "</arquivo>")), SignedDigestOf(entry)});
  }
  // The mark is read from the disk, where anyone may have written it: a way that climbs out of a folder names nothing,
  // and a later text lies only where it was written, beside the mark.
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const std::string way = "/" + ReplaceAll(texts[i].path, "\\", "/") + "/";
    if (i == 0 ? Contains(way, "/../") : texts[i].path != SentCopyOf(folder, name, i + 1)) texts[i].path.clear();
  }
  return texts;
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

bool AwaitsAnswer(std::string_view folder, std::string_view path, std::string_view xml) {
  const std::string digest = SignedDigestOf(xml);
  return !digest.empty() &&
         std::ranges::any_of(SentTexts(folder, path), [&](const SentText& text) { return text.DigestValue == digest; });
}

}  // namespace zarvo::dfe
