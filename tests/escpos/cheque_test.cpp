#include <gmock/gmock.h>

#include "base/text.h"
#include "escpos/ZUZePosPrinter.h"
#include "escpos/cheques.h"
#include "escpos/fake_port.h"
#include "support/fake_clock.h"
#include "support/temp_folder.h"

namespace zarvo::escpos {
namespace {

using namespace std::string_literals;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

TEST(ChequeLayouts, ComeFromTheFileOrTheBuiltInText) {
  const test::TempFolder folder;
  TZUZePosCheques cheques(folder.Path("ZUZePosCheque.ini"));
  EXPECT_EQ(cheques.FindPosCheque(1, false)->Valor, (TPoint{43, 63}));
  EXPECT_EQ(cheques.FindPosCheque(999, true)->CodBanco, 341);
  EXPECT_EQ(cheques.FindPosCheque(999, false), nullptr);
  EXPECT_EQ(cheques.Objects.size(), 9);

  cheques.SetFileName(folder.Write("sem_bancos.ini", "[Cheque]\r\nDimensao=160\r\n"));
  EXPECT_EQ(cheques.FindPosCheque(7, true)->Nome, "PADRAO");
  EXPECT_EQ(cheques.Dimensao, (TPoint{160, 0}));
  EXPECT_EQ(cheques.BancoPadrao, 0);

  cheques.SetFileName(
      folder.Write("outro.ini", "[Cheque]\nBancoPadrao=5\n[Cheque2]\nValor=1,1\n[002]\nValor=a,b\nAno=43\n"));
  EXPECT_EQ(cheques.FindPosCheque(9, true)->CodBanco, 2);
  EXPECT_EQ(cheques.Objects.size(), 1);
  EXPECT_EQ(cheques.Objects[0].Valor, (TPoint{0, 0}));
  EXPECT_EQ(cheques.Objects[0].Ano, (TPoint{43, 0}));

  EXPECT_THAT([&] { cheques.SetFileName(folder.Path("falta.ini")); },
              ThrowsMessage<EZUZeException>(HasSubstr("falta.ini não encontrado")));
}

/// An Epson printer with a cheque station and a CMC7 reader, on a port that answers.
struct ChequePrinter {
  test::FakeClock clock;
  test::FakePort port;
  std::string log;
  TZUZePosPrinter printer;

  ChequePrinter() {
    printer.SetModelo(ppEscPosEpson);
    printer.SetPorta("TCP:127.0.0.1:9100");
    printer.OnGravarLog = [this](const std::string& line, bool& tratado) {
      log += line + "\n";
      tratado = true;
    };
    printer.Ativar();
    port.answers = {"_EPSON\0"s, "_1\0"s, "_TM-H6000\0"s, "_S1\0"s, "\x08"};
    EXPECT_EQ(printer.TemCheque(), 1);
    EXPECT_EQ(printer.TemMICR(), 1);
    printer.Inicializada = true;
    port.written.clear();
  }

