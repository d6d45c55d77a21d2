// The published schemas judge the messages that are put together as text.
#include <gtest/gtest.h>

#include "dfe/services/messages/batch.h"
#include "dfe/services/messages/distribution.h"
#include "dfe/services/messages/registry.h"
#include "dfe/services/messages/status.h"
#include "dfe/xml/element_text.h"
#include "dfe/xml/wrapper.h"
#include "platform/files.h"
#include "support/published.h"

namespace zarvo::dfe {
namespace {

using MessageSchemas = test::PublishedFilesTest;
using test::ValidateWithXmllint;

constexpr char kUri[] = "http://www.portalfiscal.inf.br/nfe";

// Fills in just a few fields of each request, so the defaults for the rest have to satisfy the
// schema as well.
TEST_F(MessageSchemas, Requests) {
  const TConsStatServ status{.Versao = "4.00", .NameSpace = kUri, .cUF = 35};
  EXPECT_TRUE(ValidateWithXmllint(status.GerarXML(), "NFe/consStatServ_v4.00.xsd"));

  TConsReciDFe result{"4.00", kUri, "NFe", taHomologacao, "351000000000001"};
  // The result is not looked at here, since the schema judges the text that the call leaves in
  // Gerador.
  result.GerarXML();
  EXPECT_TRUE(ValidateWithXmllint(result.Gerador.ArquivoFormatoXML, "NFe/consReciNFe_v4.00.xsd"));

  const TConsCad registry{.Versao = "2.00", .UF = "SP", .CNPJ = "11222333000181"};
  EXPECT_TRUE(ValidateWithXmllint(registry.GerarXML(), "NFe/consCad_v2.00.xsd"));

  const TDistDFeInt distribution{.Versao = "1.01", .NameSpace = kUri, .cUFAutor = 35, .CNPJCPF = "11222333000181"};
  EXPECT_TRUE(ValidateWithXmllint(distribution.GerarXML(), "NFe/distDFeInt_v1.01.xsd"));
}

// Joins a note read from a file with a protocol composed from the fields below. The schema checks
// the whole, and the last comparison checks that the note went in unaltered, which its signature
// depends on.
TEST_F(MessageSchemas, APublishedNoteWithAComposedProtocol) {
  TProcDFe proc;
  proc.PathDFe = test::PublishedDocument("nfe/35180834128745000152550010000476121675985748-nfe.xml");
  proc.verAplic = "SP_NFE_PL009_V4";
  // The offset is in minutes: -180 stands for -03:00.
  proc.dhRecbto = DateTime(2018, 8, 16, 11, 55, 39).WithUtcOffset(-180);
  proc.nProt = "135180000000001";
  proc.cStat = 100;
  proc.xMotivo = "Autorizado o uso da NF-e";
  proc.cMsg = 1;
  // Has to be escaped on its way into the wrapper, which would otherwise not be well-formed XML.
  proc.xMsg = "A & B";
  constexpr WrappedKind kKinds[] = {{"nfeProc", "NFe"}};
  const std::string wrapper = GerarXML(proc, {"NFe", kUri, "4.00", kKinds, /*standalone=*/true});

  EXPECT_TRUE(ValidateWithXmllint(wrapper, "NFe/procNFe_v4.00.xsd"));
  EXPECT_EQ(ElementContent(wrapper, "NFe"), ElementContent(platform::ReadFile(proc.PathDFe), "NFe"));
}

}  // namespace
}  // namespace zarvo::dfe
