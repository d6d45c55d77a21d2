/*
 * Writes an event batch as XML and names its file, taking the event from First() in both cases.
 */
#include "base/text.h"
#include "dfe/validation/access_key.h"
#include "mdfe/events/ZUZeMDFe.EnvEvento.h"
#include "mdfe/events/event_xml.h"

namespace zarvo::mdfe {

void TEventoMDFe::GerarXml() {
  const TZUZeXmlNode root = Start("eventoMDFe", kNamespaceMDFe);
  Item& first = First();
  WriteEvent(root, first.signature, [&](xml::Binder& x) { Bind(x, first.InfEvento, Versao); });
  Finish();
}

std::string TEventoMDFe::ObterNomeArquivo(TdfeTpEvento tpEvento) {
  const std::string key = KeyCharacters(First().InfEvento.chDFe);
  const EventKind* kind = FindEventKind(tpEvento);
  // RaiseUnnamedType must not return, as `kind` is dereferenced next. The suffix follows the
  // argument, not the event's own type.
  if (!kind) RaiseUnnamedType();
  return key + std::string(kind->file_suffix);
}

}  // namespace zarvo::mdfe
