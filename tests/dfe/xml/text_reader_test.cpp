/*
 * Reads fields by tag name out of text, without a parser. rExtrai cuts a group out of Arquivo at
 * level 1, or out of the group one level up, and rCampo then reads from the current group. A
 * search that fails leaves that group empty, so later reads return empty values.
 */
#include "dfe/xml/text_reader.h"

#include <gtest/gtest.h>

#include "base/exception.h"
#include "support/printers.h"

namespace zarvo::dfe {
namespace {

TEST(TextReader, ExtractsGroupsByLevelAndOccurrence) {
  TLeitor reader;
  reader.Arquivo = "<r><pp/><p id='1'><i>a</i></p><p id='2&amp;'><i>b</i></p><open></r>";
  // The second occurrence of p; pp is not counted, as names match whole.
  EXPECT_EQ(reader.rExtrai(1, "p", {}, 2), "<p id='2&amp;'><i>b</i></p>");
  EXPECT_EQ(reader.rAtributo("id"), "2&");
  reader.GroupStore();
  EXPECT_EQ(reader.rExtrai(2, "i"), "<i>b</i>");
  EXPECT_EQ(reader.rExtrai(1, "p", {}, 3), "");
  EXPECT_EQ(reader.rExtrai(1, "open"), "");
  EXPECT_EQ(reader.rCampo(tcStr, "i"), "");
  reader.GroupRestore(true);
  EXPECT_EQ(reader.rCampo(tcStr, "i"), "b");
  reader.GroupRestore(true);
  // With the stored group used up, reading goes back to the whole text, whose first i is in the
  // first p.
  EXPECT_EQ(reader.rCampo(tcStr, "i"), "a");
}

TEST(TextReader, ConvertsFields) {
  TLeitor reader;
  reader.Grupo = "<x>ÿ</x><Nome a='1'> A &amp; B </Nome><v>1250</v><stop><CPF>191</CPF>";
  EXPECT_EQ(reader.rCampo(tcStr, "NOME"), "A & B");
  // tcEsp trims like tcStr but leaves references unresolved.
  EXPECT_EQ(reader.rCampo(tcEsp, "nome"), "A &amp; B");
  EXPECT_EQ(reader.rCampoCNPJCPF(), "191");
  // The search ends at the tag named, and the CPF comes after it.
  EXPECT_EQ(reader.rCampoCNPJCPF("stop"), "");
  reader.FloatIsIntString = true;
  // The last two digits are the decimals, so 1250 reads as 12.50.
  EXPECT_EQ(reader.rCampo<Currency>(tcDe2, "v"), 12.50_cur);
  EXPECT_THROW(reader.rCampo(tcNumStr, "v"), EZUZeException);
}

TEST(TextReader, ReadsDatesByPosition) {
  const auto read = [](TZUZeTipoCampo kind, const std::string& text) {
    TLeitor reader;
    reader.Grupo = "<d>" + text + "</d>";
    return reader.rCampo<DateTime>(kind, "d");
  };
  const DateTime moment(2024, 3, 5, 8, 9);
  // The seconds and the space before the time may both be missing.
  for (const char* text : {"2024-03-05T08:09:00", "05/03/2024 08:09", "05/03/202408:09:00"})
    EXPECT_EQ(read(tcDatHor, text), moment) << text;
  EXPECT_EQ(read(tcDatHorCFe, "20240305080900"), moment);
  EXPECT_EQ(read(tcDatBol, "05032024"), moment.Date());
  EXPECT_EQ(read(tcHor, "08:09:00"), moment.Time());
  EXPECT_EQ(read(tcDatHor, "2024-03-05T08:09:00-04:00").UtcOffset(), -240);
  EXPECT_EQ(read(tcDat, ""), DateTime());
  EXPECT_THROW(read(tcDatHor, "ontem"), EConvertError);
}

}  // namespace
}  // namespace zarvo::dfe
