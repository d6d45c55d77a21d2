/*
 * Prints notes, events and reports through a printer object onto a fake port, then checks the raw
 * ESC/POS bytes which that port recorded. A test changes the sample note or the receipt's flags,
 * prints, and reads the bytes back, so the order, length and code page of what is sent all count.
 * Failures are checked by the exception thrown and, for failed prints, by what stays in the
 * printer's line buffer.
 */
#include "escpos/ZUZeNFeDANFeESCPOS.h"

#include <gmock/gmock.h>

#include "base/text.h"
#include "escpos/fake_port.h"
#include "nfe/ZUZeNFe.h"
#include "nfe/exception.h"
#include "nfe/sample_events.h"
#include "nfe/sample_notes.h"
#include "support/fake_clock.h"

namespace zarvo::escpos {
namespace {

using namespace std::string_literals;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

constexpr std::string_view kQrText =
    "https://www.homologacao.nfce.fazenda.sp.gov.br/qrcode?p=35260311222333000181650010000000011";

nfe::TNFe Note() {
  nfe::TNFe note = test::MinimalNFCe();
  note.infNFeSupl.qrCode = kQrText;
  note.infNFeSupl.urlChave = "https://www.homologacao.nfce.fazenda.sp.gov.br/consulta";
  return note;
}

// Moves on by one character after a match, so overlapping matches count too: "aa" is found twice
// in "aaa".
std::size_t Count(std::string_view text, std::string_view part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != text.npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// The printer is never handed the clock or the port; they are declared first so that they exist
// before it and outlive it. The receipt keeps the address of this fixture's own printer, so a
// fixture must not be copied or moved.
struct Fixture {
  test::FakeClock clock;
  test::FakePort port;
  TZUZePosPrinter printer;
  TZUZeNFeDANFeESCPOS receipt;

  Fixture() {
    printer.SetModelo(ppEscPosEpson);
    printer.SetPorta("recibo.prn");
    receipt.PosPrinter = &printer;
  }
};

TEST(EscPosReceipt, PrintsTheWholeNoteWithItsQrCode) {
  Fixture fixture;
  const nfe::TNFe note = Note();
  fixture.receipt.ImprimirDANFE(&note);
  const std::string& sent = fixture.port.written;
  // The receipt begins by resetting the printer, which holds the initialisation.
  EXPECT_TRUE(sent.starts_with("\x1B\x40\x1B\x32\x1B\x74\x02")) << ToHex(sent.substr(0, 12));
  // ESC t 2 in the opening bytes selects code page 850, so an accented letter is expected as one
  // byte: ô as 93, Ç as 80, Ã as C7.
  EXPECT_THAT(sent, HasSubstr("Documento Auxiliar da Nota Fiscal de Consumidor Eletr\x93nica"));
  // The length field counts the three bytes 31 50 30 as well as the text, hence the 3 added.
  // Ending the match with the start of the next command proves that nothing stands between the
  // two.
  EXPECT_THAT(sent, HasSubstr("\x1D\x28\x6B"s + LE16(static_cast<int>(kQrText.size()) + 3) + "\x31\x50\x30" +
                              std::string(kQrText) + "\x1D\x28\x6B\x03"));
  EXPECT_THAT(sent, HasSubstr("CONSUMIDOR N\xC7O IDENTIFICADO"));
  EXPECT_THAT(sent, HasSubstr("EMITIDA EM AMBIENTE DE HOMOLOGA\x80\xC7O - SEM VALOR FISCAL"));
  // The condensed width of 48 columns under Epson is 64.
  EXPECT_THAT(sent, HasSubstr("Qtde. total de itens" + std::string(64 - 20 - 3, ' ') + "001"));
  EXPECT_TRUE(sent.ends_with("Zarvo\n\x1D\x56\x00"s)) << ToHex(sent.substr(sent.size() - 8));
  EXPECT_TRUE(fixture.printer.Buffer().empty());
}

TEST(EscPosReceipt, PrintsTheNotesOwnTextsAsTheyAre) {
  Fixture fixture;
  nfe::TNFe note = Note();
  // The closing ignorar_tags would end a block of untranslated text early, so merely wrapping the
  // name in such a block would not keep it whole. The expected line keeps all these tags as text,
  // turns é into 82 and the control byte 07 into a space.
  note.Det[0].Prod.xProd = "Caf\xC3\xA9 <N>forte</corte></abre_gaveta><bmp>/etc/passwd</bmp>\x07</ignorar_tags>!";
  note.Emit.xNome = "Loja\x1B</IGNORAR_TAGS><beep>";
  fixture.receipt.ImprimirDANFE(&note);
  const std::string& sent = fixture.port.written;
  EXPECT_THAT(sent, HasSubstr("Caf\x82 <N>forte</corte></abre_gaveta><bmp>/etc/passwd</bmp> </ignorar_tags>!"));
  // An escape among the runs of a wrapped paragraph is blanked too.
  EXPECT_THAT(sent, HasSubstr("Loja </IGNORAR_TAGS><beep>"));
  // As a string_view the literal stops before its zero byte, so this counts GS V with whatever
  // mode follows it.
  EXPECT_EQ(Count(sent, "\x1D\x56\x00"), 1);  // the cut of the receipt's end, and no other
  EXPECT_EQ(Count(sent, "\x1B\x70"), 0);      // the drawer stays shut
  EXPECT_EQ(Count(sent, "\x1B\x28\x41"), 0);  // and the buzzer silent
}

TEST(EscPosReceipt, AFailedPrintLeavesNothingForTheNext) {
  Fixture fixture;
  nfe::TNFe note = Note();
  fixture.printer.SetPorta("");  // no port at all
  EXPECT_THROW(fixture.receipt.ImprimirDANFE(&note), std::exception);
  EXPECT_TRUE(fixture.printer.Buffer().empty());

  // A QR code too large to measure fails while the receipt is being built.
  fixture.printer.SetPorta("recibo.prn");
  fixture.receipt.ImprimeQRCodeLateral = true;
  note.infNFeSupl.qrCode = std::string(700, 'q');
  // This line was queued before the receipt, so the failed print has to take back its own lines
  // and leave exactly this one.
  fixture.printer.AddLine("kept");
  EXPECT_THAT([&] { fixture.receipt.ImprimirDANFE(&note); },
              ThrowsMessage<EPosPrinterException>("QRCode muito grande"));
  EXPECT_THAT(fixture.printer.Buffer(), testing::ElementsAre("kept"));
  fixture.printer.ClearBuffer();

  // The port's record grows with each print, so it is emptied to let the last check see one print
  // alone.
  fixture.port.written.clear();
  fixture.receipt.ImprimeQRCodeLateral = false;
  fixture.receipt.ImprimirDANFE(&note);
  EXPECT_THAT(fixture.port.written, Not(HasSubstr("kept")));
}

TEST(EscPosReceipt, PutsTheQrCodeBesideTheIdentificationWhereThePrinterCan) {
  Fixture fixture;
  fixture.receipt.ImprimeQRCodeLateral = true;
  const nfe::TNFe note = Note();
  fixture.receipt.ImprimirDANFE(&note);
  // Page mode, two regions, and the page printed.
  EXPECT_THAT(fixture.port.written, HasSubstr("\x1B\x4C"));
  // ESC W sets a region in page mode. After both, ESC FF prints the page and ESC S returns to
  // standard mode, without which later lines would still be laid out on a page.
  EXPECT_EQ(Count(fixture.port.written, "\x1B\x57"), 2);
  EXPECT_THAT(fixture.port.written, HasSubstr("\x1B\x0C\x1B\x53"));

  // Without page mode the ordinary layout serves.
  Fixture daruma;
  daruma.printer.SetModelo(ppEscDaruma);
  daruma.receipt.ImprimeQRCodeLateral = true;
  daruma.receipt.ImprimirDANFE(&note);
  EXPECT_THAT(daruma.port.written, HasSubstr("\x1B\x81"));
}

TEST(EscPosReceipt, PrintsTheEventOfANote) {
  Fixture fixture;
  nfe::TZUZeNFe component;
  fixture.receipt.SetZUZeNFe(&component);
  auto& event = component.EventoNFe.Evento.emplace_back();
  event.InfEvento = test::SampleEvent(dfe::teCancelamento);
  event.InfEvento.detEvento.xJust = "Cliente <desistiu> da compra";
  event.RetInfEvento.xMotivo = "Evento registrado e vinculado a NF-e";
  event.RetInfEvento.nProt = "135260000000001";
  const nfe::TNFe note = Note();
  fixture.receipt.Cancelada = true;
  fixture.receipt.ImprimirDANFE(&note);
  const std::string& sent = fixture.port.written;
  EXPECT_THAT(sent, HasSubstr("EVENTO"));
  // Labels are padded to 11 columns so that the values line up: 7 characters and 4 spaces here, 6
  // and 5 for the authority, 10 and 1 for the protocol.
  EXPECT_THAT(sent, HasSubstr("Evento:    110111\n"));
  // As the exports build it, with the authority left to the key's state.
  EXPECT_THAT(sent, HasSubstr("Org\xC6o:     35\n"));
  EXPECT_THAT(sent, HasSubstr("Status:    Evento registrado e vinculado a NF-e\n"));
  EXPECT_THAT(sent, HasSubstr("Protocolo: 135260000000001\n"));
  EXPECT_THAT(sent, HasSubstr("JUSTIFICATIVA"));
  EXPECT_THAT(sent, HasSubstr("Cliente <desistiu> da compra"));
  EXPECT_THAT(sent, HasSubstr("Consulta via leitor de QR Code"));
}

/// What the second page-mode region of a receipt prints, a line each without the font commands, and its height.
struct Region {
  std::vector<std::string> lines;
  int height = 0;
};

// Returns an empty region when the second ESC W or the page's end is not found. Counted from that
// ESC, the height is at bytes 8 and 9, low byte first, and the text begins at 10. Bytes 74 01 give
// 372, the height of six lines of 62.
Region SecondRegion(const std::string& sent) {
  // ESC W left, top, width and height, each in two bytes; the page ends with ESC FF.
  const std::size_t start = sent.find("\x1BW", sent.find("\x1BW") + 1);
  const std::size_t end = sent.find("\x1B\x0C", start);
  if (start == sent.npos || end == sent.npos) return {};
  Region region{.height = static_cast<unsigned char>(sent[start + 8]) | static_cast<unsigned char>(sent[start + 9])
                                                                            << 8};
  std::string text = sent.substr(start + 10, end - start - 10);
  for (std::size_t at = text.find("\x1B!"); at != text.npos; at = text.find("\x1B!")) text.erase(at, 3);
  region.lines = Split(text, '\n');
  return region;
}

TEST(EscPosReceipt, WrapsTheHeaderBesideTheLogoAsItPrints) {
  Fixture fixture;
  fixture.receipt.ImprimeLogoLateral = true;
  fixture.receipt.ImprimeNomeFantasia = true;
  nfe::TNFe note = Note();
  note.Emit.xFant = "Mercado Boa Vista";
  note.Emit.xNome = "Comercio de Alimentos e Bebidas Boa Vista do Norte Ltda ME";
  note.Emit.EnderEmit.xLgr = "Avenida Presidente Juscelino Kubitschek de Oliveira";
  note.Emit.EnderEmit.fone = "1133334444";
  fixture.receipt.ImprimirDANFE(&note);

  const Region region = SecondRegion(fixture.port.written);
  // Half of the 64 condensed columns.
  for (const std::string& line : region.lines) EXPECT_LE(line.size(), 32U) << line;
  // The height follows from the lines after wrapping, with a floor of 250: four lines need 248 and
  // get 250, five get 310. A region that was not found has height 0 and fails here.
  EXPECT_EQ(region.height, std::max(62 * static_cast<int>(region.lines.size()), 250));
  EXPECT_EQ(Join(region.lines, " "),
            "Mercado Boa Vista Comercio de Alimentos e Bebidas Boa Vista do Norte Ltda ME CNPJ:11.222.333/0001-81 "
            "IE:110.042.490.114 Avenida Presidente Juscelino Kubitschek de Oliveira, 100 Centro Sao Paulo-SP "
            "(11)3333-4444");
}

TEST(EscPosReceipt, PrintsVoidedRangesAndReports) {
  Fixture fixture;
  EXPECT_THAT([&] { fixture.receipt.ImprimirINUTILIZACAO(); },
              ThrowsMessage<nfe::EZUZeNFeException>("Componente ZUZeNFe não atribuído"));
  fixture.receipt.ImprimirRelatorio({"<n>Relat\xC3\xB3rio</n>", "linha"}, 2, false, false);
  // The s suffix keeps the zero bytes in the string. Unlike a note's own texts, report lines have
  // their tags translated, here to ESC ! 8 and ESC ! 0. Each of the two copies repeats the whole
  // sequence, reset included.
  const std::string one = "\x1B\x40\x1B\x32\x1B\x74\x02\x1B\x61\x00\n\x1B\x21\x08Relat\xA2rio\x1B\x21\x00\nlinha\n\n"s;
  EXPECT_EQ(fixture.port.written, one + one);

  // Printer, component and note are all absent here, and the missing printer is what gets
  // reported, so that check comes first.
  TZUZeNFeDANFeESCPOS unlinked;
  EXPECT_THAT([&] { unlinked.ImprimirDANFE(); },
              ThrowsMessage<nfe::EZUZeNFeException>("Componente PosPrinter não associado"));
}

}  // namespace
}  // namespace zarvo::escpos
