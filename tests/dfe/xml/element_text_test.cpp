/*
 * Covers the functions that find elements in raw XML text without building a tree, and those that
 * use them to extract a document, resolve references or locate what a signature refers to.
 * FindElement returns a slice with the original bytes, and FindDocumentElement adds rules on where
 * and how often the name may occur. A failed search gives an empty result, but an unfinished Id
 * raises.
 */
#include "dfe/xml/element_text.h"

#include <gtest/gtest.h>

#include "dfe/exception.h"
#include "dfe/xml/signature_template.h"
#include "dfe/xml/xml_text.h"

namespace zarvo::dfe {
namespace {

// Names match whole and in their exact case, with any prefix. A bracket in quotes, a comment or a
// CDATA section does not end or begin an element, and nested elements of the same name are counted
// to find the right end tag.
TEST(ElementText, FindsTheWholeElementByItsName) {
  const std::pair<const char*, const char*> cases[] = {
      {"<NFeX/><NFe\nv='>'>a</NFe >", "<NFe\nv='>'>a</NFe >"},
      {"<!-- <NFe>x</NFe> --><NFe><![CDATA[</NFe>]]></NFe>", "<NFe><![CDATA[</NFe>]]></NFe>"},
      {"<NFe><NFe/><NFe>a</NFe></NFe><NFe/>", "<NFe><NFe/><NFe>a</NFe></NFe>"},
      {"<n:NFe>a</n:NFe>", "<n:NFe>a</n:NFe>"},
      {"<NFe>cut short", ""},
      {"<NFe a=\"cut short", ""},
      {"<nfe>a</nfe>", ""},
  };
  // The default ElementText turns a failed search into an empty string, which the table can hold.
  for (const auto& [xml, whole] : cases) EXPECT_EQ(FindElement(xml, "NFe").value_or(ElementText()).whole, whole) << xml;
}

TEST(ElementText, ADocumentIsTheRootOrTheChildOfThatNameOfAWrapperAndTheOnlyElementOfItsName) {
  const std::pair<const char*, const char*> cases[] = {
      {"<?xml version='1.0'?><!-- c --><n:NFe><x/></n:NFe>", "<n:NFe><x/></n:NFe>"},
      {"<nfeProc><!-- <NFe/> --><NFe>a</NFe><protNFe/></nfeProc>", "<NFe>a</NFe>"},
      // A second one anywhere, before, after or inside, is one that some reader could take.
      {"<NFe><NFe/></NFe>", ""},
      {"<nfeProc><X><NFe>a</NFe></X><NFe>b</NFe></nfeProc>", ""},
      {"<nfeProc><NFe>b</NFe><protNFe><NFe/></protNFe></nfeProc>", ""},
      {"<nfeProc><X><NFe>a</NFe></X><protNFe/></nfeProc>", ""},
      {"<nfeProc><NFe>a</NFe><NFe/></nfeProc>", ""},
      {"<nfeProc><NFe>cut short</nfeProc>", ""},
  };
  for (const auto& [xml, whole] : cases) {
    EXPECT_EQ(FindDocumentElement(xml, "NFe").value_or(ElementText()).whole, whole) << xml;
  }
}

// The declaration is kept, and a default namespace is added only where the element has none;
// xmlns:x is not one. The prefix goes, and the name takes the case asked for, so n:NFE becomes
// NFe.
TEST(ElementText, AnExtractedDocumentHasItsNamespace) {
  EXPECT_EQ(ObterDFeXML("<?xml version='1.0'?><p><NFe v='1' xmlns = 'own'>a</NFe></p>", "NFe", "u"),
            "<?xml version='1.0'?><NFe v='1' xmlns = 'own'>a</NFe>");
  EXPECT_EQ(ObterDFeXML("<p><NFe xmlns:x='y'>a</NFe></p>", "NFe", "u"), R"(<NFe xmlns="u" xmlns:x='y'>a</NFe>)");
  EXPECT_EQ(ObterDFeXML("<p><n:NFE>a</n:NFE></p>", "NFe", "u"), R"(<NFe xmlns="u">a</NFe>)");
  EXPECT_EQ(ObterDFeXML("<?xml version='1.0'?><p/>", "NFe", "u"), "");
}

TEST(ElementText, ReferencesAreResolvedOnce) {
  // One pass only: the &amp; in &amp;lt; becomes an ampersand, and the result is not read again as
  // a bracket.
  EXPECT_EQ(UnescapeXml("&amp;lt; &#231;&#xE3;o &apos;&quot;"), "&lt; ção '\"");
  // Unknown names, zero, an empty number and a surrogate such as D800 stand for no character and
  // stay as written.
  EXPECT_EQ(UnescapeXml("A & B; &nbsp; &#0; &#; &#xD800; &"), "A & B; &nbsp; &#0; &#; &#xD800; &");
}

TEST(SignatureTemplate, TheReferenceIsTheIdOfTheNamedElement) {
  constexpr std::string_view kXml = R"(<a Id="outer"><evento><inf Id="ID1"/></evento></a>)";
  EXPECT_EQ(EncontrarURI(kXml), "outer");
  // The search starts at the named element and goes on into its children, so evento yields the Id
  // of inf.
  EXPECT_EQ(EncontrarURI(kXml, "evento"), "ID1");
  EXPECT_EQ(EncontrarURI(kXml, "NFe"), "");
  EXPECT_THROW(EncontrarURI(R"(<a Id="open)"), EZUZeDFeException);
}

// Case is ignored and a longer name counts, but a prefix such as ds: prevents the match. The last
// row ends in the middle of the name, where the comparison must stop with the text.
TEST(SignatureTemplate, ASignatureIsAnElementWhoseNameBeginsWithIt) {
  const std::pair<const char*, bool> cases[] = {
      {"<NFe><infNFe/><Signature xmlns='x'/></NFe>", true},
      {"<a>\xC3\xA7<SIGNATUREValue/></a>", true},
      {"<a><<signature/></a>", true},
      {"<a>Signature</a><b sig='<signatur'/>", false},
      {"<ds:Signature/>", false},
      {"<a/><signatur", false},
  };
  for (const auto& [xml, is_signed] : cases) EXPECT_EQ(XmlEstaAssinado(xml), is_signed) << xml;
}

}  // namespace
}  // namespace zarvo::dfe
