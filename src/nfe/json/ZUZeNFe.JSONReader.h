// Fills a note from JSON text shaped like its XML: an object a group, an array a list, a key a field.
#pragma once

#include <string_view>

#include "nfe/ZUZeNFe.Classes.h"

namespace zarvo::nfe {

class TNFeJSONReader {
 public:
  /// `note` must outlive the reader.
  explicit TNFeJSONReader(TNFe& note) : note_(note) {}

  /// Takes the text or the name of its file. The note is not cleared first: groups that the text lacks keep their
  /// values, and some lists grow. Raises EZUZeException for a text that is no such JSON, for a value of the wrong kind
  /// and for a code that its converter rejects; the note then keeps what had been read. The result is always true.
  bool LerJSON(std::string_view text_or_path);

 private:
  TNFe& note_;
};

}  // namespace zarvo::nfe
