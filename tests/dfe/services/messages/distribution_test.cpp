/*
 * Checks the text of the distribution request and the reading of its answer. Request tests compare
 * composed XML in memory. For answers, the fixture gathers packed documents in one batch, wraps it
 * in an answer, writes that to a temporary folder and has it read back from there; the tests then
 * look at the entries read and at the files saved under "down". Documents must be added before the
 * answer is read, and the batch is not emptied in between, so a second reading in one test sees
 * the earlier documents too.
 */
#include "dfe/services/messages/distribution.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "base/base64.h"
#include "base/code_page.h"
#include "base/gzip.h"
#include "dfe/ZUZeDFe.h"
#include "dfe/profile.h"
#include "platform/files.h"
#include "support/printers.h"
#include "support/temp_folder.h"

namespace zarvo::dfe {
namespace {

using testing::HasSubstr;

// One object is asked three times, and fields set earlier stay set. So the test also fixes the
// precedence: NSU wins over Chave, and Chave over ultNSU. Punctuation is dropped from CNPJCPF, and
// what is left picks the element: 12ABC34501DE35 has 14 characters and goes out as CNPJ,
// 52998224725 has 11 and goes out as CPF. Numbers are filled with zeros to 15 digits.
TEST(DistributionRequest, HasThreeForms) {
  TDistDFeInt request{"1.01", "urn:n", "nfeDadosMsg", "NFe"};
  request.cUFAutor = 35;
  request.CNPJCPF = "12.ABC.345/01DE-35";
  request.ultNSU = "999999999999";
  EXPECT_EQ(
      request.GerarXML(),
      R"(<nfeDadosMsg><distDFeInt xmlns="urn:n" versao="1.01"><tpAmb>1</tpAmb><cUFAutor>35</cUFAutor>)"
      "<CNPJ>12ABC34501DE35</CNPJ><distNSU><ultNSU>000999999999999</ultNSU></distNSU></distDFeInt></nfeDadosMsg>");
  // A zero cUFAutor leaves its element out, which is why the expected text has CPF directly after
  // tpAmb.
  request.cUFAutor = 0;
  request.CNPJCPF = "529.982.247-25";
  request.Chave = "35<";
  EXPECT_THAT(request.GerarXML(),
              HasSubstr("</tpAmb><CPF>52998224725</CPF><consChNFe><chNFe>35&lt;</chNFe></consChNFe>"));
  request.NSU = "5";
  EXPECT_THAT(request.GerarXML(), HasSubstr("</CPF><consNSU><NSU>000000000000005</NSU></consNSU></distDFeInt>"));

  // Under the transport profile the same zero is written out. The profile holds until the end of
  // the test.
  const ScopedProfile transport(TransportProfile());
  EXPECT_THAT(request.GerarXML(), HasSubstr("<cUFAutor>0</cUFAutor>"));
}

class DistributionAnswer : public testing::Test {
 protected:
  DistributionAnswer() { owner_.Configuracoes.Arquivos.SetPathSalvar(folder_.Path("down")); }

  // Packs a document the way the reader expects to unpack it: GZip first, then Base64 over the
  // result.
  void Add(std::string_view schema, std::string_view xml) { AddPacked(schema, EncodeBase64(GZip(xml))); }
  void AddPacked(std::string_view schema, std::string_view content) {
    // Numbers start at 1 and follow the order of adding, so docZip[i] carries NSU i + 1.
    batch_ += fmt::format(R"(<docZip NSU="{}" schema="{}_v1.00.xsd">{}</docZip>)", ++count_, schema, content);
  }
  bool Read(const std::string& family) {
    const std::string text = "<ret><cStat>138</cStat><loteDistDFeInt>" + batch_ + "</loteDistDFeInt></ret>";
    return answer_.LerXMLFromFile(folder_.Write("answer.xml", text), family);
  }
  // Lists just the folder for saved documents, so answer.xml, which Read writes beside it, does
  // not appear.
  std::vector<std::string> Saved() const { return platform::ListFiles(folder_.Path("down")); }

