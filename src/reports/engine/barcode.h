// Barcodes and QR codes as rectangles, which stay sharp on any printer.
#pragma once

#include <string_view>
#include <vector>

namespace zarvo::reports {

enum class Symbology {
  kQrCode,   ///< Of the text's UTF-8 bytes.
  kCode128,  ///< In set C for a run of digits, in set B for letters, such as those of a CNPJ in an access key.
  /// Digits only: a text with letters, such as a key whose CNPJ has them, is drawn in Code 128 instead, whole.
  kInterleaved2Of5,
};

/// A grid of modules; a linear code has one row.
struct Symbol {
  struct Bar {
    int column = 0;
    int row = 0;
    int columns = 0;
    int rows = 0;
  };

  int columns = 0;
  int rows = 0;
  std::vector<Bar> bars;  ///< The dark modules.
};

/// Raises EReportError for a text that the symbology cannot hold.
Symbol EncodeSymbol(Symbology symbology, std::string_view text);

}  // namespace zarvo::reports
