#include "base/text.h"
#include "dfe/security/facade_fixture.h"

namespace zarvo::dfe {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

constexpr std::string_view kAltered = "DigestValue não confere. Conteúdo de \"infNFe\" foi alterado";

using XmlSignerTest = FacadeTest;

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
  EXPECT_EQ(Sign(signed_note), signed_note);

  const std::string declaration = "<?xml version='1.0' encoding='utf-8'?>";
  EXPECT_EQ(Sign(declaration + "\r\n" + std::string(kNote)), declaration + signed_note);
  EXPECT_EQ(Sign("<?xml version='1.0' encoding='ISO-8859-1'?>" + std::string(kNote)), signed_note);
}

TEST_F(XmlSignerTest, TheHostMaySignInOurPlace) {
  ssl.AntesDeAssinar = [](std::string&, auto...) {};
  EXPECT_EQ(Verdict(Sign()), "valid");
  ssl.AntesDeAssinar = [](std::string& text, auto, std::string_view signed_element, auto...) { text = signed_element; };
  EXPECT_EQ(Sign(), "infNFe");
}

TEST_F(XmlSignerTest, RefusesWhatItCannotSign) {
  EXPECT_THAT(FailureOf([&] { Sign("<NFe><infNFe></NFe>"); }),
              StartsWith("Erro: Falha ao interpretar o XML \"xmlParseDoc\" --> "));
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
  const std::string forged_digest =
      ReplaceAll(forged, Element(good, "DigestValue"), Element(Sign(forged), "DigestValue"));
  const auto with_signed_info_copy = [&](const std::string& text) {
    const std::string copy = R"(<a xmlns="http://www.w3.org/2000/09/xmldsig#">)" + Element(good, "SignedInfo") + "</a>";
    return ReplaceAll(text, "<infNFe", copy + "<infNFe");
  };

  const struct {
    std::string text;
    std::string_view verdict;
  } cases[] = {
      {"<nfeProc>" + good + "<protNFe/></nfeProc>", "valid"},
      {forged, kAltered},
      {forged_digest, ""},
      {with_signed_info_copy(forged_digest), ""},
      {ReplaceAll(good, inf, ReplaceAll(forged_inf, "NFe1", "NFe2") + inf), kAltered},
      {ReplaceAll(good, inf, inf + forged_inf), kAltered},
      {ReplaceAll(good, "URI=\"#NFe1\"", "URI=\"#NFe2\""), kAltered},
      {ReplaceAll(good, "<SignatureValue>", "<SignatureValue>AAAA"), ""},
      {ReplaceAll(good, "<X509Certificate>", "<X509Certificate>AAAA"),
       "Erro obter a Chave Publica de <X509Certificate>"},
      {ReplaceAll(good, "xmldsig#\"", "other\""), "Erro: Falha ao localizar o nó de Assinatura"},
  };
  for (const auto& [text, verdict] : cases) EXPECT_EQ(Verdict(text), verdict) << text;

  EXPECT_EQ(FailureOf([&] { Verdict(ReplaceAll(good, "rsa-sha1", "RSA-MD5")); }),
            "Digest Algorithm, \"rsa-md5\" não suportado");
}

}  // namespace
}  // namespace zarvo::dfe
