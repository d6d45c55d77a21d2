/*
 * Checks how the XML writer formats fields and reports bad ones, and how the reader turns text
 * back into typed values. The writer reads its options through a pointer, so a test changes them
 * before it adds fields. Start gives a root, the AddNode calls hang fields below it, and the XML
 * and ListaDeAlertas are then compared. A bad field raises an alert, not an exception. The
 * reader's test loads its own document.
 */
#include "dfe/xml/ZUZeXmlWriter.h"

#include <gmock/gmock.h>

#include "dfe/xml/ZUZeXmlReader.h"
#include "support/printers.h"

namespace zarvo::dfe {
namespace {

using testing::ElementsAre;

class XmlWriter : public testing::Test {
 protected:
  XmlWriter() { options_.FormatoAlerta = "%MSG%"; }

  // Declared before writer_, because members are built in this order and the writer is given its
  // address.
  TZUZeXmlWriterOptions options_;
  TZUZeXmlWriter writer_{&options_};
};

TEST_F(XmlWriter, FormatsAndChecksEachKind) {
  // The alerts are joined by "|", so an empty text means none. An optional number that is zero
  // once rounded is left out (0.004 becomes 0.00), but an optional false is written. Sizes count
  // the text before escaping: "a &;b" is 5 long, though its ampersand takes five characters in the
  // XML.
  const struct {
    TZUZeTipoCampo kind;
    FieldValue value;
    FieldSize size;
    Occurrence occurrence;
    const char* xml;
    const char* alerts;
  } cases[] = {
      {tcStr, "x", {5, 5}, kNever, "", ""},
      {tcStr, " ", {1, 5}, kOptional, "", ""},
      {tcStr, " ", {1, 5}, kRequired, "<f/>", "Nenhum valor informado"},
      {tcStr, "x", {2, 5}, kRequired, "<f>x</f>", ""},
      {tcStr, "xy", {3, 5}, kRequired, "<f>xy</f>", "Tamanho menor que o mínimo permitido [xy]"},
      {tcStr, "ação", {1, 4}, kRequired, "<f>acao</f>", ""},
      {tcStr, "a—b “c”", {1, 9}, kRequired, "<f>a-b \"c\"</f>", ""},
      // The size is that of the text as it is written.
      {tcStr, "a  \x01&\r\nb", {1, 5}, kRequired, "<f>a &amp;;b</f>", ""},
      {tcStr, "a  \x01&\r\nb", {1, 4}, kRequired, "<f>a &amp;;b</f>", "Tamanho maior que o máximo permitido [a &;b]"},
      {tcStr, "abcd…", {1, 5}, kRequired, "<f>abcd...</f>", "Tamanho maior que o máximo permitido [abcd...]"},
      {tcStr, "Caneta\tazul", {1, 11}, kRequired, "<f>Caneta azul</f>", ""},
      {tcStr, "5 € Š™", {1, 9}, kRequired, "<f>5 EUR STM</f>", ""},
      {tcEsp, "", {1, 5}, kOptional, "", "Conteúdo inválido"},
      {tcNumStr, "7", {3, 3}, kRequired, "<f>007</f>", ""},
      {tcInt, 7, {3, 3}, kRequired, "<f>007</f>", ""},
      {tcInt, "x", {1, 3}, kRequired, "<f>0</f>", ""},
      {tcInt, 0, {8, 8}, kOptional, "", ""},
      {tcDe2, 2.675, {1, 15}, kRequired, "<f>2.68</f>", ""},
      {tcDe2, 0.004_cur, {1, 15}, kOptional, "", ""},
      {tcDe2, -0.004, {1, 15}, kRequired, "<f>0.00</f>", ""},
      {tcDe2, 1234.5_cur, {1, 5}, kRequired, "<f>1234.50</f>", "Tamanho maior que o máximo permitido [1234.5]"},
      {tcDe10, 1234567.12, {1, 21}, kRequired, "<f>1234567.1200000000</f>", ""},
      {tcDatHor, DateTime(2024, 3, 5, 8, 9, 10), {19, 19}, kRequired, "<f>2024-03-05T08:09:10</f>", ""},
      {tcDat, DateTime(), {10, 10}, kRequired, "<f/>", "Nenhum valor informado"},
      {tcHor, DateTime(2024, 3, 5), {8, 8}, kRequired, "<f/>", "Nenhum valor informado"},
      {tcBool, false, {4, 5}, kOptional, "<f>false</f>", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(AsText(c.value));
    // Start also empties the alert list; otherwise a row would show the alerts of the rows before
    // it.
    EXPECT_EQ(writer_.AddNode(writer_.Start("r"), {"A1", "f", c.kind, c.size, c.occurrence}, c.value).OuterXml(),
              c.xml);
    EXPECT_EQ(Join(writer_.ListaDeAlertas, "|"), c.alerts);
  }
}

TEST_F(XmlWriter, KeepingAccentsAlertsOfCharactersBeyondLatin1) {
  options_.RetirarAcentos = false;
  // The accented letters are within Latin-1 and pass; a single alert lists the others in the order
  // they appear.
  writer_.AddNode(writer_.Start("r"), {"A1", "f", tcStr, {1, 20}, kRequired}, "Ação — “já” €");
  EXPECT_THAT(writer_.ListaDeAlertas, ElementsAre("Caractere não permitido [—“”€]"));
}

TEST_F(XmlWriter, OptionsShapeDecimals) {
  options_.SuprimirDecimais = true;
  options_.DecimalChar = ',';
  const TZUZeXmlNode root = writer_.Start("r");
  // Only a fraction of zero is dropped: 1234.0 loses its decimals, while 1234.5 keeps both places.
  for (const double value : {1234.0, 1234.5}) writer_.AddNode(root, {"", "v", tcDe2, {1, 15}, kRequired}, value);
  EXPECT_EQ(root.InnerXml(), "<v>1234</v><v>1234,50</v>");
}

TEST_F(XmlWriter, ChoosesCnpjOrCpfByLength) {
  options_.FormatoAlerta = kFormatoAlertaPadrao;
  const TZUZeXmlNode root = writer_.Start("r");
  // Without its punctuation this has ten digits, which a leading zero brings to the eleven of a
  // CPF.
  writer_.AddNodeCNPJCPF(root, "C02", "C02a", "12.345.678-90", kRequired, true);
  writer_.AddNodeCNPJCPF(root, "C02", "C02a", "11.222.333/0001-81", kRequired, true);
  writer_.AddNodeCNPJCPF(root, "C02", "C02a", "", kOptional, true);
  EXPECT_EQ(root.InnerXml(), "<CPF>01234567890</CPF><CNPJ>11222333000181</CNPJ>");
  EXPECT_THAT(writer_.ListaDeAlertas, testing::IsEmpty());

  // Twelve digits are too many for a CPF and too few for a CNPJ: the value is handled as a CNPJ
  // and alerted twice, once under C02 and once under both IDs.
  writer_.AddNodeCNPJCPF(root, "C02", "C02a", "112223330001", kRequired, false);
  EXPECT_THAT(writer_.ListaDeAlertas, ElementsAre("TAG:<r> ID:C02/CNPJ(CNPJ) - Conteúdo inválido.",
                                                  "TAG:<r> ID:C02-C02a/CNPJ-CPF(CNPJ/CPF) - Conteúdo inválido."));
}

TEST_F(XmlWriter, AlertsShowTheGroupsAboveTheField) {
  options_.FormatoAlerta = kFormatoAlertaPadrao;
  const TZUZeXmlNode item = writer_.CreateElement(writer_.Start("a"), "det");
  // Set before the field is added, since the alert shows the attributes of the groups above it.
  item.SetAttribute("nItem", "1");
  writer_.AddNode(writer_.CreateElement(item, "prod"), {"I1", "x", tcStr, {2, 9}, kRequired, "Nome"}, "");
  writer_.AddNodeCNPJ(writer_.Document.Root(), "E3", "11222333000182", kBrazil, kRequired);
  EXPECT_THAT(writer_.ListaDeAlertas,
              ElementsAre(R"(TAG:<a><det nItem="1"><prod> ID:I1/x(Nome) - Nenhum valor informado.)",
                          "TAG:<a> ID:E3/CNPJ(CNPJ(MF)) - Conteúdo inválido."));
}

TEST(XmlReader, ConvertsToTheTargetsType) {
  TZUZeXmlDocument document;
  document.LoadFromXml("<r><n> -15 </n><v>1,23456</v><d>2024-03-05T10:20:30-04:00</d><h>10:20</h></r>");
  const TZUZeXmlNode root = document.Root();
  EXPECT_EQ(ObterConteudo<int>(root.Find("n")), 15);
  // Currency holds four decimals, so the fifth is rounded away; the double below keeps it.
  EXPECT_EQ(ObterConteudo<Currency>(root.Find("v"), tcDe2), 1.2346_cur);
  EXPECT_EQ(ObterConteudo<double>(root.Find("v"), tcDe2), 1.23456);
  EXPECT_EQ(ObterConteudo<DateTime>(root.Find("d"), tcDatHor).UtcOffset(), -240);
  // A time alone falls on day zero of the Delphi calendar, 30 December 1899. A missing node gives
  // the default value, while text that is no time throws.
  EXPECT_EQ(ObterConteudo<DateTime>(root.Find("h"), tcHor), DateTime(1899, 12, 30, 10, 20));
  EXPECT_EQ(ObterConteudo<DateTime>(root.Find("missing"), tcHor), DateTime());
  EXPECT_THROW(ObterConteudo<DateTime>(root.Find("v"), tcHor), EConvertError);

  Currency implied;
  // With no separator in the text, the last two digits are the decimals of tcDe2.
  ParseField(tcDe2, "12345", &implied, /*FloatIsIntString=*/true);
  EXPECT_EQ(implied, 123.45_cur);
}

}  // namespace
}  // namespace zarvo::dfe
