/*
 * Turns a request to manage the NFC-e security codes into XML and reads the answer back, with no
 * component and no traffic. The request is filled field by field and written by GerarXML; the
 * answer takes its text in XmlRetorno and fills its own fields when LerXml is called.
 */
#include "nfe/services/csc_messages.h"

#include <gtest/gtest.h>

#include "support/fake_clock.h"

namespace zarvo::nfe {
namespace {

TEST(CscRequest, CarriesTheCodeOnlyToRevokeIt) {
  // The "<" and "&" in the values show that both texts are escaped. The code's number and value
  // are set from the start, yet they appear only after indOp becomes ioRevogaCSC, with 2 padded to
  // 000002.
  TAdmCSCNFCe request{.Versao = "1.00", .tpAmb = taHomologacao, .raizCNPJ = "1<2", .idCsc = 2, .codigoCsc = "A&B"};
  const std::string head = R"(<admCscNFCe xmlns="http://www.portalfiscal.inf.br/nfe" versao="1.00"><tpAmb>2</tpAmb>)";
  EXPECT_EQ(request.GerarXML(), head + "<indOp>1</indOp><raizCNPJ>1&lt;2</raizCNPJ></admCscNFCe>");
  request.indOp = ioRevogaCSC;
  EXPECT_EQ(request.GerarXML(), head +
                                    "<indOp>3</indOp><raizCNPJ>1&lt;2</raizCNPJ><dadosCsc><idCsc>000002</idCsc>"
                                    "<codigoCsc>A&amp;B</codigoCsc></dadosCsc></admCscNFCe>");

  const test::FakeClock clock;
  EXPECT_EQ(TAdmCSCNFCe::ObterNomeArquivo(), "20260310143000-ped-csc.xml");
}

TEST(CscAnswer, ListsTheCodesOfTheLastText) {
  // The old entry 9 must be gone after reading: two codes in the text give a size of 2, not 3.
  TRetAdmCSCNFCe answer{.dadosCsc = {{9, "old"}}};
  EXPECT_FALSE(answer.LerXml());

  answer.XmlRetorno = R"(<retAdmCscNFCe versao="1.00"><tpAmb>2</tpAmb><indOp>2</indOp><cStat>152</cStat>
    <xMotivo>CSC gerado</xMotivo><dadosCsc><idCsc>000001</idCsc><codigoCsc>A</codigoCsc></dadosCsc>
    <dadosCsc><idCsc>000002</idCsc><codigoCsc>B</codigoCsc></dadosCsc></retAdmCscNFCe>)";
  ASSERT_TRUE(answer.LerXml());
  EXPECT_EQ(std::tie(answer.versao, answer.tpAmb, answer.indOp, answer.cStat, answer.xMotivo),
            std::make_tuple("1.00", taHomologacao, ioNovoCSC, 152, "CSC gerado"));
  ASSERT_EQ(answer.dadosCsc.size(), 2U);
  EXPECT_EQ(std::tie(answer.dadosCsc[1].idCsc, answer.dadosCsc[1].codigoCsc), std::make_tuple(2, "B"));
}

}  // namespace
}  // namespace zarvo::nfe
