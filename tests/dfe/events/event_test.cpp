#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "dfe/events/event_answer.h"
#include "dfe/events/event_head_xml.h"
#include "dfe/validation/access_key.h"

namespace zarvo::dfe {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr auto kTypes = Codes<TdfeTpEvento>("TdfeTpEvento", {{teNaoMapeado, "-99999"}, {teCancelamento, "110111"}});
constexpr EventWords kWords[] = {{teCancelamento, "Cancelamento", "CANCELAMENTO"}, {teEPEC, "Outro"}};
constexpr EventFamily kFamily{"MDFe", "MDF-e", "urn:test", Lenient(kTypes), kWords};

std::string Key(std::string_view issuer, int series) {
  return GerarChaveAcesso(35, {2026, 3, 5}, issuer, series, 1, 1, 73519264, 58);
}

struct Written {
  std::string xml;
  std::vector<std::string> alerts;
};

Written Write(EventHead head, const EventHeadRules& rules = {}) {
  const TZUZeXmlWriterOptions options{.FormatoAlerta = "%ID% %TAG% %MSG%"};
  TZUZeXmlWriter writer(&options);
  xml::Binder x(writer, writer.Start("infEvento"));
  head.tpEvento = teCancelamento;
  BindEventHead(x, head, kFamily, rules);
  return {writer.Document.Xml(), writer.ListaDeAlertas};
}

TEST(EventHead, TakesAuthorityAndAuthorFromTheKey) {
  const std::string key = Key("11222333000181", 1);
  const EventHead head{.chDFe = key, .dhEvento = DateTime(2026, 3, 5, 14, 7, 9).WithUtcOffset(-240), .nSeqEvento = 1};

  const Written written = Write(head);
  EXPECT_EQ(written.xml, "<infEvento Id=\"ID110111" + key +
                             "01\"><cOrgao>35</cOrgao><tpAmb>1</tpAmb>"
                             "<CNPJ>11222333000181</CNPJ><chMDFe>" +
                             key +
                             "</chMDFe>"
                             "<dhEvento>2026-03-05T14:07:09-04:00</dhEvento><tpEvento>110111</tpEvento>"
                             "<nSeqEvento>1</nSeqEvento></infEvento>");
  EXPECT_THAT(written.alerts, ElementsAre());

  const std::string other = Write(head, {.sequence_digits = 3, .with_offset = false}).xml;
  EXPECT_THAT(other, HasSubstr(key + "001\""));
  EXPECT_THAT(other, HasSubstr("14:07:09</dhEvento>"));
}

TEST(EventHead, CutsOnlyTheIssuingPersonsNumber) {
  const struct {
    const char* issuer;
    int series;
    const char* author;
    bool may_be_person;
    const char* expected;
  } cases[] = {
      {"00052998224725", 920, "00052998224725", true, "<CPF>52998224725</CPF>"},
      {"00052998224725", 915, "", true, "<CPF>52998224725</CPF>"},
      {"00052998224725", 920, "11.222.333/0001-81", true, "<CNPJ>11222333000181</CNPJ>"},
      {"00052998224725", 920, "00000000000191", true, "<CNPJ>00000000000191</CNPJ>"},
      {"11222333000181", 915, "11222333000181", true, "<CNPJ>11222333000181</CNPJ>"},
      {"00000000000191", 970, "00000000000191", true, "<CNPJ>00000000000191</CNPJ>"},
      {"00052998224725", 920, "00052998224725", false, "<CNPJ>00052998224725</CNPJ>"},
      // A CNPJ with letters, given or taken from the key, is a CNPJ still.
      {"12ABC34501DE35", 1, "12.abc.345/01de-35", true, "<CNPJ>12ABC34501DE35</CNPJ>"},
      {"12ABC34501DE35", 1, "", true, "<CNPJ>12ABC34501DE35</CNPJ>"},
  };
  for (const auto& c : cases) {
    const EventHead head{.CNPJCPF = c.author, .chDFe = Key(c.issuer, c.series)};
    EXPECT_THAT(Write(head, {.issuer_may_be_person = c.may_be_person}).xml, HasSubstr(c.expected));
  }
}

TEST(EventHead, AlertsOnABadKeyAndAuthor) {
  EXPECT_THAT(Write({.CNPJCPF = "11222333000180", .chDFe = "35"}).alerts,
              ElementsAre("HP07 ID ID de Evento inválido", "HP10 CNPJ Conteúdo inválido", HasSubstr("Tamanho menor"),
                          "HP12 chMDFe Chave de MDF-e inválida"));
}

TEST(EventFamily, ItsOwnWordsHoldOverTheCommonOnes) {
  EXPECT_EQ(kFamily.DescricaoTipoEvento(teEPEC), "Outro");
  EXPECT_EQ(kFamily.DescEvento(teCCe), "Carta de Correcao");
  EXPECT_EQ(kFamily.DescricaoTipoEvento(teCCe), "CARTA DE CORREÇÃO ELETRÔNICA");
  EXPECT_EQ(kFamily.DescEvento(teGTV), "");
  EXPECT_EQ(kFamily.DescricaoTipoEvento(teGTV), "Não Definido");
}

TEST(EventAnswer, HasTheFieldsOfItsLastResult) {
  EventAnswer answer{.XmlRetorno = R"(<a:retEventoMDFe xmlns:a="urn:test" versao="3.00">
    <a:infEvento><a:cStat>135</a:cStat><a:CPFDest>52998224725</a:CPFDest>
      <a:chNFePend>1</a:chNFePend><a:chNFePend>2</a:chNFePend></a:infEvento>
    <a:infEvento Id=" ID9 "><a:tpAmb>2</a:tpAmb><a:verAplic>RS1</a:verAplic><a:cOrgao>43</a:cOrgao>
      <a:cStat>631</a:cStat><a:xMotivo>Rejeição: a &lt; b</a:xMotivo><a:chMDFe>35</a:chMDFe></a:infEvento>
    </a:retEventoMDFe>)"};
  ASSERT_TRUE(ReadSingleEventAnswer(answer, kFamily, [](xml::Binder&) { FAIL(); }));

  ASSERT_EQ(answer.retEvento.size(), 2U);
  EXPECT_EQ(answer.retEvento[0].CNPJDest, "52998224725");
  EXPECT_THAT(answer.retEvento[0].chNFePend, ElementsAre("1", "2"));
  EXPECT_EQ(answer.retEvento[1].Id, "ID9");
  EXPECT_EQ(answer.retEvento[1].chDFe, "35");
  EXPECT_EQ(std::tie(answer.versao, answer.tpAmb, answer.verAplic, answer.cOrgao, answer.cStat, answer.xMotivo),
            std::make_tuple("3.00", taHomologacao, "RS1", 43, 631, "Rejeição: a < b"));
}

TEST(EventAnswer, FailsOnlyOnWhatCannotBeRead) {
  for (const char* text : {"", "<retEventoMDFe>", "<procEventoMDFe><retEventoMDFe/></procEventoMDFe>"}) {
    EventAnswer answer{.XmlRetorno = text};
    EXPECT_FALSE(ReadSingleEventAnswer(answer, kFamily, [](xml::Binder&) {})) << text;
  }
  // Another family's answer holds nothing for this one.
  EventAnswer answer{.XmlRetorno = "<retEventoCTe><infEvento><cStat>135</cStat></infEvento></retEventoCTe>"};
  EXPECT_TRUE(ReadSingleEventAnswer(answer, kFamily, [](xml::Binder&) { FAIL(); }));
  EXPECT_TRUE(answer.retEvento.empty());
  EXPECT_EQ(answer.cStat, 0);
}

}  // namespace
}  // namespace zarvo::dfe
