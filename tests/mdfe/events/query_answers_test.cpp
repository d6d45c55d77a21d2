/*
 * Checks how the answers to two queries are read: LerXml takes the fields from XmlRetorno and
 * gives false for text it cannot parse. The tests settle which of two places wins when a value
 * occurs twice, and that a second reading replaces the lists of the first.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "mdfe/events/ZUZeMDFe.RetConsNaoEnc.h"
#include "mdfe/events/ZUZeMDFe.RetConsSit.h"

namespace zarvo::mdfe {
namespace {

TRetConsSitMDFe Situation(int cStat, std::string_view content) {
  TRetConsSitMDFe answer;
  answer.XmlRetorno = fmt::format(R"(<retConsSitMDFe xmlns="{}" versao="3.00"><tpAmb>2</tpAmb><verAplic>RS1</verAplic>
      <cStat>{}</cStat><xMotivo>Rejeição &amp; fim</xMotivo><cUF>43</cUF>{}</retConsSitMDFe>)",
                                  kNamespaceMDFe, cStat, content);
  EXPECT_TRUE(answer.LerXml());
  return answer;
}

constexpr std::string_view kProtocol = R"(<protMDFe versao="3.00"><infProt><chMDFe>3526</chMDFe>
    <dhRecbto>2026-03-05T08:31:00-03:00</dhRecbto><nProt>935</nProt><cStat>100</cStat></infProt>
    <infFisco><cMsg>7</cMsg><xMsg>Atenção</xMsg></infFisco>
    <procInfraSA><nProtDTe>inner</nProtDTe></procInfraSA></protMDFe>)";

TEST(MDFeSituation, ReadsTheProtocolAndWhatSurroundsIt) {
  const TRetConsSitMDFe answer = Situation(
      132, std::string(kProtocol) +
               "<procInfraSA><nProtDTe>outer</nProtDTe><dhProt>2026-03-05T09:00:00-03:00</dhProt></procInfraSA>");
  EXPECT_EQ(std::tie(answer.versao, answer.tpAmb, answer.verAplic, answer.cStat, answer.xMotivo, answer.cUF),
            std::make_tuple("3.00", taHomologacao, "RS1", 132, "Rejeição & fim", 43));
  EXPECT_EQ(answer.chMDFe, "3526");
  EXPECT_EQ(answer.XMLprotMDFe, kProtocol);
  EXPECT_EQ(std::tie(answer.protMDFe.nProt, answer.protMDFe.cMsg, answer.protMDFe.xMsg),
            std::make_tuple("935", 7, "Atenção"));
  // procInfraSA stands both in the protocol and beside it: the outer one wins, and the inner one
  // serves when it is alone.
  EXPECT_EQ(answer.procInfraSA.nProtDTe, "outer");
  // The time is kept as written, 9 o'clock; the -03:00 offset is not applied.
  EXPECT_EQ(answer.procInfraSA.dhProt, DateTime(2026, 3, 5, 9));

  EXPECT_EQ(Situation(100, kProtocol).procInfraSA.nProtDTe, "inner");
  // An infFisco inside infProt, with 8, wins over the one beside it, with 7.
  EXPECT_EQ(Situation(101, ReplaceAll(kProtocol, "</infProt>", "<infFisco><cMsg>8</cMsg></infFisco></infProt>"))
                .protMDFe.cMsg,
            8);
  // A key directly under the root wins over the protocol's 3526.
  EXPECT_EQ(Situation(100, "<chMDFe>41</chMDFe>" + std::string(kProtocol)).chMDFe, "41");
  // With status 217 the protocol's text is not kept, though the answer holds one.
  EXPECT_EQ(Situation(217, kProtocol).XMLprotMDFe, "");
}

TEST(MDFeSituation, ListsEveryEventOfTheLastAnswer) {
  const std::string closing =
      "<procEventoMDFe><eventoMDFe><infEvento><tpEvento>110112</tpEvento></infEvento></eventoMDFe>"
      "<retEventoMDFe><infEvento><cStat>135</cStat></infEvento></retEventoMDFe></procEventoMDFe>";
  TRetConsSitMDFe answer = Situation(132, "<procEventoMDFe/>" + closing);
  // An empty procEventoMDFe counts as an entry too, which puts the closing event at index 1.
  ASSERT_EQ(answer.procEventoMDFe.size(), 2U);
  EXPECT_EQ(answer.procEventoMDFe[1].InfEvento.tpEvento, teEncerramento);
  EXPECT_EQ(answer.procEventoMDFe[1].cStat, 135);
  EXPECT_EQ(answer.procEventoMDFe[1].XML, closing);

  answer.XmlRetorno = "<retMDFe";
  EXPECT_FALSE(answer.LerXml());
  // Another root parses without failing, and it empties the list of the earlier answer.
  answer.XmlRetorno = "<retMDFe/>";
  EXPECT_TRUE(answer.LerXml());
  EXPECT_TRUE(answer.procEventoMDFe.empty());
}

TEST(MDFeNotClosed, ListsTheOpenManifests) {
  TRetConsMDFeNaoEnc answer;
  EXPECT_FALSE(answer.LerXml());
  answer.XmlRetorno =
      "<retConsMDFeNaoEnc><cStat>111</cStat><infMDFe><chMDFe>35</chMDFe><nProt>1</nProt></infMDFe>"
      "<infMDFe><chMDFe>41</chMDFe><nProt>2</nProt></infMDFe></retConsMDFeNaoEnc>";
  // The second LerXml must replace the two manifests, not append to them; appending would leave
  // four.
  ASSERT_TRUE(answer.LerXml() && answer.LerXml());
  EXPECT_EQ(answer.cStat, 111);
  EXPECT_THAT(answer.InfMDFe, testing::ElementsAre(testing::FieldsAre("35", "1"), testing::FieldsAre("41", "2")));
}

}  // namespace
}  // namespace zarvo::mdfe
