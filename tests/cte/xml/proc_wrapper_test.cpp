/*
 * Checks how a document and its protocol are joined into the wrapper that is stored. GerarXML
 * takes both as text, from files or, for the protocol, from single fields, and writes the key it
 * finds back into the record it was given. When a part is missing or belongs to another document,
 * the result is false and carries an alert instead of a wrapper.
 */
#include "cte/xml/proc_wrapper.h"

#include <gmock/gmock.h>

#include "cte/sample_documents.h"
#include "support/temp_folder.h"

namespace zarvo::cte {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Holds no key, so the key checked below must come from the document.
constexpr const char* kProtocol = "<protCTe><infProt><nProt>1</nProt></infProt></protCTe>";

TEST(ProcCTe, WrapsEachFormByteForByte) {
  const std::pair<TCTe, std::string> cases[] = {{test::MinimalCTe(), "cteProc"},
                                                {test::MinimalCTeOS(), "cteOSProc"},
                                                {test::MinimalGTVe(), "GTVeProc"},
                                                {test::MinimalCTeSimp(), "cteSimpProc"}};
  for (const auto& [document, wrapper] : cases) {
    TProcCTe proc{.Versao = "4.00", .XML_DFe = test::WriteCTe(document), .XML_prot = kProtocol};
    // The whole text is compared, because a signed document must enter the wrapper with no byte
    // changed.
    EXPECT_EQ(GerarXML(proc).xml, R"(<?xml version="1.0" encoding="UTF-8"?><)" + wrapper +
                                      R"( versao="4.00" xmlns="http://www.portalfiscal.inf.br/cte">)" + proc.XML_DFe +
                                      kProtocol + "</" + wrapper + ">");
    // Read after GerarXML, which fills in chDFe. The field has the bare key, while the Id has CTe
    // before it.
    EXPECT_EQ("CTe" + proc.chDFe, test::ReadCTe(proc.XML_DFe).infCTe.Id);
  }
}

TEST(ProcCTe, AlertsWheneverItWritesNoWrapper) {
  const test::TempFolder folder;
  const std::string xml = test::WriteCTe(test::MinimalCTe());
  const std::string document = folder.Write("cte.xml", xml);
  // The key 35 is not that of the document, so this protocol must count as none at all, whichever
  // answer file it comes from.
  const std::string foreign = folder.Write(
      "answer.xml",
      "<ret><cStat>100</cStat><protCTe><infProt><chCTe>35</chCTe><nProt>1</nProt></infProt></protCTe></ret>");
  const char* no_protocol = "XR01/PROTOCOLO/CTe(Numero do protocolo) - Nenhum valor informado";
  const std::pair<TProcDFe, const char*> cases[] = {
      {{.XML_DFe = xml}, no_protocol},
      {{.XML_DFe = "<NFe/>", .XML_prot = kProtocol}, "XR01/CTe(CTe) - Nenhum valor informado"},
      {{.PathDFe = document, .PathRetConsReciDFe = foreign}, no_protocol},
      {{.PathDFe = document, .PathRetConsSitDFe = foreign}, no_protocol},
      {{.PathDFe = document, .PathRetConsReciDFe = foreign, .PathRetConsSitDFe = foreign}, no_protocol},
      {{.PathDFe = document, .PathRetConsSitDFe = folder.Path("missing.xml")},
       "XR06/SITUAÇÃO(SITUAÇÃO) - Arquivo não encontrado"}};
  for (const auto& [source, alert] : cases) {
    // Works on a copy, since the cases are constant and GerarXML changes its argument.
    TProcCTe proc = source;
    proc.Versao = "4.00";
    const ProcCTeText text = GerarXML(proc);
    EXPECT_FALSE(text);
    EXPECT_THAT(text.ListaDeAlertas, ElementsAre(HasSubstr(alert)));
  }
}

TEST(ProcCTe, ComposesAProtocolThatTheReaderReadsBack) {
  const test::TempFolder folder;
  // The protocol is given as fields and without a key, so the key has to be taken from the
  // document file.
  TProcCTe proc{
      {.dhRecbto = DateTime(2026, 3, 10, 14, 31), .nProt = "135", .cStat = 100, .xMotivo = "A & <B>", .cMsg = 7},
      "3.00"};
  proc.PathDFe = folder.Write("cte.xml", test::WriteCTe(test::MinimalCTe(ve300)));

  const TCTe read = test::ReadCTe(GerarXML(proc).xml);
  EXPECT_EQ("CTe" + read.procCTe.chDFe, read.infCTe.Id);
  EXPECT_EQ(read.procCTe.nProt, "135");
  // The reason holds markup characters, so it survives the round trip just if it is escaped when
  // written.
  EXPECT_EQ(read.procCTe.xMotivo, "A & <B>");
  EXPECT_EQ(read.procCTe.cMsg, 7);
  // The time was given without an offset, yet the written text must have one.
  EXPECT_TRUE(read.procCTe.dhRecbto.UtcOffset());
}

}  // namespace
}  // namespace zarvo::cte
