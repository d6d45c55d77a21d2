/*
 * Tests the joining of a fiscal document with its authorisation protocol in one wrapper element.
 * Both parts come from text in TProcDFe or from files it names, and the protocol may also be cut
 * from a receipt or a situation answer, or composed from single fields. BuildWrapper collects
 * faults and fills in the record it is given, while GerarXML returns only the text and raises if a
 * file is missing. A protocol taken from an answer must carry the document's own key, which in
 * these tests is 35.
 */
#include "dfe/xml/wrapper.h"

#include <gmock/gmock.h>

#include "base/exception.h"
#include "support/fake_clock.h"
#include "support/temp_folder.h"

namespace zarvo::dfe {
namespace {

using enum WrapperFault;
using testing::ElementsAre;

// Pairs the wrapper's name with that of the document inside it.
constexpr WrappedKind kManifests[] = {{"mdfeProc", "MDFe"}};
constexpr WrapperRules kMDFe{.family = "MDFe", .uri = "urn:m", .version = "3.00", .kinds = kManifests};
constexpr WrappedKind kBills[] = {{"cteOSProc", "CTeOS"}, {"cteProc", "CTe"}, {"cteSimpProc", "CTeSimp"}};
// Unlike the rules above, these put an XML declaration first, move cMsg and xMsg to a separate
// infFisco, and write times with an offset from version 3.00 on.
constexpr WrapperRules kCTe{.family = "CTe",
                            .uri = "urn:c",
                            .version = "4.00",
                            .kinds = kBills,
                            .standalone = true,
                            .form = ProtocolForm::kWithInfFisco,
                            .offset_since = "3.00"};

class WrapperTest : public testing::Test {
 protected:
  // The key is what follows the family name in the Id: MDFe35 gives 35.
  TProcDFe FromFile(const std::string& family) const {
    TProcDFe proc;
    proc.PathDFe = folder_.Write("document.xml", "<" + family + "><inf Id=\"" + family + "35\"/></" + family + ">");
    return proc;
  }

