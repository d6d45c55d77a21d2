/*
 * Checks the status, batch and registry messages without network or files. Requests are filled in
 * and their text compared, whole or in part. Answers are given as literal XML, read with LerXml
 * and compared field by field, including what remains after a reading that fails. Some rules
 * depend on the active profile, which a test switches for its own scope.
 */
#include <gmock/gmock.h>

#include "dfe/profile.h"
#include "dfe/services/messages/batch.h"
#include "dfe/services/messages/registry.h"
#include "dfe/services/messages/status.h"
#include "support/printers.h"

namespace zarvo::dfe {
namespace {

using testing::HasSubstr;

TEST(Status, Request) {
  EXPECT_EQ(
      TConsStatServ({.Versao = "4.00", .NameSpace = "urn:n", .tpAmb = taHomologacao, .cUF = 35}).GerarXML(),
      R"(<consStatServ xmlns="urn:n" versao="4.00"><tpAmb>2</tpAmb><cUF>35</cUF><xServ>STATUS</xServ></consStatServ>)");
  // The third value becomes the end of the root element's name, and the false flag drops cUF. With
  // tpAmb not given, 1 is written.
  EXPECT_EQ(
      TConsStatServ({"3.00", "urn:m", "MDFe", /*GerarcUF=*/false}).GerarXML(),
      R"(<consStatServMDFe xmlns="urn:m" versao="3.00"><tpAmb>1</tpAmb><xServ>STATUS</xServ></consStatServMDFe>)");
}

// Elements are found by their local names, under a root of any name. The time keeps its clock
// reading, 08:09:10, and is not shifted by the offset of -03:00.
TEST(Status, AnswerIsReadWhateverItsPrefix) {
  TRetConsStatServ answer{R"(<n:any xmlns:n="u" versao="4.00"><n:tpAmb>2</n:tpAmb><n:cStat>107</n:cStat>)"
                          "<n:dhRecbto>2024-03-05T08:09:10-03:00</n:dhRecbto><n:tMed>1</n:tMed></n:any>"};
  ASSERT_TRUE(answer.LerXml());
  EXPECT_EQ(answer.tpAmb, taHomologacao);
  EXPECT_EQ(answer.cStat, 107);
  EXPECT_EQ(answer.dhRecbto, DateTime(2024, 3, 5, 8, 9, 10));
}

TEST(Status, AFailedReadingKeepsWhatCameBefore) {
  // Neither empty text nor an unclosed element may throw; both just give false.
  for (const char* text : {"", "<ret>"}) EXPECT_FALSE(TRetConsStatServ{text}.LerXml()) << text;

  // The version is taken before the reading fails, the status would come after. That leaves versao
  // filled and cStat at 0 although the text has 107.
  TRetConsStatServ answer{R"(<ret versao="4.00"><cStat>107</cStat></ret>)"};
  EXPECT_FALSE(answer.LerXml());
  EXPECT_EQ(answer.versao, "4.00");
  EXPECT_EQ(answer.cStat, 0);

  // The same text, read again by the same object, is complete enough under the transport profile.
  const ScopedProfile transport(TransportProfile());
  EXPECT_TRUE(answer.LerXml());
}

TEST(Batch, ReceiptAndQuery) {
  TretEnvDFe receipt{
      "<ret><tpAmb>2</tpAmb><cStat>103</cStat><infRec><nRec>351000000000001</nRec><tMed>2</tMed></infRec></ret>"};
  ASSERT_TRUE(receipt.LerXml());
  EXPECT_EQ(receipt.infRec.tMed, 2);

  // The query takes its environment and receipt number from the answer just read, as a caller
  // would pass them on.
  TConsReciDFe query{"4.00", "urn:n", "NFe", receipt.tpAmb, receipt.infRec.nRec};
  EXPECT_TRUE(query.GerarXML());
  EXPECT_EQ(query.Gerador.ArquivoFormatoXML,
            R"(<consReciNFe xmlns="urn:n" versao="4.00"><tpAmb>2</tpAmb><nRec>351000000000001</nRec></consReciNFe>)");
  // A number of the wrong length makes the result false but is still written, so the text alone
  // does not tell that it is invalid.
  query.nRec = "12345";
  EXPECT_FALSE(query.GerarXML());
  EXPECT_THAT(query.Gerador.ArquivoFormatoXML, HasSubstr("<nRec>12345</nRec>"));
}

TEST(Batch, ProtocolsAreReadOnceTheBatchIsProcessed) {
  const std::string second = R"(<protCTe versao="4.00"><infProt Id="ID2"><chCTe>b</chCTe><nProt>2</nProt>)"
                             "<dhRecbto>2024-03-05T08:09:10-03:00</dhRecbto><cStat>100</cStat></infProt></protCTe>";
  // Builds the same answer with a chosen status. Its first protocol has a bare "&" and no number,
  // its second is complete.
  const auto answer = [&](const std::string& cStat) {
    return TRetConsReciDFe{
        "CTe", R"(<retConsReciCTe versao="4.00"><cStat>)" + cStat + "</cStat>" +
                   R"(<protCTe versao="4.00"><infProt><cStat>539</cStat><xMotivo>A & B</xMotivo></infProt></protCTe>)" +
                   second + "</retConsReciCTe>"};
  };
  // With 105 the protocols in the text are passed over, and the reading still counts as a success.
  TRetConsReciDFe waiting = answer("105");
  EXPECT_TRUE(waiting.LerXml());
  EXPECT_THAT(waiting.ProtDFe, testing::IsEmpty());

  TRetConsReciDFe done = answer("104");
  ASSERT_TRUE(done.LerXml());
  ASSERT_EQ(done.ProtDFe.size(), 2);
  // The bare "&" neither stops the reading nor changes the text.
  EXPECT_EQ(done.ProtDFe[0].xMotivo, "A & B");
  EXPECT_EQ(done.ProtDFe[0].nProt, "");
  EXPECT_EQ(done.ProtDFe[1].Id, "ID2");
  EXPECT_EQ(done.ProtDFe[1].chDFe, "b");
  // The protocol is kept character for character, attributes included, not composed anew from its
  // fields.
  EXPECT_EQ(done.ProtDFe[1].XMLprotDFe, second);

  // The text still has the CTe element names, so reading it as an answer for NFe fails.
  done.tagGrupoMsg = "NFe";
  EXPECT_FALSE(done.LerXml());
}

// The prefix is bound to the same URI that NameSpace gives, and every element of the answer
// carries it.
TEST(Batch, AnAnswerWrittenWithPrefixesIsReadAsOneWithout) {
  TRetConsReciDFe answer{
      .tagGrupoMsg = "CTe",
      .XmlRetorno =
          R"(<c:retConsReciCTe xmlns:c="http://www.portalfiscal.inf.br/cte" versao="4.00"><c:cStat>104</c:cStat>)"
          R"(<c:protCTe versao="4.00"><c:infProt Id="ID1"><c:chCTe>a</c:chCTe><c:nProt>1</c:nProt>)"
          "<c:cStat>100</c:cStat></c:infProt></c:protCTe></c:retConsReciCTe>",
      .NameSpace = "http://www.portalfiscal.inf.br/cte"};
  ASSERT_TRUE(answer.LerXml());
  EXPECT_EQ(answer.cStat, 104);
  ASSERT_EQ(answer.ProtDFe.size(), 1);
  EXPECT_EQ(answer.ProtDFe[0].Id, "ID1");
  EXPECT_EQ(answer.ProtDFe[0].chDFe, "a");
  EXPECT_EQ(answer.ProtDFe[0].nProt, "1");
  EXPECT_EQ(answer.ProtDFe[0].cStat, 100);
  // The protocol stands alone: its prefix is declared on it.
  EXPECT_THAT(answer.ProtDFe[0].XMLprotDFe,
              testing::StartsWith(R"(<c:protCTe xmlns:c="http://www.portalfiscal.inf.br/cte" versao="4.00">)"));
}

// One number goes out even if several are set: IE before CNPJ, CNPJ before CPF. With none set, an
// empty CPF element stands in the place. Values are escaped, so "S<" becomes "S&lt;".
TEST(Registry, AsksByOneEscapedNumber) {
  EXPECT_THAT(TConsCad({.UF = "S<", .IE = "1&", .CNPJ = "2"}).GerarXML(),
              HasSubstr("<UF>S&lt;</UF><IE>1&amp;</IE></infCons>"));
  EXPECT_THAT(TConsCad({.CNPJ = "2", .CPF = "3"}).GerarXML(), HasSubstr("</UF><CNPJ>2</CNPJ></infCons>"));
  EXPECT_THAT(TConsCad().GerarXML(), HasSubstr("</UF><CPF></CPF></infCons>"));
}

// Numbers that lost their zeros are filled up to full length: CNPJ 123 to 14 digits, CPF 191 to
// 11. A missing CPF stays empty and does not turn into eleven zeros.
TEST(Registry, AnswerRestoresLeadingZeros) {
  TRetConsCad answer{
      "<ret><infCons><cStat>112</cStat><CNPJ>123</CNPJ><infCad><CPF>191</CPF><dBaixa>2020-01-31</dBaixa></infCad>"
      "<infCad><ender><cMun>3550308</cMun></ender></infCad></infCons></ret>"};
  ASSERT_TRUE(answer.LerXml());
  EXPECT_EQ(answer.CNPJ, "00000000000123");
  EXPECT_EQ(answer.CPF, "");
  ASSERT_EQ(answer.InfCad.size(), 2);
  EXPECT_EQ(answer.InfCad[0].CPF, "00000000191");
  EXPECT_EQ(answer.InfCad[0].dBaixa, DateTime(2020, 1, 31));
  // The town's code is found although it sits one level deeper, inside ender.
  EXPECT_EQ(answer.InfCad[1].cMun, 3550308);
}

}  // namespace
}  // namespace zarvo::dfe
