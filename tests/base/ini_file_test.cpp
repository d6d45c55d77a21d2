/*
 * Checks an in-memory INI file: parsing loose text, looking up names, typed reads with a fallback,
 * and writing. `Text()` gives the normalised form, so several tests compare the whole of it or
 * feed it to a second instance. Names match without regard to case, and sections keep the order in
 * which they first appeared.
 */
#include "base/ini_file.h"

#include <gtest/gtest.h>

namespace zarvo {
namespace {

TEST(IniFile, ReadsHandWrittenText) {
  // The key before any section, the line without "=" and the one starting with ";" are dropped,
  // but a ";" inside a value stays. A lone carriage return ends a line, the first of two equal
  // keys wins, and a repeated section adds to the earlier one.
  const TMemIniFile ini(
      "stray=1\n [ Emitente ] \r\n xNome = São João \r;CNPJ=1\nno key\nurl=a?b=c;d\nIE=\nXNOME=second\n"
      "[Vazia]\n[EMITENTE]\nUF=SP");
  EXPECT_EQ(ini.Text(), "[Emitente]\r\nxNome=São João\r\nurl=a?b=c;d\r\nIE=\r\nUF=SP\r\n[Vazia]\r\n");
  EXPECT_EQ(ini.ReadString("emitente", "XNome"), "São João");
  // A key that is present but empty gives its empty value, not the fallback.
  EXPECT_EQ(ini.ReadString("Emitente", "IE", "fallback"), "");
  EXPECT_EQ(ini.ReadString("Emitente", "CNPJ", "fallback"), "fallback");
  EXPECT_EQ(ini.ReadString("Vazia", "UF", "fallback"), "fallback");
  EXPECT_TRUE(ini.SectionExists("EMITENTE"));
  EXPECT_FALSE(ini.SectionExists("Destinatario"));
}

TEST(IniFile, FindsAccentedNamesWhateverTheirCaseAndCodePage) {
  // The second heading is the first one's name in Windows-1252 capitals, so both feed one section.
  const TMemIniFile ini("[Seção]\nDescrição=a\n[SE\xC7\xC3O]\nOutra=b\n[Secao]\nDescricao=c");
  EXPECT_EQ(ini.ReadString("SEÇÃO", "descrição"), "a");
  EXPECT_EQ(ini.ReadString("seção", "OUTRA"), "b") << "a Windows-1252 name is the same section";
  EXPECT_EQ(ini.ReadString("Se\xE7\xE3o", "DESCRIÇÃO"), "a");
  EXPECT_EQ(ini.ReadString("SECAO", "Descrição", "none"), "none") << "without accents, another section";
  EXPECT_EQ(ini.ReadString("secao", "DESCRICAO"), "c");
}

TEST(IniFile, ReadsIntegersOrTheFallback) {
  // Hexadecimal is taken after "0x" or "$"; "010" is decimal ten, not octal, and a number too
  // large for an `int` gives the fallback.
  const std::pair<const char*, int> kCases[] = {{"-12", -12}, {"0x1F", 31}, {"$ff", 255},       {"", 7},    {"1,5", 7},
                                                {"0x", 7},    {"$1G", 7},   {"99999999999", 7}, {"010", 10}};
  for (const auto& [text, value] : kCases) {
    EXPECT_EQ(TMemIniFile(std::string("[s]\nk=") + text).ReadInteger("s", "k", 7), value) << text;
  }
  const TMemIniFile ini("[s]\noff=0\non=-1\nword=yes");
  EXPECT_FALSE(ini.ReadBool("s", "off", true));
  EXPECT_TRUE(ini.ReadBool("s", "on"));
  EXPECT_TRUE(ini.ReadBool("s", "word", true));
}

TEST(IniFile, KeepsTheFirstPlaceAndSpellingOfWhatIsWrittenAgain) {
  TMemIniFile ini;
  ini.WriteString("b", "Key", "old");
  ini.WriteInteger("a", "n", -3);
  ini.WriteBool("B", "flag", true);
  // Unlike a repeated key in parsed text, a later write replaces the value, while the spelling
  // "Key" and its place remain.
  ini.WriteString("B", "KEY", "new");
  EXPECT_EQ(ini.Text(), "[b]\r\nKey=new\r\nflag=1\r\n[a]\r\nn=-3\r\n");
}

TEST(IniFile, HoldsTheSectionsOfTheLargestNote) {
  // So many sections expose a linear lookup: 15,000 searches would take over 100 million name
  // comparisons.
  constexpr int kSections = 15'000;
  TMemIniFile written;
  for (int i = 0; i < kSections; ++i) written.WriteInteger("Produto" + std::to_string(i), "nItem", i);
  const TMemIniFile read(written.Text());
  for (int i = 0; i < kSections; ++i) ASSERT_EQ(read.ReadInteger("PRODUTO" + std::to_string(i), "nitem", -1), i);
}

}  // namespace
}  // namespace zarvo
