#include <gtest/gtest.h>

#include "dfe/services/legal_record.h"
#include "platform/files.h"

namespace zarvo::dfe {
namespace {

TEST(LegalRecord, IsTheDocumentJoinedWithTheNumberOfTheAuthoritysProtocol) {
  const struct {
    const char* xml;
    bool protocol, record;
  } cases[] = {
      {R"(<nfeProc><NFe/><protNFe><infProt><nProt>135260000012345</nProt></infProt></protNFe></nfeProc>)", true, true},
      {R"(<?xml version="1.0"?><!-- x --><cteProc><infProt Id="P"><nProt> 1 </nProt></infProt></cteProc>)", true, true},
      {R"(<procEventoMDFe><eventoMDFe/><retEventoMDFe><infEvento><nProt>9</nProt></infEvento></retEventoMDFe>)"
       R"(</procEventoMDFe>)",
       true, true},
      {R"(<ProcInutNFe><inutNFe/><retInutNFe><infInut><nProt>7</nProt></infInut></retInutNFe></ProcInutNFe>)", true,
       true},
      {R"(<NFeDFe><procNFe><nfeProc><protNFe><infProt><nProt>5</nProt></infProt></protNFe></nfeProc></procNFe>)"
       R"(</NFeDFe>)",
       true, true},
      // The first group of a kind decides for it; a number that a request cites is no protocol.
      {R"(<nfeProc><protNFe><infProt><nProt> </nProt></infProt><infProt><nProt>2</nProt></infProt></protNFe>)"
       R"(</nfeProc>)",
       false, false},
      {R"(<envEvento><evento><infEvento><nProt>135260000012345</nProt></infEvento></evento></envEvento>)", false,
       false},
      {R"(<retConsSitNFe><protNFe><infProt><nProt>1</nProt></infProt></protNFe></retConsSitNFe>)", true, false},
      {R"(<MDFe><infMDFe Id="MDFe1"/></MDFe>)", false, false},
      {"", false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(HasProtocol(c.xml), c.protocol) << c.xml;
    EXPECT_EQ(IsLegalRecord(c.xml), c.record) << c.xml;
  }
}

TEST(LegalRecord, ASentMarkNamesNoFileByAWayOutOfAFolder) {
  const std::string folder = platform::JoinPath(platform::TemporaryFolder(), "zarvo-sent-mark-test");
  platform::CreateFolders(folder);
  const std::string name = "35260311222333000181570010000000071407182935-cte.xml";
  const struct {
    std::string named;
    bool taken;
  } cases[] = {
      {"/srv/Docs/CTe/Autorizados/" + name, true},
      {"C:\\Docs\\a..b\\" + name, true},
      {"/srv/Docs/CTe/Autorizados/../../../etc/" + name, false},
      {"C:\\Docs\\CTe\\..\\" + name, false},
      {"../" + name, false},
  };
  for (const auto& c : cases) {
    const std::string mark = SentMarkOf(folder, name);
    platform::RemoveFile(mark);
    platform::AppendToFile(mark, SentMark(c.named, "YSeqlHkUPCWeDgX7p2Z++bSxhcM="));
    EXPECT_EQ(SentFile(folder, name), c.taken ? c.named : "") << c.named;
    platform::RemoveFile(mark);
  }
}

TEST(LegalRecord, ASentMarkListsEveryTextThatWentOutAndTakesOnlyItsOwnCopies) {
  const std::string folder = platform::JoinPath(platform::TemporaryFolder(), "zarvo-sent-texts-test");
  platform::CreateFolders(folder);
  const std::string name = "35260311222333000181570010000000071407182935-cte.xml";
  const std::string mark = SentMarkOf(folder, name);
  const std::string first = "/srv/Docs/CTe/Autorizados/" + name;
  const std::string second = SentCopyOf(folder, name, 2);
  const std::string outside = platform::JoinPath(folder, "outside.xml");
  EXPECT_EQ(platform::FileNameOf(second), "35260311222333000181570010000000071407182935-cte-enviado-2.xml");

  // A mark as it was written before it could list more than one text reads as one of a single entry.
  platform::RemoveFile(mark);
  platform::AppendToFile(mark, R"(<?xml version="1.0" encoding="UTF-8"?><enviado><arquivo>)" + first +
                                   "</arquivo><DigestValue>A=</DigestValue></enviado>");
  ASSERT_EQ(SentTexts(folder, name).size(), 1U);
  EXPECT_EQ(SentFile(folder, name), first);
  EXPECT_TRUE(AwaitsAnswer(folder, name, "<DigestValue>A=</DigestValue>"));
  EXPECT_FALSE(AwaitsAnswer(folder, name, "<DigestValue>B=</DigestValue>"));

  // A later text lies only beside the mark, as the counter names it: one listed anywhere else names nothing.
  for (const std::string& copy : {second, outside}) platform::AppendToFile(copy, "<CTe/>");
  platform::RemoveFile(mark);
  platform::AppendToFile(mark, SentMark({{first, "A="}, {second, "B="}, {outside, "C="}, {second, "D="}}));
  const std::vector<SentText> texts = SentTexts(folder, name);
  ASSERT_EQ(texts.size(), 4U);
  EXPECT_EQ(texts[0].path, first);
  EXPECT_EQ(texts[1].path, second);
  EXPECT_EQ(texts[2].path, "");
  EXPECT_EQ(texts[3].path, "");
  EXPECT_TRUE(AwaitsAnswer(folder, name, "<DigestValue>B=</DigestValue>"));

  RemoveSentMark(folder, name);
  EXPECT_FALSE(platform::FileExists(mark));
  EXPECT_FALSE(platform::FileExists(second));
  EXPECT_TRUE(platform::FileExists(outside));
  platform::RemoveFile(outside);
}

}  // namespace
}  // namespace zarvo::dfe
