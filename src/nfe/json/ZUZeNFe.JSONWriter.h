// Writes a note as the compact JSON text that TNFeJSONReader reads.
#pragma once

#include <string>

#include "nfe/ZUZeNFe.Classes.h"

namespace zarvo::nfe {

class TNFeJSONWriter {
 public:
  /// `note` must outlive the writer, which does not change it.
  explicit TNFeJSONWriter(TNFe& note) : note_(note) {}

  /// Without the signature and the protocol.
  std::string GerarJSON() const;

 private:
  TNFe& note_;
};

}  // namespace zarvo::nfe
