/*
 * Pins down the event batch in both directions: fields become a request through GerarXml and
 * XmlEnvio, and request text or files become events through LerXMLFromString and LerXML. The round
 * trips compare what is written after reading with what was read, so a value lost on either way
 * shows. Reading appends to Evento while writing takes only its first item, so a test that reads
 * and then writes starts from a fresh batch.
 */
#include <string>
#include <string_view>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/code_page.h"
#include "mdfe/events/event_text.h"
#include "mdfe/sample_manifests.h"
#include "support/published.h"
#include "support/temp_folder.h"

namespace zarvo::mdfe {
namespace {

using test::SampleManifestEvent;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

TEST(MDFeEventBatch, EverySignedRequestSurvivesWriteReadWrite) {
  for (const TdfeTpEvento type : test::kManifestEventTypes) {
    TInfEvento event = SampleManifestEvent(type);
    event.detEvento.indEncPorTerceiro = tiSim;
    const std::string request = Request(event, {"#ID", "digest", "value", "certificate"});

    TEventoMDFe batch;
    batch.Versao = "3.00";
    ASSERT_TRUE(batch.LerXMLFromString(request));
    EXPECT_EQ(batch.Evento[0].InfEvento.versaoEvento, "3.00");
    batch.GerarXml();
    EXPECT_EQ(batch.XmlEnvio, request);
    EXPECT_THAT(batch.ListaDeAlertas, ElementsAre());
  }
}

TEST(MDFeEventBatch, OtherProgramsRequestsKeepTheirValues) {
  if (!test::RequirePublishedFiles()) return;
  for (const std::string name : {"encerramento-ped-eve.xml", "inclusao-dfe-ped-eve.xml"}) {
    TEventoMDFe batch;
    batch.Versao = "3.00";
    ASSERT_TRUE(batch.LerXML(test::PublishedDocument("mdfe/" + name)));
    batch.GerarXml();
    // Cuts away what precedes infEvento, so that the declaration and the root do not count, and
    // compares the rest through OnlyAlphaNum on both sides. A text without that tag makes substr
    // throw std::out_of_range, which fails the test.
    const auto content = [](const std::string& text) { return OnlyAlphaNum(text.substr(text.find("<infEvento"))); };
    EXPECT_EQ(content(batch.XmlEnvio), content(batch.Evento[0].XML));
  }
}

TEST(MDFeEventBatch, WritesOnlyItsFirstEvent) {
  TEventoMDFe batch;
  batch.Versao = "1.00";
  EXPECT_THROW(batch.GerarXml(), EventoException);

  batch.Evento = {{SampleManifestEvent(teEncerramento)}, {SampleManifestEvent(teCancelamento)}};
  batch.GerarXml();
  // At layout 1.00 the time ends at the seconds, with no zone offset before the closing tag.
  EXPECT_THAT(batch.XmlEnvio,
              AllOf(HasSubstr("14:07:09</dhEvento>"), HasSubstr(R"(<detEvento versaoEvento="1.00"><evEncMDFe>)"),
                    Not(HasSubstr("indEncPorTerceiro")), Not(HasSubstr("Signature"))));
  // GerarXml sets the Id from the type, the key and the sequence in two digits: ID, 110112, the
  // key, 01. The second event, left out of the request, keeps its blank Id.
  EXPECT_EQ(batch.Evento[0].InfEvento.Id, "ID110112" + test::SampleManifestKey() + "01");
  EXPECT_EQ(batch.Evento[1].InfEvento.Id, "");
  EXPECT_THAT(Request(SampleManifestEvent(teEncerramentoFisco)), HasSubstr(R"("3.00"></detEvento>)"));
}

TEST(MDFeEventBatch, PaymentsAlertUnderTheEventsOwnIds) {
  TEventoMDFe batch;
  batch.Opcoes.FormatoAlerta = "%ID% %TAG%";
  batch.Evento = {{SampleManifestEvent(tePagamentoOperacao)}};
  TinfPagCollectionItem& payment = batch.Evento[0].InfEvento.detEvento.infPag[0];
  // The last check digit of 52998224725 is 5, so a 6 makes the number fail its check.
  payment.CNPJCPF = "52998224726";
  // The 991 blank components raise one alert, for their count, and none of their own.
  payment.Comp.resize(991);
  payment.infBanc = {};
  batch.GerarXml();
  EXPECT_THAT(batch.ListaDeAlertas, ElementsAre("EP12 CPF", "#1 Comp", "HP19 codBanco", "HP19 codAgencia"));
}

// The dots and slashes of the key drop out, so ../35/26 gives 3526 and the name holds no path. A
// type with no file name of its own throws.
TEST(MDFeEventBatch, NamesFilesByTheDigitsOfTheKey) {
  TEventoMDFe batch;
  batch.Evento.emplace_back().InfEvento.chDFe = "../35/26";
  EXPECT_EQ(batch.ObterNomeArquivo(teEncerramento), "3526-ped-eve.xml");
  EXPECT_EQ(batch.ObterNomeArquivo(teInclusaoDFe), "3526-inc-eve.xml");
  EXPECT_THROW(batch.ObterNomeArquivo(teEncerramentoFisco), EventoException);
}

TEST(MDFeEventBatch, AFileIsReadInTheEncodingThatItsWriterChose) {
  const std::string event = R"(<eventoMDFe><infEvento><tpEvento>110111</tpEvento><detEvento versaoEvento="3.00">
    <evCancMDFe><xJust>Emissão em duplicidade</xJust></evCancMDFe></detEvento></infEvento></eventoMDFe>)";
  const auto declared = [&](std::string_view encoding) {
    return fmt::format(R"(<?xml version="1.0" encoding="{}"?>{})", encoding, event);
  };
  const auto utf16 = [](std::string_view text) {
    // Byte order mark FF FE, then each unit with its low byte first: ã, U+00E3, becomes E3 00.
    std::string bytes = "\xFF\xFE";
    for (const char16_t unit : ToUtf16(text)) bytes += {static_cast<char>(unit & 0xFF), static_cast<char>(unit >> 8)};
    return bytes;
  };
  const std::string files[] = {event,
                               "\xEF\xBB\xBF" + declared("UTF-8"),
                               ToWindows1252(event),
                               ToWindows1252(declared("ISO-8859-1")),
                               ToWindows1252(declared("windows-1252")),
                               utf16(declared("UTF-16"))};
  const test::TempFolder folder;
  for (const std::string& bytes : files) {
    // A new batch for each file, since reading appends and at(0) would otherwise keep showing the
    // first file's event.
    TEventoMDFe batch;
    ASSERT_TRUE(batch.LerXML(folder.Write("event.xml", bytes))) << bytes;
    EXPECT_EQ(batch.Evento.at(0).InfEvento.detEvento.xJust, "Emissão em duplicidade") << bytes;
    EXPECT_THAT(batch.Evento.at(0).XML, HasSubstr("<xJust>Emissão em duplicidade</xJust>")) << bytes;
  }
  // These bytes would be UTF-8 as well, but the declaration says what they are.
  TEventoMDFe batch;
  ASSERT_TRUE(batch.LerXML(folder.Write("event.xml", declared("ISO-8859-1"))));
  // ã is C3 A3 in UTF-8; read as ISO-8859-1, those two bytes are Ã and £.
  EXPECT_EQ(batch.Evento.at(0).InfEvento.detEvento.xJust, "EmissÃ£o em duplicidade");
}

TEST(MDFeEventBatch, LoadsAProcessedEventNothingFromAFailureAndAnEmptyEventFromAnotherRoot) {
  const std::string text = R"(<?xml version="1.0" encoding="ISO-8859-1"?><procEventoMDFe versao="3.00">
    <evento><infEvento><chMDFe>4126</chMDFe><tpEvento>110116</tpEvento><detEvento><evPagtoOperMDFe>
      <infPag><indPag>0</indPag><infPrazo/></infPag></evPagtoOperMDFe></detEvento></infEvento></evento>
    <retEventoMDFe><infEvento><xMotivo>Rejeição</xMotivo></infEvento><infEvento/></retEventoMDFe></procEventoMDFe>)";
  const test::TempFolder folder;
  TEventoMDFe batch;
  ASSERT_TRUE(batch.LerXML(folder.Write("event.xml", ToWindows1252(text))));
  // Neither failure adds an event or drops the one already read: with the manifest's empty event
  // below, the count is 2.
  for (const char* bad : {"", "<eventoMDFe>"}) EXPECT_FALSE(batch.LerXMLFromString(bad));

