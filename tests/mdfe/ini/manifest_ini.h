// Manifests to INI text and back, for the tests of this folder.
#pragma once

#include <string>
#include <string_view>

#include "mdfe/ini/ZUZeMDFe.IniReader.h"
#include "mdfe/ini/ZUZeMDFe.IniWriter.h"
#include "mdfe/sample_manifests.h"
#include "mdfe/xml/ZUZeMDFe.XmlWriter.h"

namespace zarvo::mdfe {

/// Gives the manifest the key of its fields, if it has none yet.
inline std::string IniOf(TMDFe manifest, std::string_view line_break = "|") {
  if (manifest.infMDFe.Id.empty()) TMDFeXmlWriter(manifest).GerarXml();
  TMDFeIniWriter writer(manifest);
  writer.QuebradeLinha = line_break;
  return writer.GravarIni();
}

/// As a component set to layout 3.00, homologation and normal emission reads it.
inline TMDFe MDFeOfIni(std::string_view text, TMDFe manifest = {.Ide = {.tpAmb = taHomologacao}}) {
  TMDFeIniReader reader(manifest);
  reader.VersaoDF = ve300;
  reader.Ambiente = 2;
  reader.tpEmis = 1;
  reader.LerIni(text);
  return manifest;
}

}  // namespace zarvo::mdfe
