/*
 * Prints the note that BeginNote makes into files of the fixture's temporary folder, and checks
 * the bytes that a printer would get. The file's path is passed as the port, so no device is
 * needed. Printing goes through Print, save for the one call that passes a bad speed to the export
 * itself.
 */
#include <gmock/gmock.h>

#include "e2e/nfe/escpos_note.h"
#include "platform/files.h"

namespace zarvo::test {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

TEST_F(EscPosTest, PrintsTheWholeReceiptToAFile) {
  BeginNote("Caf\xC3\xA9 <n>forte</n></corte>\x07");
  const std::string file = folder_.Path("recibo ção.prn");
  EXPECT_EQ(Print(file), "OK");
  const std::string sent = platform::ReadFile(file);
  // ESC @ resets the printer, ESC 2 sets the default line spacing, and ESC t 2 selects code page
  // 850, in which é is 0x82.
  EXPECT_THAT(sent, StartsWith("\x1B\x40\x1B\x32\x1B\x74\x02"));
  EXPECT_THAT(sent, HasSubstr("Caf\x82 <n>forte</n></corte> "));
  // The QR code is stored and printed.
  EXPECT_THAT(sent, HasSubstr("\x31\x50\x30http"));
  // The length is given because the command holds a zero byte, at which the literal would
  // otherwise end.
  EXPECT_THAT(sent, HasSubstr(std::string("\x1D\x28\x6B\x03\x00\x31\x51\x30", 8)));
  EXPECT_THAT(sent, EndsWith(std::string("\x1D\x56\x00", 3)));

  // The same call again sets nothing anew and prints once more.
  EXPECT_EQ(Print(file), "OK");
  EXPECT_EQ(platform::ReadFile(file).size(), 2 * sent.size());
}

TEST_F(EscPosTest, PrintsWhatThePageLacksAsItIsWrittenPlainly) {
  BeginNote("“Pão” – 5€ Škoda™");
  for (const auto& [page, printed] :
       {std::pair("pc850", "\"P\xC6o\" - 5EUR SkodaTM"), {"pc437", "\"Pao\" - 5EUR SkodaTM"}}) {
    const std::string file = folder_.Path(std::string(page) + ".prn");
    EXPECT_EQ(Print(file, "ppEscPosEpson", page), "OK");
    EXPECT_THAT(platform::ReadFile(file), HasSubstr(printed)) << page;
  }
}

TEST_F(EscPosTest, AnswersFailuresWithTheirMessage) {
  EXPECT_EQ(Print(folder_.Path("x.prn")), "ER|Nenhuma NF ativa.");
  BeginNote();
  EXPECT_THAT(Call<ImprimirNFCeESCPOS>("ppEscPosEpson", folder_.Path("x.prn"), "abc", "pc850"), StartsWith("ER|"));
  EXPECT_THAT(Print(folder_.Path("x.prn"), "ppOutra"), StartsWith("ER|"));
  // A port that cannot be opened fails, and the next receipt prints clean.
  EXPECT_THAT(Print(folder_.Path("no/such/folder/x.prn")), StartsWith("ER|"));
  const std::string file = folder_.Path("depois.prn");
  EXPECT_EQ(Print(file, "ppEscPosEpson", ""), "OK");
  const std::string sent = platform::ReadFile(file);
  EXPECT_THAT(sent, StartsWith("\x1B\x40\x1B\x32\x1B\x74\x02"));
  // The title is found once only, so nothing of the failed receipts came out with this one.
  EXPECT_EQ(sent.find("Documento Auxiliar"), sent.rfind("Documento Auxiliar"));
}

}  // namespace
}  // namespace zarvo::test