  const test::TempFolder folder_;
  TZUZeDFe owner_;
  // Takes owner_, so it has to be declared after it.
  TRetDistDFeInt answer_{owner_, "NFe"};
  std::string batch_;
  int count_ = 0;
};

TEST_F(DistributionAnswer, ABadDocumentDoesNotLoseTheLaterOnes) {
  std::string attributes;
  // A thousand distinct attributes, far above the limit of 64 that the refusal names.
  for (int i = 0; i < 1'000; ++i) attributes += fmt::format(R"( a{}="")", i);
  Add("xyz", "<resNFe/>");
  // Goes in without GZip, so unpacking fails before any XML is looked at.
  AddPacked("resNFe", "bm90IGd6aXA=");
  Add("resNFe", "<resNFe>");
  Add("resNFe", "<resNFe" + attributes + "/>");
  // The key holds path separators and dots. The saved file is still down/35-resNFe.xml, so a key
  // cannot lead out of the folder.
  Add("resNFe", "<resNFe><chNFe>../..\\35</chNFe><CPF>191</CPF><cSitNFe>3</cSitNFe></resNFe>");
  // One refused document is enough for false, yet all five entries are kept, each refused one with
  // its own reason.
  EXPECT_FALSE(Read("NFe"));
  ASSERT_EQ(answer_.docZip.size(), 5);
  EXPECT_EQ(answer_.docZip[2].NSU, "3");
  EXPECT_EQ(answer_.docZip[2].XML, "");
  EXPECT_THAT(answer_.docZip[1].refusal, HasSubstr("Dados compactados inválidos"));
  EXPECT_THAT(answer_.docZip[2].refusal, testing::StrNe(""));
  EXPECT_EQ(answer_.docZip[3].refusal, "Um elemento do XML tem mais de 64 atributos.");
  EXPECT_EQ(answer_.docZip[4].resDFe.cSitDFe, snCancelado);
  EXPECT_THAT(folder_.Files(), testing::ElementsAre("answer.xml", "down/35-resNFe.xml"));
}

// The file's bytes are Windows-1252, where "á" is a single byte that would not be valid UTF-8
// here. The text comes out right only if the declared encoding is followed.
TEST_F(DistributionAnswer, AFileThatDeclaresItsCodePageIsReadInIt) {
  const std::string text = "<ret><cStat>137</cStat><xMotivo>Nenhum documento para o destinatário</xMotivo></ret>";
  answer_.LerXMLFromFile(
      folder_.Write("answer.xml", R"(<?xml version="1.0" encoding="ISO-8859-1"?>)" + ToWindows1252(text)), "NFe");
  EXPECT_EQ(answer_.xMotivo, "Nenhum documento para o destinatário");
}

TEST_F(DistributionAnswer, EventsKeepTheirOwnCodeAndTheirRegistration) {
  Add("resEvento", "<resEvento><chNFe>35</chNFe><tpEvento>123456</tpEvento><nSeqEvento>200</nSeqEvento></resEvento>");
  Add("resEvento", "<resEvento><chNFe>35</chNFe><tpEvento>654321</tpEvento><nSeqEvento>1</nSeqEvento></resEvento>");
  Add("procEventoNFe",
      R"(<procEventoNFe><evento><infEvento Id="ID7"><cOrgao>91</cOrgao><detEvento versao="1.00">)"
      "<itensAverbados><qItem>1.5</qItem></itensAverbados></detEvento></infEvento></evento>"
      "<retEvento><infEvento><emailDest>a@b</emailDest><cOrgaoAutor>35</cOrgaoAutor></infEvento></retEvento></procEventoNFe>");
  // A component of no family cannot tell whether an event's signature and registration are its own, and keeps none.
  EXPECT_FALSE(Read("NFe"));
  // The name joins tpEvento, chNFe and nSeqEvento, the last with at least two digits: 123456, 35
  // and 200 give 12345635200, while 654321, 35 and 1 give 6543213501.
  EXPECT_THAT(Saved(), testing::ElementsAre("12345635200-resEventoNFe.xml", "6543213501-resEventoNFe.xml"));
  EXPECT_EQ(answer_.docZip[2].refusal, "não há como verificar a assinatura e o protocolo do documento");
  // The refused event is not saved, but its fields are filled in all the same, from both the event
  // and its registration.
  const TprocEvento& event = answer_.docZip[2].procEvento;
  EXPECT_EQ(event.cOrgao, 91);
  EXPECT_EQ(event.DetEvento.itensAverbados.at(0).qItem, 1.5);
  EXPECT_EQ(event.RetInfEvento.emailDest, "a@b");
  EXPECT_EQ(event.RetInfEvento.cOrgaoAutor, 35);
}

TEST_F(DistributionAnswer, EveryKindOfTransportDocumentHasItsKeyAndSituation) {
  const struct {
    const char* wrapper;
    std::string document;
    int cStat;
    TSituacaoDFe situation;
  } cases[] = {{"cteProc", "CTe", 150, snAutorizado},
               {"cteOSProc", "CTeOS", 301, snDenegado},
               {"cteSimpProc", "CTeSimp", 155, snCancelado},
               {"GTVeProc", "GTVe", 101, snCancelado}};
  for (const auto& c : cases) {
    Add("proc" + c.document,
        fmt::format(
            R"(<{0}><{1}><infCte Id="CTe{2:044}"/></{1}><protCTe><infProt><cStat>{2}</cStat></infProt></protCTe></{0}>)",
            c.wrapper, c.document, c.cStat));
    // The batch grows with each round, so the document just added is the last entry.
    EXPECT_FALSE(Read("CTe"));
    EXPECT_EQ(answer_.docZip.back().resDFe.cSitDFe, c.situation) << c.document;
    EXPECT_EQ(GerarNomeArquivo(answer_.docZip.back()), fmt::format("{:044}-cte.xml", c.cStat));
  }
  EXPECT_THAT(Saved(), testing::IsEmpty());
}

}  // namespace
}  // namespace zarvo::dfe
