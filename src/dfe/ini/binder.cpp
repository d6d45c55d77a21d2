/*
 * Moves values between model members and INI sections, in the direction set by whether the binder
 * has an output file. The shared state is `place_`: Section, Entry and List put a located section
 * there, the keys work on it, and Scope and Walk restore the outer place when they are destroyed.
 * Scopes must therefore end in the reverse order of their opening. Presence tests look through the
 * binder itself, so a section is entered before it is tested.
 */
#include "dfe/ini/binder.h"

#include <fmt/core.h>

#include "base/decimal.h"
#include "base/text.h"
#include "dfe/exception.h"
#include "dfe/ini/loader.h"
#include "platform/locale.h"

namespace zarvo::dfe::ini {
namespace {

/// The regional date, but always with its century: "30/12/99", for no date, would come back as a day of 1999.
std::string DateText(DateTime value) {
  const std::string pattern = platform::CurrentRegionalFormat().short_date;
  // "dd/MM/yy" becomes "dd/MM/yyyy"; a pattern that has "yyyy" already is left alone, as the
  // replacement would double it.
  return FormatDateTime(Contains(pattern, "yyyy") ? pattern : ReplaceAll(pattern, "yy", "yyyy"), value);
}

std::string DateTimeText(DateTime value) {
  return value.Time().IsZero() ? DateText(value) : DateText(value) + " " + platform::TimeToStr(value);
}

}  // namespace

Presence Given(Names key) {
  // With the end mark as fallback, an absent key and a "FIM" fail the same comparison.
  return [key](const Binder& x) { return x.Text(key, kEndOfList) != kEndOfList; };
}

Presence Filled(Names key) {
  return [key](const Binder& x) { return !OneOf(x.Text(key), "", kEndOfList); };
}

Presence NotEmpty(Names key) {
  return [key](const Binder& x) { return !x.Text(key).empty(); };
}

Presence HasDigit(Names key) {
  return [key](const Binder& x) { return !OnlyNumber(x.Text(key)).empty(); };
}

bool SectionExists(const Binder& x) { return x.Exists(); }

// The text that stands for a line break is a setting, and may itself be one.
Binder::Binder(TMemIniFile& ini, std::string_view line_break)
    : ini_(ini), output_(&ini), line_break_(ChangeLineBreak(line_break, " ")) {}

void Binder::Key(const Names& key, std::string& member, std::string_view fallback) {
  if (Writing()) return Write(key.Written(), member);
  member = Text(key, fallback);
}

void Binder::Key(const Names& key, int& member, int fallback) {
  if (Writing()) return Write(key.Written(), std::to_string(member));
  member = fallback;
  if (!place_.found) return;
  const auto names = key.Read();
  // Goes from the last name to the first, each result being the default of the next read, so the
  // earliest name with an integer wins. For {"modFrete", "FretePorConta"} holding "x" and "1", the
  // result is 1.
  for (auto name = names.rbegin(); name != names.rend(); ++name) {
    member = ini_.ReadInteger(place_.section, *name, member);
  }
}

void Binder::Key(const Names& key, Currency& member, Currency fallback) {
  if (Writing()) return Write(key.Written(), platform::CurrToStr(member));
  member = ParseCurrency(WithOneDecimalPoint(Text(key))).value_or(fallback);
}

void Binder::Key(const Names& key, double& member, double fallback) {
  if (Writing()) return Write(key.Written(), platform::FloatToStr(member));
  member = StringToFloatDef(Text(key), fallback);
}

void Binder::Key(const Names& key, LayoutVersion& member, std::string_view fallback) {
  if (Writing()) return Write(key.Written(), platform::FloatToStr(StringToFloatDef(member.ToString(), 0)));
  member = LayoutVersion::Parse(Text(key, fallback)).value_or(LayoutVersion());
}

void Binder::Key(const Names& key, DateTime& member) {
  if (Writing()) return Write(key.Written(), DateTimeText(member));
  member = platform::StringToDateTime(Text(key));
}

void Binder::Date(const Names& key, DateTime& member) {
  if (Writing()) return Write(key.Written(), DateText(member));
  // Only writing drops the time; a time in the text is still read.
  Key(key, member);
}

void Binder::Write(std::string_view key, std::string_view value) {
  // Tests the direction itself because the enum `Key` calls it on reading too, when `output_` is
  // null.
  if (Writing()) output_->WriteString(place_.section, key, ProtectEscapes(ChangeLineBreak(value, line_break_)));
}

std::string Binder::Text(const Names& key, std::string_view fallback) const {
  // `found` is settled on entering and serves reading only; a writer searches the file anew, and
  // so sees the keys it has just written.
  if (!Writing() && !place_.found) return std::string(fallback);
  for (const std::string_view name : key.Read()) {
    if (const std::string* value = ini_.Find(place_.section, name)) return Trim(*value);
  }
  return std::string(fallback);
}

bool Binder::Exists(std::string_view name, std::string_view further_numbers) const {
  return ini_.SectionExists(std::string(name).append(place_.numbers).append(further_numbers));
}

Binder::Scope Binder::Section(const Names& name, bool written, const Presence& present) {
  return {*this, Locate(name, place_), written, present};
}

Binder::Scope Binder::Entry(const Names& name, int number, std::size_t width) {
  return {*this, LocateEntry(name, place_, number, width), true, {}};
}

Binder::Place Binder::Locate(const Names& name, Place place) const {
  if (Writing()) {
    place.section = std::string(name.Written()) + place.numbers;
    return place;
  }
  for (const std::string_view candidate : name.Read()) {
    place.section = std::string(candidate) + place.numbers;
    place.found = ini_.SectionExists(place.section);
    if (place.found) break;
  }
  return place;
}

Binder::Place Binder::LocateEntry(const Names& name, const Place& outer, int number, std::size_t width) const {
  // Entry 1 inside entry 2 gets the numbers "002001", so "Lacre" becomes [Lacre002001].
  return Locate(name, {.numbers = outer.numbers + ZeroFill(std::to_string(number), width), .number = number});
}

// The new place is installed before `present` runs, since members are initialised in the order of
// their declaration; the test thus sees the new section.
Binder::Scope::Scope(Binder& binder, Place place, bool written, const Presence& present)
    : binder_(binder),
      outer_(std::exchange(binder.place_, std::move(place))),
      entered_(binder.Writing() ? written : !present || present(binder)) {}

Binder::Walk::Walk(Binder& binder, const Names& name, std::size_t count, Presence present, const ListRule& rule)
    : binder_(binder), outer_(binder.place_), name_(name), count_(count), present_(std::move(present)), rule_(rule) {}

// Counts from `outer_`, not from the current place, or the numbers of earlier entries would pile
// up in the name.
void Binder::Walk::Enter() { binder_.place_ = binder_.LocateEntry(name_, outer_, ++number_, rule_.width); }

bool Binder::Walk::NextRead() {
  Enter();
  return present_(binder_);
}

std::optional<std::size_t> Binder::Walk::NextWritten() {
  // The caller fills an entry between two calls, so it can be judged only here, at the next one.
  // Of a full, a blank and a full item, the blank one is first written as 002, then removed, and
  // the third takes 002. The last entry is judged by the call that returns none, so a loop left
  // early would skip that.
  if (visited_ > 0 && !rule_.write_all && !present_(binder_)) {
    binder_.output_->KeepSections(sections_before_entry_);
    --number_;
  }
  for (; visited_ < count_; ++visited_) {
    Enter();
    if (!binder_.Exists() || rule_.clash == Clash::kMerge) {
      // The mark from which KeepSections cuts: whatever this entry adds, nested sections included,
      // comes after it.
      sections_before_entry_ = binder_.ini_.Sections().size();
      return visited_++;
    }
    if (rule_.clash == Clash::kFail) {
      throw EZUZeDFeException(
          fmt::format("Não é possível gerar o INI: a seção [{}] seria gravada duas vezes.", binder_.place_.section));
    }
  }
  return std::nullopt;
}

void BindStrictInteger(Binder& x, const Names& key, int& member) {
  if (x.Writing()) return x.Key(key, member);
  member = StrToInt(x.Text(key));
}

void BindDigits(Binder& x, const Names& key, int& member) {
  if (x.Writing()) return x.Key(key, member);
  // "01001-000" becomes "01001000" and is stored as 1001000; a minus sign is dropped like any
  // separator.
  member = ParseInt(OnlyNumber(x.Text(key))).value_or(0);
}

}  // namespace zarvo::dfe::ini
