/*
 * Fills the NFe record from the XML text held in Arquivo. LerXml loads the text, takes the
 * protocol from an nfeProc wrapper if there is one, and passes the NFe element to ReadNote, which
 * binds the note, its supplement and its signature through a NoteBinder. Missing text, a missing
 * infNFe, a missing attribute or an unreadable version ends the reading with an exception.
 */
#include "nfe/xml/ZUZeNFe.XmlReader.h"

#include <optional>
#include <string>
#include <utility>

#include <fmt/core.h>

#include "base/exception.h"
#include "nfe/xml/groups.h"

namespace zarvo::nfe {
namespace {

std::string RequiredAttribute(TZUZeXmlNode element, std::string_view name) {
  std::optional<std::string> value = element.FindAttribute(name);
  if (!value) throw EZUZeException(fmt::format("Não encontrei o atributo: {}", name));
  return *std::move(value);
}

LayoutVersion ReadVersion(TZUZeXmlNode infNFe) {
  const std::string text = RequiredAttribute(infNFe, "versao");
  const std::optional<LayoutVersion> version = LayoutVersion::Parse(text);
  if (!version) throw EConvertError(fmt::format("'{}' não é uma versão válida.", text));
  return *version;
}

void ReadNote(TZUZeXmlNode element, TNFe& note) {
  NoteBinder x(note, element);
  if (const auto group = x.Group("infNFe")) {
    // Id and versao are attributes, so they are fetched by hand. The version is stored before
    // BindInfNFe because the binders choose fields by layout.
    note.infNFe.ID = RequiredAttribute(x.Element(), "Id");
    note.infNFe.Versao = ReadVersion(x.Element());
    BindInfNFe(x, note);
  } else {
    throw EZUZeException("Arquivo xml incorreto.");
  }
  // By now the infNFe group has ended; the supplement and the signature are its siblings under the
  // NFe element.
  BindSupplement(x, note.infNFeSupl);
  LerSignature(element.Find("Signature"), note.signature);
}

}  // namespace

bool TNFeXmlReader::LerXml() {
  if (Arquivo.empty()) throw EZUZeException("Arquivo xml da Nfe não carregado.");
  Document.Clear();
  Document.LoadFromXml(Arquivo);

  TZUZeXmlNode element = Document.Root();
  if (element.Name() == "nfeProc") {
    // The protocol belongs to the wrapper, so it is read before element moves down to the note.
    xml::ReadProtocol(element, "NFe", NFe.procNFe);
    element = element.Find("NFe");
  }
  if (element) ReadNote(element, NFe);
  return true;
}

}  // namespace zarvo::nfe
