/*
 * Feeds handwritten answers to the classes that read the situation of a manifest and the list of
 * manifests not closed, with no authority and no files involved. Each test sets XmlRetorno, calls
 * LerXml and compares the fields. The cases settle which value wins when an answer gives one
 * twice, and that a second reading starts from nothing. Situation builds the common envelope, so a
 * test supplies just a status and the elements after it.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "dfe/services/messages/situation.h"
#include "mdfe/ZUZeMDFe.h"

namespace zarvo::mdfe {
namespace {

TRetConsSitDFe Situation(int cStat, std::string_view content) {
  TRetConsSitDFe answer(TZUZeMDFe().Traits());
  answer.XmlRetorno = fmt::format(R"(<retConsSitMDFe xmlns="{}" versao="3.00"><tpAmb>2</tpAmb><verAplic>RS1</verAplic>
      <cStat>{}</cStat><xMotivo>Rejeição &amp; fim</xMotivo><cUF>43</cUF>{}</retConsSitMDFe>)",
                                  kNamespaceMDFe, cStat, content);
  EXPECT_TRUE(answer.LerXml());
  return answer;
}

// The line breaks and spaces belong to the sample: XML_prot must return this text exactly as it
// stands in the answer.
constexpr std::string_view kProtocol = R"(<protMDFe versao="3.00"><infProt><chMDFe>3526</chMDFe>
    <dhRecbto>2026-03-05T08:31:00-03:00</dhRecbto><nProt>935</nProt><cStat>100</cStat></infProt>
    <infFisco><cMsg>7</cMsg><xMsg>Atenção</xMsg></infFisco>
    <procInfraSA><nProtDTe>inner</nProtDTe></procInfraSA></protMDFe>)";

TEST(MDFeSituation, ReadsTheProtocolAndWhatSurroundsIt) {
  // The element procInfraSA comes twice here, inside the protocol and beside it, and the one
  // beside it wins. Further down the same protocol is read alone, and then the inner one is used.
  const TRetConsSitDFe answer = Situation(
      132, std::string(kProtocol) +
               "<procInfraSA><nProtDTe>outer</nProtDTe><dhProt>2026-03-05T09:00:00-03:00</dhProt></procInfraSA>");
  EXPECT_EQ(std::tie(answer.versao, answer.tpAmb, answer.verAplic, answer.cStat, answer.xMotivo, answer.cUF),
            std::make_tuple("3.00", taHomologacao, "RS1", 132, "Rejeição & fim", 43));
  EXPECT_EQ(answer.chDFe, "3526");
  EXPECT_EQ(answer.protDFe.XML_prot, kProtocol);
  EXPECT_EQ(std::tie(answer.protDFe.nProt, answer.protDFe.cMsg, answer.protDFe.xMsg),
            std::make_tuple("935", 7, "Atenção"));
  EXPECT_EQ(answer.procInfraSA.nProtDTe, "outer");
  EXPECT_EQ(answer.procInfraSA.dhProt, DateTime(2026, 3, 5, 9));

  EXPECT_EQ(Situation(100, kProtocol).procInfraSA.nProtDTe, "inner");
  // A message inside infProt is preferred to the one that follows it: 8 is read here, not the 7 of
  // the sample.
  EXPECT_EQ(
      Situation(101, ReplaceAll(kProtocol, "</infProt>", "<infFisco><cMsg>8</cMsg></infFisco></infProt>")).protDFe.cMsg,
      8);
  // The answer's own key goes before the key in its protocol, 41 and not 3526.
  EXPECT_EQ(Situation(100, "<chMDFe>41</chMDFe>" + std::string(kProtocol)).chDFe, "41");
  // With status 217 a protocol in the answer is not taken at all.
  EXPECT_EQ(Situation(217, kProtocol).protDFe.XML_prot, "");
}

TEST(MDFeSituation, ListsEveryEventOfTheLastAnswer) {
  const std::string closing =
      "<procEventoMDFe><eventoMDFe><infEvento><tpEvento>110112</tpEvento></infEvento></eventoMDFe>"
      "<retEventoMDFe><infEvento><cStat>135</cStat></infEvento></retEventoMDFe></procEventoMDFe>";
  // An empty event element still counts, so the list has two entries and the closing is at index
  // 1.
  TRetConsSitDFe answer = Situation(132, "<procEventoMDFe/>" + closing);
  ASSERT_EQ(answer.procEventoDFe.size(), 2U);
  // The event inherits its namespace from the answer around it; cut out on its own it would lose
  // it, so the declaration is added to its root.
  EXPECT_EQ(answer.procEventoDFe[1],
            ReplaceAll(closing, "<procEventoMDFe>", fmt::format(R"(<procEventoMDFe xmlns="{}">)", kNamespaceMDFe)));

  // Text that is not well formed makes the reading fail. A well-formed answer with another root
  // and no events is read, and it must clear the events left by the earlier answer.
  answer.XmlRetorno = "<retMDFe";
  EXPECT_FALSE(answer.LerXml());
  answer.XmlRetorno = "<retMDFe/>";
  EXPECT_TRUE(answer.LerXml());
  EXPECT_TRUE(answer.procEventoDFe.empty());
}

TEST(MDFeNotClosed, ListsTheOpenManifests) {
  TRetConsMDFeNaoEnc answer;
  EXPECT_FALSE(answer.LerXml());
  answer.XmlRetorno =
      "<retConsMDFeNaoEnc><cStat>111</cStat><infMDFe><chMDFe>35</chMDFe><nProt>1</nProt></infMDFe>"
      "<infMDFe><chMDFe>41</chMDFe><nProt>2</nProt></infMDFe></retConsMDFeNaoEnc>";
  // The answer is read twice on purpose: a reader that did not clear its list would end with four
  // manifests where two are expected.
  ASSERT_TRUE(answer.LerXml() && answer.LerXml());
  EXPECT_EQ(answer.cStat, 111);
  EXPECT_THAT(answer.InfMDFe, testing::ElementsAre(testing::FieldsAre("35", "1"), testing::FieldsAre("41", "2")));
}

}  // namespace
}  // namespace zarvo::mdfe
