// CT-e documents to INI text and back, for the tests of this folder.
#pragma once

#include <string>
#include <string_view>

#include "cte/ini/ZUZeCTe.IniReader.h"
#include "cte/ini/ZUZeCTe.IniWriter.h"
#include "cte/sample_documents.h"
#include "cte/xml/ZUZeCTe.XmlWriter.h"

namespace zarvo::cte {

/// Gives the document the key of its fields, if it has none yet.
inline std::string IniOf(TCTe document) {
  if (document.infCTe.Id.empty()) TCTeXmlWriter(document).GerarXml();
  return TCTeIniWriter(document).GravarIni();
}

/// As a component set to layout 4.00, homologation and normal emission reads it.
inline TCTe CTeOfIni(std::string_view text, TCTe document = {}) {
  TCTeIniReader reader(document);
  reader.VersaoDF = ve400;
  reader.Ambiente = 2;
  reader.tpEmis = 1;
  reader.LerIni(text);
  return document;
}

}  // namespace zarvo::cte
