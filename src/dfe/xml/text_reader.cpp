/*
 * Finds elements and fields by searching the text, with no tree and no check of how tags nest.
 * Groups are extracted from the outside inwards: each is cut from the one stored a level above and
 * kept at its own level for the next step. The field and attribute readers look only in the
 * current group, so it has to be set before they are called. A separate stack lets a caller put
 * the current group aside and return to it.
 */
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
  // The order of the endings is one of preference, not of position: with "= ", a name followed by
  // "=" wins over an earlier one followed by a blank.
  for (const char ending : endings) {
    if (const std::size_t at = text.find(beginning + ending); at != kNone) return at;
  }
  return kNone;
}

// Names of different length are unequal, so a name cut short by the end of the text does not
// match. Only ASCII letters are folded.
bool SameName(std::string_view a, std::string_view b, bool ignore_case) {
  const auto upper = [](char c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; };
  const auto same = [&](char x, char y) { return ignore_case ? upper(x) == upper(y) : x == y; };
  return std::ranges::equal(a, b, same);
}

/// A tag found in a text: where it starts, and how long it is up to its name's end.
struct Tag {
  std::size_t at = kNone;
  std::size_t length = 0;
};

/// The first tag `head` + `name` ("<" or "</" before it) that is followed by one of `endings` (by anything when there
/// are none), from `from` on. An answer may write each of its elements with the prefix of the namespace, so a prefix
/// before the name is passed over.
Tag FindTag(std::string_view text, std::string_view head, std::string_view name, std::string_view endings,
            bool ignore_case = false, std::size_t from = 0) {
  for (std::size_t at = text.find(head, from); at != kNone; at = text.find(head, at + 1)) {
    std::size_t start = at + head.size();
    // The part before a colon is skipped unless it is itself the name sought: in "<a:b>" a search
    // for "b" starts after the colon, while one for "a" compares "a".
    const std::size_t name_end = text.find_first_of(" \t\r\n/>:", start);
    if (name_end != kNone && text[name_end] == ':' &&
        !SameName(text.substr(start, name_end - start), name, ignore_case)) {
      start = name_end + 1;
    }
    if (!SameName(text.substr(start, name.size()), name, ignore_case)) continue;
    const std::size_t end = start + name.size();
    if (!endings.empty() && (end >= text.size() || endings.find(text[end]) == kNone)) continue;
    // The length covers the head, the prefix and the name. For "</ns:a>" it is 6, so at + length +
    // 1 is the position just after ">".
    return {at, end - at};
  }
  return {};
}

/// Where each part of a date or time stands in `text`; empty for the other kinds.
std::string_view PatternOf(TZUZeTipoCampo kind, std::string_view text) {
  if (kind != tcDatHor || !Contains(text, "/")) return DateTimePattern(kind);
  // The date takes ten characters, so the one at index 10 tells whether a separator stands before
  // the time. Without it the time begins one place earlier.
  return OneOf(Mid(text, 10, 1), "T", " ") ? "dd/mm/yyyy hh:nn:ss" : "dd/mm/yyyyhh:nn:ss";
}

// The pattern serves as a map: where "mm" stands in it, the digits of the month stand in the text.
// A part that the pattern lacks gets its default.
DateTime ReadByPattern(std::string_view text, std::string_view pattern) {
  const auto digits = [&](std::string_view part) { return Mid(text, pattern.find(part), part.size()); };
  const auto number = [&](std::string_view part, int absent) {
    return Contains(pattern, part) ? StrToInt(digits(part)) : absent;
  };
  const DateTime::Parts zero;
  // Seconds have a fallback of 0, so a text that stops at the minutes can still be read; the other
  // parts raise when their digits are broken.
  const DateTime value(number("yyyy", zero.year), number("mm", zero.month), number("dd", zero.day), number("hh", 0),
                       number("nn", 0), StrToIntDef(digits("ss"), 0));
  // The parts above hold no UTC offset, so it is taken from a second reading of the whole text and
  // attached to them.
  const std::optional<int> offset = EncodeDataHora(text).value_or(DateTime()).UtcOffset();
  return offset ? value.WithUtcOffset(*offset) : value;
}

}  // namespace

void TLeitor::CarregarArquivo(const std::string& path) { Arquivo = ReadXmlFile(path); }

