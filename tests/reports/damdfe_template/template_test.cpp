/*
 * Checks how XML report templates are parsed and laid out into pages. Mistakes in the format go
 * through the parser alone and are judged by the message of the error it throws. Fields,
 * conditions, repetition and paging are judged by laying a body out and comparing the text of the
 * resulting pages. Those layout tests share a fixture whose records and bindings are read when a
 * body is laid out, so a test changes the records first and lays out afterwards.
 */
#include "reports/damdfe_template/report_template.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "reports/engine/error.h"
#include "reports/page_checks.h"
#include "support/temp_folder.h"

namespace zarvo::reports::damdfe_template {
namespace {

using namespace test;
using testing::AllOf;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

// The root gets no size or margins, so bodies passed through here are laid out on the default
// sheet.
std::string Wrapped(std::string_view body) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<zarvo-report version=\"1\">" + std::string(body) +
         "</zarvo-report>";
}

// Only EReportError is turned into text; an exception of another type escapes and fails the test.
// A result of "none" means that the text parsed.
std::string FailureOf(std::string_view text) {
  try {
    ReportTemplate::Parse(text, "teste.fr3");
  } catch (const EReportError& error) {
    return error.what();
  }
  return "none";
}

// Holds two records that differ on purpose: the first fills every field, the second has a zero
// quantity and leaves its value, date and notes unset.
class Templates : public testing::Test {
 protected:
  Templates() {
    items_.Append();
    items_.Set("nome", "Parafuso");
    items_.Set("qtd", 3);
    items_.Set("valor", 1234.5);
    items_.Set("quando", DateTime{2026, 3, 5, 8, 30});
    // The closing line break is there to show that it adds no blank line when the memo is printed.
    items_.Set("notas", "linha 1\r\nlinha 2\r\n");
    items_.Append();
    items_.Set("nome", "Porca");
    items_.Set("qtd", 0);
    // A null pointer is the answer for an unknown data set; the cases with "Outro" rely on it to
    // fail.
    bindings_.data_set = [this](std::string_view name) { return name == "Itens" ? &items_ : nullptr; };
    // Only CANCELADO is answered here. MODO has to come from the variables below, and a name found
    // in neither place is an error.
    bindings_.value = [](std::string_view name) -> std::optional<Value> {
      if (name == "CANCELADO") return true;
      return std::nullopt;
    };
    bindings_.variables = {{"MODO", std::string("teste")}};
  }

  std::vector<Page> Pages(std::string_view body) {
    const ReportTemplate report = ReportTemplate::Parse(Wrapped(body), "teste");
    return report.LayOut(bindings_, report.PageSetUp());
  }

  std::string Text(std::string_view body) { return TextOf(Pages(body)); }

