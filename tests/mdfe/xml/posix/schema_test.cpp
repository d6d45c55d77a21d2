/*
 * Holds the writer's output against the authority's published schemas, with xmllint as the judge.
 * Sample manifests are changed, given fixed signature fields and written through Write; the whole
 * document then goes to the manifest's schema and the modal's element to the schema of that modal.
 * Two tests look at the agreement from the other side: size alerts must match xmllint's verdict,
 * and each element that a modal schema declares by name must turn up in the written text.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "mdfe/sample_manifests.h"
#include "mdfe/xml/manifest_text.h"
#include "platform/files.h"
#include "support/published.h"

namespace zarvo::mdfe {
namespace {

using MDFeSchemas = test::PublishedFilesTest;

// Tests below pick rows by position, 0 for road, 2 for waterway and 3 for rail, so a new row
// belongs at the end.
const struct {
  TModalMDFe modal;
  const char* element;
  const char* schema;
} kModals[] = {{moRodoviario, "rodo", "MDFe/mdfeModalRodoviario_v3.00.xsd"},
               {moAereo, "aereo", "MDFe/mdfeModalAereo_v3.00.xsd"},
               {moAquaviario, "aquav", "MDFe/mdfeModalAquaviario_v3.00.xsd"},
               {moFerroviario, "ferrov", "MDFe/mdfeModalFerroviario_v3.00.xsd"}};

// The schema demands a signature but judges only the form of its values, so fixed ones will do.
// Taking the manifest by value leaves the caller's unsigned.
std::string SignedText(TMDFe manifest) {
  manifest.signature = {"", "2jmj7l5rSw0yVb/vlWAYkK/YBwk=", "AAAA", "AAAA"};
  return Write(manifest).xml;
}

/// The manifest's schema skips the modal, which has a schema of its own.
std::string ModalText(const TMDFe& manifest, const std::string& element) {
  // Inside gives the content without the element's own tags. The element is therefore built anew,
  // with the namespace that it would otherwise inherit from the document's root; without it the
  // schema would not recognise the element.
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

// A size alert says what the authority's schema will say: each value is alerted exactly when xmllint refuses it.
TEST_F(MDFeSchemas, JudgeTheSizesOfTheOtherModalsAsTheirAlertsDo) {
  using Setter = std::function<void(TMDFe&, const std::string&)>;
  const auto& [water, waterway, waterway_schema] = kModals[2];
  const auto& [rail, railway, railway_schema] = kModals[3];
  const struct {
    TModalMDFe modal;
    std::string tag;
    Setter set;
    std::vector<std::string> values;
  } cases[] = {
      {rail,
       "xPref",
       [](TMDFe& m, const std::string& v) { m.ferrov.xPref = v; },
       {"T", "TRM0000042", "TRM00000042", "TRM00000000042"}},
      {rail, "tpVag", [](TMDFe& m, const std::string& v) { m.ferrov.vag.at(0).tpVag = v; }, {"GD", "GDT", "GDTA"}},
      {water,
       "MMSI",
       [](TMDFe& m, const std::string& v) { m.aquav.MMSI = v; },
       {"71000000", "710000001", "7100000012", "71000000A", "ABCDEFGHI"}},
  };
  for (const auto& [modal, tag, set, values] : cases) {
    for (const std::string& value : values) {
      TMDFe manifest = test::FullMDFe(modal);
      set(manifest, value);
      // An alert reads as number, tag and message, parted by spaces. The space on either side
      // makes the whole tag match, not a part of a longer name.
      const bool alerted = std::ranges::any_of(
          Write(manifest).alerts, [&](const std::string& alert) { return Contains(alert, " " + tag + " "); });
      const bool accepted = modal == rail ? test::ValidateWithXmllint(ModalText(manifest, railway), railway_schema)
                                          : test::ValidateWithXmllint(ModalText(manifest, waterway), waterway_schema);
      // An alert must go with a refusal and silence with an acceptance, hence NE. No verdict is
      // written down per value: the eight digit MMSI passes here as long as both sides agree on
      // it.
      EXPECT_NE(alerted, accepted) << tag << " " << value;
    }
  }
}

TEST_F(MDFeSchemas, AcceptWhatTheWriterLeavesOut) {
  const std::function<void(TMDFe&)> changes[] = {
      [](TMDFe& m) { m.emit.IE.clear(); },
      [](TMDFe& m) { m.emit.IE = "ISENTO"; },
      [](TMDFe& m) { m.prodPred.infLocalDescarrega = {}; },
      [](TMDFe& m) { m.prodPred.infLocalCarrega = {}; },
      [](TMDFe& m) {
        // With this issuer and layout 3.00 neither infNF nor the counts qNF and qCT may be
        // written. Filling them shows that stray values do not spoil the document.
        m.Ide.tpEmit = teTranspCargaPropria;
        m.infDoc.infMunDescarga[0].infNF = {{"11444777000161", "SP", 1, 1, {2026, 3, 4}, 100}};
        m.tot.qNF = 1;
        m.tot.qCT = 1;
      },
  };
  for (const auto& change : changes) {
    TMDFe manifest = test::FullMDFe();
    change(manifest);
    // The changes have no names, so the pointer difference prints the index of the one that
    // failed.
    EXPECT_TRUE(test::ValidateWithXmllint(SignedText(manifest), "MDFe/mdfe_v3.00.xsd")) << &change - changes;
  }
}

TEST_F(MDFeSchemas, HaveNoModalElementThatIsNeverWritten) {
  for (const auto& [modal, element, schema] : kModals) {
    const std::string text = Write(test::FullMDFe(modal)).xml;
    const std::string declarations = platform::ReadFile(test::PublishedSchema(schema));
    constexpr std::string_view kOpening = "element name=\"";
    // The schema is searched as plain text, each search starting one character after the last hit,
    // and the name runs up to the next quote.
    for (std::size_t at = declarations.find(kOpening); at != std::string::npos;
         at = declarations.find(kOpening, at + 1)) {
      const std::string name = RetornarConteudoEntre(std::string_view(declarations).substr(at), kOpening, "\"");
      EXPECT_TRUE(Contains(text, "<" + name + ">")) << name;
    }
  }
}

TEST_F(MDFeSchemas, AcceptTheAuthorisedForm) {
  TMDFe manifest = test::MinimalMDFe();
  // The cast assigns only the TProtDFe part of procMDFe. With a protocol present the manifest is
  // written inside mdfeProc, which is why another schema judges it.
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
