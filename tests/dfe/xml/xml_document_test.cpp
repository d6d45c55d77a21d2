/*
 * Tests the document and node classes over libxml2: what loading refuses, how nodes are searched
 * and how content is written. LoadFromXml turns away any DOCTYPE and excessive markup, raises
 * EZUZeXmlException for malformed text, and replaces the tree only on success. Nodes are handles
 * into the document's tree, and a search that finds nothing gives an empty handle on which further
 * calls are harmless.
 */
#include "dfe/xml/ZUZeXmlDocument.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace zarvo::dfe {
namespace {

// The document can be const because Root returns a handle, and changes through it reach the shared
// tree.
std::string WithContent(std::string_view text) {
  const TZUZeXmlDocument document("a");
  document.Root().SetContent(text);
  return document.Root().OuterXml();
}

TEST(XmlDocument, RefusesEveryDtdAndKeepsItsTree) {
  TZUZeXmlDocument document("kept");
  for (const char* text : {
           R"(<!DOCTYPE a [<!ENTITY x SYSTEM "file:///etc/passwd">]><a>&x;</a>)",
           R"(<!DOCTYPE a SYSTEM "http://127.0.0.1:9/a.dtd"><a/>)",
           R"(<!DOCTYPE a [<!ENTITY x "ha"><!ENTITY y "&x;&x;&x;&x;">]><a>&y;</a>)",
       }) {
    EXPECT_THAT([&] { document.LoadFromXml(text); },
                testing::ThrowsMessage<EZUZeXmlException>(testing::HasSubstr("DOCTYPE")));
  }
  // The three failed loads left the earlier tree in place.
  EXPECT_EQ(document.Root().Name(), "kept");
}

TEST(XmlDocument, MalformedTextRaisesWithoutChatter) {
  TZUZeXmlDocument document;
  // libxml2 prints its errors to stderr unless a handler is set, so the capture covers all the
  // loads and must end up empty.
  testing::internal::CaptureStderr();
  for (const char* text :
       {"", "<a>", "<a>\xE7</a>", "<a>&x;</a>", "<?xml version='1.0' encoding='US-ASCII'?><a>ç</a>"}) {
    EXPECT_THAT([&] { document.LoadFromXml(text); }, testing::ThrowsMessage<EZUZeXmlException>(testing::StrNe("")));
  }
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST(XmlDocument, RefusesMoreMarkupThanAnyDocumentHasBeforeParsingIt) {
  // libxml2 compares each attribute of an element with all those before it, and makes a node of every tag.
  std::string attributes;
  // The names are numbered because a repeated attribute would be an error of its own and hide the
  // limit.
  for (int i = 0; i < 1'000; ++i) attributes += fmt::format(R"( a{}="")", i);
  std::string tags = "<a>";
  for (int i = 0; i < 600'000; ++i) tags += "<x/>";
  tags += "</a>";
  const struct {
    std::string text;
    const char* refusal;
  } cases[] = {{"<a" + attributes + "/>", "Um elemento do XML tem mais de 64 atributos."},
               {"<a><!-- ' -->" + ("<b" + attributes + "/>") + "<!-- ' --></a>", "mais de 64 atributos"},
               {tags, "O XML passa de 500000 tags e atributos."}};
  TZUZeXmlDocument document;
  // In the second case the apostrophes stand in comments. Taken for quotes, they would hide the
  // tag between them and its 1000 attributes from the count.
  for (const auto& c : cases) {
    EXPECT_THAT([&] { document.LoadFromXml(c.text); },
                testing::ThrowsMessage<EZUZeXmlException>(testing::HasSubstr(c.refusal)));
  }
  // Equals signs in a value or in text are no attributes; a value may not hold "<", so every tag is seen.
  document.LoadFromXml("<a b='=\"=' c=\"'\">" + std::string(100, '=') + "</a>");
  EXPECT_EQ(document.Root().Attribute("b"), "=\"=");
}

TEST(XmlDocument, SearchesPassOverMissingNodes) {
  TZUZeXmlDocument document;
  document.LoadFromXml(R"(<p:a xmlns:p="urn:p" n="ç"><p:b>1&amp;<![CDATA[<]]></p:b><c><d>3</d></c><b>2</b></p:a>)");
  const TZUZeXmlNode root = document.Root();
  // Names are given without a prefix, and the content joins the resolved text with that of the
  // CDATA section.
  EXPECT_EQ(root.Find("b").Content(), "1&<");
  // Moves on to the next sibling of the same name, passing over c.
  EXPECT_EQ(root.Find("b").FindNext().Content(), "2");
  EXPECT_EQ(root.FindAll("b").size(), 2U);
  EXPECT_EQ(root.FindDescendant("d").Content(), "3");
  // Find looks only at direct children and d is a grandchild, so the second Find is called on an
  // empty handle.
  EXPECT_FALSE(root.Find("d").Find("e"));
  EXPECT_EQ(root.Find("d").Attribute("n"), "");
  EXPECT_THAT(root.OuterXml(), testing::HasSubstr(R"(n="ç")"));
}

TEST(XmlDocument, OnlyOneWholeSectionBecomesCdata) {
  EXPECT_EQ(WithContent("<![CDATA[a<b]]>"), "<a><![CDATA[a<b]]></a>");
  EXPECT_EQ(WithContent("x<![CDATA[a]]>"), "<a>x&lt;![CDATA[a]]&gt;</a>");
  // This begins and ends like one section, but the first end mark comes early. Taken as CDATA, it
  // would let the b element out into the markup.
  EXPECT_EQ(WithContent("<![CDATA[a]]><b/>]]>"), "<a>&lt;![CDATA[a]]&gt;&lt;b/&gt;]]&gt;</a>");
  EXPECT_EQ(WithContent("<![CDATA[a"), "<a>&lt;![CDATA[a</a>");
}

TEST(XmlDocument, ContentIsAlwaysWellFormed) {
  // The length is given because the zero byte would otherwise end the text at one character. Zero,
  // escape and U+FFFF are not allowed in XML and become spaces, and the lone E7 byte is read as ç.
  EXPECT_EQ(WithContent(std::string_view("a\0b\x1B\xE7\xEF\xBF\xBF.", 9)), "<a>a b ç .</a>");
}

TEST(XmlDocument, BuildsAndSerialises) {
  TZUZeXmlDocument document("a", "urn:x");
  document.Root().SetAttribute("Id", "1");
  document.Root().SetAttribute("Id", "2");
  // Several elements without a common root are accepted, and the loose text between them is
  // dropped.
  document.Root().ImportXml("<b>1</b>loose<c/><d/>");
  document.Root().Find("d").Remove();
  EXPECT_THAT(document.Xml(), testing::StartsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"));
  document.SaveOptions = kCompactXml;
  // The compact form has no declaration and writes c with a separate end tag. Setting Id twice
  // left one attribute with the later value.
  EXPECT_EQ(document.Xml(), R"(<a xmlns="urn:x" Id="2"><b>1</b><c></c></a>)");
}

}  // namespace
}  // namespace zarvo::dfe
