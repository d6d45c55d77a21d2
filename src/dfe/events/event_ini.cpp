/*
 * Loads the lot number and the event heads of a batch from its INI form; a family's loader passes
 * each section found to ReadEventHead.
 */
#include "dfe/events/event_ini.h"

#include "base/text.h"

namespace zarvo::dfe {

std::int64_t ReadLotNumber(const TMemIniFile& ini, std::string_view section) {
  // The 64-bit parse comes first, so that a lot number above 2147483647 keeps its value.
  return ParseInt64(ini.ReadString(section, "idLote")).value_or(ini.ReadInteger(section, "idLote"));
}

std::vector<IniSection> EventSections(const TMemIniFile& ini, const EventFamily& family) {
  return NumberedSections(ini, "EVENTO", 3, family.KeyTag());
}

void ReadEventHead(const IniSection& section, EventHead& head, const EventFamily& family, std::string_view author_key) {
  head.chDFe = section.Text(family.KeyTag());
  head.cOrgao = section.Integer("cOrgao");
  head.CNPJCPF = section.Text(author_key);
  head.dhEvento = section.Moment("dhEvento");
  head.tpEvento = family.StrToTpEvento(section.Text("tpEvento"));
  head.nSeqEvento = section.Integer("nSeqEvento", 1);
}

}  // namespace zarvo::dfe
