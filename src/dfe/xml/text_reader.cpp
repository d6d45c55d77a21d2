#include "dfe/xml/text_reader.h"

#include <algorithm>

#include <fmt/core.h>

#include "base/code_page.h"
#include "base/code_table.h"
#include "base/exception.h"
#include "base/text.h"
#include "dfe/xml/declaration.h"
#include "dfe/xml/xml_text.h"
#include "platform/files.h"

namespace zarvo::dfe {
namespace {

constexpr std::size_t kNone = std::string_view::npos;

/// Where `beginning` stands with the first of the endings that occurs at all.
std::size_t FindWithEnding(std::string_view text, const std::string& beginning, std::string_view endings) {
  for (const char ending : endings) {
    if (const std::size_t at = text.find(beginning + ending); at != kNone) return at;
  }
  return kNone;
}

std::size_t FindIgnoringCase(std::string_view text, std::string_view part) {
  const auto upper = [](char c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; };
  const auto same = [upper](char a, char b) { return upper(a) == upper(b); };
  const auto found = std::search(text.begin(), text.end(), part.begin(), part.end(), same);
  return found == text.end() ? kNone : static_cast<std::size_t>(found - text.begin());
}

/// Where each part of a date or time stands in `text`; empty for the other kinds.
std::string_view PatternOf(TZUZeTipoCampo kind, std::string_view text) {
  if (kind != tcDatHor || !Contains(text, "/")) return DateTimePattern(kind);
  return OneOf(Mid(text, 10, 1), "T", " ") ? "dd/mm/yyyy hh:nn:ss" : "dd/mm/yyyyhh:nn:ss";
}

DateTime ReadByPattern(std::string_view text, std::string_view pattern) {
  const auto digits = [&](std::string_view part) { return Mid(text, pattern.find(part), part.size()); };
  const auto number = [&](std::string_view part, int absent) {
    return Contains(pattern, part) ? StrToInt(digits(part)) : absent;
  };
  const DateTime::Parts zero;
  const DateTime value(number("yyyy", zero.year), number("mm", zero.month), number("dd", zero.day), number("hh", 0),
                       number("nn", 0), StrToIntDef(digits("ss"), 0));
  const std::optional<int> offset = EncodeDataHora(text).value_or(DateTime()).UtcOffset();
  return offset ? value.WithUtcOffset(*offset) : value;
}

}  // namespace

void TLeitor::CarregarArquivo(const std::string& path) { Arquivo = ReadXmlFile(path); }

const std::string& TLeitor::rExtrai(std::size_t level, std::string_view start_tag, std::string_view end_tag, int item) {
  const std::string opening = "<" + Trim(start_tag);
  const std::string closing = "</" + Trim(end_tag.empty() ? start_tag : end_tag);
  std::string_view text = level == 1 ? Arquivo : levels_.at(level - 1);
  Grupo.clear();

  for (int skipped = 1; skipped < item; ++skipped) {
    const std::size_t end = text.find(closing + ">");
    if (end == kNone) return Grupo;
    text.remove_prefix(end + closing.size() + 1);
  }
  const std::size_t end = FindWithEnding(text, closing, ">:");
  if (end == kNone) return Grupo;
  text = text.substr(0, end + closing.size() + 1);
  if (const std::size_t begin = FindWithEnding(text, opening, "> :"); begin != kNone) {
    Grupo = levels_.at(level) = text.substr(begin);
  }
  return Grupo;
}

std::string TLeitor::FieldText(std::string_view tag, std::string_view stop_tag) const {
  const std::size_t end = FindIgnoringCase(Grupo, fmt::format("</{}>", tag));
  if (end == kNone) return {};
  const std::string_view before = std::string_view(Grupo).substr(0, end);
  if (!stop_tag.empty() && FindIgnoringCase(before, fmt::format("<{}>", stop_tag)) != kNone) return {};
  // A start tag with attributes is taken to end at the last ">".
  const std::size_t plain_tag = FindIgnoringCase(before, fmt::format("<{}>", tag));
  return Trim(before.substr(plain_tag == kNone ? before.rfind('>') + 1 : plain_tag + tag.size() + 2));
}

void TLeitor::Read(TZUZeTipoCampo kind, std::string_view tag, std::string_view stop_tag, FieldTarget target) const {
  const std::string name = UpperCase(Trim(tag));
  const std::string text = FieldText(name, stop_tag);
  if (OneOf(kind, tcBool, tcBoolStr, tcStrOrig, tcNumStr, tcDatUSA)) {
    throw EZUZeException(fmt::format("Tag <{}> com conteúdo inválido. {}", name, text));
  }
  if (const std::string_view pattern = PatternOf(kind, text); !pattern.empty() && !text.empty()) {
    *std::get<DateTime*>(target) = ReadByPattern(text, pattern);
  } else {
    ParseField(kind, kind == tcStr ? UnescapeXml(text) : text, target, FloatIsIntString);
  }
}

std::string TLeitor::rCampoCNPJCPF(std::string_view stop_tag) const {
  const std::string cnpj = rCampo(tcStr, "CNPJ", stop_tag);
  return cnpj.empty() ? rCampo(tcStr, "CPF", stop_tag) : cnpj;
}

std::string TLeitor::rAtributo(std::string_view attribute, std::string_view tag) const {
  std::string name = Trim(attribute);
  if (name.ends_with('=')) name.pop_back();
  if (name.empty()) return {};
  std::string_view text = Grupo;
  if (const std::size_t at = text.find(tag); at != kNone) text.remove_prefix(at);
  const std::size_t opening = text.find_first_of("\"'", FindWithEnding(text, name, "= "));
  if (opening == kNone) return {};
  const std::string_view quote = text.substr(opening, 1);
  return UnescapeXml(TrimLeft(RetornarConteudoEntre(text.substr(opening), quote, quote)));
}

void TLeitor::GroupRestore(bool remove_last) {
  Grupo = stored_.empty() ? Arquivo : stored_.back();
  if (remove_last && !stored_.empty()) stored_.pop_back();
}

}  // namespace zarvo::dfe
