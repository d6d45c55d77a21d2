// Reads the XML of a note of any layout, alone or inside `nfeProc`.
#pragma once

#include "dfe/xml/ZUZeXmlReader.h"
#include "nfe/ZUZeNFe.Classes.h"

namespace zarvo::nfe {

class TNFeXmlReader : public TZUZeXmlReader {
 public:
  /// `note` must outlive the reader.
  explicit TNFeXmlReader(TNFe& note) : NFe(note) {}

  /// Reads `Arquivo` into the note, which it does not empty first: a second read adds its items to the first one's.
  ///
  /// Returns true, or raises EZUZeException for a text that is no note or has a code that must be known and is not.
  /// What was read until then stays.
  bool LerXml();

  TNFe& NFe;
};

}  // namespace zarvo::nfe
