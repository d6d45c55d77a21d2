#include "dfe/ini/binder.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/text.h"
#include "dfe/codes/general_codes.h"
#include "dfe/exception.h"
#include "dfe/ini/loader.h"
#include "support/temp_folder.h"

namespace zarvo::dfe::ini {
namespace {

struct Box {
  std::string name;
  int weight = 0;
  std::vector<std::string> seals;

  bool operator==(const Box&) const = default;
};

struct Load {
  LayoutVersion version;
  std::string note;
  int model = 0;
  Currency price;
  double rate = 0;
  DateTime sent;
  DateTime due;
  TZUZeTipoAmbiente environment = taProducao;
  std::string plate;
  std::vector<Box> boxes;
};

void BindBoxes(Binder& x, std::vector<Box>& boxes, const ListRule& rule = {.width = 2}) {
  for (Box& box : x.List({"Caixa", "cx"}, boxes, Filled("nome"), rule)) {
    x.Key("nome", box.name);
    if (const auto section = x.Section("Peso", box.weight > 0)) x.Key("kg", box.weight, x.Number());
    for (std::string& seal : x.List("Lacre", box.seals, Given("n"), {.width = 1})) x.Key("n", seal);
  }
}

void Bind(Binder& x, Load& load) {
  const auto section = x.Section({"Carga", "crg"});
  x.Key("versao", load.version, "4.00");
  x.Key({"obs", "Observacao"}, load.note, "nenhuma");
  x.Key(Names("mod", "Modelo").WrittenAs("Modelo"), load.model, 65);
  BindBoxes(x, load.boxes);
  x.Key("preco", load.price);
  if (x.When(load.rate > 0)) x.Key("taxa", load.rate, 2.5);
  x.Key("envio", load.sent);
  x.Date("prazo", load.due);
  x.Key("tpAmb", load.environment, StrToTpAmb, "2");
  if (const auto vehicle = x.Section("Veiculo", !load.plate.empty(), Filled("placa"))) x.Key("placa", load.plate);
}

std::string Write(Load load, std::string_view line_break = "|") {
  TMemIniFile ini;
  Binder x(ini, line_break);
  Bind(x, load);
  return ini.Text();
}

Load Read(std::string_view text, Load load = {}) {
  const TMemIniFile ini = LerIniArquivoOuString(text);
  Binder x(ini);
  Bind(x, load);
  return load;
}

TEST(IniBinder, WritesKeysAndNumberedSectionsAndReadsThemBack) {
  const Load load{.version = kLayout310,
                  .note = "frágil",
                  .model = 55,
                  .price = 1234.5678_cur,
                  .rate = 0.000001,
                  .sent = DateTime(2025, 3, 15, 10, 30),
                  .due = DateTime(2025, 4, 1, 8, 0),
                  .plate = "ABC1D23",
                  .boxes = {{"a", 7, {"x", ""}}, {"b", 9, {"y"}}}};
  const std::string text = Write(load);
  EXPECT_EQ(ChangeLineBreak(text, " "),
            "[Carga] versao=3,1 obs=frágil Modelo=55 preco=1234,5678 taxa=1E-6 envio=15/03/2025 10:30:00 "
            "prazo=01/04/2025 tpAmb=1 [Caixa01] nome=a [Peso01] kg=7 [Lacre011] n=x [Lacre012] n= "
            "[Caixa02] nome=b [Peso02] kg=9 [Lacre021] n=y [Veiculo] placa=ABC1D23 ");
  EXPECT_EQ(Write(Read(text)), text);
}

TEST(IniBinder, ReadsAliasesAndDefaults) {
  const Load absent = Read("[Outra]\nx=1", {.note = "old", .price = 5, .plate = "kept"});
  EXPECT_EQ(absent.version, kLayout400);
  EXPECT_EQ(absent.note, "nenhuma");
  EXPECT_EQ(absent.model, 65);
  EXPECT_EQ(absent.price, 0);
  EXPECT_EQ(absent.rate, 2.5);
  EXPECT_EQ(absent.environment, taHomologacao);
  EXPECT_EQ(absent.plate, "kept");

  const Load given = Read("[crg]\nobs=\nObservacao=hidden\nmod=\nModelo=0x37\npreco=1.234,56789\ntaxa=abc");
  EXPECT_EQ(given.note, "");
  EXPECT_EQ(given.model, 55);
  EXPECT_EQ(given.price, 1234.5679_cur);
  EXPECT_EQ(given.rate, 2.5);

  EXPECT_EQ(Read("[crg]\nmod=1\n[CARGA]\nobs=x").model, 65) << "the two names of a section never mix";
  EXPECT_EQ(Read("[crg]\npreco=1e300").price, 0);
  EXPECT_THROW(Read("[crg]\nprazo=ontem"), EConvertError);
}

TEST(IniBinder, AppendsToAListUntilAGapOrTheEndMark) {
  const std::vector<Box> expected = {{"old"}, {"a", 1}, {"b", 2}};
  for (const std::string third : {"", "[Caixa03]\nnome=FIM\n", "[Caixa03]\nnome=\n", "[Caixa003]\nnome=c\n"}) {
    const std::string text = "[Caixa01]\nnome=a\n[cx02]\nnome=b\n" + third + "[Caixa04]\nnome=d";
    EXPECT_EQ(Read(text, {.boxes = {{"old"}}}).boxes, expected) << third;
  }
}

TEST(IniBinder, LeavesOutAnEntryAtWhichTheReaderWouldStop) {
  const std::string text = Write({.boxes = {{" ", 5, {"lost"}}, {"a", 1}, {"FIM", 6}, {"b", 2}, {"", 7}}});
  EXPECT_EQ(text, Write({.boxes = {{"a", 1}, {"b", 2}}}));
}

TEST(IniBinder, NeverCutsANumber) {
  Load load;
  for (int i = 1; i <= 100; ++i) load.boxes.push_back({std::to_string(i), i});
  load.boxes[1].seals.assign(12, "s");
  const std::string text = Write(load);
  EXPECT_TRUE(Contains(text, "[Caixa100]") && Contains(text, "[Lacre0212]"));
  EXPECT_EQ(Read(text).boxes, load.boxes);
}

TEST(IniBinder, TreatsASectionWrittenTwiceAsTheListSays) {
  const auto write_both = [](Clash clash) {
    std::vector<Box> first = {{"a"}};
    std::vector<Box> second = {{"b"}, {"c"}};
    TMemIniFile ini;
    Binder x(ini, "|");
    BindBoxes(x, first, {});
    BindBoxes(x, second, {.clash = clash});
    return ChangeLineBreak(ini.Text(), " ");
  };
  EXPECT_THROW(write_both(Clash::kFail), EZUZeDFeException);
  EXPECT_EQ(write_both(Clash::kSkip), "[Caixa001] nome=a [Caixa002] nome=c ");
  EXPECT_EQ(write_both(Clash::kMerge), "[Caixa001] nome=b [Caixa002] nome=c ");
}

TEST(IniBinder, KeepsAValueOnItsLine) {
  const Load load{.note = "a\r\n[Veiculo]\nplaca=X\rb"};
  EXPECT_EQ(Read(Write(load, ";")).note, "a;[Veiculo];placa=X;b");
  EXPECT_EQ(Read(Write(load, "\r\n")).note, "a [Veiculo] placa=X b");
}

TEST(IniBinder, BringsBackWhatLooksLikeAnEscapeFromTextAndFromAFile) {
  const test::TempFolder folder;
  for (const std::string note : {R"(a\x0Aplaca=X)", R"(C:\xml\x41\x5Cx41)", R"(\\x5C\x5Cx)", R"(\x4)"}) {
    const std::string text = Write({.note = note});
    EXPECT_EQ(Read(text).note, note);
    EXPECT_EQ(Read(folder.Write("carga.ini", text)).note, note);
  }
}

}  // namespace
}  // namespace zarvo::dfe::ini
