// One description of a group, run to write it and run again to read it:
//
//   void Bind(Binder& x, TTransp& transp) {
//     x.Field("X02", "modFrete", transp.modFrete, StrTomodFrete, {1, 1}, kRequired, "Modalidade do Frete");
//     if (const auto group = x.Group("veicTransp", !IsBlank(transp.veicTransp.placa))) Bind(x, transp.veicTransp);
//     for (auto& reboque : x.List("reboque", transp.Reboque, {.id = "X22", .most = 5})) Bind(x, reboque);
//     if (x.When(transp.vagao != transp.balsa)) {
//       x.Field("X25a", "vagao", transp.vagao, tcStr, {1, 20}, kOptional, "Identificação do vagão");
//     }
//   }
//
// Conditions, sizes, occurrences and checks concern writing alone. Reading takes what is there: an absent field
// stores the empty value, and an absent group leaves its part of the model as it was.
//
// A family derives its own binder, to hand its descriptions the whole document, the layout version and the options.
#pragma once

#include <cstddef>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "base/code_table.h"
#include "base/walked_items.h"
#include "dfe/xml/ZUZeXmlWriter.h"

namespace zarvo::dfe::xml {

/// The member of the model that a field is written from and read into.
class Slot {
 public:
  template <typename Member>
  Slot(Member& member) requires(!std::is_same_v<std::remove_const_t<Member>, Slot>) : target_(&member) {}

  friend Slot WrittenAs(Slot slot, const FieldValue& value);
  friend Slot DigitsOf(std::string& member);
  friend Slot KeyOf(std::string& member);

 private:
  friend class Binder;

  FieldTarget target_;
  std::optional<FieldValue> written_;
  /// What of the member's text is written; all of it when there is none.
  std::string (*filter_)(std::string_view) = nullptr;
};

/// Writes `value` in place of the member, which reading still fills: `WrittenAs(dest.xNome, kHomologationName)`.
Slot WrittenAs(Slot slot, const FieldValue& value);
/// Writes only the digits of the member.
Slot DigitsOf(std::string& member);
/// Writes the access key within the member, with the letters of a CNPJ (`KeyCharacters`).
Slot KeyOf(std::string& member);

struct ListRule {
  /// A longer list is written whole, with one alert of this ID and description. 0 is no limit.
  std::string_view id;
  std::size_t most = 0;
  std::string_view description;
  /// The alert comes before those of the items, not after them.
  bool alert_first = false;
  /// Reading adds to the items that the list already has, where it would otherwise empty it.
  bool append = false;
  /// What the alert calls the list, where that is not the tag of its items.
  std::string_view tag;
};

class Binder {
 public:
  class Checks;
  class Scope;
  template <typename Items>
  class Each;

  /// Writes children of `element`.
  Binder(TZUZeXmlWriter& writer, TZUZeXmlNode element) : writer_(&writer), place_{element} {}
  /// Reads the children of `element`.
  explicit Binder(TZUZeXmlNode element) : place_{element} {}

  bool Writing() const { return writer_ != nullptr; }
  bool Reading() const { return !Writing(); }
  /// Guards fields that are written only on a condition, and always read.
  bool When(bool written) const { return Reading() || written; }
  /// The element of the group being described.
  TZUZeXmlNode Element() const { return place_.element; }

  // Fields

  Checks Field(std::string_view id, std::string_view tag, const Slot& slot, TZUZeTipoCampo kind, FieldSize size,
               Occurrence occurrence, std::string_view description = {});
  template <typename Enum>
  Checks Field(std::string_view id, std::string_view tag, Enum& member, const FromCode<Enum>& convert, FieldSize size,
               Occurrence occurrence, std::string_view description = {});
  /// A field whose text is not filtered on writing.
  Checks Verbatim(std::string_view id, std::string_view tag, const Slot& slot, TZUZeTipoCampo kind, FieldSize size,
                  Occurrence occurrence, std::string_view description = {});
  void CNPJCPF(std::string_view cnpj_id, std::string_view cpf_id, const Slot& slot, Occurrence occurrence = kRequired,
               bool PreencheZeros = true);
  /// A Brazilian CNPJ.
  void CNPJ(std::string_view id, const Slot& slot, Occurrence occurrence = kRequired);
  /// Of the group's own element. It is read untrimmed, and only when it exists.
  void Attribute(std::string_view name, const Slot& slot);

  // One direction only; in the other they do nothing.

