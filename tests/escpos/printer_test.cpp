#include "escpos/ZUZePosPrinter.h"

#include <gmock/gmock.h>

#include "base/text.h"
#include "escpos/fake_port.h"
#include "platform/files.h"
#include "support/fake_clock.h"
#include "support/temp_folder.h"

namespace zarvo::escpos {
namespace {

using namespace std::string_literals;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// Bytes written as "1B 21 08" for readable expectations.
std::string Hex(std::string_view bytes) {
  std::string result;
  const std::string hex = ToHex(bytes);
  for (std::size_t i = 0; i < hex.size(); i += 2) result += (i == 0 ? "" : " ") + hex.substr(i, 2);
  return result;
}

struct Fixture {
  test::FakeClock clock;
  test::FakePort port;
  TZUZePosPrinter printer;

  explicit Fixture(TZUZePosPrinterModelo modelo = ppEscPosEpson, const std::string& porta = "recibo.prn") {
    printer.SetModelo(modelo);
    printer.SetPorta(porta);
    printer.Ativar();
  }

  /// What one print sends, without the initialisation in front of it.
  std::string Sent(const std::string& text) {
    printer.Inicializada = true;
    port.written.clear();
    printer.Imprimir(text);
    return port.written;
  }
};

TEST(PosPrinter, EachDialectSpeaksItsOwnBytes) {
  struct Case {
    TZUZePosPrinterModelo modelo;
    std::string text;
    std::string bytes;
  };
  const Case cases[] = {
      {ppTexto, "<n>x</n></corte>", "78"},
      {ppEscPosEpson, "<n><e>x</n>", "1B 21 08 1B 21 28 78 1B 21 20"},
      {ppEscPosEpson, "<i>x</i></ce>", "78 1B 61 01"},
      {ppEscPosEpson, "</corte></abre_gaveta></beep>", "1D 56 00 1B 70 00 32 C8 1B 28 41 05 00 61 64 01 32 32"},
      {ppEscPosEpson, "<code128c>12345</code128c>", "1D 77 02 1D 68 32 1D 48 00 1D 6B 49 05 7B 43 01 17 2D"},
      {ppEscPosEpson, "<code128>{Aab</code128>", "1D 77 02 1D 68 32 1D 48 00 1D 6B 49 04 7B 41 61 62"},
      {ppEscPosEpson, "<qrcode>0123456789</qrcode>",
       "1D 28 6B 04 00 31 41 32 00 1D 28 6B 03 00 31 43 04 1D 28 6B 03 00 31 45 30 "
       "1D 28 6B 0D 00 31 50 30 30 31 32 33 34 35 36 37 38 39 1D 28 6B 03 00 31 51 30"},
      {ppEscPosEpson, "</logo>", "1D 28 4C 06 00 30 45 20 20 01 01"},
      {ppEscPosEpson,
       "<logo_kc2>0</logo_kc2><logo_kc1>49</logo_kc1><logo_fatorx>2</logo_fatorx>"
       "<logo_fatory>2</logo_fatory></logo>",
       "1C 70 01 03"},
      {ppEscPosEpson, "<mp_pos>10</mp_pos>", "1B 24 0A 00 1D 24 00 00"},
      {ppEscBematech, "<n></corte></abre_gaveta>", "1B 45 1B 77 1B 76 C8"},
      {ppEscBematech, "<code128b>{BABC</code128b>", "1D 77 02 1D 68 32 1D 48 00 1D 6B 49 03 41 42 43"},
      {ppEscBematech, "<qrcode>abc</qrcode>", "1D 6B 51 00 08 00 01 03 00 61 62 63"},
      {ppEscVox, "</abre_gaveta><qrcode>abc</qrcode>", "1B 76 6E C8 1D 6F 00 04 00 02 1D 6B 0B 4C 41 2C 61 62 63 00"},
      {ppEscDaruma, "</ce></beep><code128c>123</code128c></logo></abre_gaveta>",
       "1B 6A 01 07 31 32 33 16 08 16 09 1B 70"},
      {ppEscDaruma, "<ean13>123</ean13>", "1B 62 01 02 32 00 30 30 30 30 30 30 30 30 30 31 32 33 00"},
      {ppEscDiebold, "<i><e>", "1B 34 1B 21 20 1B 34"},
      {ppEscDiebold, "<qrcode>a</qrcode>",
       "1B 28 6B 03 00 31 42 30 1B 28 6B 03 00 31 43 04 1B 28 6B 03 00 31 45 30 "
       "1B 28 6B 04 00 31 50 30 61 1B 28 6B 03 00 31 51 30"},
      {ppEscEpsonP2, "<n><ce>abc</ce><code128>x</code128></corte>", "1B 47 61 62 63 78"},
      {ppCustomPos, "<i></corte></beep>", "1B 21 40 1B 69"},
      {ppEscPosStar, "</abre_gaveta><abre_gaveta>2</abre_gaveta></beep>",
       "10 14 01 00 06 10 14 01 00 06 1B 1D 07 01 02 05"},
      {ppEscZJiang, "</corte><mp><qrcode>ab</qrcode>", "1D 56 01 1B 5A 00 4C 04 02 00 61 62"},
      {ppEscGPrinter, "</beep>", "1B 42 01 03"},
      {ppEscDatecs, "</beep><qrcode>ab</qrcode>", "07 1D 53 00 1D 51 06 04 01 02 00 61 62"},
      {ppEscSunmi, "</fb><c></logo>", "1B 21 01 1B 21 01"},
  };
  for (const Case& c : cases) {
    Fixture fixture(c.modelo);
    EXPECT_EQ(Hex(fixture.Sent(c.text)), c.bytes) << fixture.printer.PosPrinter().ModeloStr << ": " << c.text;
  }
}

TEST(PosPrinter, ConfiguresADarumaThatCanAnswer) {
  const std::string configure = "\x1B\xC6" + std::string(30, 'X') + "1" + std::string(9, 'X');
  // A parallel port cannot answer: every initialisation carries the configuration.
  Fixture parallel(ppEscDaruma, "LPT1");
  parallel.printer.Imprimir("a");
  EXPECT_EQ(parallel.port.written, configure +
                                       "\x1B\x32"
                                       "a");

  // On a network, the model and columns that the printer tells are taken, and it is configured once.
  test::FakeClock clock;
  test::FakePort port;
  port.answers = {"1.0\r", "21000\r", std::string(11, ' ') + "1\r"};
  TZUZePosPrinter printer;
  printer.SetModelo(ppEscDaruma);
  printer.SetPorta("TCP:127.0.0.1:9100");
  printer.Ativar();
  EXPECT_EQ(printer.ColunasFonteNormal, 52);
  EXPECT_TRUE(port.written.ends_with("\x1B\xC6" + std::string(30, 'X') + "0" + std::string(9, 'X')));
  port.written.clear();
  printer.Imprimir("a");
  EXPECT_EQ(port.written,
            "\x1B\x32"
            "a");
}

TEST(PosPrinter, ConvertsTextToTheCodePageBeforeTheTags) {
  const std::pair<TZUZePosPaginaCodigo, std::string> cases[] = {{pc850, "87 C6 6F"},        {pc437, "87 61 6F"},
                                                                {pc860, "87 84 6F"},        {pc1252, "E7 E3 6F"},
                                                                {pcUTF8, "C3 A7 C3 A3 6F"}, {pcNone, "63 61 6F"}};
  for (const auto& [page, bytes] : cases) {
    Fixture fixture;
    fixture.printer.PaginaDeCodigo = page;
    EXPECT_EQ(Hex(fixture.Sent("ção")), bytes);
  }
  Fixture fixture;
  fixture.printer.PaginaDeCodigo = pcNone;
  EXPECT_EQ(fixture.Sent("a\x01\x1B"
                         "b"),
            "a  b");
  // The command bytes of tags are never converted, and "</cr>" survives the line breaks.
  EXPECT_EQ(Hex(fixture.Sent("a\r\nb\rc</cr>")), "61 0A 62 0A 63 0D");
}

TEST(PosPrinter, InitialisesThePrinterOnceAfterActivation) {
  Fixture fixture;
  fixture.printer.Imprimir("a");
  EXPECT_EQ(Hex(fixture.port.written), "1B 32 1B 74 02 61");
  fixture.printer.Imprimir("b");
  EXPECT_EQ(Hex(fixture.port.written), "1B 32 1B 74 02 61 62");

  Fixture reset;
  reset.printer.Reset();
  EXPECT_EQ(Hex(reset.port.written), "1B 40");
  EXPECT_FALSE(reset.printer.Inicializada);
}

TEST(PosPrinter, JoinsTheBufferAndAlignsBlocks) {
  Fixture fixture;
  fixture.printer.AddLines({"A", "B"});
  EXPECT_EQ(fixture.Sent("C"), "A\nBC");
  EXPECT_TRUE(fixture.printer.Buffer().empty());
  EXPECT_EQ(fixture.Sent("<ce>a</ce>"), std::string(23, ' ') + "a" + std::string(24, ' '));
  EXPECT_EQ(fixture.Sent("<ad>ab</ad>"), std::string(46, ' ') + "ab");
  EXPECT_EQ(fixture.Sent("<ae>" + std::string(50, 'x') + "</ae>"), std::string(48, 'x'));
  // Inner commands count as width, and the expanded font halves the columns.
  EXPECT_EQ(fixture.Sent("<ce><n>X</n></ce>"),
            std::string(20, ' ') + "\x1B\x21\x08X\x1B\x21"s + '\0' + std::string(21, ' '));
  EXPECT_EQ(fixture.Sent("<e></linha_simples></e>"), "\x1B\x21\x20"s + std::string(24, '-') + "\x1B\x21"s + '\0');

  fixture.printer.AddLine("x");
  EXPECT_EQ(fixture.Sent("").size(), 1);
  fixture.printer.AddLine("y");
  fixture.port.written.clear();
  fixture.printer.Imprimir("", false, true, true, 0);
  EXPECT_EQ(fixture.port.written, "");
  EXPECT_TRUE(fixture.printer.Buffer().empty());
}

TEST(PosPrinter, CutsOnlyWhenToldAndFeedsTheConfiguredLines) {
  Fixture fixture;
  fixture.printer.LinhasEntreCupons = 2;
  EXPECT_EQ(Hex(fixture.Sent("</corte>")), "20 0A 20 0A 1D 56 00");
  fixture.printer.CortaPapel = false;
  EXPECT_EQ(Hex(fixture.Sent("</corte>")), "20 0A 20 0A");
  fixture.port.written.clear();
  fixture.printer.CortarPapel(true);
  EXPECT_EQ(Hex(fixture.port.written), "1D 56 01");
  EXPECT_EQ(fixture.clock.Pauses().back(), 500);
}

TEST(PosPrinter, RefusesToPrintWhenInactiveUnlessItControlsThePort) {
  test::FakeClock clock;
  test::FakePort port;
  std::string log;
  TZUZePosPrinter printer;
  printer.SetModelo(ppEscPosEpson);
  printer.SetPorta("recibo.prn");
  printer.AddLine("left over");
  EXPECT_THAT([&] { printer.Imprimir("x"); }, ThrowsMessage<EPosPrinterException>("Não está Ativo"));
  EXPECT_TRUE(printer.Buffer().empty());

  printer.OnGravarLog = [&](const std::string& line, bool& tratado) {
    log += line + "\n";
    tratado = true;
  };
  printer.ControlePorta = true;
  printer.Imprimir("x");
  EXPECT_EQ(Hex(port.written), "1B 32 1B 74 02 78");
  EXPECT_EQ(port.opened, port.closed);
  EXPECT_THAT(log, HasSubstr("Desativando a porta: recibo.prn"));
  EXPECT_THAT(log, HasSubstr("EnviarStringDevice - Inicializando: [ESC]2[ESC]t[STX]"));
}

TEST(PosPrinter, BuildsBarcodeDataWithinItsLimits) {
  EXPECT_EQ(TZUZePosPrinter::AjustarCodBarras("12-34", "<upca>"), "00000001234");
  EXPECT_EQ(TZUZePosPrinter::AjustarCodBarras("1234567890123", "<ean13>"), "123456789012");
  EXPECT_EQ(TZUZePosPrinter::AjustarCodBarras("123", "<inter>"), "0123");
  EXPECT_EQ(TZUZePosPrinter::AjustarCodBarras("ab-C1", "<code39>"), "-C1");
  EXPECT_EQ(TZUZePosPrinter::AjustarCodBarras("a:Bx$", "<codabar>"), "a:B$");

  // A long Code 128 is cut so that its subset prefix still fits the length byte.
  Fixture fixture;
  const std::string sent = fixture.Sent("<code128>" + std::string(300, 'a') + "</code128>");
  EXPECT_EQ(static_cast<unsigned char>(sent[12]), 255);
  EXPECT_EQ(sent.substr(13, 3), "{Ba");
  EXPECT_EQ(sent.size(), 13 + 255);

  fixture.printer.ConfigBarras = {.MostrarCodigo = true, .Altura = 300, .LarguraLinha = 9};
  EXPECT_EQ(Hex(fixture.Sent("<ean8>1</ean8>")), "1D 77 04 1D 68 FF 1D 48 02 1D 6B 44 07 30 30 30 30 30 30 31");
}

TEST(PosPrinter, KeepsTheSettingsThatTagsChangeWithinTheirLimits) {
  Fixture fixture;
  fixture.Sent("<qrcode_largura>99</qrcode_largura><qrcode_error>x</qrcode_error><qrcode_tipo>0</qrcode_tipo>");
  EXPECT_EQ(fixture.printer.ConfigQRCode.LarguraModulo(), 16);
  EXPECT_EQ(fixture.printer.ConfigQRCode.ErrorLevel(), 0);
  EXPECT_EQ(fixture.printer.ConfigQRCode.Tipo(), 1);
  fixture.Sent("<qrcode_largura>x</qrcode_largura>");
  EXPECT_EQ(fixture.printer.ConfigQRCode.LarguraModulo(), 16);

  EXPECT_EQ(fixture.printer.ConfigurarRegiaoModoPagina(270, 0, 250, 325, 0),
            "<mp_direcao>0</mp_direcao><mp_esquerda>270</mp_esquerda><mp_topo>0</mp_topo><mp_altura>250</mp_altura>"
            "<mp_largura>325</mp_largura><mp_espaco>0</mp_espaco></mp_configurar>");
  EXPECT_EQ(Hex(fixture.Sent(fixture.printer.ConfigurarRegiaoModoPagina(270, 0, 250, 325, 1))),
            "1B 54 03 1B 32 1B 57 0E 01 00 00 45 01 FA 00");
}

TEST(PosPrinter, FailsOnKeyCodesOutOfRangeAndOnLegacyLogosOtherThanOne) {
  Fixture fixture;
  fixture.printer.ConfigLogo.KeyCode2 = 200;
  EXPECT_THAT([&] { fixture.Sent("</logo>"); },
              ThrowsMessage<EPosPrinterException>("KeyCode2 deve estar entre 32 a 126"));
  fixture.printer.ConfigLogo.KeyCode2 = 0;
  fixture.printer.ConfigLogo.KeyCode1 = 50;
  EXPECT_THAT([&] { fixture.printer.ApagarLogo(); },
              ThrowsMessage<EPosPrinterException>(
                  "ZUZePosPrinter gravando Logo em modo Legado (FS q), somente aceita a posição \"1\""));

  Fixture zjiang(ppEscZJiang);
  EXPECT_THAT([&] { zjiang.Sent("</logo>"); },
              ThrowsMessage<EPosPrinterException>("EscZJiang apenas aceitas KeyCode1=1, KeyCode2=0"));
  zjiang.printer.ConfigLogo = {.KeyCode1 = 49, .KeyCode2 = 0};
  EXPECT_EQ(Hex(zjiang.Sent("</logo>")), "1C 70 01 00");
}

TEST(PosPrinter, PrintsPicturesInTheDialectsForm) {
  Fixture fixture;
  // Ten columns of text art: one row of 16 dots, the first and the tenth dark.
  EXPECT_EQ(Hex(fixture.Sent("<bmp>1000000001</bmp>")),
            "1D 28 4C 0C 00 30 70 30 01 01 31 10 00 01 00 80 40 1D 28 4C 02 00 30 32");
  fixture.printer.ConfigLogo.KeyCode2 = 0;
  const std::string columns = fixture.Sent("<bmp>1000000000</bmp>");
  EXPECT_EQ(Hex(columns.substr(0, 8)), "1B 33 10 1B 2A 21 10 00");
  EXPECT_EQ(Hex(columns.substr(8, 3)), "80 00 00");
  EXPECT_EQ(columns.size(), 8 + 16 * 3 + 1 + 2);

  // A large picture needs the four-byte length.
  const Raster big{std::string(70'000, '\xFF'), 800, 700};
  fixture.printer.ConfigLogo.KeyCode2 = 32;
  EXPECT_EQ(Hex(fixture.printer.PosPrinter().ComandoImprimirImagemRasterStr(big).substr(0, 7)), "1D 38 4C 7A 11 01 00");

  EXPECT_THAT([&] { fixture.Sent("<bmp>/não/existe.bmp</bmp>"); },
              ThrowsMessage<EPosPrinterException>("Arquivo: /não/existe.bmp não encontrado"));
}

/// A monochrome bitmap of one row of eight dots, the first four black.
std::string EightDots() {
  std::string bmp = "BM"s + LE32(62 + 4) + LE32(0) + LE32(62);
  bmp += LE32(40) + LE32(8) + LE32(1) + LE16(1) + LE16(1) + LE32(0) + LE32(4) + LE32(2835) + LE32(2835) + LE32(2) +
         LE32(0);
  bmp += "\0\0\0\0\xFF\xFF\xFF\0"s;
  return bmp + "\x0F\0\0\0"s;
}

TEST(PosPrinter, OpensAPicturesPathAsTheCallerWroteIt) {
  const test::TempFolder folder;
  const std::string path = folder.Write("logo ção.bmp", EightDots());
  EXPECT_TRUE(TZUZePosPrinter::ValidaLogoBmp(path));
  Fixture fixture;
  EXPECT_EQ(Hex(fixture.Sent("ç<bmp>" + path + "</bmp>")),
            "87 1D 28 4C 0B 00 30 70 30 01 01 31 08 00 01 00 F0 1D 28 4C 02 00 30 32");
}

TEST(PosPrinter, ReadsStatusAndIdentificationFromPortsThatAnswer) {
  Fixture fixture(ppEscPosEpson, "TCP:127.0.0.1:9100");
  // Drawer closed (bit 2), cover open, low paper.
  fixture.port.answers = {"\x04", "\x04", "\x0C"};
  EXPECT_EQ(fixture.printer.LerStatusImpressora(), (TZUZePosPrinterStatus{stTampaAberta, stPoucoPapel}));
  // Then it asks once whether there is a cheque station; unanswered, there is none.
  EXPECT_EQ(fixture.port.written, "\x10\x04\x01\x10\x04\x02\x10\x04\x04\x1DIB\x1DIA\x1DIC\x1DID\x1DID\x1DI2");

  fixture.printer.ConfigGaveta.SinalInvertido = true;
  fixture.port.answers = {"\x04", "\x00"s, "\x00"s};
  EXPECT_EQ(fixture.printer.LerStatusImpressora(), (TZUZePosPrinterStatus{stGavetaAberta}));

  // A printer that does not answer: each attempt is a failed reading.
  fixture.port.written.clear();
  EXPECT_EQ(fixture.printer.LerStatusImpressora(3), (TZUZePosPrinterStatus{stErroLeitura, stGavetaAberta}));
  EXPECT_EQ(fixture.port.written, "\x10\x04\x01\x10\x04\x01\x10\x04\x01");

  fixture.port.answers = {"_EPSON\0"s, "_1.0\0"s, "_TM-T20\0"s, "X1\0"s, "\x0A"};
  EXPECT_EQ(fixture.printer.LerInfoImpressora(),
            "Fabricante=EPSON\r\nFirmware=1.0\r\nModelo=TM-T20\r\nSerial=X1\r\nGuilhotina=1\r\nCheque=1\r\n"
            " MICR=1\r\nAutenticacao=0\r\n");

  Fixture parallel(ppEscPosEpson, "LPT1");
  EXPECT_EQ(parallel.printer.LerStatusImpressora(), (TZUZePosPrinterStatus{stApenasEscrita}));
  EXPECT_THAT([&] { parallel.printer.LerInfoImpressora(); },
              ThrowsMessage<EPosPrinterException>("Leitura de Informações não disponível na porta: dtParallel"));
}

TEST(PosPrinter, ReadsTheStatusOfEachFamily) {
  struct Case {
    TZUZePosPrinterModelo modelo;
    std::vector<std::string> answers;
    std::string command;
    TZUZePosPrinterStatus status;
  };
  const Case cases[] = {
      // Byte 1 offline; byte 2 little paper, the drawer's bit clear (open) and the cover's set (closed).
      {ppEscBematech, {"\x08\x82\x00\x00\x00"s}, "\x1D\xF8\x31", {stOffLine, stPoucoPapel, stGavetaAberta}},
      {ppEscBematech, {"\x08"}, "\x1D\xF8\x31", {stErroLeitura}},
      {ppEscBematech, {"\x00\x80"s}, "\x1D\xF8\x31", {stGavetaAberta}},
      // Online, out of paper, cover closed.
      {ppEscVox, {"\x0B"}, "\x05", {stSemPapel}},
      {ppEscDaruma, {"\x10", "\x81"}, "\x05\x1D\x05", {stPoucoPapel, stTampaAberta, stGavetaAberta}},
      {ppEscPosStar, {"\x02", "\x01"}, "\x1D\x72\x01\x1D\x72\x02", {stPoucoPapel, stGavetaAberta}},
  };
  for (const Case& c : cases) {
    Fixture fixture(c.modelo, "TCP:127.0.0.1:9100");
    fixture.port.written.clear();
    fixture.port.answers.assign(c.answers.begin(), c.answers.end());
    EXPECT_EQ(fixture.printer.LerStatusImpressora(), c.status) << fixture.printer.PosPrinter().ModeloStr;
    EXPECT_EQ(fixture.port.written, c.command) << fixture.printer.PosPrinter().ModeloStr;
  }
}

TEST(PosPrinter, ABematechAnswerIsReadAsSoonAsItsBytesHaveCome) {
  using std::chrono_literals::operator""ms;
  Fixture fixture(ppEscBematech, "TCP:127.0.0.1:9100");
  fixture.port.answers_follow_writes = true;
  fixture.port.answers = {"\x08\x82\x00\x00\x00"s};
  EXPECT_EQ(fixture.printer.LerStatusImpressora(), (TZUZePosPrinterStatus{stOffLine, stPoucoPapel, stGavetaAberta}));
  EXPECT_EQ(fixture.port.waited, 0ms);

  // Only the serial number is read as whatever arrives, so the identification waits for it alone.
  fixture.port.answers = {"MP-4200 TH", "SN123", "1.2", "\x00\x80\x00\x00\x00"s};
  EXPECT_EQ(fixture.printer.LerInfoImpressora(),
            "Modelo=MP-4200 TH\r\nSerial=SN123\r\nFirmware=1.2\r\nGuilhotina=1\r\n");
  EXPECT_EQ(fixture.port.waited, 1500ms);
  EXPECT_EQ(fixture.port.written, "\x1D\xF8\x31\x1D\xF9\x27\x00\x1D\xF9\x27\x01\x1D\xF9\x27\x03\x1D\xF8\x31"s);
}

TEST(PosPrinter, RefusesToPrintOnAPrinterInTrouble) {
  Fixture fixture(ppEscPosEpson, "TCP:127.0.0.1:9100");
  fixture.printer.VerificarImpressora = true;
  fixture.printer.AddLine("kept out");
  fixture.port.answers = {"\x04", "\x20", "\x00"s};
  EXPECT_THAT([&] { fixture.printer.Imprimir("x"); }, ThrowsMessage<EPosPrinterException>("Impressora Sem Papel"));
  EXPECT_TRUE(fixture.printer.Buffer().empty());
}

TEST(PosPrinter, ListsItsTagsAndKeepsALog) {
  const test::TempFolder folder;
  Fixture fixture;
  fixture.printer.ArqLOG = folder.Path("pos.log");
  fixture.printer.ImprimirTags();
  const std::string& sent = fixture.port.written;
  EXPECT_THAT(sent, HasSubstr("\n<e> - Liga Expandido\n"));
  EXPECT_THAT(sent, HasSubstr("\n<ce> - Bloco - Texto Centralizado\n"));
  EXPECT_THAT(sent, HasSubstr("\n<qrcode> - Bloco - Imprime QRCode de acordo com \"ConfigQRCode\"\n"));
  EXPECT_TRUE(sent.ends_with("\n\x1D\x56\x00"s));
  const std::string log = folder.Read("pos.log");
  EXPECT_THAT(log, HasSubstr("-- 10/03 14:30:00:000 - Imprimir, Copias:1, DecodificarTags:SIM, TraduzirTags:SIM\r\n"));
  EXPECT_THAT(log, HasSubstr("TraduzirTag(</corte_total>) -> [GS]V[NUL]"));
}

TEST(PosPrinter, MeasuresTextAndQrCodes) {
  TZUZePosPrinter printer;
  EXPECT_EQ(printer.CalcularAlturaTexto(3), 186);
  EXPECT_EQ(TZUZePosPrinter::CalcularAlturaQRCodeAlfaNumM(std::string(100, 'a')), 376);
  EXPECT_EQ(TZUZePosPrinter::CalcularAlturaQRCodeAlfaNumM(std::string(599, 'a')), 696);
  EXPECT_THAT([&] { TZUZePosPrinter::CalcularAlturaQRCodeAlfaNumM(std::string(600, 'a')); },
              ThrowsMessage<EPosPrinterException>("QRCode muito grande"));
}

TEST(PosPrinter, KeepsACallersDialectWhenTheModelChanges) {
  TZUZePosPrinter printer;
  EXPECT_THAT([&] { printer.SetModelo(ppExterno); },
              ThrowsMessage<EPosPrinterException>("Nenhum Modelo Externo atribuído"));
  auto external = std::make_unique<TZUZePosPrinterClass>(printer);
  external->ModeloStr = "Minha";
  printer.SetModeloExterno(external.get());
  EXPECT_EQ(printer.Modelo(), ppExterno);
  printer.SetModelo(ppEscPosEpson);
  EXPECT_EQ(external->ModeloStr, "Minha");
  EXPECT_EQ(printer.PosPrinter().ModeloStr, "EscPosEpson");
}

}  // namespace
}  // namespace zarvo::escpos
