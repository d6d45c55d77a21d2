/*
 * Runs one field description in both directions: the same Bind functions write a Load as XML and
 * fill one from XML. The Binder's constructor picks the direction, from a writer with its started
 * root or from a parsed root node. Conditions, limits and checks act on writing, where a breach
 * adds an alert and the value is still written.
 */
#include "dfe/xml/binder.h"

#include <gmock/gmock.h>

#include "support/printers.h"

namespace zarvo::dfe::xml {
namespace {

using testing::ElementsAre;

enum class Mode { road, rail };
constexpr auto kMode = Codes<Mode>("Mode", {{Mode::road, "1"}, {Mode::rail, "2"}});
constexpr auto StrToMode = Strict(kMode);

struct Volume {
  int number = 0;
  Currency weight;
  std::vector<std::string> seals;
};

struct Load {
  Mode mode = Mode::road;
  std::string carrier;
  std::string name;
  std::string phone;
  std::string wagon;
  std::vector<Volume> volumes;
};

void Bind(Binder& x, Volume& volume) {
  x.Attribute("n", volume.number);
  // A weight of zero is left out because the field is optional; a weight of 100 fails the check
  // but is written all the same.
  x.Field("V1", "peso", volume.weight, tcDe3, {1, 15}, kOptional).Check(volume.weight < 100);
  for (auto& seal : x.Repeated("lacre", volume.seals)) x.Field("V2", "lacre", seal, tcStr, {1, 9}, kRequired);
}

void Bind(Binder& x, Load& load) {
  x.Field("L1", "modo", load.mode, StrToMode, {1, 1}, kRequired);
  // The condition counts only when writing. When reading, the group is entered if the text has it,
  // and otherwise its fields keep their earlier values.
  if (const auto group = x.Group("transporta", !load.carrier.empty())) {
    x.CNPJCPF("L2", "L3", load.carrier);
    // Writes the upper-case form but reads back into the name itself, so a round trip turns Rumo
    // into RUMO.
    x.Field("L4", "xNome", WrittenAs(load.name, UpperCase(load.name)), tcStr, {2, 60}, kRequired);
    x.Field("L5", "fone", DigitsOf(load.phone), tcStr, {6, 14}, kOptional);
  }
  for (auto& volume : x.List("vol", load.volumes, {.id = "V0", .most = 2})) Bind(x, volume);
  // True whenever reading, so a vagao in the text is read even if the mode is road.
  if (x.When(load.mode == Mode::rail)) x.Field("L6", "vagao", load.wagon, tcStr, {1, 20}, kRequired);
}

// Takes the load by value because Bind needs a modifiable one even to write. The options come
// before the writer that gets their address, so they outlive it.
std::string Write(Load load, std::vector<std::string>* alerts = nullptr) {
  const TZUZeXmlWriterOptions options{.FormatoAlerta = "%ID% %TAG%: %MSG%"};
  TZUZeXmlWriter writer(&options);
  Binder binder(writer, writer.Start("carga"));
  Bind(binder, load);
  if (alerts) *alerts = writer.ListaDeAlertas;
  return writer.Document.Xml();
}

// The second parameter is the state before reading, which shows what reading empties and what it
// keeps.
Load Read(std::string_view text, Load load = {}) {
  TZUZeXmlDocument document;
  document.LoadFromXml(text);
  Binder binder(document.Root());
  Bind(binder, load);
  return load;
}

TEST(Binder, OneDescriptionWritesAndReads) {
  const std::string text =
      Write({Mode::rail, "11222333000181", "Rumo", "(11) 5555-1234", "W7", {{1, 2.5_cur, {"A", "B"}}, {5, 0, {}}}});
  EXPECT_EQ(text,
            "<carga><modo>2</modo>"
            "<transporta><CNPJ>11222333000181</CNPJ><xNome>RUMO</xNome><fone>1155551234</fone></transporta>"
            R"(<vol n="1"><peso>2.500</peso><lacre>A</lacre><lacre>B</lacre></vol><vol n="5"></vol>)"
            "<vagao>W7</vagao></carga>");
  // Compares texts and not loads, since the name and the phone come back in their written form.
  EXPECT_EQ(Write(Read(text)), text);
}

TEST(Binder, ConditionsConcernWritingAlone) {
  EXPECT_EQ(Write({.name = "Rumo", .wagon = "W7"}), "<carga><modo>1</modo></carga>");
  EXPECT_EQ(Read("<carga><modo>1</modo><vagao>W7</vagao></carga>").wagon, "W7");
}

TEST(Binder, AbsentFieldsAreEmptiedAndAbsentGroupsKept) {
  const Load load = Read("<carga><modo>1</modo></carga>", {.name = "Rumo", .wagon = "W7", .volumes = {{}}});
  EXPECT_EQ(load.name, "Rumo");
  EXPECT_EQ(load.wagon, "");
  EXPECT_TRUE(load.volumes.empty());
  // The missing modo is what raises: it is all that this text lacks compared with the one above.
  EXPECT_THROW(Read("<carga/>"), EZUZeException);
}

TEST(Binder, AnOverlongListIsWrittenWholeWithOneAlertAfterItsItems) {
  std::vector<std::string> alerts;
  EXPECT_EQ(Read(Write({.volumes = {{}, {}, {.weight = 100}}}, &alerts)).volumes.size(), 3U);
  // The limit's alert comes second because the items are counted after each has been bound.
  EXPECT_THAT(alerts, ElementsAre("V1 peso: Conteúdo inválido",
                                  "V0 vol: Número de ocorrências maior que o máximo permitido - Máximo 2"));
}

}  // namespace
}  // namespace zarvo::dfe::xml
