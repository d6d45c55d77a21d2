// Writes a note as the compact JSON text that TNFeJSONReader reads.
#pragma once

#include <string>

#include "nfe/ZUZeNFe.Classes.h"

namespace zarvo::nfe {

class TNFeJSONWriter {
 public:
  /// `note` must outlive the writer, which does not change it.
  explicit TNFeJSONWriter(TNFe& note) : note_(note) {}

  /// Compact, with the keys in the layout's order. Not exchanged: the signature, the protocol, `Ide.hSaiEnt`,
  /// `Ide.dPrevEntrega`, and of each item `IPI.clEnq`, `ISSQN.indISSRet` and `COFINS.vBCProd`.
  std::string GerarJSON() const;

 private:
  TNFe& note_;
};

}  // namespace zarvo::nfe