  // A manifest holds no event: it is read as an empty one.
  EXPECT_TRUE(batch.LerXMLFromString("<MDFe/>"));

  ASSERT_EQ(batch.Evento.size(), 2U);
  // The text has no cOrgao; it comes from 41, the first two digits of the key 4126.
  EXPECT_EQ(batch.Evento[0].InfEvento.cOrgao, 41);
  EXPECT_TRUE(batch.Evento[0].InfEvento.detEvento.infPag.at(0).infPrazo.empty());
  // The answer holds a second, empty infEvento, which must not blank the reason read from the
  // first.
  EXPECT_EQ(batch.Evento[0].RetInfEvento.xMotivo, "Rejeição");
  EXPECT_EQ(batch.Evento[1].XML, "<MDFe/>");
  EXPECT_EQ(batch.Evento[1].InfEvento.tpEvento, TInfEvento{}.tpEvento);
}

// infEvento stands both in the event and in its answer, two wrappers deep: type and key must come
// from the first, the protocol number from the second.
TEST(MDFeEventBatch, AProcessedEventWrappedOnceMoreAsASituationAnswerHasItIsReadAsWell) {
  const std::string text = R"(<procEventoMDFe versao="3.00"><procEventoMDFe versao="3.00"
      xmlns="http://www.portalfiscal.inf.br/mdfe"><eventoMDFe versao="3.00"><infEvento><chMDFe>4126</chMDFe>
      <tpEvento>110112</tpEvento><nSeqEvento>1</nSeqEvento></infEvento></eventoMDFe><retEventoMDFe versao="3.00">
      <infEvento><cStat>135</cStat><nProt>941260000000001</nProt></infEvento></retEventoMDFe></procEventoMDFe>
    </procEventoMDFe>)";
  TEventoMDFe batch;
  ASSERT_TRUE(batch.LerXMLFromString(text));
  EXPECT_EQ(batch.Evento.at(0).InfEvento.tpEvento, teEncerramento);
  EXPECT_EQ(batch.Evento[0].InfEvento.chDFe, "4126");
  EXPECT_EQ(batch.Evento[0].RetInfEvento.nProt, "941260000000001");
}

}  // namespace
}  // namespace zarvo::mdfe
