// Writes a CT-e as the INI text that TCTeIniReader reads.
#pragma once

#include <string>

#include "cte/ZUZeCTe.Classes.h"

namespace zarvo::cte {

class TCTeIniWriter {
 public:
  /// `cte` must outlive the writer, which does not change it.
  explicit TCTeIniWriter(TCTe& cte) : cte_(cte) {}

  /// Raises EZUZeDFeException unless the document has its access key, which generating or reading its XML gives it,
  /// and when two of its entries would share a section.
  std::string GravarIni() const;

  /// Written for each line break in a value.
  std::string QuebradeLinha = "|";

 private:
  TCTe& cte_;
};

}  // namespace zarvo::cte
