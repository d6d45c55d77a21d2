/*
 * Decodes tagged texts with translators that merely spell out which tag, and for a block which
 * content, they were given, so the output shows how the text was cut up. The tests start from the
 * same five registered tags and then change the flags, handlers or tag list they are about. Block
 * content is decoded before its translator sees it.
 */
#include "escpos/tags/ZUZeTagProcessor.h"

#include <gmock/gmock.h>

namespace zarvo::escpos {
namespace {

using testing::ElementsAre;

/// Single tags become "[tag]", blocks "{tag:content}".
TZUZeTagProcessor Processor() {
  TZUZeTagProcessor processor;
  // The third tag has no help text, so its listing ends after the dash. Registering the closing ce
  // as a single tag makes a stray one translate instead of staying as text.
  processor.AddTags({"<n>", "</n>", "</ce>"}, {"Liga Negrito", "Desliga Negrito"}, false);
  processor.AddTags({"<ce>", "<ignorar_tags>"}, {"Texto Centralizado"}, true);
  processor.OnTraduzirTag = [](const std::string& tag, std::string& out) { out = "[" + tag + "]"; };
  processor.OnTraduzirTagBloco = [](const std::string& tag, const std::string& content, std::string& out) {
    out = "{" + tag + ":" + content + "}";
  };
  return processor;
}

TEST(TagProcessor, DecodesTextAsTheLanguageSays) {
  const std::pair<std::string, std::string> cases[] = {
      {"abc", "abc"},
      {"", ""},
      {"<N>x</N>", "[<n>]x[</n>]"},
      {"<xyz>", "<xyz>"},
      {"<XYZ>", "<xyz>"},
      {"< b >", "< b >"},
      {"a<b", "a<b"},
      {"a>b", "a>b"},
      {"<<n>", "<[<n>]"},
      {"<ce>abc", "abc"},
      {"<ce>a<n>b</ce>", "{<ce>:a[<n>]b}"},
      // Blocks of one name do not nest: the first closing tag ends the block, the second stands alone.
      {"<ce>a<ce>b</ce>c</ce>", "{<ce>:ab}c[</ce>]"},
      {"</ce>", "[</ce>]"},
      {"<ignorar_tags><n>x</n></ignorar_tags>", "<n>x</n>"},
  };
  // A block tag that is never closed is dropped and its text kept. That is why the inner ce of the
  // nested case vanishes and the outer block receives "ab".
  TZUZeTagProcessor processor = Processor();
  for (const auto& [text, expected] : cases) EXPECT_EQ(processor.DecodificarTagsFormatacao(text), expected) << text;
}

TEST(TagProcessor, SwitchesOffOrIgnoresTags) {
  TZUZeTagProcessor processor = Processor();
  processor.TraduzirTags = false;
  EXPECT_EQ(processor.DecodificarTagsFormatacao("<n>x</n>"), "<n>x</n>");

  processor.TraduzirTags = true;
  processor.IgnorarTags = true;
  EXPECT_EQ(processor.DecodificarTagsFormatacao("<n>x</n>"), "x");
  // Ignoring strips the block's own tags but does not decode its content, so the inner n pair
  // survives.
  EXPECT_EQ(processor.DecodificarTagsFormatacao("<ce><n>x</n></ce>"), "<n>x</n>");
  EXPECT_EQ(processor.DecodificarTagsFormatacao("<foo>"), "<foo>");
}

TEST(TagProcessor, ReportsOnlyTheOutermostPieces) {
  TZUZeTagProcessor processor = Processor();
  std::vector<std::string> pieces;
  processor.OnAdicionarBlocoResposta = [&](const std::string& piece) { pieces.push_back(piece); };
  processor.DecodificarTagsFormatacao("a<n>b<ce>c<n>d</ce>");
  // The "c", the second n tag and the "d" are decoded one level deeper, so they appear only inside
  // the finished block.
  EXPECT_THAT(pieces, ElementsAre("a", "[<n>]", "b", "{<ce>:c[<n>]d}"));
}

TEST(TagProcessor, ListsTagsInRegistrationOrderAndFindsTheFirstOfAName) {
  TZUZeTagProcessor processor = Processor();
  processor.Tags.New("QRCODE", "first", true);
  processor.Tags.New("<qrcode>", "second", true);
  EXPECT_EQ(processor.Tags.AcharTag("<QRCODE>")->Ajuda, "first");
  // Sequencia counts from one: five tags come from Processor, so the first qrcode is 6.
  // Registration adds missing brackets and lowers the case, which gives both entries the same
  // name.
  EXPECT_EQ(processor.Tags.AcharTag("<qrcode>")->Sequencia, 6);

  std::vector<std::string> lines;
  processor.RetornarTags(lines, true);
  EXPECT_THAT(lines, ElementsAre("<n> - Liga Negrito", "</n> - Desliga Negrito", "</ce> - ",
                                 "<ce> - Bloco - Texto Centralizado", "<ignorar_tags> - Bloco - ",
                                 "<qrcode> - Bloco - first", "<qrcode> - Bloco - second"));
}

TEST(TagProcessor, RestoresItsDepthWhenATranslationFails) {
  TZUZeTagProcessor processor = Processor();
  std::vector<std::string> pieces;
  processor.OnAdicionarBlocoResposta = [&](const std::string& piece) { pieces.push_back(piece); };
  processor.OnTraduzirTagBloco = [](const std::string&, const std::string&, std::string&) {
    throw std::runtime_error("no picture");
  };
  EXPECT_THROW(processor.DecodificarTagsFormatacao("<ce>x</ce>"), std::runtime_error);
  // Had the throwing block left the depth raised, this text would count as nested and not be
  // reported.
  processor.DecodificarTagsFormatacao("a");
  EXPECT_THAT(pieces, ElementsAre("a"));
}

}  // namespace
}  // namespace zarvo::escpos
