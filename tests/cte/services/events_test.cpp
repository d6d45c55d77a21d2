#include "base/text.h"
#include "cte/ZUZeCTeDACTEClass.h"
#include "cte/component_fixture.h"
#include "cte/sample_events.h"
#include "platform/files.h"
#include "platform/mail.h"
#include "support/published.h"

namespace zarvo::cte {
namespace {

using test::Raises;
using testing::AnyOf;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

class Events : public test::CTeComponentTest {
 protected:
  // Adds a sample event and ties it to `document`, whose key and protocol are copied in, so the
  // document must already be authorised but need not outlive the call. The sequence has to differ
  // between events of one type for one document. The reference returned allows the body to be
  // changed before sending, and stays good while more events are added, since a deque does not
  // move its items at the end; clearing the batch ends it.
  TInfEvento& AddEvent(TdfeTpEvento type, const Conhecimento& document, int sequence = 1) {
    TInfEvento& event = events_.emplace_back().InfEvento = test::SampleCTeEvent(type);
    event.chDFe = document.NumID();
    event.dhEvento = platform::Now();
    event.nSeqEvento = sequence;
    event.detEvento.nProt = document.CTe.procCTe.nProt;
    return event;
  }

  // The signature is checked each time, the schema only where the published files are at hand.
  void ExpectSoundProof(const std::string& proof) const {
    EXPECT_THAT(authority_.SignatureError(proof, "infEvento"), IsEmpty());
    if (test::RequirePublishedFiles()) {
      EXPECT_TRUE(test::ValidateWithXmllint(proof, "CTe/procEventoCTe_v4.00.xsd"));
    }
  }