  /// One status reading of a printer that waits for its cheque, not yet at the top of form.
  void Waiting(int readings) {
    for (int i = 0; i < readings; ++i) {
      for (const char* answer : {"\x04", "\x00", "\x00", "\x28", "\x28"}) port.answers.emplace_back(answer, 1);
    }
  }
};

TEST(Cheques, FindTheBankOfACMC7Band) {
  EXPECT_EQ(CMC7Bank("<34100017<0180000015>200000000004:"), 341);
  EXPECT_EQ(CMC7Bank("<001 00017<0180000015>200000000004:"), 1);
  EXPECT_EQ(CMC7Bank(""), std::nullopt);
  EXPECT_EQ(CMC7Bank("<xyz00017<0180000015>200000000004:"), std::nullopt);
}

TEST(Cheques, AreFilledInAtTheBanksPositions) {
  ChequePrinter cheque;
  cheque.printer.ImprimirCheque(1, 1234.5_cur, DateTime(2025, 3, 3), "Fulano", "Recife", "<n>Obs</n>");
  const std::string sent = cheque.port.written;
  // The station, with five seconds of waiting, then the page in the cheque's orientation.
  EXPECT_TRUE(sent.starts_with("\x1B\x3D\x01\x1B\x66\x00\x32\x1B\x4A\x00"s)) << ToHex(sent);
  EXPECT_THAT(ToHex(sent), HasSubstr("1B4C1B54011B321B57000000001C025A03"));
  EXPECT_THAT(sent, HasSubstr("\x1B\x24\x73\x02\x1D\x24\xBA\x00#1.234,50#\n"s));
  EXPECT_THAT(sent, HasSubstr("#mil, duzentos e trinta e quatro reais e cinquenta centavos#\n"));
  EXPECT_THAT(sent, HasSubstr("03\n"));
  EXPECT_THAT(sent, HasSubstr("Mar\x87o\n"));
  EXPECT_THAT(sent, HasSubstr("2025\n"));
  EXPECT_THAT(sent, HasSubstr("\x1B\x21\x08Obs\x1B\x21\x00\n"s));
  EXPECT_TRUE(sent.ends_with("\x1B\x0C\x1B\x53\x0C")) << ToHex(sent);

  // The waiting time is one byte of tenths of a second: longer waits get the longest.
  EXPECT_THAT(cheque.printer.PosPrinter().ComandoCarregaCheque(false, 30), HasSubstr("\x1B\x66\x00\xFF"s));

  cheque.printer.ImprimirCheque(999, 1_cur, DateTime(2025, 1, 1), "", "", "");
  EXPECT_THAT(cheque.log, HasSubstr("   Banco 999 nao encontrado, usando Banco: 341"));
}

TEST(Cheques, KeepTheCallersBankWhenTheBandNamesNone) {
  ChequePrinter cheque;
  // Waiting for the cheque, which is already at the top of form; then an empty band.
  for (const char* answer : {"\x04", "\x00", "\x00", "\x08", "\x08", "\x00"})
    cheque.port.answers.emplace_back(answer, 1);
  cheque.printer.ImprimirCheque(237, 10_cur, DateTime(2025, 1, 1), "A", "B", "C", true);
  EXPECT_THAT(cheque.log, Not(HasSubstr("lido do CMC7")));
  EXPECT_THAT(cheque.log, Not(HasSubstr("nao encontrado")));
}

TEST(Cheques, AWaitWithoutHandlerEndsWhenItsTimeIsUp) {
  ChequePrinter cheque;
  cheque.Waiting(20);
  cheque.printer.ImprimirTextoCheque(10, 10, "x", true, 2);
  // Four passes of half a second, then the cheque is ejected and nothing is printed on it.
  EXPECT_EQ(std::ranges::count(cheque.clock.Pauses(), 50), 40);
  EXPECT_THAT(cheque.port.written, HasSubstr("\x10\x05\x03\x18"));
  EXPECT_THAT(cheque.port.written, Not(HasSubstr("\x1B\x4C")));

  // A printer that stops answering ends the wait as well.
  cheque.port.written.clear();
  cheque.Waiting(1);
  cheque.printer.ImprimirTextoCheque(10, 10, "x", true, 0);
  EXPECT_THAT(cheque.port.written, HasSubstr("\x10\x05\x03\x18"));

  // A handler may cancel it at any pass.
  int calls = 0;
  cheque.printer.OnAguardarCheque = [&](const TZUZePosPrinterStatus&, TZUZePosOperacaoCheque operacao, bool& cancelar) {
    if (operacao == agcImpressao && ++calls == 3) cancelar = true;
  };
  cheque.Waiting(10);
  cheque.printer.ImprimirTextoCheque(10, 10, "x", true, 0);
  EXPECT_EQ(calls, 3);
}

TEST(Cheques, NeedAStationAndAReader) {
  test::FakeClock clock;
  test::FakePort port;
  TZUZePosPrinter printer;
  printer.SetModelo(ppEscPosEpson);
  printer.SetPorta("TCP:127.0.0.1:9100");
  printer.Ativar();
  port.answers = {"_EPSON\0"s, "_1\0"s, "_M\0"s, "_S\0"s, "\x00"s};
  EXPECT_THAT([&] { printer.ImprimirCheque(1, 1_cur, DateTime(2025, 1, 1), "", "", ""); },
              ThrowsMessage<EPosPrinterException>("Sem Impressora de Cheques"));
  EXPECT_THAT([&] { printer.LerCMC7(); }, ThrowsMessage<EPosPrinterException>("Sem leitor MICR"));
}

}  // namespace
}  // namespace zarvo::escpos
