/*
 * Checks the reader mostly by round trips: a sample is written as XML, read into a TCTe and
 * written again, and the two texts must agree. The published documents come from other software,
 * so there the second text may differ; CollectLeaves and OnlyIn then flatten both texts into
 * path=value entries, and each allowed difference is named. Malformed and unusual inputs are made
 * with Edited out of text that was just written, so they follow the samples when those change.
 */
#include <algorithm>
#include <iterator>
#include <set>

#include <gmock/gmock.h>

#include "cte/sample_documents.h"
#include "cte/xml/ZUZeCTe.XmlReader.h"
#include "cte/xml/ZUZeCTe.XmlWriter.h"
#include "dfe/xml/element_text.h"
#include "platform/files.h"
#include "support/published.h"

namespace zarvo::cte {
namespace {

using test::ReadCTe;
using test::WriteCTe;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::ThrowsMessage;

/// The XML of `document` with one piece of it replaced.
std::string Edited(const TCTe& document, std::string_view from, std::string_view to) {
  // Without the expectation, a `from` that has vanished from the sample would leave the text
  // unchanged, and the test would go on to judge an unedited document.
  const std::string xml = WriteCTe(document);
  EXPECT_THAT(xml, HasSubstr(std::string(from)));
  return ReplaceAll(xml, from, to);
}

TEST(CTeReader, EverySampleSurvivesWritingReadingAndWritingAgain) {
  for (const TVersaoCTe versao : {ve200, ve300, ve400}) {
    for (test::SampleCTe& sample : test::EverySampleCTe(versao)) {
      SCOPED_TRACE(sample.name + " " + VersaoCTeToStr(versao));
      TCTeXmlWriter writer(sample.document);
      // WriteCTe gets only the copy, so whatever these two settings add to the text has to come
      // back from what was read.
      writer.IdCSRT = 1;
      writer.CSRT = "G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO";
      writer.GerarXml();
      EXPECT_THAT(writer.ListaDeAlertas, IsEmpty());

      TCTe copy;
      TCTeXmlReader reader(copy);
      // The text stays in the reader, where it is both the input of each reading and the expected
      // result of each writing.
      reader.Arquivo = writer.Document.Xml();
      reader.LerXml();
      EXPECT_EQ(WriteCTe(copy), reader.Arquivo);
      // Reading into a document that is already filled must replace its lists; appending to them
      // would double their elements in the text.
      reader.LerXml();
      EXPECT_EQ(WriteCTe(copy), reader.Arquivo) << "after a second reading";
    }
  }
}

// Walks the tree depth first and adds one entry for each attribute and for each element without
// child elements. For example, `<dest><xNome>A</xNome></dest>` below the starting element gives
// "/dest/xNome=A". Repeated siblings share one path, so their order is lost but, thanks to the
// multiset, not their number. An empty element still gives an entry, "path=".
void CollectLeaves(TZUZeXmlNode element, const std::string& path, std::multiset<std::string>& leaves) {
  for (const TZUZeXmlAttribute& attribute : element.Attributes())
    leaves.insert(path + "@" + attribute.Name + "=" + attribute.Content);
  bool is_leaf = true;
  for (const TZUZeXmlNode child : element.Childrens()) {
    // Nodes other than elements neither get an entry nor stop the parent from being a leaf.
    if (child.NodeType() != ntElement) continue;
    is_leaf = false;
    CollectLeaves(child, path + "/" + std::string(child.Name()), leaves);
  }
  if (is_leaf) leaves.insert(path + "=" + element.Content());
}

/// The values of `infCte` that `xml` has and `other` lacks, as "/path=value".
std::vector<std::string> OnlyIn(std::string_view xml, std::string_view other) {
  // The walk starts at infCte with an empty path, so what lies beside that element, such as the
  // signature or the protocol, takes no part in the comparison.
  const auto leaves_of = [](std::string_view text) {
    TZUZeXmlDocument document;
    document.LoadFromXml(text);
    std::multiset<std::string> leaves;
    CollectLeaves(document.Root().Find("infCte"), "", leaves);
    return leaves;
  };
  std::vector<std::string> difference;
  // The algorithm needs sorted input, which multisets give. It also counts: an entry found three
  // times in `xml` and once in `other` is reported twice. The result is sorted too, which
  // ElementsAre relies on below.
  std::ranges::set_difference(leaves_of(xml), leaves_of(other), std::back_inserter(difference));
  return difference;
}

/// Anonymising left these documents with a wrong check digit, which writing would put right.
std::string Published(std::string_view key, char check_digit, std::string_view name_ending) {
  const std::string xml = platform::ReadFile(test::PublishedDocument("cte/" + std::string(key).append(name_ending)));
  // Keeps the first 43 digits and changes the last one wherever the key stands: with '4', a key
  // ending in 00047 ends in 00044. The `<cDV>` element holds that digit alone and needs its own
  // replacement, which looks for the last digit of the key as it was passed in.
  const std::string with_key = ReplaceAll(xml, key, Left(key, 43) + check_digit);
  return ReplaceAll(with_key, "<cDV>" + Right(key, 1), std::string("<cDV>") + check_digit);
}

TEST(CTeReader, KeepsTheValuesOfOtherSoftwaresDocuments) {
  if (!test::RequirePublishedFiles()) return;

  const std::string cargo = Published("43120178408960000182570010000000041000000047", '4', "-cte.xml");
  const std::string cargo_again = WriteCTe(ReadCTe(cargo));
  // The empty service type reads as the first one, and in homologation the parties get the prescribed name.
  EXPECT_THAT(OnlyIn(cargo, cargo_again),
              ElementsAre("/dest/xNome=HOBI E CIA LTDA. - MATRIZ", "/exped/xNome=KERBER E CIA. LTDA.",
                          "/ide/tpServ=", "/receb/xNome=HOBI E CIA LTDA. - MATRIZ", "/rem/xNome=KERBER E CIA. LTDA."));
  // An interstate service for a taker that pays no ICMS must state the share of the destination.
  EXPECT_THAT(OnlyIn(cargo_again, cargo), testing::Each(testing::AnyOf(HasSubstr("/xNome=CT-E EMITIDO"),
                                                                       "/ide/tpServ=0", HasSubstr("/imp/ICMSUFFim/"))));

  const std::string service = Published("35170799999999999999670000000000261309301440", '1', "-cte-of.xml");
  const std::string service_again = WriteCTe(ReadCTe(service));
  // Federal taxes of zero are left out.
  EXPECT_THAT(OnlyIn(service, service_again),
              testing::Each(testing::AllOf(HasSubstr("/imp/infTribFed/"), HasSubstr("=0.00"))));
  // The opposite direction matters as well: here writing must not have added a single value.
  EXPECT_THAT(OnlyIn(service_again, service), IsEmpty());
}

TEST(CTeReader, SaysWhyATextIsNoCTe) {
  const TCTe cte = test::MinimalCTe();
  // Each message needs only to contain the second text. The wrapper and the document inside it
  // must belong together, so a CTeOS within cteProc is refused. The edited cases hold codes that
  // their converters do not know, and the message must quote the bad value.
  const std::pair<std::string, const char*> cases[] = {
      {"", "Arquivo Xml do CTe não carregado."},
      {"<nfeProc><NFe><infNFe/></NFe></nfeProc>", "Arquivo Xml incorreto."},
      {"<cteProc><CTeOS><infCte Id='CTe1' versao='4.00'/></CTeOS></cteProc>", "Arquivo Xml incorreto."},
      {"<CTe><infCte versao='4.00'/></CTe>", "Não encontrei o atributo: Id."},
      {"<CTe><infCte Id='CTe1'/></CTe>", "Não encontrei o atributo: versão."},
      {Edited(cte, "<CFOP>6353", "<CFOP>63x3"), "63x3"},
      {Edited(cte, "<cUnid>01", "<cUnid>KG"), "KG"},
      {Edited(test::FullCTe(), "<CST>510", "<CST>999"), "Valor string inválido para TCSTIBSCBS: 999"}};
  for (const auto& bad : cases)
    EXPECT_THAT([&] { ReadCTe(bad.first); }, ThrowsMessage<EZUZeException>(HasSubstr(bad.second)));

  // Cutting the text after 900 characters leaves elements open, so it fails as XML before any
  // field matters.
  EXPECT_THROW(ReadCTe(Left(WriteCTe(cte), 900)), EZUZeXmlException);
  // The declaration alone is enough for a refusal; nothing in the document refers to the entity.
  EXPECT_THROW(ReadCTe("<!DOCTYPE CTe [<!ENTITY e SYSTEM 'file:///etc/passwd'>]>" + WriteCTe(cte)), EZUZeXmlException);
}

TEST(CTeReader, ReadsTheProtocolOfEitherNameOfEachWrapper) {
  // Each case holds a document, the wrapper name that the writer uses and the other name that the
  // reader must accept.
  const std::tuple<TCTe, std::string, std::string> cases[] = {{test::MinimalCTe(), "cteProc", "procCTe"},
                                                              {test::MinimalCTeOS(), "cteOSProc", "procCTeOS"},
                                                              {test::MinimalGTVe(), "GTVeProc", "procGTVe"},
                                                              {test::MinimalCTeSimp(), "cteSimpProc", "procCTeSimp"}};
  // Copies the case, because the document is changed below.
  for (auto [cte, wrapper, distributed] : cases) {
    // An offset of -240 minutes must be written as -04:00.
    cte.procCTe = {{"ID1", taHomologacao, "SP-1", "35", DateTime(2026, 3, 10).WithUtcOffset(-240), "1", "d", 100,
                    "Aceito & válido", 200, "Aviso"}};
    cte.signature = {"", "digest", "value", "certificate"};
    cte.infCTeSupl.qrCodCTe = "https://example.com/?chCTe=1&tpAmb=2";
    const std::string xml = WriteCTe(cte);
    // Dropping the first four letters of the second name leaves the document's root element:
    // "procCTeOS" gives "CTeOS". The protocol must follow its closing tag.
    EXPECT_THAT(
        xml,
        testing::EndsWith(
            R"(</Signature></)" + distributed.substr(4) +
            R"(><protCTe versao="4.00"><infProt Id="ID1"><tpAmb>2</tpAmb>)"
            "<verAplic>SP-1</verAplic><chCTe>35</chCTe><dhRecbto>2026-03-10T00:00:00-04:00</dhRecbto><nProt>1</nProt>"
            "<digVal>d</digVal><cStat>100</cStat><xMotivo>Aceito &amp; válido</xMotivo></infProt>"
            "<infFisco><cMsg>200</cMsg><xMsg>Aviso</xMsg></infFisco></protCTe></" +
            wrapper + ">"));
    // Inside CDATA the ampersand stays as it is, whereas xMotivo above needs `&amp;`.
    EXPECT_THAT(xml, HasSubstr("<qrCodCTe><![CDATA[https://example.com/?chCTe=1&tpAmb=2]]></qrCodCTe>"));
    EXPECT_EQ(WriteCTe(ReadCTe(xml)), xml);
    // The other wrapper name is accepted in reading but not kept: the writer returns to its own.
    EXPECT_EQ(WriteCTe(ReadCTe(ReplaceAll(xml, wrapper, distributed))), xml);
    // The two replacements move cMsg and xMsg into infProt. The reader must find them there, and
    // the writer gives them their own infFisco again.
    EXPECT_EQ(WriteCTe(ReadCTe(ReplaceAll(ReplaceAll(xml, "</infProt><infFisco>", ""), "</infFisco>", "</infProt>"))),
              xml);
  }
}

TEST(CTeReader, AddsNothingThatTheDocumentLeftOut) {
  // A missing tpNav must not become a default value that the writer would then put into the text.
  const std::string water = Edited(test::FullCTe(mdAquaviario), "<tpNav>1</tpNav>", "");
  EXPECT_EQ(WriteCTe(ReadCTe(water)), water);

  const std::string plain = WriteCTe(test::MinimalCTe());
  // The minimal sample writes a compl out of its delivery fields, so reading a text without one
  // must leave those fields in a state that writes nothing.
  const std::string without_complement = ReplaceAll(plain, FindElement(plain, "compl")->whole, "");
  EXPECT_EQ(WriteCTe(ReadCTe(without_complement)), without_complement);
}

TEST(CTeReader, KeepsOffsetsDecimalsAndACodeOfZeros) {
  TCTe cte = test::FullCTeOS();
  cte.ide.dhEmi = DateTime(2026, 3, 31, 23, 30).WithUtcOffset(-300);
  cte.infCTeNorm.rodoOS.infFretamento.dhViagem = DateTime(2026, 4, 1, 6, 0).WithUtcOffset(120);
  // The value -2 gives a code of eight zeros. A plain 0 makes the writer draw a new code, so the
  // reader must not turn 00000000 into 0.
  cte.ide.cCT = -2;
  const std::string xml = WriteCTe(ReadCTe(WriteCTe(cte)));
  EXPECT_THAT(xml, HasSubstr("<dhEmi>2026-03-31T23:30:00-05:00<"));
  EXPECT_THAT(xml, HasSubstr("<dhViagem>2026-04-01T06:00:00+02:00<"));
  EXPECT_THAT(xml, HasSubstr("<cCT>00000000<"));

  EXPECT_EQ(ReadCTe(WriteCTe(test::FullCTe(mdDutoviario))).infCTeNorm.duto.vTar, 0.123456);
  // Needs three decimals; rounded to two, the value would come back as 1.13.
  EXPECT_EQ(ReadCTe(WriteCTe(test::FullCTe())).infCTeNorm.infDoc.infNFe[1].infUnidCarga[0].qtdRat, 1.125);
}

TEST(CTeReader, TellsTheTakerAndTheIcmsSituationInOneFieldEach) {
  EXPECT_EQ(ReadCTe(WriteCTe(test::FullGTVe())).ide.toma03.Toma, tmOutros);
  // Only the CST changes while the element around it stays, so the situation has to come from the
  // code.
  EXPECT_EQ(ReadCTe(Edited(test::FullCTe(mdAereo), "<CST>41", "<CST>51")).imp.ICMS.SituTrib, cst51);
  EXPECT_EQ(ReadCTe(Edited(test::MinimalCTe(), "<cUnid>01", "<cUnid>105")).infCTeNorm.infCarga.infQ[0].cUnid, uM3);
}

TEST(CTeReader, FindsACreditReversalInsideTheTaxGroupToo) {
  const std::string xml = WriteCTe(test::FullCTe());
  const std::string reversal(FindElement(xml, "gEstornoCred")->whole);
  // Moves the reversal from just after gIBSCBS to its end. The result must equal the unedited
  // text, so the writer puts it back outside.
  EXPECT_EQ(WriteCTe(ReadCTe(Edited(test::FullCTe(), "</gIBSCBS>" + reversal, reversal + "</gIBSCBS>"))), xml);
}

TEST(CTeReader, TheSecurityHashThatWasReadLastsOnlyAsLongAsTheKey) {
  TCTe cte = ReadCTe(
      Edited(test::FullCTe(), "</infRespTec>", "<idCSRT>001</idCSRT><hashCSRT>aGFzaA==</hashCSRT></infRespTec>"));
  // No CSRT was given to a writer here, so the hash can only come from the text that was read.
  EXPECT_THAT(WriteCTe(cte), HasSubstr("<idCSRT>001</idCSRT><hashCSRT>aGFzaA==<"));

  // The number is part of the access key, so the hash that was read no longer belongs to this
  // document.
  ++cte.ide.nCT;
  TCTeXmlWriter writer(cte);
  // The first generation already renews the Id in the document. The second one shows that the old
  // hash does not return once Id and key agree again.
  for (int generation = 0; generation < 2; ++generation) {
    writer.GerarXml();
    EXPECT_THAT(writer.Document.Xml(), Not(HasSubstr("CSRT")));
  }
}

}  // namespace
}  // namespace zarvo::cte
