#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "mdfe/sample_manifests.h"
#include "mdfe/xml/manifest_text.h"
#include "platform/files.h"
#include "support/published.h"

namespace zarvo::mdfe {
namespace {

using MDFeSchemas = test::PublishedFilesTest;

const struct {
  TModalMDFe modal;
  const char* element;
  const char* schema;
} kModals[] = {{moRodoviario, "rodo", "MDFe/mdfeModalRodoviario_v3.00.xsd"},
               {moAereo, "aereo", "MDFe/mdfeModalAereo_v3.00.xsd"},
               {moAquaviario, "aquav", "MDFe/mdfeModalAquaviario_v3.00.xsd"},
               {moFerroviario, "ferrov", "MDFe/mdfeModalFerroviario_v3.00.xsd"}};

std::string SignedText(TMDFe manifest) {
  manifest.signature = {"", "2jmj7l5rSw0yVb/vlWAYkK/YBwk=", "AAAA", "AAAA"};
  return Write(manifest).xml;
}

/// The manifest's schema skips the modal, which has a schema of its own.
std::string ModalText(const TMDFe& manifest, const std::string& element) {
  return "<" + element + " xmlns=\"" + std::string(kNamespaceMDFe) + "\">" + Write(manifest).Inside(element) + "</" +
         element + ">";
}

TEST_F(MDFeSchemas, AcceptEverySample) {
  EXPECT_TRUE(test::ValidateWithXmllint(SignedText(test::MinimalMDFe()), "MDFe/mdfe_v3.00.xsd"));
  EXPECT_TRUE(test::ValidateWithXmllint(ModalText(test::MinimalMDFe(), "rodo"), kModals[0].schema));
  for (const auto& [modal, element, schema] : kModals) {
    EXPECT_TRUE(test::ValidateWithXmllint(SignedText(test::FullMDFe(modal)), "MDFe/mdfe_v3.00.xsd")) << element;
    EXPECT_TRUE(test::ValidateWithXmllint(ModalText(test::FullMDFe(modal), element), schema));
  }
}

TEST_F(MDFeSchemas, HaveNoModalElementThatIsNeverWritten) {
  for (const auto& [modal, element, schema] : kModals) {
    const std::string text = Write(test::FullMDFe(modal)).xml;
    const std::string declarations = platform::ReadFile(test::PublishedSchema(schema));
    constexpr std::string_view kOpening = "element name=\"";
    for (std::size_t at = declarations.find(kOpening); at != std::string::npos;
         at = declarations.find(kOpening, at + 1)) {
      const std::string name = RetornarConteudoEntre(std::string_view(declarations).substr(at), kOpening, "\"");
      EXPECT_TRUE(Contains(text, "<" + name + ">")) << name;
    }
  }
}

TEST_F(MDFeSchemas, AcceptTheAuthorisedForm) {
  TMDFe manifest = test::MinimalMDFe();
  static_cast<TProtDFe&>(manifest.procMDFe) = {.tpAmb = taHomologacao,
                                               .verAplic = "RS20260301",
                                               .chDFe = test::SampleManifestKey(),
                                               .dhRecbto = {2026, 3, 5, 8, 31},
                                               .nProt = std::string(test::kManifestProtocol),
                                               .digVal = "2jmj7l5rSw0yVb/vlWAYkK/YBwk=",
                                               .cStat = 100,
                                               .xMotivo = "Autorizado o uso do MDF-e"};
  EXPECT_TRUE(test::ValidateWithXmllint(SignedText(manifest), "MDFe/procMDFe_v3.00.xsd"));
}

}  // namespace
}  // namespace zarvo::mdfe
