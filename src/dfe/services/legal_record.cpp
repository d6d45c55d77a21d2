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
  return fmt::format(
      R"(<?xml version="1.0" encoding="UTF-8"?><enviado><arquivo>{}</arquivo><DigestValue>{}</DigestValue></enviado>)",
      EscapeXml(path), DigestValue);
}

std::string SentFile(std::string_view folder, std::string_view name) {
  const std::string mark = SentMarkOf(folder, name);
  if (!platform::FileExists(mark)) return {};
  const std::string path = UnescapeXml(RetornarConteudoEntre(platform::ReadFile(mark), "<arquivo>", "</arquivo>"));
  // The mark is read from the disk, where anyone may have written it: a way that climbs out of a folder names nothing.
  const std::string way = "/" + ReplaceAll(path, "\\", "/") + "/";
  return Contains(way, "/../") ? std::string() : path;
}

bool AwaitsAnswer(std::string_view folder, std::string_view path, std::string_view xml) {
  const std::string mark = SentMarkOf(folder, path);
  if (!platform::FileExists(mark)) return false;
  const std::string digest = SignedDigestOf(xml);
  return !digest.empty() && SignedDigestOf(platform::ReadFile(mark)) == digest;
}

}  // namespace zarvo::dfe