  const test::FakeClock clock_;
  const test::TempFolder folder_;
};

TEST_F(WrapperTest, CopiesTheDocumentByteForByte) {
  // The single quotes, double space, character reference and CR LF would not all survive a parser,
  // and changing any of them could break a signature over the document.
  const std::string document = "<MDFe versao='3'  xmlns=\"urn:m\"><a>&#231; \r\n</a><b/></MDFe>";
  TProcDFe proc;
  proc.XML_DFe = "<?xml version=\"1.0\"?>\n" + document + "\n";
  proc.XML_prot = "<protMDFe/>";
  EXPECT_EQ(GerarXML(proc, kMDFe), R"(<mdfeProc xmlns="urn:m" versao="3.00">)" + document + "<protMDFe/></mdfeProc>");

  // CTeSimp is matched whole and picks cteSimpProc, although CTe comes before it in the list.
  // Taken out of its old wrapper, the element gets the namespace it had inherited.
  proc.XML_DFe = R"(<old xmlns="urn:c"><CTeSimp>a</CTeSimp></old>)";
  proc.XML_prot = "<protCTe/>";
  EXPECT_EQ(BuildWrapper(proc, kCTe).xml,
            R"(<?xml version="1.0" encoding="UTF-8"?><cteSimpProc versao="4.00" xmlns="urn:c">)"
            R"(<CTeSimp xmlns="urn:c">a</CTeSimp><protCTe/></cteSimpProc>)");
}

TEST_F(WrapperTest, NeverWrapsWithoutDocumentOrProtocol) {
  TProcDFe proc;
  proc.XML_DFe = "<CTe/>";
  EXPECT_THAT(BuildWrapper(proc, kCTe).faults, ElementsAre(kNoProtocol));
  proc.XML_prot = "<protMDFe/>";
  // The document is present, but its root is not one of the kinds that these rules allow.
  EXPECT_THAT(BuildWrapper(proc, kMDFe).faults, ElementsAre(kNoDocument));
  EXPECT_EQ(GerarXML(proc, kMDFe), "");
}

TEST_F(WrapperTest, MissingFiles) {
  TProcDFe proc;
  // A missing file raises here, whereas the faults in the test above gave an empty string.
  EXPECT_THAT([&] { GerarXML(proc, kMDFe); },
              testing::ThrowsMessage<EZUZeException>(testing::StrEq("Arquivo não encontrado")));
  EXPECT_THAT(WrapperAlerts(BuildWrapper(proc, kCTe), "CTe", "CTe", "Numero da chave do CTe"),
              ElementsAre("TAG: ID:XR04/CTe(CTe) - Arquivo não encontrado.",
                          "TAG: ID:XR01/ID/CTe(Numero da chave do CTe) - Nenhum valor informado.",
                          "TAG: ID:XR06/RECIBO/SITUAÇÃO(RECIBO/SITUAÇÃO) - Arquivo não encontrado."));
}

TEST_F(WrapperTest, TakesOnlyTheDocumentsOwnProtocolFromAReceipt) {
  const std::string other = "<protMDFe><infProt><chMDFe>41</chMDFe><nProt>1</nProt></infProt></protMDFe>";
  TProcDFe proc = FromFile("MDFe");
  proc.nProt = "9";
  proc.PathRetConsReciDFe = folder_.Write("receipt.xml", "<ret>" + other + other + "</ret>");
  // Copied before BuildWrapper fills in the first record, so that the second run starts from the
  // same input.
  TProcDFe again = proc;
  EXPECT_THAT(BuildWrapper(proc, kMDFe).faults, ElementsAre(kNoProtocol, kNoProtocol));

  // Overwrites the file that the copy already points to. The matching protocol now comes second,
  // so taking the first would fail.
  folder_.Write("receipt.xml",
                "<ret>" + other + "<protMDFe><infProt><chMDFe>35</chMDFe><nProt>2</nProt></infProt></protMDFe></ret>");
  EXPECT_THAT(
      GerarXML(again, kMDFe),
      testing::EndsWith(
          R"(</MDFe><protMDFe><infProt Id="ID2"><chMDFe>35</chMDFe><nProt>2</nProt></infProt></protMDFe></mdfeProc>)"));
}

TEST_F(WrapperTest, CutsTheProtocolOutOfASituation) {
  // Returns the protocol that BuildWrapper leaves in the record, or a marker if there was any
  // fault.
  const auto protocol = [&](const WrapperRules& rules, const std::string& answer) {
    TProcDFe proc = FromFile(std::string(rules.family));
    proc.PathRetConsSitDFe = folder_.Write("situation.xml", answer);
    return BuildWrapper(proc, rules).faults.empty() ? proc.XML_prot : "refused";
  };
  // The cancellation replaces the number and time of receipt, hence nProt 2 and not 1. The Id is
  // made from that number, and absent fields become empty elements.
  EXPECT_EQ(protocol(kMDFe,
                     "<r><cStat>101</cStat><infProt><chMDFe>35</chMDFe><nProt>1</nProt><digVal>d</digVal></infProt>"
                     "<infCanc><dhRecbto>t</dhRecbto><nProt>2</nProt></infCanc></r>"),
            R"(<protMDFe versao="3.00"><infProt Id="ID2"><tpAmb></tpAmb><verAplic></verAplic><chMDFe>35</chMDFe>)"
            "<dhRecbto>t</dhRecbto><nProt>2</nProt><digVal>d</digVal><cStat>101</cStat><xMotivo></xMotivo><cMsg></cMsg>"
            "<xMsg></xMsg></infProt></protMDFe>");
  // The cStat inside infProt wins over the outer 101, the existing Id is kept, and the escaped
  // ampersand is copied without a second escape.
  EXPECT_EQ(protocol(kCTe, R"(<r><cStat>101</cStat><infProt Id="X"><chCTe>35</chCTe><nProt>1</nProt><cStat>100</cStat>)"
                           "<cMsg>7</cMsg><xMsg>a&amp;b</xMsg></infProt></r>"),
            R"(<protCTe versao="4.00"><infProt Id="X"><tpAmb></tpAmb><verAplic></verAplic><chCTe>35</chCTe>)"
            "<dhRecbto></dhRecbto><nProt>1</nProt><digVal></digVal><cStat>100</cStat><xMotivo></xMotivo></infProt>"
            "<infFisco><cMsg>7</cMsg><xMsg>a&amp;b</xMsg></infFisco></protCTe>");
  EXPECT_EQ(protocol(kCTe, "<r><infProt><chCTe>41</chCTe><nProt>1</nProt></infProt></r>"), "refused");
  // The key matches, but an answer without infProt has no protocol to cut.
  EXPECT_EQ(protocol(kMDFe, "<r><cStat>217</cStat><chMDFe>35</chMDFe></r>"), "refused");
}

TEST_F(WrapperTest, ComposesAnEscapedProtocolFromTheFields) {
  TProcDFe proc = FromFile("MDFe");
  // Only the digits are kept, in the Id as well as in nProt.
  proc.nProt = "123-4";
  proc.dhRecbto = DateTime(2024, 3, 5, 8, 9, 10);
  proc.cStat = 100;
  proc.xMotivo = "a<b & c";
  GerarXML(proc, kMDFe);
  EXPECT_EQ(proc.XML_prot,
            R"(<protMDFe versao="3.00"><infProt Id="ID1234"><tpAmb>1</tpAmb><verAplic></verAplic><chMDFe>35</chMDFe>)"
            "<dhRecbto>2024-03-05T08:09:10-03:00</dhRecbto><nProt>1234</nProt><digVal></digVal><cStat>100</cStat>"
            "<xMotivo>a&lt;b &amp; c</xMotivo><cMsg>0</cMsg><xMsg></xMsg></infProt></protMDFe>");

  WrapperRules old = kCTe;
  // Below 3.00, so the time has no offset; with cMsg zero and xMsg empty there is no infFisco
  // either.
  old.version = "2.00";
  EXPECT_THAT(ComposeProtocol(proc, old),
              testing::AllOf(testing::HasSubstr("<infProt><tpAmb>"), testing::HasSubstr("08:09:10</dhRecbto>"),
                             testing::EndsWith("</xMotivo></infProt></protCTe>")));
}

}  // namespace
}  // namespace zarvo::dfe
