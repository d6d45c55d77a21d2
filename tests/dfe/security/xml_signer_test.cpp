/*
 * Signs XML documents through the fixture's facade and checks where the signature goes, what is
 * refused and which verdict an altered document gets. The tampering tests start from a well signed
 * text, edit it as a string and compare the verdict, so each edit leaves the rest of the signature
 * as it was made. The table of document families drives the test of hidden copies and lends its
 * event to the last test.
 */
#include "base/text.h"
#include "dfe/security/facade_fixture.h"
#include "support/wrapping.h"

namespace zarvo::dfe {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

constexpr std::string_view kAltered = "DigestValue não confere. Conteúdo de \"infNFe\" foi alterado";
constexpr std::string_view kTwice = "Erro: O XML tem mais de um elemento \"infNFe\"";

using XmlSignerTest = FacadeTest;

// Rebuilds the whole element, tags included, from the text between its opening and its end tag.
// The opening is sought without its closing bracket, so that attributes come along; for the same
// reason it also fits a longer name, as Signature does SignatureValue.
std::string Element(std::string_view text, const std::string& name) {
  return "<" + name + RetornarConteudoEntre(text, "<" + name, "</" + name + ">") + "</" + name + ">";
}

TEST_F(XmlSignerTest, AppendsTheSignatureAndKeepsTheRest) {
  const std::string signed_note = Sign();
  EXPECT_THAT(signed_note,
              StartsWith(R"(<NFe xmlns="http://www.portalfiscal.inf.br/nfe"><infNFe versao="4.00" Id="NFe1">)"
                         R"(<xNome>Pão &amp; Açúcar</xNome><vNF>12.34</vNF><obs xCampo="ação"></obs></infNFe>)"
                         R"(<Signature xmlns="http://www.w3.org/2000/09/xmldsig#"><SignedInfo>)"));
  EXPECT_THAT(signed_note, HasSubstr(R"(<Reference URI="#NFe1">)"));
  EXPECT_THAT(signed_note,
              EndsWith(ssl.DadosCertificado().DERBase64 + "</X509Certificate></X509Data></KeyInfo></Signature></NFe>"));
  // Signing a signed note again must give the same text, not a second Signature.
  EXPECT_EQ(Sign(signed_note), signed_note);

  const std::string declaration = "<?xml version='1.0' encoding='utf-8'?>";
  // A UTF-8 declaration stays, without the line break after it. One that names ISO-8859-1 goes
  // altogether, and the result equals that of the note without a declaration.
  EXPECT_EQ(Sign(declaration + "\r\n" + std::string(kNote)), declaration + signed_note);
  EXPECT_EQ(Sign("<?xml version='1.0' encoding='ISO-8859-1'?>" + std::string(kNote)), signed_note);
}

TEST_F(XmlSignerTest, TheHostMaySignInOurPlace) {
  // A handler that leaves the text alone lets the usual signing go on. One that writes to it has
  // the last word: its text comes back as the result, here just the name of the signed element.
  ssl.AntesDeAssinar = [](std::string&, auto...) {};
  EXPECT_EQ(Verdict(Sign()), "valid");
  ssl.AntesDeAssinar = [](std::string& text, auto, std::string_view signed_element, auto...) { text = signed_element; };
  EXPECT_EQ(Sign(), "infNFe");
}

TEST_F(XmlSignerTest, RefusesWhatItCannotSign) {
  EXPECT_THAT(FailureOf([&] { Sign("<NFe><infNFe></NFe>"); }),
              StartsWith("Erro: Falha ao interpretar o XML \"xmlParseDoc\" --> "));
  // The entity would pull a local file into the document, so the refusal has to come from the
  // DOCTYPE itself.
  EXPECT_THAT(FailureOf([&] { Sign("<!DOCTYPE NFe [<!ENTITY e SYSTEM '/etc/passwd'>]><NFe>&e;</NFe>"); }),
              HasSubstr("DOCTYPE"));
  EXPECT_EQ(FailureOf([&] { Sign("<CTe><infNFe Id=\"1\"/></CTe>"); }), "Nenhum elemento encontrado");
  EXPECT_EQ(FailureOf([&] { Sign("<NFe><infCte Id=\"1\"/></NFe>"); }), "Erro: Falha ao localizar o nó de Assinatura");
}

TEST_F(XmlSignerTest, NoticesEveryKindOfTampering) {
  const std::string good = Sign();
  const std::string inf = Element(good, "infNFe");
  const std::string forged_inf = ReplaceAll(inf, "12.34", "12.35");
  const std::string forged = ReplaceAll(good, inf, forged_inf);
  // Signing the forged text gives the digest that fits its content. Put into the good signature,
  // it satisfies the digest check, and only the signature over SignedInfo can still tell the
  // change.
  const std::string forged_digest =
      ReplaceAll(forged, Element(good, "DigestValue"), Element(Sign(forged), "DigestValue"));
  // Puts the genuine SignedInfo ahead of infNFe, under a parent with the signature namespace. A
  // verifier that took the first SignedInfo of the document would check this copy instead of the
  // altered one in the Signature.
  const auto with_signed_info_copy = [&](const std::string& text) {
    const std::string copy = R"(<a xmlns="http://www.w3.org/2000/09/xmldsig#">)" + Element(good, "SignedInfo") + "</a>";
    return ReplaceAll(text, "<infNFe", copy + "<infNFe");
  };

  // The verdict tells which check noticed the edit. Changing 12.34 to 12.35 alone breaks the
  // digest; two infNFe elements are refused for their number, in either order, though one of them
  // is the genuine one.
  const struct {
    std::string text;
    std::string_view verdict;
  } cases[] = {
      {"<nfeProc>" + good + "<protNFe/></nfeProc>", "valid"},
      {forged, kAltered},
      {forged_digest, ""},
      {with_signed_info_copy(forged_digest), ""},
      {ReplaceAll(good, inf, ReplaceAll(forged_inf, "NFe1", "NFe2") + inf), kTwice},
      {ReplaceAll(good, inf, inf + forged_inf), kTwice},
      {ReplaceAll(good, "URI=\"#NFe1\"", "URI=\"#NFe2\""), kAltered},
      {ReplaceAll(good, "<SignatureValue>", "<SignatureValue>AAAA"), ""},
      {ReplaceAll(good, "<X509Certificate>", "<X509Certificate>AAAA"),
       "Erro obter a Chave Publica de <X509Certificate>"},
      {ReplaceAll(good, "xmldsig#\"", "other\""), "Erro: Falha ao localizar o nó de Assinatura"},
  };
  for (const auto& [text, verdict] : cases) EXPECT_EQ(Verdict(text), verdict) << text;

  // An unknown algorithm arrives as a failure, not as a verdict, and the message has its name in
  // lower case.
  EXPECT_EQ(FailureOf([&] { Verdict(ReplaceAll(good, "rsa-sha1", "RSA-MD5")); }),
            "Digest Algorithm, \"rsa-md5\" não suportado");
}

/// A signed document of each family, alone and in its processed form, with the names that its readers look for.
struct Form {
  std::string_view document;
  std::string_view signed_element;
  std::string_view text;
  std::string_view wrapper;
  /// What follows the document in the wrapper, its end tag too.
  std::string_view protocol;
};

// Each text needs 12.34 inside its signed element, since the forgeries are made by changing it to
// 99.99. The last test takes the evento form by its index, 3, so the order matters too.
constexpr Form kForms[] = {
    {"NFe", "infNFe", kNote, R"(<nfeProc xmlns="http://www.portalfiscal.inf.br/nfe" versao="4.00">)",
     R"(<protNFe versao="4.00"><infProt Id="ID1"><nProt>1</nProt></infProt></protNFe></nfeProc>)"},
    {"CTe", "infCte",
     R"(<CTe xmlns="http://www.portalfiscal.inf.br/cte"><infCte versao="4.00" Id="CTe1"><vTPrest>12.34</vTPrest>)"
     R"(</infCte></CTe>)",
     R"(<cteProc xmlns="http://www.portalfiscal.inf.br/cte" versao="4.00">)",
     R"(<protCTe versao="4.00"><infProt><nProt>1</nProt></infProt></protCTe></cteProc>)"},
    {"MDFe", "infMDFe",
     R"(<MDFe xmlns="http://www.portalfiscal.inf.br/mdfe"><infMDFe versao="3.00" Id="MDFe1"><vCarga>12.34</vCarga>)"
     R"(</infMDFe></MDFe>)",
     R"(<mdfeProc xmlns="http://www.portalfiscal.inf.br/mdfe" versao="3.00">)",
     R"(<protMDFe versao="3.00"><infProt Id="ID1"><nProt>1</nProt></infProt></protMDFe></mdfeProc>)"},
    {"evento", "infEvento",
     R"(<evento xmlns="http://www.portalfiscal.inf.br/nfe" versao="1.00"><infEvento Id="ID1101111">)"
     R"(<xJust>12.34</xJust></infEvento></evento>)",
     R"(<procEventoNFe xmlns="http://www.portalfiscal.inf.br/nfe" versao="1.00">)",
     R"(<retEvento versao="1.00"><infEvento Id="ID2"><nProt>1</nProt></infEvento></retEvento></procEventoNFe>)"},
    {"eventoCTe", "infEvento",
     R"(<eventoCTe xmlns="http://www.portalfiscal.inf.br/cte" versao="4.00"><infEvento Id="ID1101111">)"
     R"(<xJust>12.34</xJust></infEvento></eventoCTe>)",
     R"(<procEventoCTe xmlns="http://www.portalfiscal.inf.br/cte" versao="4.00">)",
     R"(<retEventoCTe versao="4.00"><infEvento><nProt>1</nProt></infEvento></retEventoCTe></procEventoCTe>)"},
};

// A true copy of the signed element, put where no reader looks, beside a forgery where the readers look.
TEST_F(XmlSignerTest, VerifiesOnlyTheElementThatIsRead) {
  for (const Form& form : kForms) {
    const std::string name(form.signed_element);
    const std::string good = ssl.Assinar(form.text, form.document, name);
    const std::string processed = std::string(form.wrapper) + good + std::string(form.protocol);
    const std::string inf = Element(good, name);
    const std::string signature = Element(good, "Signature");
    // Moves the genuine element named by hidden into a Wrapper and leaves a copy with 99.99 where
    // readers look.
    const auto forged = [&](std::string_view text, std::string_view hidden) {
      return test::Wrapped(text, hidden, "12.34", "99.99");
    };
    // Also takes the signature from its usual place and puts it at the end of the Wrapper, beside
    // the element that it truly signs.
    const auto with_signature_hidden = [&](const std::string& text) {
      return ReplaceAll(ReplaceAll(forged(text, name), signature, ""), "</Wrapper>", signature + "</Wrapper>");
    };
    // The forgery without its Wrapper. The last case below builds a Wrapper of its own and puts it
    // before the document, so that the genuine element and signature come first.
    const std::string unsigned_forgery = ReplaceAll(forged(good, name), "<Wrapper>" + inf + "</Wrapper>", "");

    const std::string wrapped[] = {
        forged(good, name),
        with_signature_hidden(good),
        forged(processed, name),
        with_signature_hidden(processed),
        forged(processed, form.document),
        std::string(form.wrapper) + "<Wrapper>" + inf + signature + "</Wrapper>" +
            ReplaceAll(unsigned_forgery, signature, "") + std::string(form.protocol),
    };
    // The reason for the refusal differs with the shape, so the test asks only that no shape
    // passes, whether or not the caller names the document.
    for (const std::string& text : wrapped) {
      EXPECT_NE(Verdict(text, name), "valid") << text;
      EXPECT_NE(Verdict(text, name, form.document), "valid") << text;
    }

    // The processed form is checked with the document's name, because in an event the authority's
    // answer holds a second infEvento. Without that name only the bare document can be valid for
    // every family.
    for (const std::string& text : {good, processed}) {
      EXPECT_EQ(Verdict(text, name, form.document), "valid") << text;
      EXPECT_EQ(authority.SignatureError(text, name), "") << text;
    }
    EXPECT_EQ(Verdict(good, name), "valid");
  }
}

TEST_F(XmlSignerTest, AProcessedEventHasTwoSignedElements) {
  const Form& event = kForms[3];
  const std::string good = ssl.Assinar(event.text, "evento", "infEvento");
  const std::string answer = ssl.Assinar(
      R"(<retEvento xmlns="http://www.portalfiscal.inf.br/nfe" versao="1.00"><infEvento Id="ID2"><nProt>1</nProt>)"
      R"(</infEvento></retEvento>)",
      "retEvento", "infEvento");
  // Both the event and its answer carry a signature of their own here, each over its own
  // infEvento.
  const std::string processed = std::string(event.wrapper) + good + answer + "</procEventoNFe>";

  // The document's name chooses the parent whose infEvento is verified. Without it the two
  // infEvento are ambiguous, a repeated evento is ambiguous even with it, and a parent that does
  // not occur leaves no signature to find.
  EXPECT_EQ(Verdict(processed, "infEvento", "evento"), "valid");
  EXPECT_EQ(Verdict(processed, "infEvento", "retEvento"), "valid");
  EXPECT_EQ(Verdict(processed, "infEvento"), "Erro: O XML tem mais de um elemento \"infEvento\"");
  EXPECT_EQ(Verdict(ReplaceAll(processed, "</procEventoNFe>", good + "</procEventoNFe>"), "infEvento", "evento"),
            "Erro: O XML tem mais de um elemento \"evento\"");
  EXPECT_EQ(Verdict(processed, "infEvento", "eventoCTe"), "Erro: Falha ao localizar o nó de Assinatura");
}

}  // namespace
}  // namespace zarvo::dfe
