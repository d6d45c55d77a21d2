/*
 * Checks how a USB device ID decides what happens when a printer is activated. The first test
 * feeds ID strings straight to the detector; the others activate a printer whose ID reader is
 * replaced by one that records the port it was asked about. Label and fiscal equipment is refused,
 * a recognised maker's dialect replaces the configured model, and otherwise the configured model
 * stays.
 */
#include "escpos/usb_device.h"

#include <gmock/gmock.h>

#include "escpos/ZUZePosPrinter.h"
#include "escpos/fake_port.h"
#include "support/fake_clock.h"

namespace zarvo::escpos {
namespace {

using testing::ThrowsMessage;

struct DeviceIdCase {
  std::string_view id;
  TZUZeTipoDispositivoUSB tipo;
  // In the expected results ppTexto means that no dialect was recognised, not that the printer
  // should be switched to plain text.
  TZUZePosPrinterModelo protocolo;
};

TEST(UsbDevice, TellsTheKindAndDialectFromTheDeviceId) {
  // Fields of one ID can point different ways, and the cases fix which wins: a fiscal class
  // outweighs ESC/POS, and ESC/POS outweighs TSPL. The model can also give two printers of one
  // maker different dialects. Field names may be short or long, in varying order.
  const DeviceIdCase cases[] = {
      {"MFG:EPSON;CMD:ESC/POS;MDL:TM-T20;CLS:PRINTER;DES:EPSON TM-T20;", tdImpressora, ppEscPosEpson},
      {"MANUFACTURER:Epson;COMMAND SET:ESC/POS;MODEL:TM-T88V;CLASS:PRINTER;", tdImpressora, ppEscPosEpson},
      {"MFG:BEMATECH;MDL:MP-4200 TH;CMD:ESC/POS;CLS:PRINTER;", tdImpressora, ppEscBematech},
      {"MFG:Daruma;MDL:DR800;CMD:ESC/POS;", tdImpressora, ppEscDaruma},
      {"MFG:ELGIN;MDL:i9;CMD:ESC/POS;CLS:PRINTER;", tdImpressora, ppEscPosEpson},
      {"MFG:Elgin;MDL:VOX;CMD:ESC/POS;", tdImpressora, ppEscVox},
      {"MFG:Diebold Procomp;MDL:IM453HU;CMD:ESC/POS;", tdImpressora, ppEscDiebold},
      {"MFG:Star;CMD:STAR;MDL:TSP143IIIU;CLS:PRINTER;", tdImpressora, ppEscPosStar},
      {"MFG:GPrinter;MDL:GP-58;CMD:ESC/POS;", tdImpressora, ppEscGPrinter},
      // Labels: Zebra, TSC, Argox, Datamax; a dual printer that also speaks ESC/POS still prints receipts.
      {"MFG:Zebra Technologies;CMD:ZPL;MDL:ZD220;CLS:PRINTER;", tdEtiqueta, ppTexto},
      {"MFG:Zebra;CMD:EPL2,ZPL2;MDL:GC420t;", tdEtiqueta, ppTexto},
      {"MFG:TSC;CMD:TSPL2;MDL:TTP-244 Pro;CLS:PRINTER;", tdEtiqueta, ppTexto},
      {"MFG:Argox;CMD:PPLA, PPLB;MDL:OS-214 plus;", tdEtiqueta, ppTexto},
      {"MFG:Datamax-O'Neil;CMD:DPL;MDL:E-4205A;", tdEtiqueta, ppTexto},
      {"MFG:Honeywell;CMD:CPCL;MDL:RP4;", tdEtiqueta, ppTexto},
      {"MFG:Xprinter;CMD:ESC/POS,TSPL;MDL:XP-365B;", tdImpressora, ppTexto},
      // Fiscal equipment, by class or command set.
      {"MFG:BEMATECH;MDL:MP-4000 TH FI;CMD:ECF;CLS:PRINTER;", tdFiscal, ppTexto},
      {"MFG:Daruma;MDL:FS700;CMD:ESC/POS;CLS:FISCAL;", tdFiscal, ppTexto},
      // Unknown makers and unreadable IDs leave the configured model.
      {"MFG:POS-80;CMD:ESC/POS;MDL:Printer;CLS:PRINTER;", tdImpressora, ppTexto},
      {"", tdDesconhecido, ppTexto},
      {"\x01\x02garbage", tdDesconhecido, ppTexto},
      {";;:;", tdDesconhecido, ppTexto},
  };
  for (const DeviceIdCase& c : cases) {
    const TZUZeDispositivoUSB found = DetectarTipoEProtocoloDispositivoUSB(c.id);
    EXPECT_EQ(found.Tipo, c.tipo) << c.id;
    EXPECT_EQ(found.Protocolo, c.protocolo) << c.id;
  }
}

/// A USB printer that names itself with `id`.
struct UsbFixture {
  test::FakeClock clock;
  test::FakePort port;
  std::vector<std::string> asked;
  platform::ScopedDeviceIdReader reader;
  TZUZePosPrinter printer;

  // The callback holds this and writes to asked, so asked is declared before the reader, and the
  // fixture must stay where it was built.
  explicit UsbFixture(std::string id, const std::string& porta = "USB:1")
      : reader([this, id = std::move(id)](const std::string& asked_port) {
          asked.push_back(asked_port);
          return id;
        }) {
    // Differs from the dialect that the recognised ID leads to, so that a switch and a kept
    // setting can be told apart.
    printer.SetModelo(ppEscBematech);
    printer.SetPorta(porta);
  }
};

TEST(UsbDevice, RefusesLabelAndFiscalEquipmentBeforeOpeningThePort) {
  for (const std::string id : {"MFG:Zebra;CMD:ZPL;MDL:ZD220;", "MFG:BEMATECH;CMD:ECF;MDL:MP-4000 TH FI;"}) {
    UsbFixture usb(id);
    EXPECT_THAT([&] { usb.printer.Ativar(); },
                ThrowsMessage<EPosPrinterException>("Porta: USB:1 não está conectada a uma Impressora"))
        << id;
    EXPECT_FALSE(usb.printer.Ativo());
    // The refusal has to come after one question to the device and before the port is opened, so
    // nothing is sent to equipment of the wrong kind.
    EXPECT_EQ(usb.port.opened, 0);
    EXPECT_EQ(usb.asked, std::vector<std::string>{"USB:1"});
  }
}

TEST(UsbDevice, SwitchesToTheMakersDialectOrKeepsTheConfiguredOne) {
  UsbFixture epson("MFG:EPSON;CMD:ESC/POS;MDL:TM-T20;CLS:PRINTER;");
  epson.printer.Ativar();
  EXPECT_TRUE(epson.printer.Ativo());
  EXPECT_EQ(epson.printer.Modelo(), ppEscPosEpson);
  EXPECT_EQ(epson.port.opened, 1);

  for (const std::string id : {"MFG:POS-80;CMD:ESC/POS;", ""}) {
    UsbFixture unknown(id);
    unknown.printer.Ativar();
    EXPECT_TRUE(unknown.printer.Ativo()) << id;
    EXPECT_EQ(unknown.printer.Modelo(), ppEscBematech) << id;
  }
}

TEST(UsbDevice, AsksOnlyUsbPorts) {
  // On a USB port this ID would be refused. A file name as the port means the reader is not asked,
  // and activation succeeds.
  UsbFixture file("MFG:Zebra;CMD:ZPL;", "recibo.prn");
  file.printer.Ativar();
  EXPECT_TRUE(file.printer.Ativo());
  EXPECT_TRUE(file.asked.empty());
}

}  // namespace
}  // namespace zarvo::escpos
