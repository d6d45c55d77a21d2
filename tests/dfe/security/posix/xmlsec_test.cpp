// xmlsec1 judges our signatures, and we judge its own and those of real documents.
#include "base/text.h"
#include "dfe/security/facade_fixture.h"
#include "dfe/xml/signature_template.h"
#include "platform/files.h"
#include "support/process.h"
#include "support/published.h"

namespace zarvo::dfe {
namespace {

// Runs the xmlsec1 program as an independent judge, with the document on its standard input.
// Without a DTD it cannot know that `Id` identifies `infNFe`, so both commands say so; otherwise a
// reference to "#NFe1" would not resolve.
class XmlsecTest : public FacadeTest {
 protected:
  bool XmlsecVerifies(std::string_view text) const {
    return test::RunProcess({"xmlsec1", "--verify", "--trusted-pem", authority.CaFile(), "--id-attr:Id", "infNFe", "-"},
                            text)
               .status == 0;
  }

  std::string XmlsecSigns(std::string_view text) const {
    // The certificate after the comma travels with the key, so that xmlsec1 can put it into the
    // signature.
    const std::string key = taxpayer.key_file + "," + taxpayer.certificate_file;
    return test::RunProcess({"xmlsec1", "--sign", "--privkey-pem", key, "--id-attr:Id", "infNFe", "-"}, text).output;
  }
};

/// Each holds the amount 12.34.
const std::string kDocuments[] = {
    std::string(kNote),
    "<NFe>\r\n <infNFe\nId='NFe1' a='x&#10;y\nz'>\n<v>12.34</v><t>um&#xA;dois&#13;\r\ntrês<![CDATA[<\n>]]></t>"
    "<!-- a\nb --></infNFe>\n</NFe>\n<!-- c -->",
    "<lote xmlns:a='urn:a' xml:lang='pt'><meio xmlns:b='urn:b' xmlns='urn:c'><NFe xmlns:a='urn:d'>"
    "<infNFe Id=\"NFe1\"><v>12.34</v></infNFe></NFe></meio></lote>",
    "<?folha estilo?><NFe><infNFe><v>12.34</v></infNFe></NFe>",
};

TEST_F(XmlsecTest, VerifiesWhatWeSign) {
  // Four digests by four documents, each judged by both sides.
  for (const TSSLDgst digest : {dgstSHA1, dgstSHA256, dgstSHA512, dgstMD5}) {
    ssl.SSLDgst = digest;
    for (const std::string& document : kDocuments) {
      const std::string text = Sign(document);
      SCOPED_TRACE(text);
      EXPECT_TRUE(XmlsecVerifies(text));
      EXPECT_EQ(Verdict(text), "valid");
      // Some documents hold line breaks and character references, but the signed text must carry
      // neither.
      EXPECT_EQ(text.find_first_of("\r\n"), text.npos);
      EXPECT_FALSE(Contains(text, "&#"));
    }
  }
  // One changed digit must break the signature, which also proves that the check can fail.
  EXPECT_FALSE(XmlsecVerifies(ReplaceAll(Sign(), "12.34", "12.35")));
}

TEST_F(XmlsecTest, WeVerifyWhatItSigns) {
  for (const std::string& document : kDocuments) {
    // An unfilled signature, whose digest and value xmlsec1 computes. The last document has no Id,
    // so its reference is empty.
    const std::string skeleton = SignatureElement(Contains(document, "NFe1") ? "NFe1" : "", true, {}, dgstSHA256);
    // The signature goes in as the last child of the note, after the signed element.
    const std::string text = XmlsecSigns(ReplaceAll(document, "</NFe>", skeleton + "\n</NFe>"));
    EXPECT_EQ(Verdict(text), "valid") << text;
    // The content no longer matches its digest, and that is the reason given.
    EXPECT_THAT(Verdict(ReplaceAll(text, "12.34", "12.35")), testing::StartsWith("DigestValue não confere"));
  }
}

TEST_F(XmlsecTest, ARealNoteSignedAgainIsValidByThePublishedSchema) {
  // Without the published files the test ends here, before it reads any.
  if (!test::RequirePublishedFiles()) return;
  const std::string note =
      Sign(platform::ReadFile(test::PublishedDocument("nfe/35180834128745000152550010000476121675985748-nfe.xml")));
  EXPECT_TRUE(XmlsecVerifies(note));

  // Cuts the note out of whatever surrounds it. The opening mark has no ">", so the attributes of
  // the root stay, and both marks are put back around the content.
  const std::string bare = "<NFe" + RetornarConteudoEntre(note, "<NFe", "</NFe>") + "</NFe>";
  const std::string schema = test::PublishedSchema("NFe/Nfe_v4.00.xsd");
  std::string message;
  EXPECT_TRUE(ssl.Validar(bare, schema, message)) << message;
  // Nothing but the model changes, to a value that the schema does not allow, so the message must
  // quote it.
  EXPECT_FALSE(ssl.Validar(ReplaceAll(bare, "<mod>55", "<mod>56"), schema, message));
  EXPECT_THAT(message, testing::HasSubstr("'56'"));
}

}  // namespace
}  // namespace zarvo::dfe
