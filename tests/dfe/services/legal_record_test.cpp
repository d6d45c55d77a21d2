#include <gtest/gtest.h>

#include "dfe/services/legal_record.h"
#include "platform/files.h"
#include "support/process.h"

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
      // Whatever prefix the authority writes its elements with.
      {R"(<nfe:nfeProc xmlns:nfe="http://www.portalfiscal.inf.br/nfe"><nfe:protNFe><nfe:infProt Id="P">)"
       R"(<nfe:nProt>135</nfe:nProt></nfe:infProt></nfe:protNFe></nfe:nfeProc>)",
       true, true},
      {R"(<a:retEnviNFe xmlns:a="http://www.portalfiscal.inf.br/nfe"><a:protNFe><a:infProt><a:nProt>1</a:nProt>)"
       R"(</a:infProt></a:protNFe></a:retEnviNFe>)",
       true, false},
      {R"(<p:procEventoCTe xmlns:p="http://www.portalfiscal.inf.br/cte"><p:retEventoCTe><p:infEvento>)"
       R"(<p:nProt>9</p:nProt></p:infEvento></p:retEventoCTe></p:procEventoCTe>)",
       true, true},
      {R"(<nfeProc><nfe:protNFe><nfe:infProt><nProt/></nfe:infProt></nfe:protNFe><x>infProt<nProt>1</nProt></x>)"
       R"(</nfeProc>)",
       false, false},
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
  EXPECT_TRUE(IsMarkedSent(folder, name));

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
  EXPECT_TRUE(IsMarkedSent(folder, name));

  RemoveSentMark(folder, name);
  EXPECT_FALSE(platform::FileExists(mark));
  EXPECT_FALSE(platform::FileExists(second));
  EXPECT_TRUE(platform::FileExists(outside));
  platform::RemoveFile(outside);
}

TEST(LegalRecord, ADamagedMarkSaysThatTheFileWentOutAndKeepsItsCopies) {
  const std::string folder = platform::JoinPath(platform::TemporaryFolder(), "zarvo-damaged-mark-test");
  platform::CreateFolders(folder);
  const std::string name = "35260311222333000181550010000000071407182935-nfe.xml";
  const std::string path = platform::JoinPath(folder, name);
  const std::string mark = SentMarkOf(folder, name);
  const std::string copy = SentCopyOf(folder, name, 2);
  platform::WriteFile(path, "<NFe><DigestValue>A=</DigestValue></NFe>");
  const std::string whole = SentMark(path, "A=");
  // Cut short as a failing disk leaves it, empty, or listing another text: the text at the path went out all the same.
  for (const std::string& damaged : {whole.substr(0, 60), std::string(), SentMark(path, "Z=")}) {
    SCOPED_TRACE(damaged);
    platform::WriteFile(mark, damaged);
    EXPECT_TRUE(IsMarkedSent(folder, name));
    const std::vector<SentText> texts = SentTexts(folder, path);
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.front().path, path);
  }
  // A later text beside the mark went out, though the mark could not list it; the next one takes a name of its own.
  platform::WriteFile(mark, whole.substr(0, 60));
  platform::WriteFile(copy, "<NFe><DigestValue>B=</DigestValue></NFe>");
  const std::vector<SentText> texts = SentTexts(folder, path);
  ASSERT_EQ(texts.size(), 2U);
  EXPECT_EQ(texts[0].DigestValue, "A=");
  EXPECT_EQ(texts[1].path, copy);
  EXPECT_EQ(texts[1].DigestValue, "B=");
  EXPECT_EQ(NewSentCopyOf(folder, name), SentCopyOf(folder, name, 3));

  RemoveSentMark(folder, name);
  EXPECT_FALSE(IsMarkedSent(folder, name));
  EXPECT_FALSE(platform::FileExists(copy));
  EXPECT_TRUE(platform::FileExists(path));
  platform::RemoveFile(path);
}

TEST(LegalRecord, ASendTakesBackOnlyWhatNoOtherSendReliesOn) {
  const std::string folder = platform::JoinPath(platform::TemporaryFolder(), "zarvo-taken-back-test");
  platform::CreateFolders(folder);
  const std::string name = "35260311222333000181550010000000071407182935-nfe.xml";
  const std::string path = platform::JoinPath(folder, name);
  const std::string mark = SentMarkOf(folder, name);
  const std::string second = SentCopyOf(folder, name, 2);
  const std::string third = SentCopyOf(folder, name, 3);
  for (const std::string& text : {path, second, third}) platform::WriteFile(text, "<NFe/>");
  platform::WriteFile(mark, SentMark({{path, "A=", {"a"}}, {second, "B=", {"b", "c"}}, {third, "C=", {"d"}}}));
  const auto sends = [&] {
    std::vector<std::vector<std::string>> each;
    for (const SentText& text : SentTexts(folder, name))
      each.push_back(text.taken_back ? std::vector<std::string>{"-"} : text.sends);
    return each;
  };
  using Sends = std::vector<std::vector<std::string>>;

  // The first text stays where it lies, though it did not go out; the others still await their answer.
  TakeBackSent(folder, name, "a");
  EXPECT_EQ(sends(), (Sends{{"-"}, {"b", "c"}, {"d"}}));
  TakeBackSent(folder, name, "b");
  TakeBackSent(folder, name, "unknown");
  EXPECT_EQ(sends(), (Sends{{"-"}, {"c"}, {"d"}}));
  // A copy that no send relies on any more goes, and its name is free again.
  TakeBackSent(folder, name, "d");
  EXPECT_EQ(sends(), (Sends{{"-"}, {"c"}}));
  EXPECT_FALSE(platform::FileExists(third));
  EXPECT_EQ(NewSentCopyOf(folder, name), third);
  // Once the mark speaks of nothing that went out, it goes; the document file stays.
  TakeBackSent(folder, name, "c");
  EXPECT_FALSE(IsMarkedSent(folder, name));
  EXPECT_FALSE(platform::FileExists(second));
  EXPECT_TRUE(platform::FileExists(path));

  // A text that names no send, as an older mark lists it, may be relied on by any: no send takes it back.
  platform::WriteFile(mark, SentMark(path, "A="));
  TakeBackSent(folder, name, "a");
  EXPECT_TRUE(IsMarkedSent(folder, name));
  RemoveSentMark(folder, name);
  platform::RemoveFile(path);
}

TEST(LegalRecord, TheRecordLockIsTakenAgainByItsHolderAndHeldAgainstOtherProcesses) {
  const std::string folder = platform::JoinPath(platform::TemporaryFolder(), "zarvo-record-lock-test");
  const std::string lock_file = platform::JoinPath(folder, "registros.lock");
  const auto another_process_locks = [&] { return test::RunProcess({"flock", "-n", lock_file, "true"}).status == 0; };
  {
    const RecordLock lock(folder);
    {
      const RecordLock again(folder);
      EXPECT_FALSE(another_process_locks());
    }
    // Still the first holder's.
    EXPECT_FALSE(another_process_locks());
  }
  EXPECT_TRUE(another_process_locks());
}

}  // namespace
}  // namespace zarvo::dfe
