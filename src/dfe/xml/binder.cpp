/*
 * Runs one description of a group in either direction: with a writer it appends fields and
 * elements to the tree, without one it fills the model from the tree. Calls act on the current
 * place, which starts at the element given to the binder. Group and the list walks move that place
 * to a child, and their destructors put it back, so they have to end in the reverse order of their
 * start. Field and Verbatim with a slot go through Bind, which picks the direction.
 */
#include "dfe/xml/binder.h"

#include <fmt/core.h>

#include "base/text.h"
#include "dfe/validation/access_key.h"
#include "dfe/xml/ZUZeXmlReader.h"

namespace zarvo::dfe::xml {

Slot WrittenAs(Slot slot, const FieldValue& value) {
  // A filter that the slot already has stays and is applied to this value, since TextOf filters
  // what ValueOf returns.
  slot.written_ = value;
  return slot;
}

Slot DigitsOf(std::string& member) {
  Slot slot(member);
  // The filter concerns writing alone: reading stores the element's text without it.
  slot.filter_ = OnlyNumber;
  return slot;
}

Slot KeyOf(std::string& member) {
  Slot slot(member);
  slot.filter_ = KeyCharacters;
  return slot;
}

Binder::Checks Binder::Field(std::string_view id, std::string_view tag, const Slot& slot, TZUZeTipoCampo kind,
                             FieldSize size, Occurrence occurrence, std::string_view description) {
  return Bind({id, tag, kind, size, occurrence, description}, slot);
}

Binder::Checks Binder::Verbatim(std::string_view id, std::string_view tag, const Slot& slot, TZUZeTipoCampo kind,
                                FieldSize size, Occurrence occurrence, std::string_view description) {
  return Bind({id, tag, kind, size, occurrence, description, /*ParseTextoXML=*/false}, slot);
}

void Binder::CNPJCPF(std::string_view cnpj_id, std::string_view cpf_id, const Slot& slot, Occurrence occurrence,
                     bool PreencheZeros) {
  // Reading need not know which of the two tags is there; on writing the writer chooses between
  // them by the length of the number.
  if (Reading()) return ParseField(tcStr, ObterCNPJCPF(Element()), slot.target_);
  writer_->AddNodeCNPJCPF(Element(), cnpj_id, cpf_id, TextOf(slot), occurrence, PreencheZeros);
}

void Binder::CNPJ(std::string_view id, const Slot& slot, Occurrence occurrence) {
  if (Reading()) return Read("CNPJ", slot);
  writer_->AddNodeCNPJ(Element(), id, TextOf(slot), kBrazil, occurrence);
}

void Binder::Attribute(std::string_view name, const Slot& slot) {
  if (Writing()) return Element().SetAttribute(name, TextOf(slot));
  // A missing attribute leaves the member as it was, whereas Read stores the empty value for a
  // missing child.
  if (const std::optional<std::string> text = Element().FindAttribute(name)) ParseField(tcStr, *text, slot.target_);
}

Binder::Checks Binder::Write(std::string_view id, std::string_view tag, const FieldValue& value, TZUZeTipoCampo kind,
                             FieldSize size, Occurrence occurrence, std::string_view description) {
  const FieldRow row{id, tag, kind, size, occurrence, description};
  if (Writing()) writer_->AddNode(Element(), row, value);
  // Returned in both directions, so that a description can chain Check; on reading that ends in
  // Alert, which then does nothing.
  return {*this, row};
}

void Binder::Alert(std::string_view id, std::string_view tag, std::string_view description, std::string_view message) {
  if (Writing()) writer_->wAlerta(Element(), id, tag, description, message);
}

void Binder::Read(std::string_view tag, const Slot& slot, TZUZeTipoCampo kind) {
  if (Reading()) ParseField(kind, Text(tag), slot.target_);
}

std::string Binder::Text(std::string_view tag) const { return Trim(Child(tag).Content()); }

Binder::Scope Binder::Group(std::string_view tag, bool written) {
  // A group left out on writing goes through Child too, which then gives a missing element, so
  // that the Scope tests false.
  return {*this, Writing() && written ? writer_->CreateElement(Element(), tag) : Child(tag)};
}

Binder::Checks Binder::Bind(const FieldRow& row, const Slot& slot) {
  if (Reading()) {
    Read(row.tag, slot, row.kind);
  } else if (slot.filter_ != nullptr) {
    writer_->AddNode(Element(), row, TextOf(slot));
  } else {
    writer_->AddNode(Element(), row, ValueOf(slot));
  }
  return {*this, row};
}

TZUZeXmlNode Binder::Child(std::string_view tag) const {
  if (Writing()) return {};
  // Inside Repeated the tag names the occurrence itself, and Find would give the first one each
  // time. Other tags are still looked up in the surrounding element.
  return place_.occurrence && place_.occurrence.Name() == tag ? place_.occurrence : Element().Find(tag);
}

FieldValue Binder::ValueOf(const Slot& slot) {
  // The optional keeps an empty replacement apart from none: an empty one still replaces the
  // member.
  return slot.written_ ? *slot.written_ : std::visit([](auto* member) { return FieldValue(*member); }, slot.target_);
}

std::string Binder::TextOf(const Slot& slot) {
  return slot.filter_ != nullptr ? slot.filter_(AsText(ValueOf(slot))) : AsText(ValueOf(slot));
}

const Binder::Checks& Binder::Checks::Check(bool valid, std::string_view message) const {
  // The alert takes its path from the binder's place at this moment, so a check belongs right
  // after its field, before another group is entered.
  if (!valid && row_.occurrence != kNever) binder_.Alert(row_.id, row_.tag, row_.description, message);
  return *this;
}

Binder::Scope::Scope(Binder& binder, TZUZeXmlNode element) : binder_(binder), outer_(binder.place_), entered_(element) {
  // A missing element leaves the place unchanged, so calls made without testing the scope would
  // act on the outer group.
  if (entered_) binder.place_ = {element};
}

Binder::Walk::Walk(Binder& binder, std::string_view tag, std::size_t count, const ListRule& rule, bool grouped)
    : binder_(binder), outer_(binder.place_), tag_(tag), count_(count), rule_(rule), grouped_(grouped) {
  if (rule_.alert_first) CheckCount();
}

// For two items on writing the calls give 0, 1 and then none. On reading the elements found
// decide, and count_ plays no part.
std::optional<std::size_t> Binder::Walk::Next() {
  if (Reading()) {
    current_ = visited_ == 0 ? outer_.element.Find(tag_) : current_.FindNext();
    if (!current_) return std::nullopt;
  } else if (visited_ == count_) {
    // About the list, which belongs to the group around it.
    binder_.place_ = outer_;
    if (!rule_.alert_first) CheckCount();
    return std::nullopt;
  } else if (grouped_) {
    current_ = binder_.writer_->CreateElement(outer_.element, tag_);
  }
  // Without a group, writing leaves current_ missing, and the fields go straight into the outer
  // element.
  binder_.place_ = grouped_ ? Place{current_} : Place{outer_.element, current_};
  return visited_++;
}

void Binder::Walk::CheckCount() const {
  // With a limit of 5, five items pass and six give one alert. Without the test for 0, any item at
  // all would exceed "no limit".
  if (rule_.most == 0 || count_ <= rule_.most) return;
  binder_.Alert(rule_.id, rule_.tag.empty() ? tag_ : rule_.tag, rule_.description,
                fmt::format("{}{}", kOcorrenciasMaior, rule_.most));
}

}  // namespace zarvo::dfe::xml
