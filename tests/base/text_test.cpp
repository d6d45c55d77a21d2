#include "base/text.h"

#include <gmock/gmock.h>

#include "base/code_page.h"

namespace zarvo {
namespace {

using testing::ElementsAre;

TEST(Text, CountsCharactersNotBytes) {
  EXPECT_EQ(Length("São João"), 8U);
  EXPECT_EQ(Mid("ação", 1, 2), "çã");
  EXPECT_EQ(Mid("ação", 9), "");
  EXPECT_EQ(Right("ação", 2), "ão");
  EXPECT_EQ(Right("ação", 3), "ção");
  EXPECT_EQ(Right("ação", 9), "ação");
  // A lone lead byte, a Windows-1252 character of its own, leaves the ASCII after it alone.
  EXPECT_EQ(Right("modelo\xE2.fr3", 4), ".fr3");
  EXPECT_EQ(Right("modelo\xE2.fr3", 5), "\xE2.fr3");
  EXPECT_EQ(PadRight("pão", 5, '.'), "pão..");
  EXPECT_EQ(PadCenter("é", 4, '*'), "*é**");
  EXPECT_EQ(PadLeft("coração", 5), "coraç");
}

TEST(Text, ZeroFillersDifferOnLongNumbers) {
  EXPECT_EQ(Poem_Zeros(12345, 4), "1234");
  EXPECT_EQ(IntToStrZero(12345, 4), "2345");
  EXPECT_EQ(ZeroFill("12345", 4), "12345");
  EXPECT_EQ(IntToStrZero(7, 3), "007");
}

TEST(Text, KnowsPortugueseLetters) {
  EXPECT_EQ(UpperCase("inclusão ÷ nº 1"), "INCLUSÃO ÷ Nº 1");
  EXPECT_TRUE(SameText("AÇÚCAR", "açúcar"));
  EXPECT_FALSE(SameText("AÇÚCAR", "açúca"));
  EXPECT_TRUE(SameText("Produto001", "PRODUTO001"));
  EXPECT_FALSE(SameText("Produto001", "Produto01"));
  EXPECT_FALSE(SameText("[", "{"));  // as far apart as a letter and its capital, but no letters
  EXPECT_FALSE(SameText("Acucar", "Açucar"));
  EXPECT_EQ(TiraAcentos("Conceição, Ângela & Müller"), "Conceicao, Angela & Muller");
  // As a word processor writes them; the layouts take nothing beyond Latin-1.
  EXPECT_EQ(TiraAcentos("“Ação” – ‘já’ — x…\u2009€"), "\"Acao\" - 'ja' - x... EUR");
  // The rest of Windows-1252, which hosts pass as it is.
  EXPECT_EQ(TiraAcentos("Caneta™ azul € 5 Škoda Œœ Ÿ šž ƒ ‹1› †‡ 3‰ ˆ˜"),
            "CanetaTM azul EUR 5 Skoda OEoe Y sz f <1> ++ 3%o ^~");
  EXPECT_EQ(TiraAcentos("\x99 \x8A"), "TM S");
}

TEST(Text, ComposesWhatWasPastedAndDropsWhatCannotBeSeen) {
  // Decomposed letters, as a browser or another system may give them, and the invisible format characters.
  const std::string pasted = "Cafe\u0301 \u200Bcom\u200C a\u0303c\u0327u\u0301car\u200D\u2060\uFEFF, U\u0308ber";
  EXPECT_EQ(Composed(pasted), "Café com ãçúcar, Über");
  EXPECT_EQ(TiraAcentos(pasted), "Cafe com acucar, Uber");
  // Latin-1 has no such letter: the accent stays, and folding drops it.
  EXPECT_EQ(Composed("x\u0301 \u0301a"), "x\u0301 \u0301a");
  EXPECT_EQ(TiraAcentos("x\u0301 \u0301a"), "x a");
  EXPECT_EQ(Composed("plain"), "plain");
}

TEST(Text, DropsEveryInvisibleCharacterAndTakesEveryWideSpaceForASpace) {
  // Each would otherwise reach the layouts, which refuse anything beyond Latin-1, or print as "?".
  for (const char* invisible :
       {"\u200B", "\u200C", "\u200D", "\u200E", "\u200F", "\u2028", "\u2029", "\u202A", "\u202B", "\u202C", "\u202D",
        "\u202E", "\u2060", "\u2066", "\u2067", "\u2068", "\u2069", "\uFEFF"}) {
    const std::string text = std::string("n") + invisible + "º 1";
    EXPECT_EQ(Composed(text), "nº 1") << ToHex(invisible);
    EXPECT_EQ(TiraAcentos(text), "nº 1") << ToHex(invisible);
    EXPECT_EQ(Trim(std::string(invisible) + " 12 " + invisible), "12") << ToHex(invisible);
  }
  for (const char* blank : {"\u00A0", "\u2002", "\u2009", "\u202F", "\u3000"}) {
    const std::string text = std::string("R$") + blank + "10";
    EXPECT_EQ(Composed(text), "R$ 10") << ToHex(blank);
    EXPECT_EQ(TiraAcentos(text), "R$ 10") << ToHex(blank);
    // A number or a name pasted with such a space around it is trimmed like one with plain spaces.
    EXPECT_EQ(Trim(std::string(blank) + "José\t" + blank), "José") << ToHex(blank);
    EXPECT_TRUE(IsBlank(std::string(blank) + " " + blank)) << ToHex(blank);
    EXPECT_EQ(ParseInt(std::string(blank) + "15" + blank), 15) << ToHex(blank);
  }
  // Only whole characters at either end are blanks: a stray byte, or one inside a name, stays.
  EXPECT_EQ(Trim("a\xA0"), "a");
  EXPECT_EQ(Trim("\xE3\x80"), "\xE3\x80");
  EXPECT_EQ(Trim("São\u3000Paulo "), "São\u3000Paulo");
  EXPECT_EQ(Trim("pão"), "pão");
  EXPECT_FALSE(IsBlank("\u00A0º"));
}

TEST(Text, TreatsEveryLineBreakAlike) {
  EXPECT_EQ(ChangeLineBreak("a\r\nb\nc\r\rd", ";"), "a;b;c;;d");
  EXPECT_THAT(SplitLines("a\r\n\nb\r"), ElementsAre("a", "", "b"));
  EXPECT_THAT(SplitLines("\n\ra\r\r\nb"), ElementsAre("", "", "a", "", "b"));
  EXPECT_THAT(SplitLines(""), testing::IsEmpty());
  EXPECT_THAT(Split("a||", '|'), ElementsAre("a", "", ""));
}

TEST(Text, ParsesWholeIntegersThatFit) {
  EXPECT_EQ(ParseInt(" +15 "), 15);
  EXPECT_EQ(ParseInt64("-2147483649"), -2147483649LL);
  for (const char* text : {"", "+", "1a", "1.0", "2147483648"}) EXPECT_EQ(ParseInt(text), std::nullopt) << text;
}

TEST(CodePage, ConvertsAtTheEdges) {
  EXPECT_EQ(ToWindows1252("ção €✓"), "\xE7\xE3o \x80?");
  EXPECT_EQ(DecodeText("\xE7\xE3o \x80"), "ção €");
  EXPECT_EQ(DecodeText("\xEF\xBB\xBFção"), "ção");
  EXPECT_EQ(DecodeText("\xEF\xBB\xBFSão n\xBA 2\xC3"), "São nº 2Ã");
  EXPECT_EQ(FromLatin9("\xA4\xA6\xA8\xB4\xB8\xBC\xBD\xBE\xE7\xA3"), "€ŠšŽžŒœŸç£");
  EXPECT_EQ(DecodeText(std::string("\xFF\xFE\xE7\0\xAC\x20\x3D\xD8\x00\xDE", 10)), "ç€😀");
  EXPECT_EQ(DecodeText(std::string("\xFE\xFF\0\xE7\x20\xAC", 6)), "ç€");
  EXPECT_EQ(ToUtf16("ç€😀"), u"ç€😀");
  EXPECT_EQ(FromUtf16(u"ç€😀"), "ç€😀");
  for (const char* bytes : {"\xC3", "\xC0\x80", "\xED\xA0\x80", "\xF4\x90\x80\x80"}) EXPECT_FALSE(IsValidUtf8(bytes));
}

}  // namespace
}  // namespace zarvo
