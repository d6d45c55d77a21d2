// Writes a manifest as the INI text that TMDFeIniReader reads.
#pragma once

#include <string>

#include "mdfe/ZUZeMDFe.Classes.h"

namespace zarvo::mdfe {

class TMDFeIniWriter {
 public:
  /// `mdfe` must outlive the writer, which does not change it.
  explicit TMDFeIniWriter(TMDFe& mdfe) : mdfe_(mdfe) {}

  /// Raises EZUZeDFeException unless the document has its access key, which generating or reading its XML gives it,
  /// and when two of its entries would share a section.
  std::string GravarIni() const;

  /// Written for each line break in a value.
  std::string QuebradeLinha = "|";

 private:
  TMDFe& mdfe_;
};

}  // namespace zarvo::mdfe
