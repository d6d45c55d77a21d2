/*
 * Fills a CT-e model from XML text, whether the document stands alone or inside a wrapper with its
 * protocol. LerXml parses the text, steps into the wrapper if there is one, and then reads
 * attributes, content and signature from the document itself.
 */
#include "cte/xml/ZUZeCTe.XmlReader.h"

#include <optional>
#include <string>

#include "base/exception.h"
#include "cte/xml/cte_binder.h"
#include "cte/xml/proc_wrapper.h"
#include "cte/xml/protocol.h"

namespace zarvo::cte {
namespace {

/// The name of the document that `root` wraps, if it is a wrapper. Distributed documents come as "procCTe" and so on.
std::optional<std::string_view> WrappedName(TZUZeXmlNode root) {
  for (const WrappedKind& kind : kWrappedKinds) {
    if (OneOf(root.LocalName(), kind.wrapper, "proc" + std::string(kind.document))) return kind.document;
  }
  return std::nullopt;
}

void ReadAttributes(TZUZeXmlNode infCte, TInfCTe& target) {
  if (!infCte) throw EZUZeException("Arquivo Xml incorreto.");
  const std::optional<std::string> id = infCte.FindAttribute("Id");
  if (!id) throw EZUZeException("Não encontrei o atributo: Id.");
  target.Id = *id;
  const std::optional<std::string> versao = infCte.FindAttribute("versao");
  if (!versao) throw EZUZeException("Não encontrei o atributo: versão.");
  // A missing version raises, but one that cannot be parsed becomes the default LayoutVersion.
  target.versao = LayoutVersion::Parse(*versao).value_or(LayoutVersion());
}

}  // namespace

void TCTeXmlReader::LerXml() {
  if (Arquivo.empty()) throw EZUZeException("Arquivo Xml do CTe não carregado.");
  Document.Clear();
  Document.LoadFromXml(Arquivo);

  TZUZeXmlNode document = Document.Root();
  if (const auto name = WrappedName(document)) {
    // The protocol stands beside the document, so it must be read before `document` moves to the
    // inner node.
    ReadProtocol(document.Find("protCTe"), CTe.procCTe);
    document = document.Find(*name);
  }
  ReadAttributes(document.Find("infCte"), CTe.infCTe);

  CTeBinder x(CTe, document);
  Bind(x, CTe);
  LerSignature(document.Find("Signature"), CTe.signature);
}

}  // namespace zarvo::cte
