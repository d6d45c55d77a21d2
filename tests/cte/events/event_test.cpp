/*
 * Runs event batches through TEventoCTe and compares the XML it writes with schemas, with its own
 * earlier output and with fixed text. The fixture holds one batch at layout 4.00, and tests change
 * Versao on it where the layout matters. Events get into batch_.Evento by hand, from XML or from
 * INI text, and come out through XmlEnvio or GerarXmlEvento. Reading XML appends to the batch
 * while loading INI text replaces it, so the tests clear or count the entries accordingly. Tests
 * that need published files return early when RequirePublishedFiles is false.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "cte/events/ZUZeCTe.EnvEvento.h"
#include "cte/sample_events.h"
#include "support/event_text.h"
#include "support/published.h"
#include "support/temp_folder.h"

namespace zarvo::cte {
namespace {

using test::DetailOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Goes into the INI text as the CNPJCPF of the taker and of the first sender, so it has to agree
// with the sample events compared there.
constexpr char kCnpj[] = "11222333000181";

struct Kind {
  TdfeTpEvento type;
  // Stem of the schema's file name: evGTV at version 4.00 becomes CTe/evGTV_v4.00.xsd.
  const char* schema;
  // False keeps the kind out of the schema check at 3.00 only; the other tests over this table
  // ignore it.
  bool in_300 = true;
};
// A kind added here also needs its keys in the INI text of IniGivesEveryBody, which loops over
// this table too.
constexpr Kind kKinds[] = {{teCCe, "evCCeCTe"},
                           {teCancelamento, "evCancCTe"},
                           {teEPEC, "evEPECCTe"},
                           {teMultiModal, "evRegMultimodal"},
                           {tePrestDesacordo, "evPrestDesacordo"},
                           {teGTV, "evGTV"},
                           {teComprEntrega, "evCECTe"},
                           {teCancComprEntrega, "evCancCECTe"},
                           {teCancPrestDesacordo, "evCancPrestDesacordo", false},
                           {teInsucessoEntregaCTe, "evIECTe", false},
                           {teCancInsucessoEntregaCTe, "evCancIECTe", false}};

class CTeEvents : public testing::Test {
 protected:
  // The alert format puts field code, tag and message in one line, which is what the expected
  // alerts spell out, as in "EP13 IE Conteúdo inválido".
  CTeEvents() {
    batch_.Versao = "4.00";
    batch_.Opcoes.FormatoAlerta = "%ID% %TAG% %MSG%";
  }

  // Takes a copy because GerarXmlEvento writes the Id into the event it is given.
  std::string Alone(TInfEvento event) { return batch_.GerarXmlEvento(event); }
  // Replaces the whole batch, so calls in a loop do not pile up. An event of the type teNaoMapeado
  // stands beside the one under test, which puts each schema and round-trip check on a batch of
  // two.
  std::string Request(const TInfEvento& event) {
    batch_.Evento = {{.InfEvento = event, .signature = test::FormalSignature()}, {test::SampleCTeEvent(teNaoMapeado)}};
    batch_.GerarXml();
    return batch_.XmlEnvio;
  }

  // Declared before batch_, so it exists when the batch is constructed and outlives it.
  test::StateTimeZones zones_;
  TEventoCTe batch_;
};

TEST_F(CTeEvents, AreValidByTheirPublishedSchemas) {
  if (!test::RequirePublishedFiles()) return;
  for (const char* version : {"3.00", "4.00"}) {
    batch_.Versao = version;
    for (const Kind& kind : kKinds) {
      // VersaoDF follows the text just put into Versao, so "3.00" compares equal to ve300 here.
      if (batch_.VersaoDF() == ve300 && !kind.in_300) continue;
      const std::string request = Request(test::SampleCTeEvent(kind.type));
      EXPECT_THAT(batch_.ListaDeAlertas, IsEmpty()) << kind.schema;
      EXPECT_TRUE(test::ValidateWithXmllint(request, fmt::format("CTe/eventoCTe_v{}.xsd", version)));
      std::string body = DetailOf(request);
      // The body is validated on its own, outside the elements around it, so its opening tag must
      // declare the namespace itself. The first '>' ends that tag: <evGTV> becomes <evGTV
      // xmlns="...">.
      body.insert(body.find('>'), fmt::format(R"( xmlns="{}")", kNamespaceCTe));
      EXPECT_TRUE(test::ValidateWithXmllint(body, fmt::format("CTe/{}_v{}.xsd", kind.schema, version)));
    }
  }
}

TEST_F(CTeEvents, AreWrittenAgainAsTheyWereRead) {
  for (const char* version : {"2.00", "4.00"}) {
    batch_.Versao = version;
    // No kind is skipped, even at 2.00: this compares the writer with the reader and asks no
    // schema.
    for (const Kind& kind : kKinds) {
      const std::string request = Request(test::SampleCTeEvent(kind.type));
      // LerXMLFromString appends, so without this the old event would still be first and the
      // comparison would prove nothing about reading.
      batch_.Evento.clear();
      ASSERT_TRUE(batch_.LerXMLFromString(request));
      batch_.GerarXml();
      EXPECT_EQ(batch_.XmlEnvio, request);
    }
  }
}

TEST_F(CTeEvents, EpecFollowsTheLayoutAndTheTakersState) {
  TInfEvento event = test::SampleCTeEvent(teEPEC);
  // The two offsets differ on purpose. The event's own time gets -03:00, while dhEmi gets the
  // -04:00 of the taker's state, AM in the matching INI text. The hour is not shifted: 08:00 stays
  // 08:00.
  EXPECT_THAT(batch_.GerarXmlEvento(event),
              testing::AllOf(HasSubstr("14:07:09-03:00</dhEvento>"), HasSubstr("<IE>ISENTO</IE></toma4>"),
                             HasSubstr("<dhEmi>2026-03-05T08:00:00-04:00</dhEmi>")));
  // GerarXmlEvento has filled in the Id: "ID", the type code 110113, the key and the sequence
  // number, three digits wide at 4.00.
  EXPECT_EQ(event.Id, "ID110113" + test::SampleEventKey() + "001");

  batch_.Versao = "2.00";
  // A bad value is still written and also reported. The IE loses its point and goes out as 12, and
  // the unknown state XX goes out unchanged.
  event.detEvento.IE = "1.2";
  event.detEvento.UFFim = "XX";
  EXPECT_THAT(batch_.GerarXmlEvento(event),
              HasSubstr("<IE>12</IE></toma04><modal>02</modal><UFIni>SP</UFIni><UFFim>XX</UFFim></evEPECCTe>"));
  // At 2.00 the sequence number has two digits, so the same event gets another Id.
  EXPECT_EQ(event.Id, "ID110113" + test::SampleEventKey() + "01");
  // The match is exact, so the first GerarXmlEvento of this test must have left no alert behind.
  EXPECT_THAT(batch_.ListaDeAlertas, ElementsAre("EP13 IE Conteúdo inválido", "EP16 UFFim Conteúdo inválido"));
}

TEST_F(CTeEvents, LeaveOutWhatDoesNotApply) {
  TInfEvento failed = test::SampleCTeEvent(teInsucessoEntregaCTe);
  // The sample carries a justification; with tmRecusa as the reason it has to disappear from the
  // XML although the field is still filled.
  failed.detEvento.tpMotivo = tmRecusa;
  failed.detEvento.dhHashTentativaEntrega = {};
  EXPECT_THAT(Alone(failed), Not(testing::AnyOf(HasSubstr("xJustMotivo"), HasSubstr("dhHash"))));
  // A type without a body of its own still gives an empty detEvento, not an error.
  EXPECT_THAT(Alone(test::SampleCTeEvent(teRegistroPassagemMDFe)),
              HasSubstr(R"(<detEvento versaoEvento="4.00"></detEvento>)"));
  // Alone does not add to the batch, so Evento is still empty here, and an empty batch is refused.
  EXPECT_THROW(batch_.GerarXml(), EventoException);
}

TEST_F(CTeEvents, NameTheirRequestFiles) {
  batch_.idLote = 42;
  // Only 35 of this key may reach the file name, so that the path in front of it cannot lead to
  // another folder.
  batch_.Evento.emplace_back().InfEvento.chDFe = "../35";
  // The letter is named by the lot number, the proof of delivery below by the key of its first
  // event.
  EXPECT_EQ(batch_.ObterNomeArquivo(teCCe), "42-cce.xml");
  EXPECT_EQ(batch_.ObterNomeArquivo(teComprEntrega), "35-comp-entr.xml");
  EXPECT_THROW(batch_.ObterNomeArquivo(teGTV), EventoException);
}

TEST_F(CTeEvents, IniGivesEveryBody) {
  // One text serves every kind. Each '|' becomes a line break later, so no value may contain one,
  // and the keys before [TOMADOR] fall into the [EVENTO001] section put in front. Numbers come
  // with a decimal comma, a decimal point and a thousands point: 12,5, 100.00 and 2.000,00. The
  // chNFe of FIM ends the list of deliveries after two.
  const std::string sections = fmt::format(
      "nProt=135260000000001|nProtCE=135260000000002|nProtIE=135260000000003|xJust=Emissão em duplicidade & erro|"
      "vICMS=12,5|vICMSST=1|vTPrest=100.00|vCarga=2.000,00|modal=02|UFIni=SP|UFFim=RJ|dhEmi=05/03/2026 08:00|"
      "xRegistro=Carga transferida para a balsa|nDoc=123456|xObs=Valor do frete diverge|UF=AM|xNome=Maria|"
      "dhEntrega=06/03/2026 09:00|latitude=-23,55052|longitude=-46.633308|hashEntrega={0}|dhHashEntrega=06/03/2026 10:00|"
      "dhTentativaEntrega=07/03/2026 09:00|nTentativa=2|tpMotivo=4|xJustMotivo=Estrada interditada pela chuva|"
      "hashTentativaEntrega={0}|dhHashTentativaEntrega=07/03/2026 10:00|"
      "[TOMADOR]|toma=4|UF=AM|CNPJCPF={1}|IE=ISENTO|"
      "[DETEVENTO001]|grupoAlterado=ide|campoAlterado=cfop|valorAlterado=6353|"
      "[DETEVENTO002]|grupoAlterado=infQ|campoAlterado=qCarga|valorAlterado=10|nroItemAlterado=3|"
      "[infGTV001]|nDoc=12345678901234567890|id=09876543210987654321|serie=001|subserie=002|dEmi=04/03/2026|nDV=7|"
      "qCarga=1,5|placa=ABC1D23|UF=SP|RNTRC=12345678|"
      "[infEspecie001001]|tpEspecie=2|vEspecie=30|[infEspecie001002]|tpEspecie=3|"
      "[rem001]|CNPJCPF={1}|IE=110042490114|UF=SP|xNome=Banco|[dest001]|CNPJCPF=52998224725|UF=RJ|xNome=Maria|"
      "[infEntrega0001]|chNFe={2}|[infEntrega0002]|chNFe={3}|[infEntrega0003]|chNFe=FIM",
      test::kHash, kCnpj, test::SampleEventKey(55), test::SampleEventKey(65));
  for (const Kind& kind : kKinds) {
    batch_.LerFromIni(ReplaceAll(fmt::format("[EVENTO001]|chCTe={}|dhEvento=05/03/2026 14:07:09|tpEvento={}|{}",
                                             test::SampleEventKey(), TpEventoToStr(kind.type), sections),
                                 "|", "\n"));
    // Holds on every pass of the loop because LerFromIni replaces the events of the pass before.
    ASSERT_EQ(batch_.Evento.size(), 1U);
    TInfEvento expected = test::SampleCTeEvent(kind.type);
    if (kind.type == teInsucessoEntregaCTe) expected.detEvento.UF.clear();  // Its INI has no state.
    // Compares the written XML, so keys that belong to other kinds may be read or ignored without
    // effect.
    EXPECT_EQ(Alone(batch_.Evento[0].InfEvento), Alone(expected));
  }
}

TEST_F(CTeEvents, IniWaybillsEndAtOneWithoutSender) {
  // Waybill 001 has no [rem001]. It is kept, but its [dest001] is not read and the list stops
  // there, so [infGTV002] is not reached.
  batch_.LerFromIni(
      "[EVENTO]\nidLote=9876543210\n[EVENTO001]\nchCTe=35\ntpEvento=110170\n[EVENTO002]\nchCTe=35\ntpEvento=110113\n"
      "[infGTV001]\nnDoc=1\n[dest001]\nCNPJCPF=2\n[infGTV002]\nnDoc=2");
  // Larger than 32 bits can hold, so the lot number must be read as a 64-bit value.
  EXPECT_EQ(batch_.idLote, 9876543210);
  ASSERT_EQ(batch_.Evento.size(), 2U);
  const auto& waybills = batch_.Evento[0].InfEvento.detEvento.infGTV;
  ASSERT_EQ(waybills.size(), 1U);
  EXPECT_EQ(waybills[0].dest.CNPJCPF, "");
  // The expected taker when the text has no [TOMADOR] section.
  EXPECT_EQ(batch_.Evento[1].InfEvento.detEvento.toma, tmExpedidor);
}

TEST_F(CTeEvents, ThoseOfTheAuthorityAreLoadedWhole) {
  // The elements carry a prefix, which the reader has to look past. There is no cOrgao either; the
  // expected 43 can only come from the start of chCTe.
  ASSERT_TRUE(batch_.LerXMLFromString(R"(<c:procEventoCTe xmlns:c="urn:c"><c:eventoCTe><c:infEvento>
    <c:chCTe>43</c:chCTe><c:tpEvento>310610</c:tpEvento><c:detEvento versaoEvento="4.00"><c:evCTeAutorizadoMDFe>
    <c:MDFe><c:chMDFe>58</c:chMDFe><c:modal>03</c:modal><c:nProt>9</c:nProt></c:MDFe>
    <c:emit><c:CPF>1</c:CPF><c:xNome>Ana</c:xNome></c:emit></c:evCTeAutorizadoMDFe></c:detEvento></c:infEvento>
    </c:eventoCTe><c:retEventoCTe><c:infEvento><c:cStat>135</c:cStat></c:infEvento></c:retEventoCTe></c:procEventoCTe>)"));
  // Escapes do not work inside a raw string, so the Latin-1 byte for ã sits in an ordinary literal
  // between two raw ones.
  ASSERT_TRUE(batch_.LerXMLFromString(R"(<?xml version="1.0" encoding="ISO-8859-1"?><evento><infEvento>
    <tpEvento>510630</tpEvento><detEvento><evCTeRegPassagemAutoMDFe><cUFTransito>41</cUFTransito>
    <dhPass>2026-03-05T08:00:00-03:00</dhPass><latitude>-25.5</latitude><xFunc>Jo)"
                                      "\xE3"
                                      R"(o</xFunc>
    </evCTeRegPassagemAutoMDFe></detEvento></infEvento></evento>)"));
  // An empty text is refused and adds no event, which is why the size below is still 2.
  EXPECT_FALSE(batch_.LerXMLFromString(""));
  ASSERT_EQ(batch_.Evento.size(), 2U);

  // Binds the item's members by position, so adding or reordering members of that type breaks this
  // line.
  const auto& [event, signature, result, text] = batch_.Evento[0];
  const TDetEvento& det = event.detEvento;
  EXPECT_EQ(std::tie(event.cOrgao, event.versaoEvento, result.cStat), std::make_tuple(43, "4.00", 135));
  EXPECT_EQ(std::tie(det.MDFe.chMDFe, det.MDFe.modal, det.MDFe.nProt, det.emit.CNPJCPF, det.emit.xNome),
            std::make_tuple("58", mdAquaviario, "9", "1", "Ana"));
  const TDetEvento& passage = batch_.Evento[1].InfEvento.detEvento;
  // The time keeps the hour written in the text, 8, and the offset -03:00 is not applied to it.
  EXPECT_EQ(std::tie(passage.cUFTransito, passage.dhPass, passage.latitude, passage.xFunc),
            std::make_tuple(41, DateTime(2026, 3, 5, 8), -25.5, "João"));
}

TEST_F(CTeEvents, AFileIsReadByItsDeclarationAndAsUtf8WithoutOne) {
  const test::TempFolder folder;
  // Both files share this text; they differ only in the declaration and in the bytes of the word
  // Emissão.
  const std::string body = R"(<infEvento><tpEvento>110111</tpEvento><detEvento><evCancCTe><xJust>)";
  const std::string tail = "</xJust></evCancCTe></detEvento></infEvento></eventoCTe>";
  ASSERT_TRUE(batch_.LerXML(folder.Write("utf8.xml", "<eventoCTe>" + body + "Emissão" + tail)));
  ASSERT_TRUE(batch_.LerXML(folder.Write(
      "latin1.xml", R"(<?xml version="1.0" encoding="ISO-8859-1"?><eventoCTe>)" + body + "Emiss\xE3o" + tail)));
  ASSERT_EQ(batch_.Evento.size(), 2U);
  EXPECT_EQ(batch_.Evento[0].InfEvento.detEvento.xJust, "Emissão");
  EXPECT_EQ(batch_.Evento[1].InfEvento.detEvento.xJust, "Emissão");
}

TEST_F(CTeEvents, APublishedLetterKeepsItsIdAndItsFixedText) {
  if (!test::RequirePublishedFiles()) return;
  ASSERT_TRUE(
      batch_.LerXML(test::PublishedDocument("cte/cce35150107565416000104570000000012301000012300-ped-eve.xml")));
  // Copied out of the batch, so what is written below cannot change the Id that was read.
  const TInfEventoCollectionItem published = batch_.Evento.at(0);
  EXPECT_EQ(published.InfEvento.detEvento.infCorrecao.size(), 2U);
  EXPECT_THAT(published.XML, HasSubstr(fmt::format("<xCondUso>{}</xCondUso>", TDetEvento::xCondUso)));

  // The width of the sequence number in the Id depends on the layout, so the version is set before
  // writing. Alone works on a copy, which leaves the published Id as the value to compare with.
  batch_.Versao = "3.00";
  EXPECT_THAT(Alone(published.InfEvento), HasSubstr('"' + published.InfEvento.Id + '"'));
}

}  // namespace
}  // namespace zarvo::cte
