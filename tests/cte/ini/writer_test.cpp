/*
 * Checks that a CT-e written as INI text and read back still gives the same XML. Sample documents
 * first pass through AsCarried, which drops what the INI text cannot hold, and the two results are
 * then compared as XML, a tag a line. Further tests look at the text itself: section order,
 * section numbers, escaping of values and the refusal of a document without a valid key.
 * ThroughIni is the short way for checks on single fields after the round trip.
 */
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "base/ini_file.h"
#include "base/text.h"
#include "cte/ini/cte_text.h"
#include "cte/xml/ZUZeCTe.XmlWriter.h"
#include "dfe/exception.h"
#include "platform/locale.h"

namespace zarvo::cte {
namespace {

using testing::HasSubstr;

/// A tag a line, so that a failure shows the difference.
std::string XmlLines(const TCTe& document) { return ReplaceAll(test::WriteCTe(document), "><", ">\n<"); }

/// The document as its XML gives it, without what the INI text has no key for.
TCTe AsCarried(const TCTe& sample) {
  // The trip through the XML comes first, so that fields the layout does not write are gone before
  // the comparison. The lines below then take out what the INI text lacks; a field the INI writer
  // learns to carry should lose its line here, or the test will not notice it.
  TCTe cte = test::ReadCTe(test::WriteCTe(sample));
  cte.emit.IEST.clear();
  TInfCTeNorm& norm = cte.infCTeNorm;
  norm.peri.clear();
  norm.aquav.detCont.clear();
  cte.infModal.aquav.detCont.clear();
  norm.ferrov.trafMut.vFrete = 0;
  for (TFerroEnvCollectionItem& railway : norm.ferrov.ferroEnv) railway.cInt.clear();
  norm.multimodal = {};
  for (TValePedCollectionItem& voucher : norm.rodo.valePed) voucher.vValePed = 0;
  // What is lost depends on the form: model 57 loses its insurance, 64 its third-party taker and
  // 67 its price components and the substitution details other than chCte.
  if (cte.ide.modelo == 57) norm.seg.clear();
  if (cte.ide.modelo == 64) cte.ide.toma4 = {};
  if (cte.ide.modelo == 67) {
    cte.vPrest.Comp.clear();
    norm.infCteSub = {.chCte = norm.infCteSub.chCte};
  }
  for (TEmiDocAntCollectionItem& issuer : norm.docAnt.emiDocAnt) {
    // Keys without chCTe go first, so that a group that held nothing else counts as empty and is
    // dropped as well.
    std::erase_if(issuer.idDocAnt, [](TIdDocAntCollectionItem& group) {
      std::erase_if(group.idDocAntEle, [](const TIdDocAntEleCollectionItem& key) { return key.chCTe.empty(); });
      return group.idDocAntPap.empty() && group.idDocAntEle.empty();
    });
  }
  return cte;
}

// Comparing XML and not the structures leaves out differences that would never reach the issued
// document.
TEST(CTeIniWriter, KeepsTheXmlOfEveryFormAndModalInEveryLayout) {
  for (const TVersaoCTe versao : {ve200, ve300, ve400}) {
    for (const test::SampleCTe& sample : test::EverySampleCTe(versao)) {
      // Names the sample and layout in a failure, since the same expectation runs for a long list
      // of documents.
      SCOPED_TRACE(sample.name + " " + VersaoCTeToStr(versao));
      const TCTe cte = AsCarried(sample.document);
      EXPECT_EQ(XmlLines(CTeOfIni(IniOf(cte))), XmlLines(cte));
    }
  }
}

TEST(CTeIniWriter, KeepsTheXmlInARegionWithTheMonthFirstAndTwelveHours) {
  // The object has to live to the end of the test, as the texts are written and read inside the
  // loop. With the month first, 10 March could come back as 3 October if the writer or reader
  // followed the region.
  const platform::ScopedRegionalFormat region({.short_date = "m/d/yy",
                                               .long_time = "h:nn:ss",
                                               .twelve_hours = true,
                                               .numbers = {.decimal = '.', .thousands = ','}});
  for (const test::SampleCTe& sample : test::EverySampleCTe(ve400)) {
    const TCTe cte = AsCarried(sample.document);
    EXPECT_EQ(XmlLines(CTeOfIni(IniOf(cte))), XmlLines(cte)) << sample.name;
  }
}

/// The section names in their order.
std::vector<std::string> SectionsOf(const std::string& text) {
  std::vector<std::string> names;
  const TMemIniFile ini(text);
  for (const auto& section : ini.Sections()) names.push_back(section.name);
  return names;
}

// Works for documents whose fields are compared one by one; the caller's document is left as it
// was.
TCTe ThroughIni(const TCTe& cte) { return CTeOfIni(IniOf(cte)); }

TEST(CTeIniWriter, RefusesADocumentWithoutItsKey) {
  const std::string key = test::SampleAccessKey(57, 1);
  // The last digit is swapped for one that surely differs: a key ending in 0 gets 1, any other
  // gets 0. Length and the first 43 digits stay right, so only the check digit can cause the
  // refusal.
  const std::string wrong_digit = key.substr(0, 43) + (key.back() == '0' ? "1" : "0");
  // Three ways to have no valid key: an empty Id, one digit too few (43 of 44), and a full key
  // with a wrong check digit.
  for (const std::string& id : {std::string(), "CTe" + key.substr(0, 43), "CTe" + wrong_digit}) {
    TCTe cte = test::MinimalCTe();
    cte.infCTe.Id = id;
    EXPECT_THAT([&] { TCTeIniWriter(cte).GravarIni(); },
                testing::ThrowsMessage<EZUZeDFeException>("CTe Inconsistente para gerar INI. Chave Inválida."));
  }
}

TEST(CTeIniWriter, WritesTheFrameFirstAndTheProtocolLast) {
  TCTe cte = test::FullCTe();
  cte.procCTe.cStat = 100;
  cte.procCTe.nProt = "135260000000001";
  cte.procCTe.dhRecbto = DateTime(2026, 3, 10, 14, 31, 5);
  const std::string text = IniOf(cte);
  // The version comes before the identification, and lines end in CR LF. The expectations below
  // add that dates are written day first and that no blank line separates sections.
  EXPECT_TRUE(text.starts_with("[infCTe]\r\nversao=4.00\r\n[ide]\r\ncCT="));
  EXPECT_THAT(text, HasSubstr("dhEmi=10/03/2026 14:30:00\r\n"));
  EXPECT_THAT(text, testing::Not(HasSubstr("\r\n\r\n")));
  // xMotivo was never set, so this also shows that an empty value still gets its key in the
  // protocol section.
  EXPECT_TRUE(text.ends_with("xMotivo=\r\n"));
  const std::vector<std::string> sections = SectionsOf(text);
  EXPECT_THAT(std::vector(sections.begin(), sections.begin() + 3), testing::ElementsAre("infCTe", "ide", "toma3"));
  EXPECT_EQ(sections.back(), "procCTe");

  const TProcCTe protocol = ThroughIni(cte).procCTe;
  EXPECT_EQ(protocol.nProt, "135260000000001");
  EXPECT_EQ(protocol.dhRecbto, cte.procCTe.dhRecbto);
  // A date that cannot be read must not stop the reading: cStat is still 100 although dhRecbto
  // holds a word.
  EXPECT_EQ(CTeOfIni(ReplaceAll(text, "dhRecbto=10/03/2026 14:31:05", "dhRecbto=ontem")).procCTe.cStat, 100);
}

TEST(CTeIniWriter, LetsNoValueAddAKeyOrASection) {
  TCTe cte = test::FullCTe();
  // Written as it stands, this value would open a second [ide] section and turn the model into 67.
  cte.Compl.xObs = "a\r\n[ide]\nmod=67";
  // A raw string: the backslash and x0A are four plain characters, not a line break, and must come
  // back as such instead of being decoded into a new xEmi key.
  cte.Compl.xCaracAd = R"(b\x0AxEmi=c)";
  // The INI writer refuses an empty infCTe.Id and FullCTe sets none, so the XML is generated first
  // to give the document its key.
  TCTeXmlWriter(cte).GerarXml();
  TCTeIniWriter writer(cte);
  // Line breaks inside a value become this mark. CR LF counts as one break, which is why a single
  // semicolon follows the a in the expected text.
  writer.QuebradeLinha = ";";

  const TCTe read = CTeOfIni(writer.GravarIni());
  EXPECT_EQ(read.Compl.xObs, "a;[ide];mod=67");
  EXPECT_EQ(read.Compl.xCaracAd, R"(b\x0AxEmi=c)");
  EXPECT_EQ(read.Compl.xEmi, cte.Compl.xEmi);
  EXPECT_EQ(read.ide.modelo, 57);
}

TEST(CTeIniWriter, CarriesAThousandDocumentsAndFullListsWithoutCuttingTheirNumbers) {
  TCTe cte = test::FullCTe();
  std::vector<TInfNFeCollectionItem>& notes = cte.infCTeNorm.infDoc.infNFe;
  // The counts go past 999 and 99, where a number of fixed width would be cut. A unit's section
  // joins both numbers: note 1000 and its unit 1 give infUnidTransp1000001.
  notes.resize(1000, notes[0]);
  for (std::size_t i = 0; i < notes.size(); ++i) notes[i].chave = test::SampleAccessKey(55, static_cast<int>(i + 1));
  cte.autXML.resize(100, cte.autXML[0]);
  const TCTe carried = AsCarried(cte);
  const std::string text = IniOf(carried);
  EXPECT_THAT(text,
              testing::AllOf(HasSubstr("[infNFe1000]"), HasSubstr("[infUnidTransp1000001]"), HasSubstr("[autXML100]")));
  EXPECT_EQ(XmlLines(CTeOfIni(text)), XmlLines(carried));

  TCTe complement = test::MinimalCTe();
  complement.ide.tpCTe = tcComplemento;
  complement.infCteComp10.resize(100, {test::SampleAccessKey(57, 7)});
  // Only the last key differs, so finding it at the end proves that the hundredth entry was read
  // and not a repeated earlier one.
  complement.infCteComp10.back().chCTe = test::SampleAccessKey(57, 8);
  const TCTe read = ThroughIni(complement);
  ASSERT_EQ(read.infCteComp10.size(), 100U);
  EXPECT_EQ(read.infCteComp10.back().chCTe, test::SampleAccessKey(57, 8));
}

TEST(CTeIniWriter, NumbersAnIssuersDocumentsOnThroughItsGroups) {
  TCTe cte = test::FullCTe();
  // Three groups hold papers 1 and 2 and keys A and B. The second number in a section counts
  // through the issuer, not the group, so paper 2 is 001002 and key B is 001002 too. Reading gives
  // two groups, one with both papers and one with both keys; the original grouping is not kept.
  cte.infCTeNorm.docAnt.emiDocAnt = {{.xNome = "Anterior",
                                      .idDocAnt = {{.idDocAntPap = {{.nDoc = "1"}}},
                                                   {.idDocAntPap = {{.nDoc = "2"}}, .idDocAntEle = {{.chCTe = "A"}}},
                                                   {.idDocAntEle = {{.chCTe = "B"}}}}}};
  const std::string text = IniOf(cte);
  for (const char* section : {"[idDocAntPap001002]", "[idDocAntEle001002]"}) EXPECT_THAT(text, HasSubstr(section));
  const std::vector<TIdDocAntCollectionItem> groups = CTeOfIni(text).infCTeNorm.docAnt.emiDocAnt.at(0).idDocAnt;
  ASSERT_EQ(groups.size(), 2U);
  EXPECT_EQ(groups[0].idDocAntPap.size(), 2U);
  EXPECT_EQ(groups[1].idDocAntEle.at(1).chCTe, "B");
}

TEST(CTeIniWriter, GivesUnitsThatKindsShareByNumberToTheFirstKind) {
  TCTe cte = test::FullCTe();
  TInfDoc& carried = cte.infCTeNorm.infDoc;
  // Both kinds have a document number 1 with a unit number 1, and so compete for the section
  // infUnidTransp001001. The paper note is the first kind and its unit is the one written; on
  // reading, the electronic note 1 receives it by number.
  carried.infNF = {{.modelo = moNF011AAvulsa, .nDoc = "1"}};
  carried.infNF[0].infUnidTransp = {{.idUnidTransp = "PAPER"}};
  carried.infNFe.resize(1);
  const std::string text = IniOf(cte);
  EXPECT_THAT(text, HasSubstr("[infUnidTransp001001]\r\ntpUnidTransp=1\r\nidUnidTransp=PAPER\r\n"));
  const TInfDoc read = CTeOfIni(text).infCTeNorm.infDoc;
  EXPECT_EQ(read.infNFe.at(0).infUnidTransp.at(0).idUnidTransp, "PAPER");
}

TEST(CTeIniWriter, WritesWhatItsReaderReads) {
  // Each pair holds a change to a document and the check of what is read back. The loop starts
  // each pair from a fresh document, so that cases cannot affect one another.
  const std::pair<std::function<void(TCTe&)>, std::function<void(const TCTe&)>> kCases[] = {
      {[](TCTe& c) {
         c.ide.toma4 = {{.xNome = "Maria"}, tmDestinatario};
       },
       [](const TCTe& c) { EXPECT_EQ(c.ide.toma4.toma, tmDestinatario); }},
      {[](TCTe& c) {
         c.infCTeNorm.infDoc.infNF = {{.modelo = moNFProdutor}};
         c.infCTeNorm.infDoc.infNF[0].dPrev = DateTime(2026, 3, 12);
       },
       [](const TCTe& c) { EXPECT_EQ(c.infCTeNorm.infDoc.infNF.at(0).dPrev, DateTime(2026, 3, 12)); }},
      {[](TCTe& c) {
         c.infCTeNorm.aereo.natCarga.cinfManu = {{imPI965}, {imAAGA}};
       },
       [](const TCTe& c) {
         EXPECT_EQ(c.infCTeNorm.aereo.natCarga.cinfManu.size(), 2U);
         EXPECT_EQ(c.infCTeNorm.aereo.natCarga.cinfManu.back().nInfManu, imAAGA);
       }},
      {[](TCTe& c) { c.imp.IBSCBS = {.CST = cst410, .cClassTrib = "410001"}; },
       [](const TCTe& c) { EXPECT_EQ(c.imp.IBSCBS.CST, cst410); }},
      {[](TCTe& c) {
         // The substitution is tried in layout 3.00. The key put in tomaNaoICMS comes back in
         // refCteAnu of infCteSub itself, and joining it with refNFe checks both at once: A and N
         // give AN.
         c.infCTe.versao = VersaoCTeToDbl(ve300);
         c.infCTeNorm.infCteSub = {.chCte = "S", .tomaICMS = {.refNFe = "N"}, .tomaNaoICMS = {.refCteAnu = "A"}};
       },
       [](const TCTe& c) {
         EXPECT_EQ(c.infCTeNorm.infCteSub.refCteAnu + c.infCTeNorm.infCteSub.tomaICMS.refNFe, "AN");
       }}};
  for (const auto& [change, check] : kCases) {
    TCTe cte = test::FullCTe(mdAereo);
    change(cte);
    check(ThroughIni(cte));
  }

  TCTe os = test::FullCTeOS();
  // One reference has only a ticket key and the other only a number, so either field alone must be
  // enough for the entry to survive.
  os.infCTeNorm.infDocRef = {{.chBPe = "K1"}, {.nDoc = "2"}};
  const TCTe read = ThroughIni(os);
  ASSERT_EQ(read.infCTeNorm.infDocRef.size(), 2U);
  EXPECT_EQ(read.infCTeNorm.infDocRef[0].chBPe, "K1");
  EXPECT_EQ(read.infCTeNorm.infDocRef[1].nDoc, "2");
  EXPECT_THAT(IniOf(os), testing::Not(HasSubstr("[tomaICMS]")));
}

}  // namespace
}  // namespace zarvo::cte
