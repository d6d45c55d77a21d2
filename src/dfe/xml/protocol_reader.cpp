/*
 * Copies a protocol's fields from its parsed XML into the struct, through one binder for `infProt`
 * and another for the authority's message.
 */
#include "dfe/xml/protocol_reader.h"

#include <string>

#include "dfe/xml/binder.h"

namespace zarvo::dfe {

bool ReadProtocol(TZUZeXmlNode element, std::string_view family, TProtDFe& protocol) {
  const TZUZeXmlNode infProt = element.Find("infProt");
  if (!infProt) return false;

  xml::Binder x(infProt);
  x.Read("tpAmb", protocol.tpAmb, StrToTpAmb);
  x.Read("verAplic", protocol.verAplic);
  // The family "MDFe" makes this "chMDFe".
  x.Read("ch" + std::string(family), protocol.chDFe);
  x.Read("dhRecbto", protocol.dhRecbto, tcDatHor);
  x.Read("nProt", protocol.nProt);
  x.Read("digVal", protocol.digVal);
  x.Read("cStat", protocol.cStat, tcInt);
  x.Read("xMotivo", protocol.xMotivo);

  TZUZeXmlNode infFisco = infProt.Find("infFisco");
  if (!infFisco) infFisco = element.Find("infFisco");
  // Falls back to `infProt`, already known to exist, so the binder does not start from a missing
  // node.
  xml::Binder message(infFisco ? infFisco : infProt);
  message.Read("cMsg", protocol.cMsg, tcInt);
  message.Read("xMsg", protocol.xMsg);
  return true;
}

}  // namespace zarvo::dfe
