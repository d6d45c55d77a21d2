// Writes a note as the INI text that TNFeIniReader reads.
#pragma once

#include <string>

#include "nfe/ZUZeNFe.Classes.h"

namespace zarvo::nfe {

class TNFeIniWriter {
 public:
  /// `note` must outlive the writer, which does not change it.
  explicit TNFeIniWriter(TNFe& note) : note_(note) {}

  /// Raises EZUZeNFeException unless the note has its access key, which generating or reading its XML gives it.
  std::string GravarIni() const;

  /// Written for each line break in a value.
  std::string QuebradeLinha = "|";

 private:
  TNFe& note_;
};

}  // namespace zarvo::nfe
