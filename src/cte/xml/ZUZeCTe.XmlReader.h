// Reads the XML of a CT-e of any form and layout, bare or inside the wrapper of an authorised document.
#pragma once

#include "cte/ZUZeCTe.Classes.h"
#include "dfe/xml/ZUZeXmlReader.h"

namespace zarvo::cte {

class TCTeXmlReader : public TZUZeXmlReader {
 public:
  /// `cte` must outlive the reader.
  explicit TCTeXmlReader(TCTe& cte) : CTe(cte) {}

  /// Reads `Arquivo` into the CT-e; the groups that the XML lacks keep what they hold. Raises EZUZeException for a text
  /// that is no CT-e or has a value that cannot be read, leaving what was read until then.
  void LerXml();

  TCTe& CTe;
};

}  // namespace zarvo::cte
