// From a manifest to its text and back, in one call each.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "mdfe/xml/ZUZeMDFe.XmlReader.h"
#include "mdfe/xml/ZUZeMDFe.XmlWriter.h"

namespace zarvo::mdfe {

struct Written {
  /// What stands inside the first element of that name, which must have no attributes.
  std::string Inside(const std::string& tag) const {
    return RetornarConteudoEntre(xml, "<" + tag + ">", "</" + tag + ">");
  }

  std::string xml;
  /// As "#24 disp Nenhum valor informado".
  std::vector<std::string> alerts;
};

inline Written Write(TMDFe manifest, const TMDFeXmlWriterOptions& options = {}) {
  TMDFeXmlWriter writer(manifest);
  writer.Opcoes = options;
  writer.Opcoes.FormatoAlerta = "%ID% %TAG% %MSG%";
  writer.GerarXml();
  return {writer.Document.Xml(), writer.ListaDeAlertas};
}

inline TMDFe Read(std::string_view text, TMDFe manifest = {}) {
  TMDFeXmlReader reader(&manifest);
  reader.Arquivo = text;
  reader.LerXml();
  return manifest;
}

}  // namespace zarvo::mdfe
