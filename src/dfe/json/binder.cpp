/*
 * Moves values between a JSON tree and the members of a model, in a direction fixed by whether the
 * binder has an output. Reading goes through one lookup that treats null as missing, and values of
 * the wrong kind end in one error that names the key. Child objects and list elements are entered
 * by moving the binder's pointers, which the destructors of Scope and Walk put back, so nested
 * ones must end in reverse order of opening.
 */
#include "dfe/json/binder.h"

#include <cmath>
#include <limits>

#include <fmt/core.h>

#include "base/decimal.h"
#include "base/exception.h"
#include "base/text.h"
#include "dfe/validation/document_number.h"

namespace zarvo::dfe::json {
namespace {

constexpr std::string_view kDatePattern = "yyyy-mm-dd";
constexpr std::string_view kMomentPattern = "yyyy-mm-ddThh:nn:ss.zzzZ";

/// The parts of a date and time at their places in "yyyy-mm-ddThh:nn:ss.zzz"; whatever follows, a zone too, is
/// ignored. The date must be there, the time need not.
DateTime ParseMoment(std::string_view text) {
  const auto part = [&](std::size_t position, std::size_t length) {
    // A text may end early, and substr throws for a position beyond the end; such a part is empty
    // instead.
    return position < text.size() ? text.substr(position, length) : std::string_view();
  };
  // Only positions count, and the separators are not checked: in "2024-05-17T10:20:30.125Z" the
  // month is at 5, the day at 8 and the hour at 11.
  const int year = StrToInt(part(0, 4));
  const int month = StrToInt(part(5, 2));
  const int day = StrToInt(part(8, 2));
  return DateTime(year, month, day, StrToIntDef(part(11, 2), 0), StrToIntDef(part(14, 2), 0),
                  StrToIntDef(part(17, 2), 0), StrToIntDef(OnlyNumber(part(20, 3)), 0));
}

}  // namespace

void Binder::Key(std::string_view key, std::string& member) {
  if (Writing()) return Write(key, member);
  member = Text(key);
}

void Binder::Key(std::string_view key, int& member) {
  if (Writing()) return Write(key, member);
  const Json* value = Find(key);
  // Set before the checks, so that a missing key or a blank text leaves 0 and not an earlier
  // value.
  member = 0;
  if (!value) return;
  constexpr double kLeast = std::numeric_limits<int>::min();
  constexpr double kMost = std::numeric_limits<int>::max();
  if (value->is_number()) {
    const double number = value->get<double>();
    // Range and fraction are tested as a double, since casting one that does not fit an int is
    // undefined. 2.0 is taken as 2; 2.5 and 3000000000 fail.
    if (number < kLeast || number > kMost || number != std::trunc(number)) Fail(key, *value);
    member = value->is_number_float() ? static_cast<int>(number) : value->get<int>();
  } else if (!value->is_string()) {
    Fail(key, *value);
  } else if (const std::string text = Trim(value->get<std::string>()); !text.empty()) {
    const std::optional<int> number = ParseInt(text);
    if (!number) Fail(key, *value);
    member = *number;
  }
}

void Binder::Key(std::string_view key, Currency& member) {
  if (Writing()) return Write(key, member.ToDouble());
  try {
    member = Currency::FromDouble(Number(key));
  } catch (const EConvertError&) {
    // Find cannot give null here: a missing key counts as 0, which is not too large.
    Fail(key, *Find(key));  // too large for an amount
  }
}

void Binder::Key(std::string_view key, double& member) {
  if (Writing()) return Write(key, member);
  member = Number(key);
}

void Binder::Key(std::string_view key, DateTime& member) {
  // A value no later than the default DateTime counts as no date, and its key is still written.
  if (Writing()) return Write(key, member > DateTime() ? FormatDateTime(kMomentPattern, member) : "");
  const std::string text = Text(key);
  member = text.empty() ? DateTime() : ParseMoment(text);
}

void Binder::Date(std::string_view key, DateTime& member) {
  if (Writing()) return Write(key, member > DateTime() ? FormatDateTime(kDatePattern, member) : "");
  const std::string text = Text(key);
  // A full date and time is accepted too, and loses its time.
  member = text.empty() ? DateTime() : ParseMoment(text).Date();
}

void Binder::CNPJCPF(std::string& member) {
  constexpr std::size_t kCNPJLength = 14;
  constexpr std::size_t kCPFLength = 11;
  if (Writing()) {
    if (member.empty()) return;
    // A number of another length, punctuated or short of zeros, still goes under the key that its characters suggest.
    const std::size_t length = member.size();
    // The exact lengths decide first. Otherwise the characters are counted: ten digits go under
    // "CPF", and a punctuated number of 18 characters with 14 digits under "CNPJ". The value
    // itself is written unchanged.
    const bool cpf = length == kCPFLength || (length != kCNPJLength && CNPJCPFCharacters(member).size() <= kCPFLength);
    return Write(cpf ? "CPF" : "CNPJ", member);
  }
  if (Has("CNPJ")) {
    member = Text("CNPJ");
  } else if (Has("CPF")) {
    member = Text("CPF");
  }
}

void Binder::Write(std::string_view key, Json value) {
  // A key written twice keeps its first place in the object and takes the later value.
  if (Writing()) (*output_)[std::string(key)] = std::move(value);
}

std::string Binder::Text(std::string_view key) const {
  const Json* value = Find(key);
  if (!value) return {};
  if (value->is_string()) return value->get<std::string>();
  // A number becomes its JSON text, so 123 gives "123" and 1.50 gives "1.5".
  if (value->is_number()) return value->dump();
  Fail(key, *value);
}

double Binder::Number(std::string_view key) const {
  const Json* value = Find(key);
  if (!value) return 0;
  // Stays empty for a boolean, an object, an array or a text that does not parse, all of which
  // fail below. A blank text counts as 0.
  std::optional<double> number;
  if (value->is_number()) {
    number = value->get<double>();
  } else if (value->is_string()) {
    const std::string text = Trim(value->get<std::string>());
    number = text.empty() ? 0 : ParseDouble(text);
  }
  if (!number || !std::isfinite(*number)) Fail(key, *value);
  return *number;
}

const Json* Binder::Find(std::string_view key) const {
  // A current value that is no object is treated as one without keys.
  if (Writing() || !input_->is_object()) return nullptr;
  const auto found = input_->find(std::string(key));
  return found == input_->end() || found->is_null() ? nullptr : &*found;
}

void Binder::Fail(std::string_view key, const Json& value) const {
  // An object or array is shown by its type alone, which keeps the message short.
  const std::string shown = value.is_structured() ? value.type_name() : value.dump();
  throw EZUZeException(fmt::format(R"(Valor inválido na chave JSON "{}": {})", key, shown));
}

void Binder::WriteTexts(std::string_view key, const std::vector<std::string>& texts) {
  if (!texts.empty()) Write(key, texts);
}

std::vector<std::string> Binder::ReadTexts(std::string_view key) const {
  std::vector<std::string> texts;
  const Json* value = Find(key);
  if (!value) return texts;
  if (!value->is_array()) Fail(key, *value);
  for (const Json& element : *value) {
    // Elements of other kinds are passed over without an error: ["a", 5, null] gives "a" and "5".
    if (element.is_string()) texts.push_back(element.get<std::string>());
    if (element.is_number()) texts.push_back(element.dump());
  }
  return texts;
}

Binder::Scope Binder::Object(std::string_view key, bool written) { return {*this, key, written}; }

Binder::Scope::Scope(Binder& binder, std::string_view key, bool written)
    : binder_(binder), outer_output_(binder.output_), outer_input_(binder.input_) {
  if (binder.Writing()) {
    if (!written) return;
    // Replaces whatever the key held. An ordered_json object keeps its members in a vector, so a
    // key added to the outer object could move this child; with the binder pointed at the child,
    // new keys go there until the scope ends.
    Json& child = (*binder.output_)[std::string(key)] = Json::object();
    binder.output_ = &child;
    binder.input_ = &child;
    entered_ = true;
    return;
  }
  const Json* value = binder.Find(key);
  if (!value) return;
  // A missing or null object merely leaves the scope false, but a value of another kind is an
  // error.
  if (!value->is_object()) binder.Fail(key, *value);
  binder.input_ = value;
  entered_ = true;
}

Binder::Walk::Walk(Binder& binder, std::string_view key, std::size_t count, const ListRule& rule)
    : binder_(binder), outer_output_(binder.output_), outer_input_(binder.input_), count_(count) {
  if (binder.Writing()) {
    // An empty list leaves no key at all, not an empty array.
    if (count == 0) return;
    const bool single = rule.single_as_object && count == 1;
    written_ = &((*binder.output_)[std::string(key)] = single ? Json::object() : Json::array());
    return;
  }
  read_ = binder.Find(key);
  if (!read_) return;
  // A lone object is taken for a list only under single_as_object; otherwise it fails like any
  // other value that is no array.
  if (!read_->is_array() && !(rule.single_as_object && read_->is_object())) binder.Fail(key, *read_);
}

std::optional<std::size_t> Binder::Walk::Next() {
  if (binder_.Writing()) {
    if (visited_ >= count_) return std::nullopt;
    Json* element = written_;
    // Appending may move the earlier elements, so the binder is pointed anew at each one. A single
    // item written as an object has no array to grow and uses that object itself.
    if (written_->is_array()) element = &written_->emplace_back(Json::object());
    binder_.output_ = element;
    binder_.input_ = element;
    return visited_++;
  }
  if (!read_) return std::nullopt;
  if (read_->is_object()) {
    // The lone object is the only item: the first call gives position 0, the second ends the walk.
    if (visited_++ > 0) return std::nullopt;
    binder_.input_ = read_;
    return 0;
  }
  while (visited_ < read_->size()) {
    // The count advances past skipped elements too, so for [5, {}] the first position given is 1,
    // the place in the array.
    const Json& element = (*read_)[visited_++];
    if (!element.is_object()) continue;
    binder_.input_ = &element;
    return visited_ - 1;
  }
  return std::nullopt;
}

}  // namespace zarvo::dfe::json