  Checks Write(std::string_view id, std::string_view tag, const FieldValue& value, TZUZeTipoCampo kind, FieldSize size,
               Occurrence occurrence, std::string_view description = {});
  void Alert(std::string_view id, std::string_view tag, std::string_view description, std::string_view message);
  void Read(std::string_view tag, const Slot& slot, TZUZeTipoCampo kind = tcStr);
  template <typename Enum>
  void Read(std::string_view tag, Enum& member, const FromCode<Enum>& convert) {
    if (Reading()) member = convert(Text(tag));
  }
  /// Whether the group being read has such a child, and its trimmed text. False and empty on writing.
  bool Has(std::string_view tag) const { return static_cast<bool>(Child(tag)); }
  std::string Text(std::string_view tag) const;

  // Groups

  /// Enters a child group for as long as the result lives; it tests false when the group is not written or not there.
  [[nodiscard]] Scope Group(std::string_view tag, bool written = true);
  /// Visits each item inside its own `tag` element.
  template <typename Items>
  [[nodiscard]] Each<Items> List(std::string_view tag, Items& items, const ListRule& rule = {}) {
    return Each<Items>(*this, tag, items, rule, /*grouped=*/true);
  }
  /// Visits each item of a field that repeats without a group around it; the loop's body describes the `tag` field.
  template <typename Items>
  [[nodiscard]] Each<Items> Repeated(std::string_view tag, Items& items, const ListRule& rule = {}) {
    return Each<Items>(*this, tag, items, rule, /*grouped=*/false);
  }

 private:
  class Walk;

  struct Place {
    TZUZeXmlNode element;
    /// Inside Repeated, the occurrence being read.
    TZUZeXmlNode occurrence;
  };

  Checks Bind(const FieldRow& row, const Slot& slot);
  TZUZeXmlNode Child(std::string_view tag) const;
  static FieldValue ValueOf(const Slot& slot);
  static std::string TextOf(const Slot& slot);

  TZUZeXmlWriter* writer_ = nullptr;
  Place place_;
};

/// Further checks of the field just described: `x.Field("X20", "UF", ...).Check(ValidarUF(veiculo.UF))`.
class Binder::Checks {
 public:
  Checks(Binder& binder, const FieldRow& row) : binder_(binder), row_(row) {}

  /// Alerts under the field's own ID, tag and description unless `valid`.
  const Checks& Check(bool valid, std::string_view message = kConteudoInvalido) const;

 private:
  Binder& binder_;
  FieldRow row_;
};

/// Takes the binder back to where it was.
class Binder::Scope {
 public:
  Scope(Binder& binder, TZUZeXmlNode element);
  ~Scope() { binder_.place_ = outer_; }
  Scope(const Scope&) = delete;
  Scope& operator=(const Scope&) = delete;

  explicit operator bool() const { return entered_; }

 private:
  Binder& binder_;
  Place outer_;
  bool entered_;
};

/// Moves the binder from one item's element to the next.
class Binder::Walk {
 public:
  Walk(Binder& binder, std::string_view tag, std::size_t count, const ListRule& rule, bool grouped);
  ~Walk() { binder_.place_ = outer_; }
  Walk(const Walk&) = delete;
  Walk& operator=(const Walk&) = delete;

  bool Reading() const { return binder_.Reading(); }
  /// The position of the item that the binder has moved to; none after the last.
  std::optional<std::size_t> Next();

 private:
  void CheckCount() const;

  Binder& binder_;
  Place outer_;
  std::string tag_;
  std::size_t count_;
  ListRule rule_;
  bool grouped_;
  std::size_t visited_ = 0;
  TZUZeXmlNode current_;
};

/// The range behind List and Repeated: the list's items on writing, a new item for each element on reading.
template <typename Items>
class Binder::Each : public WalkedItems<Binder::Walk, Items> {
 public:
  Each(Binder& binder, std::string_view tag, Items& items, const ListRule& rule, bool grouped)
      : WalkedItems<Walk, Items>(items, binder, tag, items.size(), rule, grouped) {
    if (binder.Reading() && !rule.append) items.clear();
  }
};

template <typename Enum>
Binder::Checks Binder::Field(std::string_view id, std::string_view tag, Enum& member, const FromCode<Enum>& convert,
                             FieldSize size, Occurrence occurrence, std::string_view description) {
  Read(tag, member, convert);
  return Write(id, tag, convert.inverse.Code(member), tcStr, size, occurrence, description);
}

}  // namespace zarvo::dfe::xml
