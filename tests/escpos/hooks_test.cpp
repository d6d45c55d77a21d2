#include "escpos/hooks/ZUZePosPrinterHook.h"

#include <gmock/gmock.h>

#include "escpos/ZUZePosPrinter.h"
#include "platform/files.h"
#include "platform/libraries.h"
#include "support/fake_clock.h"

namespace zarvo::escpos {
namespace {

using namespace std::string_literals;
using testing::ThrowsMessage;

/// Puts one of our stand-in libraries beside the test program while it lives.
class MakerLibrary {
 public:
  explicit MakerLibrary(std::string name) : name_(name), path_(platform::ProgramFolder() + name) {
    platform::WriteFile(path_, platform::ReadFile(ZARVO_MAKERS_FOLDER + name));
  }
  MakerLibrary(const MakerLibrary&) = delete;
  MakerLibrary& operator=(const MakerLibrary&) = delete;
  ~MakerLibrary() { platform::RemoveFile(path_); }

  /// The functions through which the stand-in tells what it was sent; it is the very library that the hook loaded.
  template <typename Function>
  Function Get(const std::string& name) {
    if (!library_) library_ = std::make_unique<platform::DynamicLibrary>(name_);
    return reinterpret_cast<Function>(library_->Symbol(name));
  }

 private:
  std::string name_;
  std::string path_;
  std::unique_ptr<platform::DynamicLibrary> library_;
};

TEST(MakerHooks, FailWithoutALibraryOrForAnUnknownBrand) {
  TZUZePosPrinter printer;
  printer.SetPorta("DLL");
  EXPECT_THAT([&] { printer.Ativar(); },
              ThrowsMessage<EPosPrinterException>("Nenhuma biblioteca de modo USB encontrada"));
  printer.SetPorta("DLL:xyz");
  EXPECT_THAT([&] { printer.Ativar(); }, ThrowsMessage<EPosPrinterException>("Marca XYZ, não tem suporte em modo USB"));
  EXPECT_FALSE(printer.Ativo());
}

TEST(MakerHooks, EpsonAnswersTheDialectsQueriesItself) {
  test::FakeClock clock;
  MakerLibrary library("InterfaceEpsonNF.dll");
  TZUZePosPrinter printer;
  printer.SetPorta("DLL");
  printer.Ativar();
  ASSERT_NE(printer.Hook(), nullptr);
  EXPECT_EQ(printer.Hook()->Brand(), "EPSON");
  EXPECT_EQ(printer.Modelo(), ppEscPosEpson);
  EXPECT_EQ(printer.Hook()->Port(), "USB");

  printer.Imprimir("<n>ok</n>");
  char written[256];
  const int count = library.Get<int (*)(char*, int)>("TestWritten")(written, sizeof written);
  EXPECT_EQ(std::string(written, static_cast<std::size_t>(count)), "\x1B\x32\x1B\x74\x02\x1B\x21\x08ok\x1B\x21\x00"s);

  // Le_Status answering 5 is low paper: both bits that the dialect reads.
  library.Get<void (*)(int)>("TestSetUp")(5);
  const TZUZePosPrinterStatus status = printer.LerStatusImpressora();
  EXPECT_TRUE(status.contains(stPoucoPapel));
  EXPECT_FALSE(status.contains(stGavetaAberta));
  EXPECT_FALSE(status.contains(stErroLeitura));
  EXPECT_EQ(library.Get<int (*)(char*, int)>("TestWritten")(written, sizeof written), 0);
  EXPECT_THAT(printer.PosPrinter().Info, testing::Contains("Fabricante=EPSON"));
  EXPECT_THAT(printer.PosPrinter().Info, testing::Contains("Modelo=TM-H6000"));
  EXPECT_EQ(printer.TemGuilhotina(), 1);

  library.Get<void (*)(int)>("TestSetUp")(32);
  EXPECT_TRUE(printer.LerStatusImpressora().contains(stSemPapel));

  // The same brand keeps its hook across activations.
  TZUZePosPrinterHook* hook = printer.Hook();
  printer.Desativar();
  printer.Ativar();
  EXPECT_EQ(printer.Hook(), hook);
  printer.Desativar();
  EXPECT_THAT([&] { hook->WriteData("x"); }, ThrowsMessage<EZUZePosPrinterHook>("Não conectado a impressora EPSON"));
}

TEST(MakerHooks, ElginComesFirstAndItsFailuresAreReported) {
  test::FakeClock clock;
  MakerLibrary epson("InterfaceEpsonNF.dll");
  MakerLibrary elgin("HprtPrinter.dll");
  TZUZePosPrinter printer;
  printer.SetPorta("DLL");
  printer.Ativar();
  ASSERT_EQ(printer.Hook()->Brand(), "ELGIN");

  // The library may claim to have read more than the room that it was given.
  elgin.Get<void (*)(int, unsigned)>("TestSetUp")(0, 5000);
  EXPECT_EQ(printer.TxRx("\x05", 0, 100), std::string(1024, 'A'));
  unsigned char written[16];
  EXPECT_EQ(elgin.Get<unsigned (*)(unsigned char*, unsigned)>("TestWritten")(written, sizeof written), 1);

  elgin.Get<void (*)(int, unsigned)>("TestSetUp")(-3, 0);
  printer.Inicializada = true;
  EXPECT_THAT([&] { printer.Imprimir("x"); },
              ThrowsMessage<EZUZeException>("Erro ao Enviar Dados para porta USB da impressora ELGIN"));
}

}  // namespace
}  // namespace zarvo::escpos
