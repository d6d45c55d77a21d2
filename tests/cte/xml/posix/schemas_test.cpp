/*
 * Holds the XML writer against the published schemas in both directions. The samples are filled
 * with what signing and authorisation would add, written out and validated with xmllint, the modal
 * group apart from the document that holds it. The last test goes the other way: it collects the
 * element names that the schemas declare and reports those that no sample writes. Signed and
 * Authorised take their document by value, so the samples they are given stay unchanged.
 */
#include <regex>
#include <set>

#include <gmock/gmock.h>

#include "cte/sample_documents.h"
#include "cte/xml/ZUZeCTe.XmlWriter.h"
#include "dfe/xml/element_text.h"
#include "platform/files.h"
#include "support/published.h"

namespace zarvo::cte {
namespace {

using CTeSchemas = test::PublishedFilesTest;

// For example, the stem cte with ve400 gives CTe/cte_v4.00.xsd.
std::string SchemaFile(std::string_view stem, TVersaoCTe versao) {
  return "CTe/" + std::string(stem) + "_v" + VersaoCTeToStr(versao) + ".xsd";
}

// Pairs the element of a modal with the stem of its schema. Both layout versions use the same
// stems, and a modal left out here would be neither validated nor searched for missing elements.
constexpr std::pair<const char*, const char*> kModalSchemas[] = {
    {"rodo", "cteModalRodoviario"},  {"rodoOS", "cteModalRodoviarioOS"}, {"aereo", "cteModalAereo"},
    {"aquav", "cteModalAquaviario"}, {"ferrov", "cteModalFerroviario"},  {"duto", "cteModalDutoviario"},
    {"multimodal", "cteMultiModal"}};

/// With stand-ins for what signing adds.
TCTe Signed(TCTe document) {
  // The values need just the shape that the schema asks for, as nothing here verifies a signature.
  document.signature = {.DigestValue = "ZGlnZXN0", .SignatureValue = "c2lnbmF0dXJl", .X509Certificate = "Y2VydA=="};
  document.infCTeSupl.qrCodCTe = "https://example.com/qr?chCTe=" + test::SampleAccessKey(57, 1) + "&tpAmb=2";
  return document;
}

TCTe Authorised(TCTe document) {
  // The values are given by position, so they must follow the order of the fields in the protocol.
  // The key and the digest repeat those that Signed puts into the document.
  document.procCTe = {{"ID135260000000001", taHomologacao, "SP-1.0", test::SampleAccessKey(57, 1),
                       DateTime(2026, 3, 10, 14, 31), "135260000000001", "ZGlnZXN0", 100, "Autorizado", 200, "Aviso"}};
  return Signed(std::move(document));
}

TEST_F(CTeSchemas, AcceptEveryFormAndItsModal) {
  // Indexed by the number of the form, so the order must be that of the enumeration FormOf
  // returns. A form added there needs an entry here, or the index runs past the end.
  constexpr const char* kFormSchemas[] = {"cte", "GTVe", "cteOS", "cteSimp"};
  for (const TVersaoCTe versao : {ve300, ve400}) {
    for (const test::SampleCTe& sample : test::EverySampleCTe(versao)) {
      SCOPED_TRACE(sample.name + " " + VersaoCTeToStr(versao));
      const std::string xml = test::WriteCTe(Signed(sample.document));
      EXPECT_TRUE(
          test::ValidateWithXmllint(xml, SchemaFile(kFormSchemas[static_cast<int>(FormOf(sample.document))], versao)));
      for (const auto& [tag, schema] : kModalSchemas) {
        const auto modal = FindElement(xml, tag);
        // A document holds at most some of these groups, so an absent one is no failure.
        if (!modal) continue;
        // The group inherits its namespace from the document. Once cut out it would have none, and
        // the schema would not recognise it, so the namespace is put back first.
        EXPECT_TRUE(test::ValidateWithXmllint(WithNamespace(*modal, kNamespaceCTe), SchemaFile(schema, versao)));
      }
    }
  }
}

TEST_F(CTeSchemas, AcceptAnIssuerWithoutARegistrationWhereTheLayoutAllowsOne) {
  const std::pair<TCTe, const char*> forms[] = {{test::MinimalCTe(), "cte"}, {test::MinimalCTeSimp(), "cteSimp"}};
  for (const auto& [sample, schema] : forms) {
    // Only an issuer of the special regime of the NFF has none; for any other the authority asks for it.
    for (const auto& [emission, alerts] : {std::pair{teSCAN, 0U}, std::pair{teNormal, 1U}}) {
      TCTe cte = Signed(sample);
      cte.emit.IE.clear();
      cte.ide.tpEmis = emission;
      // The writer is used directly, since the test needs its list of alerts as well as the text.
      TCTeXmlWriter writer(cte);
      writer.GerarXml();
      EXPECT_EQ(writer.ListaDeAlertas.size(), alerts) << schema;
      // Both texts must pass: the schema allows the missing registration, and the alert alone
      // tells the two emission forms apart.
      EXPECT_TRUE(test::ValidateWithXmllint(writer.Document.Xml(), SchemaFile(schema, ve400))) << schema;
    }
  }
}

TEST_F(CTeSchemas, AcceptEveryWrapper) {
  const std::pair<TCTe, const char*> cases[] = {{test::MinimalCTe(), "procCTe"},
                                                {test::MinimalCTeOS(), "procCTeOS"},
                                                {test::MinimalGTVe(), "procGTVe"},
                                                {test::MinimalCTeSimp(), "procCTeSimp"}};
  for (const auto& [document, schema] : cases) {
    EXPECT_TRUE(test::ValidateWithXmllint(test::WriteCTe(Authorised(document)), SchemaFile(schema, ve400))) << schema;
  }
}

// A field that the writer forgot would pass both validation and the round trip.
TEST_F(CTeSchemas, NameNoElementThatTheSamplesLack) {
  // Of the messages that share the schema file.
  const std::set<std::string> not_ours = {"idLote", "infRec", "nRec", "tMed"};
  // Captures the name of each element declared with its name as the first attribute; references to
  // elements declared elsewhere don't match.
  const std::regex declaration(R"re(<xs:element name="(\w+)")re");
  for (const TVersaoCTe versao : {ve300, ve400}) {
    std::string written;
    for (test::SampleCTe& sample : test::EverySampleCTe(versao)) {
      sample.document.infCTe.Id = test::ReadCTe(test::WriteCTe(sample.document)).infCTe.Id;
      // These two fields are filled for every sample, so that their elements are written and not
      // reported as missing.
      sample.document.infRespTec.idCSRT = 1;
      sample.document.infRespTec.hashCSRT = "hash";
      // The texts are joined, so an element counts as written when a single sample of this version
      // has it.
      written += test::WriteCTe(Authorised(sample.document));
    }
    std::string schemas = platform::ReadFile(test::PublishedSchema(SchemaFile("cteTiposBasico", versao)));
    for (const auto& modal : kModalSchemas)
      schemas += platform::ReadFile(test::PublishedSchema(SchemaFile(modal.second, versao)));

    std::set<std::string> missing;
    for (std::sregex_iterator match(schemas.begin(), schemas.end(), declaration), end; match != end; ++match) {
      const std::string name = (*match)[1];
      // Looks for the closing tag, so an element written in the short form "<x/>" alone would
      // still be reported. The leading "</" and the final ">" keep a name from matching inside a
      // longer one.
      if (!not_ours.contains(name) && !Contains(written, "</" + name + ">")) missing.insert(name);
    }
    EXPECT_THAT(missing, testing::IsEmpty()) << VersaoCTeToStr(versao);
  }
}

}  // namespace
}  // namespace zarvo::cte
