// A receipt printer's text with its tags, printed to a port that keeps the bytes. The first byte picks the dialect.
#include "escpos/ZUZePosPrinter.h"
#include "escpos/fake_port.h"
#include "fuzzing.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zarvo;
  if (size == 0) return 0;
  const auto modelo = static_cast<escpos::TZUZePosPrinterModelo>(data[0] % static_cast<int>(escpos::ppExterno));
  fuzz::ReadWithEach(fuzz::Text(data + 1, size - 1), [&](std::string_view text) {
    test::FakePort port;
    escpos::TZUZePosPrinter printer;
    printer.SetModelo(modelo);
    printer.SetPorta("recibo.prn");
    printer.Ativar();
    printer.Imprimir(std::string(text));
  });
  return 0;
}
