// The binder that the note's groups are described with: it knows the whole note, its layout and the writer's options.
#pragma once

#include <string>
#include <string_view>

#include "base/decimal.h"
#include "base/text.h"
#include "dfe/xml/binder.h"
#include "nfe/ZUZeNFe.Classes.h"
#include "nfe/xml/ZUZeNFe.XmlWriter.h"

namespace zarvo::nfe {

using xml::DigitsOf;
using xml::KeyOf;
using xml::WrittenAs;

class NoteBinder : public xml::Binder {
 public:
  NoteBinder(TNFeXmlWriter& writer, TZUZeXmlNode element)
      : Binder(writer, element), note_(writer.NFe), options_(writer.Opcoes) {}
  NoteBinder(TNFe& note, TZUZeXmlNode element);

  const TNFe& Note() const { return note_; }
  const TIde& Ide() const { return note_.Ide; }
  /// The defaults on reading.
  const TNFeXmlWriterOptions& Options() const { return options_; }

  bool From(LayoutVersion layout) const { return note_.infNFe.Versao >= layout; }
  bool Below(LayoutVersion layout) const { return !From(layout); }
  /// Guards fields that older layouts do not write, but that are read from any.
  bool WrittenFrom(LayoutVersion layout) const { return When(From(layout)); }
  /// Model 55.
  bool IsNFe() const { return note_.Ide.modelo == kModeloNFe; }

  /// Whether the group being read has no value for such a child. False on writing.
  bool Lacks(std::string_view tag) const { return Reading() && Text(tag).empty(); }
  /// The integer in a child of the group being read, without leading zeros.
  std::string NumberText(std::string_view tag) const { return std::to_string(StrToIntDef(OnlyNumber(Text(tag)), 0)); }

  // The usual kinds of field.

  /// Up to 15 digits, two of them decimals.
  void Amount(std::string_view id, std::string_view tag, const xml::Slot& slot, Occurrence occurrence,
              std::string_view description) {
    Field(id, tag, slot, tcDe2, {1, 15}, occurrence, description);
  }
  /// A percentage of an item's tax: four decimals from layout 3.10, two below.
  void Rate(std::string_view id, std::string_view tag, const xml::Slot& slot, Occurrence occurrence,
            std::string_view description) {
    Percentage(id, tag, slot, From(kLayout310), occurrence, description);
  }
  void Percentage(std::string_view id, std::string_view tag, const xml::Slot& slot, bool four_decimals,
                  Occurrence occurrence, std::string_view description);
  void Date(std::string_view id, std::string_view tag, DateTime& date, Occurrence occurrence,
            std::string_view description) {
    Field(id, tag, date, tcDat, {10, 10}, occurrence, description);
  }
  /// A date and time with its UTC offset.
  void Moment(std::string_view id, std::string_view tag, DateTime& moment, Occurrence occurrence,
              std::string_view description);

  /// `moment` in the clock of the note's state, with the offset; empty when it has no date.
  std::string StateTime(DateTime moment) const;

 private:
  const TNFe& note_;
  const TNFeXmlWriterOptions& options_;
};

/// Whether writing a rate with two decimals would change it.
template <typename Number>
bool NeedsFourDecimals(Number rate) {
  return !FormatDecimal(rate, 4).ends_with("00");
}

}  // namespace zarvo::nfe