const std::string& TLeitor::rExtrai(std::size_t level, std::string_view start_tag, std::string_view end_tag, int item) {
  const std::string opening = Trim(start_tag);
  const std::string closing = Trim(end_tag.empty() ? start_tag : end_tag);
  // Level 1 searches the whole text and level 2 the group stored at level 1. The array can store
  // levels 1 to 10, and at raises std::out_of_range rather than go beyond it.
  std::string_view text = level == 1 ? Arquivo : levels_.at(level - 1);
  Grupo.clear();

  // Items are counted by their closing tags: for item 3 the text up to and including the second
  // one is dropped.
  for (int skipped = 1; skipped < item; ++skipped) {
    const Tag end = FindTag(text, "</", closing, ">");
    if (end.at == kNone) return Grupo;
    text.remove_prefix(end.at + end.length + 1);
  }
  const Tag end = FindTag(text, "</", closing, ">:");
  if (end.at == kNone) return Grupo;
  // Cutting after the closing tag first means that an opening tag further on cannot be taken for
  // this element's.
  text = text.substr(0, end.at + end.length + 1);
  if (const Tag begin = FindTag(text, "<", opening, "> :"); begin.at != kNone) {
    // Only a hit replaces the stored group. After a miss the level keeps its earlier text, and the
    // empty Grupo is what tells the caller.
    Grupo = levels_.at(level) = text.substr(begin.at);
  }
  return Grupo;
}

std::string TLeitor::FieldText(std::string_view tag, std::string_view stop_tag) const {
  const Tag end = FindTag(Grupo, "</", tag, ">", true);
  if (end.at == kNone) return {};
  const std::string_view before = std::string_view(Grupo).substr(0, end.at);
  // With stop tag "b", the field "a" in "<b><a>1</a></b>" counts as missing, since "b" opens
  // before it.
  if (!stop_tag.empty() && FindTag(before, "<", stop_tag, ">", true).at != kNone) return {};
  // A start tag with attributes is taken to end at the last ">".
  const Tag plain_tag = FindTag(before, "<", tag, ">", true);
  return Trim(before.substr(plain_tag.at == kNone ? before.rfind('>') + 1 : plain_tag.at + plain_tag.length + 1));
}

void TLeitor::Read(TZUZeTipoCampo kind, std::string_view tag, std::string_view stop_tag, FieldTarget target) const {
  const std::string name = UpperCase(Trim(tag));
  const std::string text = FieldText(name, stop_tag);
  if (OneOf(kind, tcBool, tcBoolStr, tcStrOrig, tcNumStr, tcDatUSA)) {
    throw EZUZeException(fmt::format("Tag <{}> com conteúdo inválido. {}", name, text));
  }
  // An empty text has to stay away from ReadByPattern, where its missing digits would raise. The
  // target of a date or time must be a DateTime, or std::get raises.
  if (const std::string_view pattern = PatternOf(kind, text); !pattern.empty() && !text.empty()) {
    *std::get<DateTime*>(target) = ReadByPattern(text, pattern);
  } else {
    ParseField(kind, kind == tcStr ? UnescapeXml(text) : text, target, FloatIsIntString);
  }
}

std::string TLeitor::rCampoCNPJCPF(std::string_view stop_tag) const {
  const std::string cnpj = rCampo(tcStr, "CNPJ", stop_tag);
  // An empty CNPJ element counts the same as a missing one, so CPF is tried next.
  return cnpj.empty() ? rCampo(tcStr, "CPF", stop_tag) : cnpj;
}

std::string TLeitor::rAtributo(std::string_view attribute, std::string_view tag) const {
  std::string name = Trim(attribute);
  if (name.ends_with('=')) name.pop_back();
  if (name.empty()) return {};
  std::string_view text = Grupo;
  // When `tag` does not occur, the whole group is searched.
  if (const std::size_t at = text.find(tag); at != kNone) text.remove_prefix(at);
  const std::size_t opening = text.find_first_of("\"'", FindWithEnding(text, name, "= "));
  if (opening == kNone) return {};
  // The value ends at the same kind of quote that opened it, so the other kind may stand inside.
  const std::string_view quote = text.substr(opening, 1);
  return UnescapeXml(TrimLeft(RetornarConteudoEntre(text.substr(opening), quote, quote)));
}

void TLeitor::GroupRestore(bool remove_last) {
  Grupo = stored_.empty() ? Arquivo : stored_.back();
  // A group left on the stack can be restored again later. The groups stored by level are not
  // changed.
  if (remove_last && !stored_.empty()) stored_.pop_back();
}

}  // namespace zarvo::dfe
