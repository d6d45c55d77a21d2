// What a USB printer tells of itself in its IEEE 1284 device ID: whether it prints receipts, and the dialect it speaks.
#pragma once

#include <string_view>

#include "escpos/printer_settings.h"

namespace zarvo::escpos {

enum class TZUZeTipoDispositivoUSB { tdDesconhecido, tdImpressora, tdEtiqueta, tdFiscal };
using enum TZUZeTipoDispositivoUSB;

struct TZUZeDispositivoUSB {
  TZUZeTipoDispositivoUSB Tipo = tdDesconhecido;
  TZUZePosPrinterModelo Protocolo = ppTexto;  ///< ppTexto when the maker's dialect is not known.
};

/// Reads a device ID such as "MFG:EPSON;CMD:ESC/POS;MDL:TM-T20;CLS:PRINTER;". An empty or unreadable one is of an
/// unknown kind, and leaves the configured model.
TZUZeDispositivoUSB DetectarTipoEProtocoloDispositivoUSB(std::string_view device_id);

}  // namespace zarvo::escpos
