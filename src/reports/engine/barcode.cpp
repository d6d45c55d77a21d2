/*
 * Encodes a text as a bar or QR code with Zint and gives its bars as rectangles in whole modules,
 * which the caller can draw at any size.
 */
#include "reports/engine/barcode.h"

#include <cmath>
#include <memory>
#include <new>

#include <fmt/core.h>
#include <zint.h>

#include "base/text.h"
#include "reports/engine/error.h"

namespace zarvo::reports {
namespace {

int ZintSymbology(Symbology symbology, std::string_view text) {
  switch (symbology) {
    case Symbology::kQrCode: return BARCODE_QRCODE;
    case Symbology::kCode128: return BARCODE_CODE128;
    case Symbology::kInterleaved2Of5: break;
  }
  // Interleaved 2 of 5 holds digits alone, so any other text goes out as Code 128.
  return StrIsNumber(text) ? BARCODE_C25INTER : BARCODE_CODE128;
}

// Rounds, since cutting off would make 2 of 2.9999.
int Modules(float length) { return static_cast<int>(std::lround(length)); }

}  // namespace

Symbol EncodeSymbol(Symbology symbology, std::string_view text) {
  const std::unique_ptr<zint_symbol, decltype(&ZBarcode_Delete)> zint(ZBarcode_Create(), &ZBarcode_Delete);
  if (!zint) throw std::bad_alloc();
  zint->symbology = ZintSymbology(symbology, text);
  zint->input_mode = DATA_MODE;
  zint->show_hrt = 0;
  zint->scale = 0.5F;  // One unit a module.
  zint->height = 1;
  zint->output_options = BARCODE_NO_QUIET_ZONES;

  const std::string bytes(text);
  // Codes below ZINT_ERROR are warnings, with which the symbol is still used.
  if (ZBarcode_Encode_and_Buffer_Vector(zint.get(), reinterpret_cast<const unsigned char*>(bytes.c_str()),
                                        static_cast<int>(bytes.size()), 0) >= ZINT_ERROR) {
    throw EReportError(fmt::format("Não foi possível gerar o código de barras: {}", zint->errtxt));
  }

  Symbol symbol{.columns = zint->width, .rows = zint->rows};
  // The list belongs to `zint` and is freed with it, hence the copy.
  for (const zint_vector_rect* bar = zint->vector->rectangles; bar != nullptr; bar = bar->next) {
    symbol.bars.push_back({Modules(bar->x), Modules(bar->y), Modules(bar->width), Modules(bar->height)});
  }
  return symbol;
}

}  // namespace zarvo::reports
