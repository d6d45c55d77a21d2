// One description of a JSON object, run to write it and run again to read it:
//
//   void Bind(json::Binder& x, TTransp& transp) {
//     x.Key("modFrete", transp.modFrete, StrTomodFrete);
//     if (const auto group = x.Object("veicTransp", !IsBlank(transp.veicTransp.placa))) Bind(x, transp.veicTransp);
//     for (auto& trailer : x.List("reboque", transp.Reboque)) Bind(x, trailer);
//     if (x.When(!transp.vagao.empty())) x.Key("vagao", transp.vagao);
//   }
//
// Writing adds the keys in the order in which they are described, empty texts and zeros included. Reading stores every
// key described, the empty value of its kind when the key is missing or null; a missing object leaves its part of the
// model as it was. A value that its member cannot take (an object for a text, letters or 1e300 for an amount) raises
// EZUZeException with the key's name; a number given as text, and a text given as a number, are taken as they are.
#pragma once

#include <cstddef>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/code_table.h"
#include "base/currency.h"
#include "base/date_time.h"
#include "base/walked_items.h"

namespace zarvo::dfe::json {

/// Keeps its keys in the order in which they were added.
using Json = nlohmann::ordered_json;

struct ListRule {
  /// Reading adds to the items that the list already has, where it would otherwise empty it.
  bool append = false;
  /// A list of one item is written as that item's object, not as an array of it; reading takes either form.
  bool single_as_object = false;
};

class Binder {
 public:
  class Scope;
  template <typename Items>
  class Each;

  /// Adds to `object`.
  explicit Binder(Json& object) : output_(&object), input_(&object) {}
  /// Reads `object`.
  explicit Binder(const Json& object) : input_(&object) {}
  explicit Binder(Json&&) = delete;

  bool Writing() const { return output_ != nullptr; }
  bool Reading() const { return !Writing(); }
  /// Guards keys that are written only on a condition, and always read.
  bool When(bool written) const { return Reading() || written; }
  /// Guards keys that are read only on a condition, and always written.
  bool ReadWhen(bool read) const { return Writing() || read; }

  // Keys of the current object

  void Key(std::string_view key, std::string& member);
  void Key(std::string_view key, int& member);
  /// Written as a number with its four decimals; read to the nearest ten-thousandth.
  void Key(std::string_view key, Currency& member);
  void Key(std::string_view key, double& member);
  /// "yyyy-mm-ddThh:nn:ss.zzzZ": the clock time as it is held, with a "Z" that means nothing. No date is "".
  void Key(std::string_view key, DateTime& member);
  /// "yyyy-mm-dd"; no date is "".
  void Date(std::string_view key, DateTime& member);
  template <typename Enum>
  void Key(std::string_view key, Enum& member, const FromCode<Enum>& convert) {
    if (Writing()) return Write(key, convert.inverse.Code(member));
    member = convert(Text(key));
  }
  /// A document number, under "CNPJ" or "CPF" by its length. Reading takes "CNPJ" before "CPF", and leaves the member
  /// alone when neither is there.
  void CNPJCPF(std::string& member);
  /// Does nothing on reading.
  void Write(std::string_view key, Json value);

  // Looking at the object being read; on writing they find nothing.

  /// Whether the key is there with a value other than null.
  bool Has(std::string_view key) const { return Find(key) != nullptr; }
  std::string Text(std::string_view key) const;
  double Number(std::string_view key) const;

  // Objects and lists

  /// Enters a child object for as long as the result lives. It tests false when the object is not `written` or, on
  /// reading, not there.
  [[nodiscard]] Scope Object(std::string_view key, bool written = true);
  /// Visits each item inside its own element of an array, which is written only when the list has items. Reading
  /// empties the list first, unless the rule says otherwise, and skips the elements that are no objects.
  template <typename Items>
  [[nodiscard]] Each<Items> List(std::string_view key, Items& items, const ListRule& rule = {}) {
    return Each<Items>(*this, key, items, rule);
  }
  /// An array of texts, one a member of each item. Reading appends.
  template <typename Items, typename Item>
  void Texts(std::string_view key, Items& items, std::string Item::*member) {
    if (Writing()) {
      std::vector<std::string> texts;
      for (const auto& item : items) texts.push_back(item.*member);
      return WriteTexts(key, texts);
    }
    for (std::string& text : ReadTexts(key)) items.emplace_back().*member = std::move(text);
  }

 private:
  class Walk;

  const Json* Find(std::string_view key) const;
  [[noreturn]] void Fail(std::string_view key, const Json& value) const;
  void WriteTexts(std::string_view key, const std::vector<std::string>& texts);
  std::vector<std::string> ReadTexts(std::string_view key) const;

  Json* output_ = nullptr;
  const Json* input_;
};

/// Takes the binder back to where it was.
class Binder::Scope {
 public:
  Scope(Binder& binder, std::string_view key, bool written);
  ~Scope() {
    binder_.output_ = outer_output_;
    binder_.input_ = outer_input_;
  }
  Scope(const Scope&) = delete;
  Scope& operator=(const Scope&) = delete;

  explicit operator bool() const { return entered_; }

 private:
  Binder& binder_;
  Json* outer_output_;
  const Json* outer_input_;
  bool entered_ = false;
};

/// Moves the binder from one element to the next.
class Binder::Walk {
 public:
  Walk(Binder& binder, std::string_view key, std::size_t count, const ListRule& rule);
  ~Walk() {
    binder_.output_ = outer_output_;
    binder_.input_ = outer_input_;
  }
  Walk(const Walk&) = delete;
  Walk& operator=(const Walk&) = delete;

  bool Reading() const { return binder_.Reading(); }
  /// The position of the item that the binder has moved to; none after the last.
  std::optional<std::size_t> Next();

 private:
  Binder& binder_;
  Json* outer_output_;
  const Json* outer_input_;
  std::size_t count_;
  /// On writing the array, or the object of a single item; on reading the value under the key.
  Json* written_ = nullptr;
  const Json* read_ = nullptr;
  std::size_t visited_ = 0;
};

/// The range behind List: the list's items on writing, a new item for each element on reading.
template <typename Items>
class Binder::Each : public WalkedItems<Binder::Walk, Items> {
 public:
  Each(Binder& binder, std::string_view key, Items& items, const ListRule& rule)
      : WalkedItems<Walk, Items>(items, binder, key, items.size(), rule) {
    if (binder.Reading() && !rule.append) items.clear();
  }
};

}  // namespace zarvo::dfe::json