  DataSet items_{"Itens",
                 {{"nome", FieldType::kText, 20},
                  {"qtd", FieldType::kInteger},
                  {"valor", FieldType::kCurrency},
                  {"quando", FieldType::kDateTime},
                  {"notas", FieldType::kMemo}}};
  Bindings bindings_;
};

TEST(TemplateFormat, OtherFormatsAndMistakesAreNamed) {
  EXPECT_THAT(FailureOf("<TfrxReport Version=\"6.0\"><TfrxReportPage/></TfrxReport>"),
              AllOf(HasSubstr("\"teste.fr3\""), HasSubstr("outro formato"), HasSubstr("<TfrxReport>")));
  // The blank after \x04 ends the escape; without it the "b" of "binary" would be read as another
  // hexadecimal digit.
  EXPECT_THAT(FailureOf("PK\x03\x04 binary"), AllOf(HasSubstr("\"teste.fr3\""), HasSubstr("não é um documento XML")));
  // A DOCTYPE is turned down with the same message as text that is no XML at all, although the
  // root after it would be accepted alone.
  EXPECT_THAT(FailureOf("<!DOCTYPE x [<!ENTITY e SYSTEM \"file:///etc/passwd\">]><zarvo-report version=\"1\"/>"),
              HasSubstr("não é um documento XML"));
  EXPECT_THAT(FailureOf("<zarvo-report version=\"2\"/>"), HasSubstr("versão"));
  EXPECT_THAT(FailureOf(Wrapped("<band><script>x</script></band>")), HasSubstr("<script>"));
  EXPECT_THAT(FailureOf(Wrapped("<label>solto</label>")), HasSubstr("<label> não cabe em <zarvo-report>"));
  EXPECT_THAT(FailureOf(Wrapped("<band><label onclick=\"x\">a</label></band>")), HasSubstr("atributo onclick"));
  // Part of an allowed name is not that name, wherever the name stands among the allowed ones.
  for (const char* part : {"fon", "ont", "colo", "olor", "ali"}) {
    EXPECT_THAT(FailureOf(Wrapped(fmt::format("<band><label {}=\"x\">a</label></band>", part))),
                HasSubstr(fmt::format("atributo {}", part)));
  }
  EXPECT_THAT(FailureOf(Wrapped("<band><col/></band>")), HasSubstr("<col> não cabe em <band>"));
  EXPECT_THAT(FailureOf(Wrapped("<band><space>texto</space></band>")), HasSubstr("não tem texto"));
  // Parsing has no bindings, so a field is accepted here without knowing whether its data set
  // exists. Unknown names come to light only when the template is laid out.
  EXPECT_EQ(FailureOf(Wrapped("<band><label>[Itens.nome]</label></band>")), "none");

  const TempFolder folder;
  EXPECT_THAT([&] { ReportTemplate::Load(folder.Path("nenhum.fr3")); },
              testing::ThrowsMessage<EReportError>(HasSubstr("nenhum.fr3")));
}

TEST_F(Templates, FieldsValuesAndFormats) {
  const std::string text = Text(
      "<band><label>[Itens.nome] x[Itens.qtd] = [Itens.valor] ([Itens.valor:#,0.0000])</label>"
      "<label>[Itens.quando] [Itens.quando:date] [Itens.quando:time] [Itens.nome:upper]</label>"
      "<label>[CANCELADO] [MODO] [[literal] [PAGE]/[PAGES]</label><memo>[Itens.notas]</memo></band>");
  // Currency prints with two decimals unless a mask asks for more. The mask is written with a
  // comma for thousands and a point for decimals, but the output uses the Brazilian signs: 1234.5
  // becomes 1.234,5000.
  EXPECT_THAT(text, HasSubstr("Parafuso x3 = 1.234,50 (1.234,5000)\n"));
  // The first field gives date and time together, then :date and :time give the halves, which is
  // why the same text appears twice.
  EXPECT_THAT(text, HasSubstr("05/03/2026 08:30:00 05/03/2026 08:30:00 PARAFUSO\n"));
  // A doubled opening bracket prints as one bracket and starts no field.
  EXPECT_THAT(text, HasSubstr("true teste [literal] 1/1\nlinha 1\nlinha 2"));
  EXPECT_THAT(text, Not(HasSubstr("linha 2\n\n")));

  // In turn: an unknown data set, an unknown field, a name that neither the value callback nor the
  // variables know, and a bracket that is never closed.
  for (const char* wrong : {"[Outro.nome]", "[Itens.outro]", "[DESCONHECIDO]", "[Itens.nome"}) {
    EXPECT_THROW(Text(std::string("<band><label>") + wrong + "</label></band>"), EReportError) << wrong;
  }
}

TEST_F(Templates, Conditions) {
  // The band has no data set of its own, so its fields come from the first record, although the
  // fixture appended another after it. Comparison signs such as <> are escaped because the
  // condition stands in an XML attribute. In the seventh case the quantity is 3, not 2, but count
  // gives 2 records, so the bracket holds and so does the whole.
  const std::pair<const char*, bool> cases[] = {
      {"CANCELADO", true},
      {"not CANCELADO", false},
      {"Itens.qtd = 3", true},
      {"Itens.qtd &lt;&gt; 3", false},
      {"Itens.qtd != 0", true},
      {"Itens.nome = 'Parafuso'", true},
      {"MODO = 'teste' and (Itens.qtd = 2 or count(Itens) = 2)", true},
      {"Itens.notas and not Itens.quando", false},
      {"count(Itens) = 0", false},
      {"Itens.valor = 1234.5", true},
  };
  for (const auto& [condition, shown] : cases) {
    // The second label has no condition; it proves that the band was laid out and that a hidden
    // label leaves no empty line behind.
    const std::string text =
        Text(fmt::format("<band><label if=\"{}\">sim</label><label>fim</label></band>", condition));
    EXPECT_EQ(text, shown ? "sim\nfim\n" : "fim\n") << condition;
  }
  // In turn: a missing operand, an open parenthesis, two operands with no operator between them, a
  // lone exclamation mark, and a count over an unknown data set.
  for (const char* wrong : {"Itens.qtd =", "(CANCELADO", "CANCELADO CANCELADO", "a ! b", "count(Outro)"}) {
    EXPECT_THROW(Text(fmt::format("<band if=\"{}\"><label>x</label></band>", wrong)), EReportError) << wrong;
  }
}

TEST_F(Templates, RecordsRepeatBandsRowsAndTables) {
  const std::string text = Text(
      "<band dataset=\"Itens\"><label>item [Itens.nome]</label></band>"
      "<band><table dataset=\"Itens\"><col title=\"NOME\">[Itens.nome]</col><col title=\"QTD\">[Itens.qtd]</col>"
      "</table><repeat dataset=\"Itens\"><label if=\"Itens.qtd\">com [Itens.nome]</label></repeat>"
      "<label>depois [Itens.nome]</label></band>");
  // The column titles come once, ahead of the rows. In the repeat, Porca is dropped because its
  // quantity of 0 counts as false. The last label shows Parafuso again: after a loop over the
  // records, fields outside it go back to the first one.
  EXPECT_EQ(text, "item Parafuso\nitem Porca\nNOME\nQTD\nParafuso\n3\nPorca\n0\ncom Parafuso\ndepois Parafuso\n");

  const std::vector<Page> pages = Pages(
      "<page-header><label>[Itens.nome] [PAGE] de [PAGES]</label></page-header>"
      "<band dataset=\"Itens\" new-page=\"before\"><label>corpo</label></band>");
  // Two records give two pages, not three: the break asked for before the first band leaves no
  // empty page. The header prints the record of the band that opens its page, and the first page
  // already knows the total.
  ASSERT_THAT(pages, SizeIs(2));
  EXPECT_EQ(TextOf(pages[0]), "Parafuso 1 de 2\ncorpo\n");
  EXPECT_EQ(TextOf(pages[1]), "Porca 2 de 2\ncorpo\n");
  EXPECT_THAT(LayoutFaults(pages), IsEmpty());

  const std::vector<Page> coloured =
      Pages("<band><label color=\"#F0C8A0\">a</label><label color=\"vermelho\">b</label></band>");
  EXPECT_EQ(FindText(coloured[0], "a").font.color, (Color{0xF0, 0xC8, 0xA0}));
  // A colour name that is not understood is no error; the text stays black.
  EXPECT_EQ(FindText(coloured[0], "b").font.color, kBlack);

  items_.Clear();
  // With no records left, a field prints as nothing instead of failing, and its label adds no
  // line.
  EXPECT_EQ(Text("<band><label>[Itens.nome]</label><label>vazio</label></band>"), "vazio\n");
}

TEST_F(Templates, PaperMarginsAndLongBandsRunOn) {
  const ReportTemplate report =
      ReportTemplate::Parse("<zarvo-report version=\"1\" width=\"148\" height=\"105\" margins=\"5 6 7 8\"/>", "x");
  const Sheet sheet = report.PageSetUp();
  EXPECT_DOUBLE_EQ(sheet.paper.width, 148);
  // The second of the four margins is the top one and the fourth is the bottom one.
  EXPECT_DOUBLE_EQ(sheet.margins.top, 6);
  EXPECT_DOUBLE_EQ(sheet.margins.bottom, 8);

  // These join the two records of the fixture, so the table has 122 rows, more than one page
  // holds.
  for (int item = 0; item < 120; ++item) {
    items_.Append();
    items_.Set("nome", "Item " + std::to_string(item));
  }
  const std::vector<Page> pages = Pages(
      "<band split=\"yes\"><continued><label>MAIS</label></continued><heading>LISTA</heading><table dataset=\"Itens\"><col title=\"NOME\">[Itens.nome]</col>"
      "</table></band><band><label>FIM</label></band>");
  ASSERT_THAT(pages, SizeIs(testing::Gt(1)));
  EXPECT_THAT(TextOf(pages.back()), AllOf(HasSubstr("Item 119"), HasSubstr("FIM")));
  // A later page opens with the continued part and goes straight on with rows; neither the heading
  // nor the column title is repeated.
  EXPECT_THAT(TextOf(pages[1]), testing::StartsWith("MAIS\nItem "));
  EXPECT_THAT(TextOf(pages[0]), Not(HasSubstr("MAIS")));
  EXPECT_THAT(LayoutFaults(pages), IsEmpty());
}

}  // namespace
}  // namespace zarvo::reports::damdfe_template
