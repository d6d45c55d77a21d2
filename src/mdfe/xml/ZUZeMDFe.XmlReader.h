// Reads the XML of a manifest, bare or in its `mdfeProc`. One set of rules serves both layouts.
#pragma once

#include "dfe/xml/ZUZeXmlReader.h"
#include "mdfe/ZUZeMDFe.Classes.h"

namespace zarvo::mdfe {

struct TMDFeXmlReader : TZUZeXmlReader {
  explicit TMDFeXmlReader(TMDFe* manifest) : MDFe(manifest) {}

  /// Reads `Arquivo` on top of what `MDFe` holds: a group that the text lacks keeps its values. Every failure is
  /// raised, and leaves what was read by then.
  void LerXml();

  TMDFe* MDFe;
};

}  // namespace zarvo::mdfe
