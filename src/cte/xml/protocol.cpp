/*
 * Binds the protocol's record to its XML through one routine that serves both directions: a Binder
 * made with a writer fills the element, one made from the element alone reads it. WriteProtocol
 * sets the version attribute and hands over the time of receipt already formatted, while
 * ReadProtocol passes an empty text in its place.
 */
#include "cte/xml/protocol.h"

#include <limits>

#include "dfe/validation/time_zone.h"
#include "dfe/xml/binder.h"

namespace zarvo::cte {
namespace {

using xml::Binder;

constexpr FieldSize kAnySize{0, std::numeric_limits<int>::max()};

/// The authority's own values are neither filtered nor checked.
void BindAsIs(Binder& x, std::string_view tag, const xml::Slot& slot, TZUZeTipoCampo kind = tcStr) {
  x.Verbatim("", tag, slot, kind, kAnySize, kRequired);
}

void BindMessage(Binder& x, TProcCTe& protocol) {
  BindAsIs(x, "cMsg", protocol.cMsg, tcInt);
  BindAsIs(x, "xMsg", protocol.xMsg);
}

void Bind(Binder& x, TProcCTe& protocol, std::string_view received) {
  if (const auto group = x.Group("infProt")) {
    if (x.When(!protocol.Id.empty())) x.Attribute("Id", protocol.Id);
    x.Field("", "tpAmb", protocol.tpAmb, StrToTpAmb, kAnySize, kRequired);
    BindAsIs(x, "verAplic", protocol.verAplic);
    BindAsIs(x, "chCTe", protocol.chDFe);
    // Writing puts out the ready-made text and so treats it as plain text; reading needs the date
    // type to turn the element back into a time.
    BindAsIs(x, "dhRecbto", WrittenAs(xml::Slot(protocol.dhRecbto), received), x.Reading() ? tcDatHor : tcStr);
    BindAsIs(x, "nProt", protocol.nProt);
    BindAsIs(x, "digVal", protocol.digVal);
    BindAsIs(x, "cStat", protocol.cStat, tcInt);
    BindAsIs(x, "xMotivo", protocol.xMotivo);
    // Some software stores the message here.
    if (x.Reading()) BindMessage(x, protocol);
  }
  // When writing, a positive cMsg or a non-empty xMsg is enough to bring the group; cMsg 0 without
  // a text leaves it out.
  if (const auto group = x.Group("infFisco", protocol.cMsg > 0 || !protocol.xMsg.empty())) BindMessage(x, protocol);
}

}  // namespace

void WriteProtocol(TZUZeXmlWriter& writer, TZUZeXmlNode protCTe, TProcCTe& protocol, std::string_view versao, int cUF) {
  protCTe.SetAttribute("versao", versao);
  Binder x(writer, protCTe);
  Bind(x, protocol, XmlDateTime(protocol.dhRecbto, cUF));
}

void ReadProtocol(TZUZeXmlNode protCTe, TProcCTe& protocol) {
  Binder x(protCTe);
  Bind(x, protocol, {});
}

}  // namespace zarvo::cte
