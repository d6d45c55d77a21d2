/*
 * Drives the generator that builds XML, and a pipe-separated TXT beside it, from successive group
 * and field calls. Each wCampo call cleans the value, checks its length, appends the element and
 * records any breach in ListaDeAlertas without stopping. Groups are closed by name with a leading
 * slash, and those still open form the path in an alert. Options such as indentation or accent
 * folding apply to the calls that follow them.
 */
#include "dfe/xml/text_generator.h"

#include <gmock/gmock.h>

#include "base/text.h"
#include "dfe/xml/signature_template.h"

namespace zarvo::dfe {
namespace {

TEST(TextGenerator, IndentsEscapesAndLeavesOut) {
  TGerador generator;
  generator.Opcoes.IdentarXML = true;
  generator.Prefixo = "n:";
  generator.wGrupo("a");
  // The value is plain text, not markup, so the ampersand of &amp; is escaped again. The accent
  // and the line break go, and the two spaces become one.
  generator.wCampo({"1", "text", tcStr, {1, 30}, kRequired}, "Pão  &amp;\r\n<leite>", R"(k="v")");
  generator.wCampo({"2", "empty", tcStr, {0, 9}, kRequired}, "");
  // Rounded to two decimals this is zero, and an optional zero is left out.
  generator.wCampo({"3", "absent", tcDe2, {1, 9}, kOptional}, 0.004);
  // Up to eleven digits make a CPF: 1.91 loses its point and is padded with zeros on the left.
  generator.wCampoCNPJCPF("4", "5", "1.91");
  generator.wGrupo("/a");
  EXPECT_EQ(generator.ArquivoFormatoXML,
            "<n:a>\r\n"
            "   <n:text k=\"v\">Pao &amp;amp;&lt;leite&gt;</n:text>\r\n"
            "   <n:empty/>\r\n"
            "   <n:CPF>00000000191</n:CPF>\r\n"
            "</n:a>\r\n");
  EXPECT_THAT(generator.ListaDeAlertas, testing::IsEmpty());
}

TEST(TextGenerator, ACNPJKeepsItsLettersAndACPFOnlyItsDigits) {
  TGerador generator;
  generator.wCampoCNPJ("C02", "12.abc.345/01de-35", kBrazil, kRequired);
  generator.wCampoCPF("C02a", "529.982.247-25", kBrazil, kRequired);
  generator.wCampoCNPJ("C02", "11.222.333/0001-81", /*cPais=*/249, kRequired);  // abroad: empty
  EXPECT_EQ(generator.ArquivoFormatoXML, "<CNPJ>12ABC34501DE35</CNPJ><CPF>52998224725</CPF><CNPJ/>");
  EXPECT_THAT(generator.ListaDeAlertas, testing::IsEmpty());
}

TEST(TextGenerator, AlertsShowTheOpenGroups) {
  TGerador generator;
  generator.wGrupo("a");
  generator.wGrupo(R"(det nItem="1")");
  // One character against a minimum of two. The path has both groups here, but only the first for
  // the CPF below, which comes after det is closed.
  generator.wCampo({"I1", "x", tcStr, {2, 9}, kRequired, "Nome"}, "y");
  generator.wGrupo("/det");
  // The check digits of 529982247 are 25, not 00.
  generator.wCampoCPF("E3", "52998224700", kBrazil, kRequired);
  EXPECT_THAT(
      generator.ListaDeAlertas,
      testing::ElementsAre(R"(TAG:<a><det nItem="1"> ID:I1/x(Nome) - Tamanho menor que o mínimo permitido [y].)",
                           "TAG:<a> ID:E3/CPF(CPF) - Conteúdo inválido."));
}

TEST(TextGenerator, FoldsTypographicCharactersOrAlertsOfThem) {
  TGerador generator;
  generator.wCampo({"I1", "x", tcStr, {1, 20}, kRequired, "Nome"}, "“a” — b");
  // Measured as written: shorter for the spaces, longer for the ellipsis.
  generator.wCampo({"I2", "y", tcStr, {1, 3}, kRequired, "Nome"}, "a \t b");
  // Three characters grow to five, as the ellipsis becomes three dots.
  generator.wCampo({"I3", "z", tcStr, {1, 3}, kRequired, "Nome"}, "ab…");
  generator.Opcoes.RetirarAcentos = false;
  // With folding off the quotes stay as they are, and the alert lists them.
  generator.wCampo({"I1", "x", tcStr, {1, 20}, kRequired, "Nome"}, "“a”");
  EXPECT_EQ(generator.ArquivoFormatoXML, "<x>&quot;a&quot; - b</x><y>a b</y><z>ab...</z><x>“a”</x>");
  EXPECT_THAT(generator.ListaDeAlertas,
              testing::ElementsAre("TAG: ID:I3/z(Nome) - Tamanho maior que o máximo permitido [ab...].",
                                   "TAG: ID:I1/x(Nome) - Caractere não permitido [“”]."));
}

TEST(TextGenerator, FillsATxtLayout) {
  TGerador generator;
  // The tag in angle brackets ties a record to a group and is matched without regard to case.
  // VERSAO is filled from the group's attribute, and ^ID^ by gtAjustarRegistros at the end. C01
  // has two records; the one whose CNPJ was never written is dropped, while the unused IE leaves
  // an empty column.
  generator.LayoutArquivoTXT = {"<A01>A|VERSAO¨|^ID^", "<C01>C02A|CPF¨|IE¨|UF¨", "<C01>C03|CNPJ¨"};
  generator.wGrupo(R"(inf versao="4.00")", "a01");
  generator.wGrupo("emit", "C01");
  generator.wCampo({"", "CPF", tcStr, {0, 11}, kRequired}, "191");
  generator.wCampo({"", "UF", tcStr, {2, 2}, kRequired}, "SP");
  generator.gtAjustarRegistros("NFe35");
  EXPECT_THAT(SplitLines(generator.ArquivoFormatoTXT), testing::ElementsAre("A|4.00|NFe35", "C02a|191||SP"));
}

TEST(TextGenerator, TheSignatureBlockIsTheSignersTemplate) {
  TGerador generator;
  EXPECT_TRUE(GerarSignature(generator, {.URI = "#ID1"}));
  // The signer's template has a space before the slash of an empty element and the generator has
  // none, so it is removed before comparing.
  EXPECT_EQ(generator.ArquivoFormatoXML, ReplaceAll(SignatureElement("ID1", true), " />", "/>"));

  generator.Opcoes.IdentarXML = true;
  // Without a URI the result is false, yet the block is written down to its closing tag.
  EXPECT_FALSE(GerarSignature(generator, {.X509Certificate = std::string(1000, 'A')}));
  EXPECT_THAT(generator.ArquivoFormatoXML, testing::EndsWith("\r\n   </KeyInfo>\r\n</Signature>\r\n"));
}

}  // namespace
}  // namespace zarvo::dfe
