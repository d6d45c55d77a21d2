/*
 * Checks the XML written for events and what is read from such XML. The fixture keeps one batch
 * with fixed head data; its helpers give either the detail of a single event or a whole signed
 * request. These texts are compared with the published schemas, with literal XML, or with what the
 * batch writes after loading them again. The tests without the fixture cover the answers of the
 * authority and the loading of stored documents.
 */
#include <iterator>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "dfe/validation/access_key.h"
#include "nfe/events/ZUZeNFe.EnvEvento.h"
#include "nfe/model/service_codes.h"
#include "nfe/sample_events.h"
#include "support/event_text.h"
#include "support/published.h"

namespace zarvo::nfe {
namespace {

using test::DetailOf;
using test::SampleEvent;
using test::SampleKey;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class NFeEvents : public testing::Test {
 protected:
  NFeEvents() {
    batch_.Versao = "1.00";
    batch_.idLote = 15;
    // A short format without line breaks lets the tests compare whole alerts, such as "HP30
    // idEstrangeiro Nenhum valor informado".
    batch_.Opcoes.FormatoAlerta = "%ID% %TAG% %MSG%";
  }

  // Takes a copy because GerarXmlEvento writes the Id into the event it is given.
  std::string Detail(TInfEvento event) { return DetailOf(batch_.GerarXmlEvento(event)); }
  // Replaces whatever the batch held, so each request has exactly one event. The caller's event
  // stays without an Id, since the batch works on its own copy.
  std::string Request(const TInfEvento& event) {
    batch_.Evento = {{.InfEvento = event, .signature = test::FormalSignature()}};
    batch_.GerarXml();
    return batch_.XmlEnvio;
  }

  test::StateTimeZones zones_;
  TEventoNFe batch_;
};

TEST_F(NFeEvents, AreValidByTheirPublishedSchemas) {
  if (!test::RequirePublishedFiles()) return;
  std::vector<std::pair<TdfeTpEvento, std::string_view>> cases(std::begin(kEventRequestSchemas),
                                                               std::end(kEventRequestSchemas));
  // Cancellation by substitution is added by hand with the schema "envEvento", so that it goes
  // through the same checks as the types in the table.
  cases.emplace_back(teCancSubst, "envEvento");
  for (const auto& [type, schema] : cases) {
    SCOPED_TRACE(TpEventoToStr(type));
    const std::string request = Request(SampleEvent(type));
    // The alerts have to start afresh with each GerarXml, or the one for the failed delivery would
    // be counted again in the cases after it.
    EXPECT_EQ(batch_.ListaDeAlertas.size(), type == teInsucessoEntregaNFe ? 1u : 0u);  // the length of its hash
    EXPECT_TRUE(test::ValidateWithXmllint(request, fmt::format("NFe/{}_v1.00.xsd", schema)));
    // The detail is also checked on its own against the schema named after the event code,
    // "e110111" for a cancellation. DetailOf returns only the children, so the element is put
    // around them again with its namespace and version.
    EXPECT_TRUE(test::ValidateWithXmllint(
        fmt::format(R"(<detEvento xmlns="{}" versao="1.00">{}</detEvento>)", kNamespaceNFe, DetailOf(request)),
        fmt::format("NFe/e{}_v1.00.xsd", TpEventoToStr(type))));
  }
}

TEST_F(NFeEvents, WithoutAPublishedSchemaHaveTheseDetails) {
  // The expected text uses DescEvento() as it is, so accents must not be removed on writing.
  batch_.Opcoes.RetirarAcentos = false;
  const std::string author = "<cOrgaoAutor>13</cOrgaoAutor><tpAutor>2</tpAutor><verAplic>Z1</verAplic>";
  // Leaves gControleEstoque open on purpose; each case adds its own quantity and unit and then
  // closes it.
  const std::string taxes = "<vIBS>1.00</vIBS><vCBS>3.00</vCBS><gControleEstoque>";
  const std::pair<TdfeTpEvento, std::string> cases[] = {
      {tePedProrrog2,
       R"(<nProt>135260000000001</nProt><itemPedido numItem="7"><qtdeItem>2.50</qtdeItem></itemPedido>)"},
      {teCanPedProrrog1,
       "<idPedidoCancelado>ID111500" + SampleKey() + "01</idPedidoCancelado><nProt>135260000000001</nProt>"},
      {teConcFinanceira,
       "<verAplic>Z1</verAplic><detPag><indPag>1</indPag><tPag>03</tPag><xPag>Loja</xPag><vPag>10.00</vPag>"
       "<dPag>2026-03-08</dPag><CNPJPag>11222333000181</CNPJPag><UFPag>SP</UFPag><CNPJIF>11222333000181</CNPJIF>"
       "<tBand>01</tBand><cAut>A1</cAut><CNPJReceb>11222333000181</CNPJReceb><UFReceb>RJ</UFReceb></detPag>"
       "<detPag><tPag>01</tPag><vPag>5.00</vPag><dPag>2026-03-09</dPag><CNPJPag>11222333000181</CNPJPag>"
       "<UFPag>SP</UFPag></detPag>"},
      {teCancConcFinanceira, "<verAplic>Z1</verAplic><nProtEvento>135260000000002</nProtEvento>"},
      {teCancGenerico,
       "<cOrgaoAutor>13</cOrgaoAutor><verAplic>Z1</verAplic><tpEventoAut>112110</tpEventoAut>"
       "<nProtEvento>135260000000002</nProtEvento>"},
      {tePagIntegLibCredPresAdq, author + "<indQuitacao>1</indQuitacao>"},
      {teSolicApropCredPres, author + R"(<gCredPres nItem="1"><vBC>100.00</vBC><gIBS><cCredPres>01</cCredPres>)"
                                      "<pCredPres>1.50</pCredPres><vCredPres>2.00</vCredPres></gIBS></gCredPres>"},
      {teDestItemConsPessoal,
       author + R"(<gConsumo nItem="2">)" + taxes +
           "<qConsumo>4.0000</qConsumo><uConsumo>UN</uConsumo></gControleEstoque>"
           "<DFeReferenciado><chaveAcesso>35</chaveAcesso><nItem>9</nItem></DFeReferenciado></gConsumo>"},
      {tePerecPerdaRouboFurtoTranspContratAqu,
       author + R"(<gPerecimento nItem="3">)" + taxes +
           "<qPerecimento>5.0000</qPerecimento><uPerecimento>KG</uPerecimento></gControleEstoque></gPerecimento>"},
      {teImobilizacaoItem,
       author + R"(<gImobilizacao nItem="4">)" + taxes +
           "<qImobilizado>6.0000</qImobilizado><uImobilizado>PC</uImobilizado></gControleEstoque></gImobilizacao>"},
      {teSolicApropCredCombustivel, author + R"(<gConsumoComb nItem="5">)" + taxes +
                                        "<qComb>7.0000</qComb><uComb>L</uComb></gControleEstoque></gConsumoComb>"},
      {teSolicApropCredBensServicos,
       author + R"(<gCredito nItem="6"><vCredIBS>1.00</vCredIBS><vCredCBS>3.00</vCredCBS></gCredito>)"},
  };
  for (const auto& [type, children] : cases) {
    const TInfEvento event = SampleEvent(type);
    EXPECT_EQ(Detail(event), "<descEvento>" + event.DescEvento() + "</descEvento>" + children);
  }
  // Two kinds of event without a detail: in the first the signature follows the opening tag of the
  // event directly, so there is no infEvento; in the second infEvento ends after verEvento,
  // without a detEvento.
  EXPECT_THAT(Request(SampleEvent(teFornecNaoRealizPagAntec)), HasSubstr(R"(versao="1.00"><Signature)"));
  EXPECT_THAT(Request(SampleEvent(teGTV)), HasSubstr("</verEvento></infEvento>"));
}

TEST_F(NFeEvents, AreWrittenAgainAsTheyWereRead) {
  std::vector<TInfEvento> events;
  for (const TdfeTpEvento type :
       {teCCe, teCancelamento, teCancSubst, teManifDestOperNaoRealizada, teEPECNFe, tePedProrrog1, teCanPedProrrog2,
        teComprEntregaNFe, teCancComprEntregaNFe, teAtorInteressadoNFe, teInsucessoEntregaNFe, teConcFinanceira,
        teCancConcFinanceira}) {
    events.push_back(SampleEvent(type));
  }
  // The same type once more with a key of model 65, because the layout of its detail depends on
  // the model in the key.
  events.emplace_back(SampleEvent(teEPECNFe)).chDFe = SampleKey(65);

  for (const TInfEvento& event : events) {
    const std::string request = Request(event);
    // The copy brings along the options, the version and the batch number. Its events are cleared,
    // so what is written afterwards can come only from the text that was read. The comparison is
    // exact and includes the signature.
    TEventoNFe loaded = batch_;
    loaded.Evento.clear();
    ASSERT_TRUE(loaded.LerXMLFromString(request));
    loaded.GerarXml();
    EXPECT_EQ(loaded.XmlEnvio, request);
  }
}

// The steps build on each other, as the same event is changed further each time. From the second
// on its key is of model 65, where the totals follow dest and the recipient's IE is left out.
TEST_F(NFeEvents, EpecFollowsTheModelAndTheRecipient) {
  TInfEvento event = SampleEvent(teEPECNFe);
  EXPECT_THAT(Detail(event), HasSubstr("<dhEmi>2026-03-05T08:00:00-04:00</dhEmi>"));
  event.chDFe = SampleKey(65);
  EXPECT_THAT(Detail(event), testing::EndsWith("<CPF>52998224725</CPF></dest><vNF>100.50</vNF><vICMS>18.00</vICMS>"));
  // Punctuation is removed before the kind of document is chosen. What remains here has 14
  // characters, letters among them, and is written as a CNPJ; the 11 digits before gave a CPF.
  event.detEvento.dest.CNPJCPF = "12.ABC.345/01DE-35";
  EXPECT_THAT(Detail(event), HasSubstr("<CNPJ>12ABC34501DE35</CNPJ></dest>"));
  // A recipient abroad is identified by idEstrangeiro. The element is written even when empty,
  // together with an alert, and the CNPJ that is still set no longer appears.
  event.detEvento.dest.UF = "EX";
  EXPECT_THAT(Detail(event), HasSubstr("<UF>EX</UF><idEstrangeiro></idEstrangeiro></dest>"));
  EXPECT_THAT(batch_.ListaDeAlertas, ElementsAre("HP30 idEstrangeiro Nenhum valor informado"));
  // Without a state the whole dest group is dropped, so the issuer's IE is followed directly by
  // the total.
  event.detEvento.dest.UF = "";
  EXPECT_THAT(Detail(event), HasSubstr("</IE><vNF>"));
}

// For a refusal the reason text is left out, so latGPS comes straight after tpMotivo; an unset
// time of the hash gives no element instead of an empty one. The same goes for an authorisation
// that is not to be informed, where autXML ends the detail.
TEST_F(NFeEvents, LeaveOutWhatDoesNotApply) {
  TInfEvento failed = SampleEvent(teInsucessoEntregaNFe);
  failed.detEvento.tpMotivo = tmRecusa;
  failed.detEvento.dhHashTentativaEntrega = {};
  EXPECT_THAT(Detail(failed), HasSubstr("09:00:00-05:00</dhTentativaEntrega><nTentativa>002</nTentativa>"
                                        "<tpMotivo>2</tpMotivo><latGPS>-23.550520</latGPS>"));
  EXPECT_THAT(Detail(failed), Not(HasSubstr("dhHash")));

  TInfEvento party = SampleEvent(teAtorInteressadoNFe);
  party.detEvento.tpAutorizacao = taNaoInformar;
  EXPECT_THAT(Detail(party), testing::EndsWith("</autXML>"));
}

// Both events are in one batch, with the one that keeps its accents first: the exception made for
// it must not carry over to the next event.
TEST_F(NFeEvents, KeepAccentsOnlyInTheEventThatNeedsThem) {
  batch_.Evento = {{SampleEvent(teCancConcFinanceira)}, {SampleEvent(teCancelamento)}};
  batch_.GerarXml();
  EXPECT_THAT(batch_.XmlEnvio, HasSubstr("Cancelamento Conciliação Financeira"));
  EXPECT_THAT(batch_.XmlEnvio, HasSubstr("Emissao em duplicidade &amp; erro"));
}

// The number is a CPF filled up with three zeros to 14 digits, and the key is built from it too.
// As the issuer's it is cut back to "52998224725". Confirming the operation is done by the
// recipient, so there the same 14 digits remain a CNPJ.
TEST_F(NFeEvents, APersonWhoIssuedTheNoteIsAuthorByCpfButNotItsRecipient) {
  TInfEvento event = SampleEvent(teCancelamento);
  event.CNPJCPF = "00052998224725";
  event.chDFe = SampleKey(55, event.CNPJCPF, 920);
  EXPECT_THAT(Request(event), HasSubstr("<CPF>52998224725</CPF>"));
  event.tpEvento = teManifDestConfirmacao;
  EXPECT_THAT(Request(event), HasSubstr("<CNPJ>00052998224725</CNPJ>"));
}

// One more than allowed on both levels: 21 events for a limit of 20 and 101 payments for a limit
// of 100. Nothing is cut off, and the last event still gets its Id. The alert about the payments
// comes first, because the number of events is reported after the events are written.
TEST_F(NFeEvents, TooManyAreAllWrittenWithAnAlert) {
  batch_.Evento.assign(21, {SampleEvent(teConcFinanceira)});
  auto& payments = batch_.Evento.back().InfEvento.detEvento.detPag;
  payments.resize(101, payments.front());
  batch_.GerarXml();
  EXPECT_EQ(batch_.Document.Root().FindAll("evento").size(), 21U);
  EXPECT_EQ(batch_.Evento.back().InfEvento.Id, "ID110750" + SampleKey() + "01");
  EXPECT_THAT(batch_.ListaDeAlertas, ElementsAre("#1 dePag " + std::string(kOcorrenciasMaior) + "100",
                                                 "#1 evento " + std::string(kOcorrenciasMaior) + "20"));
}

TEST_F(NFeEvents, OneAloneIsAsInTheRequest) {
  TInfEvento event = SampleEvent(teCancelamento);
  const std::string alone = batch_.GerarXmlEvento(event);
  // The Id is "ID", the event code, the key and the sequence in two digits. Writing the event
  // again with its Id already set must give the same text.
  EXPECT_EQ(event.Id, "ID110111" + SampleKey() + "01");
  batch_.Evento = {{event}};
  batch_.GerarXml();
  EXPECT_EQ(batch_.XmlEnvio,
            R"(<envEvento xmlns="http://www.portalfiscal.inf.br/nfe" versao="1.00"><idLote>15</idLote>)" + alone +
                "</envEvento>");
}

// The name starts with the batch number for most of these types but with the key of the first
// event for an EPEC, which therefore fails while the batch is empty. Only letters and digits of
// the key are used, "../35A\1" giving "35A1", so a key cannot lead to another folder. A type
// without a file name fails even when there is an event.
TEST_F(NFeEvents, NameTheirRequestFiles) {
  EXPECT_EQ(batch_.ObterNomeArquivo(teCancSubst), "15-can-eve.xml");
  EXPECT_EQ(batch_.ObterNomeArquivo(teManifDestCiencia), "15-man-des.xml");
  EXPECT_THROW(batch_.ObterNomeArquivo(teEPECNFe), EventoException);
  batch_.Evento.emplace_back().InfEvento.chDFe = "../35A\\1";
  EXPECT_EQ(batch_.ObterNomeArquivo(teEPECNFe), "35A1-ped-epec.xml");
  EXPECT_THROW(batch_.ObterNomeArquivo(teInsucessoEntregaNFe), EventoException);
}

TEST_F(NFeEvents, AProcessedOneIsReadBareOrWrapped) {
  const std::string processed =
      R"(<procEventoNFe versao="1.00">)" +
      RetornarConteudoEntre(Request(SampleEvent(teCancelamento)), "</idLote>", "</envEvento>") +
      "<retEvento><infEvento><cStat>135</cStat><nProt>9</nProt></infEvento></retEvento></procEventoNFe>";
  for (const std::string& text : {processed, "<NFeDFe><procEventoNFe>" + processed + "</procEventoNFe></NFeDFe>"}) {
    TRetEventoNFe answer{{.XmlRetorno = text}};
    ASSERT_TRUE(answer.LerXml());
    EXPECT_EQ(answer.versao, "1.00");
    EXPECT_EQ(answer.signature, test::FormalSignature());
    EXPECT_EQ(answer.InfEvento.detEvento.xJust, "Emissao em duplicidade & erro");
    ASSERT_EQ(answer.retEvento.size(), 1U);
    EXPECT_EQ(answer.retEvento[0].nProt, "9");
  }
}

// The second result has nothing but a status, and must still be listed. The batch number is larger
// than 32 bits can hold.
TEST(NFeEventAnswer, HasTheBatchAndEveryResult) {
  TRetEventoNFe answer{{.XmlRetorno = R"(<retEnvEvento versao="1.00"><idLote>9876543210</idLote><tpAmb>2</tpAmb>
    <verAplic>SP1</verAplic><cOrgao>35</cOrgao><cStat>128</cStat><xMotivo>Lote processado</xMotivo>
    <retEvento><infEvento><cStat>135</cStat><chNFe>35</chNFe><tpEvento>110112</tpEvento></infEvento></retEvento>
    <retEvento><infEvento><cStat>573</cStat></infEvento></retEvento></retEnvEvento>)"}};
  ASSERT_TRUE(answer.LerXml());
  EXPECT_EQ(std::tie(answer.idLote, answer.tpAmb, answer.verAplic, answer.cOrgao, answer.cStat, answer.xMotivo),
            std::make_tuple(9876543210, taHomologacao, "SP1", 35, 128, "Lote processado"));
  ASSERT_EQ(answer.retEvento.size(), 2U);
  EXPECT_EQ(answer.retEvento[0].tpEvento, teCancSubst);
  EXPECT_EQ(answer.retEvento[0].chDFe, "35");
  EXPECT_EQ(answer.retEvento[1].cStat, 573);
}

// An event type that has no layout for writing is still read: each field found in the detail is
// taken, whichever type it normally belongs to.
TEST(NFeEventAnswer, ReadsTheFieldsOfATypeWithoutLayout) {
  TRetEventoNFe answer{{.XmlRetorno = R"(<evento><infEvento><tpEvento>610600</tpEvento><detEvento><tpAutor>5</tpAutor>
    <itemPedido><numItem>3</numItem></itemPedido><dest><UF>SP</UF></dest><vNF>7.00</vNF></detEvento></infEvento></evento>)"}};
  ASSERT_TRUE(answer.LerXml());
  const TDetEvento& det = answer.InfEvento.detEvento;
  EXPECT_EQ(det.tpAutor, taFisco);
  EXPECT_EQ(det.itemPedido.at(0).numItem, 3);
  EXPECT_EQ(det.vNF, 7);
}

// A text is refused when it is empty, not well formed, a wrapper without an event, or has an
// unknown code such as tpNF 7, and then the list stays as it was. Any other root counts as loaded
// and leaves an event with default values and the original text, so true alone does not mean that
// an event was found.
TEST(NFeEventLoading, AppendsNothingForWhatCannotBeReadAndAnEmptyEventForAnotherRoot) {
  TEventoNFe batch;
  for (const char* text : {"", "<evento>", "<procEventoNFe/>", "<NFeDFe><procEventoNFe/></NFeDFe>",
                           "<evento><infEvento><detEvento><tpNF>7</tpNF></detEvento></infEvento></evento>"}) {
    EXPECT_FALSE(batch.LerXMLFromString(text)) << text;
  }
  EXPECT_THAT(batch.Evento, IsEmpty());

  const std::string note = "<NFe><infNFe><ide><cUF>35</cUF></ide></infNFe></NFe>";
  EXPECT_TRUE(batch.LerXMLFromString(note));
  ASSERT_EQ(batch.Evento.size(), 1U);
  EXPECT_EQ(batch.Evento[0].XML, note);
  EXPECT_EQ(batch.Evento[0].InfEvento.chDFe, "");
  EXPECT_EQ(batch.Evento[0].RetInfEvento.cStat, 0);
}

TEST(NFeEventLoading, ReadsAPublishedLetter) {
  if (!test::RequirePublishedFiles()) return;
  TEventoNFe batch;
  ASSERT_TRUE(batch.LerXML(test::PublishedDocument("nfe/35180803102452000172550010000476051695511860-01-cce.xml")));
  const TInfEvento& event = batch.Evento.at(0).InfEvento;
  EXPECT_EQ(event.CNPJCPF, "75335849000115");
  EXPECT_EQ(event.detEvento.xCorrecao, "VOLUME: 4 VOLUMES");
  // The accents and signs of the conditions of use must come through reading unchanged.
  EXPECT_THAT(event.detEvento.xCondUso, HasSubstr("§ 1º-A"));
}

}  // namespace
}  // namespace zarvo::nfe