  // An alias of the component's own batch: what is added here is what `EnviarEvento` sends.
  std::deque<TInfEventoCollectionItem>& events_ = component_.EventoCTe.Evento;
};

TEST_F(Events, EachEventOfABatchIsSentAloneAndGetsItsOwnProof) {
  const Conhecimento& document = Authorise();
  settings_.Arquivos.SalvarEvento = true;
  // The texts hold an ampersand and a less-than sign, so the checks below can tell whether the
  // saved proof is still escaped.
  AddEvent(teCCe, document).detEvento.infCorrecao = {{"compl", "xObs", "Doca 3 & portaria"}};
  AddEvent(teCCe, document, 2).detEvento.infCorrecao = {{"ide", "natOp", "Frete < 100"}};
  AddEvent(teCancelamento, document).detEvento.xJust = "Carga extraviada & devolvida";
  const std::size_t before = authority_.Requests().size();
  EXPECT_TRUE(component_.EnviarEvento(3));

  // Three events cost three requests: the batch is not sent as one message.
  EXPECT_EQ(authority_.Requests().size(), before + 3);
  const auto& answers = services_.EnvEvento.EventoRetorno.retEvento;
  ASSERT_EQ(answers.size(), 3U);
  for (std::size_t index = 0; index < events_.size(); ++index) {
    SCOPED_TRACE(index);
    const TRetInfEvento& result = events_[index].RetInfEvento;
    // The result in the event and the entry in the list of answers must belong together, index by
    // index.
    EXPECT_EQ(result.cStat, 135) << result.xMotivo;
    EXPECT_EQ(answers[index].nProt, result.nProt);
    // What the caller gets is what is saved: with its declaration, and nothing decoded.
    EXPECT_THAT(result.XML, StartsWith("<?xml"));
    EXPECT_EQ(platform::ReadFile(result.NomeArquivo), result.XML);
    ExpectSoundProof(result.XML);
  }
  EXPECT_NE(events_[0].RetInfEvento.nProt, events_[1].RetInfEvento.nProt);
  EXPECT_THAT(events_[0].RetInfEvento.XML, HasSubstr("Doca 3 &amp; portaria"));
  EXPECT_THAT(events_[1].RetInfEvento.XML, HasSubstr("Frete &lt; 100"));
  // Each file is named by the digits of its event's Id.
  EXPECT_THAT(events_[1].RetInfEvento.NomeArquivo, EndsWith("110110" + document.NumID() + "002-procEventoCTe.xml"));
  EXPECT_THAT(events_[2].RetInfEvento.NomeArquivo, EndsWith("110111" + document.NumID() + "001-procEventoCTe.xml"));
}

TEST_F(Events, ACancellationInALaterMonthIsFiledBesideTheRecordOfTheMonthThatSentTheCTe) {
  settings_.Arquivos.SetSepararPorMes(true);
  // Filled two minutes before the year ends, and sent ten seconds into the next one.
  TCTe model = test::MinimalCTe();
  // The issue date falls in December 2026 but the sending in January 2027, and the record is filed
  // under 202701: the month of sending decides the folder.
  model.ide.dhEmi = DateTime(2026, 12, 31, 23, 58);
  clock_.Set(DateTime(2027, 1, 1, 0, 0, 10));
  const Conhecimento& document = Authorise(std::move(model));
  ASSERT_TRUE(document.Confirmado()) << document.Msg();
  const std::string key = document.NumID();
  ASSERT_TRUE(platform::FileExists(folder_.Path("202701/" + key + "-cte.xml")));

  // In February, with no CT-e at hand.
  clock_.Set(DateTime(2027, 2, 3, 9, 0));
  AddEvent(teCancelamento, document);
  // The event has copied its key and protocol by now. `document` refers into the collection and
  // must not be used after this, which is why the key was copied above.
  documents_.Clear();
  ASSERT_TRUE(component_.EnviarEvento(1));
  ASSERT_EQ(events_[0].RetInfEvento.cStat, 135) << events_[0].RetInfEvento.xMotivo;
  const std::string events = key + "-CTeDFe.xml";
  EXPECT_THAT(folder_.Read("202701/" + events), HasSubstr("<protCTe"));
  // A folder for February would mean that the cancellation was filed by its own date, apart from
  // the record.
  EXPECT_FALSE(platform::FolderExists(folder_.Path("202702")));
}

// The emission form of the document decides the address, not the one configured. With the setting
// at normal and a document of SVC-RS, the query and the cancellation go to SVC-RS and the
// correction to the state. In the last case the setting is SVC-SP and the document normal, so all
// of them go to the state.
TEST_F(Events, ACTeIsAskedForAndCancelledWhereItWasAuthorisedAndCorrectedAtItsState) {
  const struct {
    TZUZeTipoEmissao configured, of_document;
    const char* authoriser;
  } cases[] = {{teNormal, teSVCRS, "/SVC-RS/"}, {teNormal, teSVCSP, "/SVC-SP/"}, {teSVCSP, teNormal, "/UF/"}};
  for (int number = 1; const auto& c : cases) {
    SCOPED_TRACE(c.authoriser);
    settings_.Geral.FormaEmissao = c.configured;
    documents_.Clear();
    TCTe contingency = test::MinimalCTe();
    contingency.ide.tpEmis = c.of_document;
    const Conhecimento& document = Authorise(contingency, number++);
    EXPECT_THAT(LastRequest().path, HasSubstr(c.authoriser));
    // The state knows only what it authorised itself, until it is told of the rest.
    EXPECT_TRUE(component_.Consultar());
    EXPECT_THAT(LastRequest().path, HasSubstr(c.authoriser));

    // Without this the state would not know a CT-e authorised in contingency, and the correction
    // could not be registered there.
    authority_.Synchronise();
    events_.clear();
    AddEvent(teCCe, document).detEvento.infCorrecao = {{"compl", "xObs", "Doca 3"}};
    EXPECT_TRUE(component_.EnviarEvento(1));
    EXPECT_THAT(LastRequest().path, HasSubstr("/UF/"));
    events_.clear();
    AddEvent(teCancelamento, document).detEvento.xJust = "Carga extraviada e devolvida";
    EXPECT_TRUE(component_.EnviarEvento(2));
    EXPECT_THAT(LastRequest().path, HasSubstr(c.authoriser));
    EXPECT_EQ(events_[0].RetInfEvento.cStat, 135) << events_[0].RetInfEvento.xMotivo;
  }
}

TEST_F(Events, TheFirstRefusalStopsTheBatch) {
  const Conhecimento& document = Authorise();
  AddEvent(teCCe, document).detEvento.infCorrecao = {{"compl", "xObs", "Primeira"}};
  AddEvent(teCCe, document, 2).detEvento.infCorrecao = {{"compl", "xObs", "Segunda"}};
  AddEvent(teCCe, document, 3).detEvento.infCorrecao = {{"compl", "xObs", "Terceira"}};
  // One event is let through before the refusal, so 135 goes to the first and 999 to the second.
  authority_.Script({.kind = "verdict", .service = "cte.event", .skip = 1, .cStat = 999, .xMotivo = "Recusada"});
  const std::size_t before = authority_.Requests().size();
  EXPECT_THAT([&] { component_.EnviarEvento(1); }, Raises("Recusada"));
  // Two more requests, not three: the third event was never sent, and its result keeps the status
  // 0.
  EXPECT_EQ(authority_.Requests().size(), before + 2);
  // The answers are listed in the order of the events, up to the refusal.
  const auto& answers = services_.EnvEvento.EventoRetorno.retEvento;
  ASSERT_EQ(answers.size(), 2U);
  EXPECT_EQ(answers[0].cStat, 135);
  EXPECT_EQ(answers[1].cStat, 999);
  EXPECT_EQ(events_[0].RetInfEvento.nProt, answers[0].nProt);
  EXPECT_EQ(events_[2].RetInfEvento.cStat, 0);
}

TEST_F(Events, ACancellationKeepsTheMessageOfAFailureThatHadNoAnswer) {
  const Conhecimento& document = Authorise();
  // The connection is dropped before the authority handles the event, so nothing is registered and
  // the same cancellation can still be accepted below.
  authority_.Script({.kind = "drop-before-processing", .service = "cte.event"});
  EXPECT_THAT([&] { component_.Cancelamento("Carga extraviada na estrada"); }, Raises("Erro"));

  authority_.Script({.kind = "verdict", .service = "cte.event", .cStat = 999, .xMotivo = "Prazo vencido"});
  // The message must be that of the new answer, with nothing left over from the failure before it.
  EXPECT_THAT([&] { component_.Cancelamento("Carga extraviada na estrada"); }, Raises("Prazo vencido"));

  EXPECT_TRUE(component_.Cancelamento("Carga extraviada na estrada"));
  EXPECT_EQ(services_.EnvEvento.EventoRetorno.retEvento.at(0).chDFe, document.NumID());
}

// Each type goes out with the body that has every field, so a type that is not known, or that
// writes fields of another, shows as a failure. Cancellation is sent by the tests above.
TEST_F(Events, EveryTypeIsRegistered) {
  const TdfeTpEvento types[] = {
      teCCe,          teMultiModal,       tePrestDesacordo,      teCancPrestDesacordo,      teGTV,
      teComprEntrega, teCancComprEntrega, teInsucessoEntregaCTe, teCancInsucessoEntregaCTe, teEPEC};
  const Conhecimento& document = Authorise();
  for (const TdfeTpEvento type : types) {
    SCOPED_TRACE(TpEventoToStr(type));
    events_.clear();
    AddEvent(type, document);
    EXPECT_NO_THROW(component_.EnviarEvento(1));
    EXPECT_EQ(LastRequest().service, "cte.event");
    EXPECT_THAT(events_[0].RetInfEvento.cStat, AnyOf(135, 136)) << events_[0].RetInfEvento.xMotivo;
  }
}

TEST_F(Events, AnEpecGoesToTheAddressThatTheStateGivesForIt) {
  std::string table;
  for (const std::string& line : SplitLines(authority_.ServiceTable("CTe"))) {
    // Only the lines for the EPEC service are pointed elsewhere. Had the sender used the common
    // event address for all types, the first path below would still hold `/UF/`.
    table += (line.starts_with("RecepcaoEventoAN_") ? ReplaceAll(line, "/UF/", "/AN/") : line) + "\n";
  }
  settings_.Arquivos.SetIniServicos(folder_.Write("tabela.ini", table));
  const Conhecimento& document = Authorise();
  AddEvent(teEPEC, document);
  EXPECT_TRUE(component_.EnviarEvento(1));
  EXPECT_THAT(LastRequest().path, HasSubstr("/AN/H/cte.event"));
  events_.clear();
  AddEvent(teCCe, document);
  EXPECT_TRUE(component_.EnviarEvento(2));
  EXPECT_THAT(LastRequest().path, HasSubstr("/UF/H/cte.event"));
}

TEST_F(Events, TheTimesOfADeliveryTakeTheOffsetOfItsState) {
  const Conhecimento& document = Authorise();
  // The offset now follows the state named in the event. The carrier is in São Paulo, at -03:00,
  // so an event of Amazonas has to show -04:00 to prove that its own state was used.
  settings_.WebServices.TimeZoneConf.SetModoDeteccao(tzEstado);
  for (const auto& [type, element] :
       {std::pair(teComprEntrega, "dhEntrega"), {teInsucessoEntregaCTe, "dhTentativaEntrega"}}) {
    SCOPED_TRACE(element);
    events_.clear();
    AddEvent(type, document).detEvento.UF = "AM";
    component_.EnviarEvento(1);
    EXPECT_THAT(LastRequest().message, HasSubstr(std::string("-04:00</") + element + ">"));
  }
}

TEST_F(Events, TheMailCarriesTheProcessedEventInUtf8) {
  // Keeps the attachments instead of sending them, so that the test can read what a recipient
  // would get.
  struct Outbox : platform::TZUZeMail {
    void Send(const platform::MailMessage& message) override { attachments = message.attachments; }
    std::vector<platform::MailAttachment> attachments;
  };
  // Stands in for the real printer: it writes a small file and leaves its path in `pdf_file_`,
  // which gives the mail a second attachment.
  struct PdfPrinter : TZUZeCTeDACTEClass {
    void ImprimirEVENTOPDF(const TCTe* /*ACTe*/) override {
      pdf_file_ = PathPDF() + "evento.pdf";
      platform::WriteFile(pdf_file_, "%PDF");
    }
  };
  const Conhecimento& document = Authorise();
  // The accents have to survive into the event, or the text would be plain ASCII and say nothing
  // about the encoding.
  settings_.Geral.RetirarAcentos = false;
  AddEvent(teCCe, document).detEvento.infCorrecao = {{"compl", "xObs", "Doca três & portão"}};
  ASSERT_TRUE(component_.EnviarEvento(1));
  const TRetInfEvento& result = events_[0].RetInfEvento;

  const auto outbox = std::make_shared<Outbox>();
  component_.MAIL = outbox;
  PdfPrinter printer;
  printer.SetPathPDF(folder_.Path());
  component_.SetDACTE(&printer);
  component_.EnviarEmailEvento({.sPara = "fiscal@example.com"});
  // The component holds a bare pointer to a local object, so it is taken back before `printer`
  // goes out of scope.
  component_.SetDACTE(nullptr);

  ASSERT_EQ(outbox->attachments.size(), 2U);
  const platform::MailAttachment& xml = outbox->attachments[0];
  EXPECT_EQ(xml.name, OnlyNumber(events_[0].InfEvento.Id) + "-procEventoCTe.xml");
  // The attachment is byte for byte the XML that the sending returned, not one written anew for
  // the mail.
  EXPECT_EQ(xml.bytes, result.XML);
  EXPECT_THAT(xml.bytes, HasSubstr("Doca três &amp; portão"));
}

}  // namespace
}  // namespace zarvo::cte
