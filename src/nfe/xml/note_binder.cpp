/*
 * Supplies the constructor for reading and the field kinds whose handling differs by decimals or
 * by direction: moments are read as they stand, but written in the clock of the note's state.
 */
#include "nfe/xml/note_binder.h"

#include "dfe/validation/time_zone.h"

namespace zarvo::nfe {
namespace {

// A static object, because the binder keeps only a reference to its options.
const TNFeXmlWriterOptions& DefaultOptions() {
  static const TNFeXmlWriterOptions options;
  return options;
}

}  // namespace

NoteBinder::NoteBinder(TNFe& note, TZUZeXmlNode element) : Binder(element), note_(note), options_(DefaultOptions()) {}

// 12.5 comes out as "12.5000", 7 characters, or as "12.50", 5 characters.
void NoteBinder::Percentage(std::string_view id, std::string_view tag, const xml::Slot& slot, bool four_decimals,
                            Occurrence occurrence, std::string_view description) {
  Field(id, tag, slot, four_decimals ? tcDe4 : tcDe2, {1, four_decimals ? 7 : 5}, occurrence, description);
}

void NoteBinder::Moment(std::string_view id, std::string_view tag, DateTime& moment, Occurrence occurrence,
                        std::string_view description) {
  if (Reading()) return Read(tag, moment, tcDatHor);
  Write(id, tag, StateTime(moment), tcStr, {25, 25}, occurrence, description);
}

// Relies on cUF for the state, so Ide must be filled in before a moment is written.
std::string NoteBinder::StateTime(DateTime moment) const {
  if (!moment.HasDate()) return {};
  const std::string state = CodigoUFparaUF(note_.Ide.cUF);
  return XmlDateTime(ToStateTime(moment, state), state);
}

}  // namespace zarvo::nfe
