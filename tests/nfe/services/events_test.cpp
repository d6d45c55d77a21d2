/*
 * Sends events for notes to a simulated authority and checks where each request went, what came
 * back and which files were left. A note is authorised first, AddEvent then puts events into the
 * component's own batch, and EnviarEvento sends them and leaves each answer in the RetInfEvento of
 * its event. The batch outlives a call, so tests that send again clear it first. The authority
 * records its requests, by which the tests check the routing or that nothing was sent.
 */
#include <errno.h>

#include "e2e/failing_disk/failing_disk.h"
#include "nfe/component_fixture.h"
#include "nfe/sample_events.h"
#include "platform/files.h"
#include "support/process.h"
#include "support/published.h"

namespace zarvo::nfe {
namespace {

using test::Raises;
using testing::HasSubstr;

class Events : public test::NFeComponentTest {
 protected:
  // Needs a note in notes_, since the protocol is copied from the first one. The key is cleared so
  // that the component has to take it from the loaded note; a test with several notes must set
  // both itself. The returned reference survives further additions, because a deque does not move
  // its elements when it grows at the end, but not a clear().
  TInfEvento& AddEvent(TdfeTpEvento type, int sequence = 0) {
    TInfEvento& event = events_.emplace_back().InfEvento = test::SampleEvent(type);
    event.chDFe.clear();
    event.nSeqEvento = sequence;
    event.detEvento.nProt = notes_[0].NFe.procNFe.nProt;
    return event;
  }

  // An alias of the component's batch, not a copy: what a test adds here is what gets sent, and
  // the answers are read from the same elements.
  std::deque<TInfEventoCollectionItem>& events_ = component_.EventoNFe.Evento;
};

TEST_F(Events, EachEventOfABatchGetsItsOwnProof) {
  const std::string key = Authorise().NumID();
  settings_.Arquivos.SalvarEvento = settings_.Arquivos.AdicionarLiteral = true;
  AddEvent(teCCe);
  AddEvent(teCCe, 2);
  // The cancellation is handed over without its protocol, and must still end in a valid proof like
  // the other two.
  AddEvent(teCancelamento).detEvento.nProt.clear();
  EXPECT_TRUE(component_.EnviarEvento(3));

  EXPECT_NE(events_[0].RetInfEvento.nProt, events_[1].RetInfEvento.nProt);
  // The name joins the type's code, the note's key and the sequence in two digits: 110110, the
  // key, 02. The cancellation below was added with sequence 0 and is filed as 01.
  EXPECT_THAT(events_[1].RetInfEvento.NomeArquivo, HasSubstr("/CCe/110110" + key + "02-procEventoNFe.xml"));
  EXPECT_THAT(events_[2].RetInfEvento.NomeArquivo, HasSubstr("/Cancelamento/110111" + key + "01-"));
  for (const TInfEventoCollectionItem& event : events_) {
    const std::string proof = platform::ReadFile(event.RetInfEvento.NomeArquivo);
    EXPECT_EQ(proof, event.RetInfEvento.XML);
    // xmlsec1 has to be told that Id of infEvento is an identifier, or it could not resolve the
    // signature's reference to that element. The proof goes in through standard input, and status
    // 0 means that the signature holds.
    EXPECT_EQ(
        test::RunProcess(
            {"xmlsec1", "--verify", "--trusted-pem", authority_.CaFile(), "--id-attr:Id", "infEvento", "-"}, proof)
            .status,
        0);
    if (test::RequirePublishedFiles()) {
      EXPECT_TRUE(test::ValidateWithXmllint(proof, "NFe/procEventoNFe_v1.00.xsd"));
    }
  }
}

TEST_F(Events, AnEpecsProofIsValidByTheEpecsOwnSchema) {
  Authorise();
  AddEvent(teEPECNFe);
  EXPECT_TRUE(component_.EnviarEvento(1));
  const TRetInfEvento& result = events_[0].RetInfEvento;
  // Either status means that the event was registered: 135 when it was linked to its note, 136
  // when it was not.
  EXPECT_THAT(result.cStat, testing::AnyOf(135, 136)) << result.xMotivo;
  if (test::RequirePublishedFiles()) {
    EXPECT_TRUE(test::ValidateWithXmllint(result.XML, "NFe/procEPEC_v1.00.xsd"));
  }
}

TEST_F(Events, EveryTypeIsRegisteredByItsOwnAuthority) {
  // Each row pairs a part of the request's path with the types that must go there. "/UF/" comes
  // twice because teCancSubst is kept for the very end, after all other types have been sent for
  // the same note.
  const std::pair<const char*, std::vector<TdfeTpEvento>> cases[] = {
      {"/UF/", {teCCe, tePedProrrog1, tePedProrrog2, teCanPedProrrog1, teCanPedProrrog2}},
      {"/SVRS/", {teInsucessoEntregaNFe, teCancInsucessoEntregaNFe, teConcFinanceira, teCancConcFinanceira}},
      {"/AN/",
       {teManifDestCiencia, teManifDestConfirmacao, teManifDestDesconhecimento, teManifDestOperNaoRealizada, teEPECNFe,
        teComprEntregaNFe, teCancComprEntregaNFe, teAtorInteressadoNFe, teCancGenerico, tePagIntegLibCredPresAdq,
        teSolicApropCredPres, teDestItemConsPessoal, tePerecPerdaRouboFurtoTranspContratAqu, teImobilizacaoItem,
        teSolicApropCredCombustivel, teSolicApropCredBensServicos}},
      {"/UF/", {teCancSubst}},
  };
  Authorise();
  for (const auto& [authority, types] : cases) {
    for (const TdfeTpEvento type : types) {
      SCOPED_TRACE(TpEventoToStr(type));
      // Without this the previous type would stay in the batch, and events_[0] would show its
      // answer instead of the current one.
      events_.clear();
      AddEvent(type);
      EXPECT_NO_THROW(component_.EnviarEvento(1));
      EXPECT_THAT(LastRequest().path, HasSubstr(authority));
      EXPECT_THAT(events_[0].RetInfEvento.cStat, testing::AnyOf(135, 136)) << events_[0].RetInfEvento.xMotivo;
    }
  }
}

TEST_F(Events, ANoteIsAskedForAndCancelledWhereItWasAuthorisedAndCorrectedAtItsState) {
  // The setting and the note's own form differ in every row, which shows that the note decides. In
  // the last row the component is set to SVC-RS, yet a normal note still goes to "/UF/".
  const struct {
    TZUZeTipoEmissao configured, of_note;
    const char* authoriser;
  } cases[] = {{teNormal, teSVCAN, "/SVC-AN/"}, {teNormal, teSVCRS, "/SVC-RS/"}, {teSVCRS, teNormal, "/UF/"}};
  for (int number = 1; const auto& c : cases) {
    SCOPED_TRACE(c.authoriser);
    settings_.Geral.FormaEmissao = c.configured;
    notes_.Clear();
    TIde& ide = AddNote(number++).NFe.Ide;
    ide.tpEmis = c.of_note;
    // A note issued in contingency must state when and why it began; a normal one carries neither.
    if (c.of_note != teNormal) {
      ide.dhCont = ide.dEmi;
      ide.xJust = "Autorizador fora do ar ha uma hora";
    }
    ASSERT_TRUE(Send());
    EXPECT_THAT(LastRequest().path, HasSubstr(c.authoriser));
    // The state knows only what it authorised itself, until it is told of the rest.
    EXPECT_TRUE(component_.Consultar());
    EXPECT_THAT(LastRequest().path, HasSubstr(c.authoriser));

    // Has to come before the correction letter, which goes to the state even when a contingency
    // service authorised the note. The cancellation after it returns to the authoriser.
    authority_.Synchronise();
    events_.clear();
    AddEvent(teCCe);
    EXPECT_TRUE(component_.EnviarEvento(1));
    EXPECT_THAT(LastRequest().path, HasSubstr("/UF/"));
    EXPECT_EQ(events_[0].RetInfEvento.cStat, 135) << events_[0].RetInfEvento.xMotivo;
    events_.clear();
    AddEvent(teCancelamento);
    EXPECT_TRUE(component_.EnviarEvento(2));
    EXPECT_THAT(LastRequest().path, HasSubstr(c.authoriser));
    EXPECT_EQ(events_[0].RetInfEvento.cStat, 135) << events_[0].RetInfEvento.xMotivo;
  }
}

TEST_F(Events, EachAuthoriserIsSentItsOwnEventsOfABatch) {
  std::vector<std::pair<std::string, std::string>> authorised;  // Key and protocol.
  std::string records;
  // Gives one note authorised by SVC-AN and two by the state, numbered 1 to 3 from the size of the
  // list. Their texts are gathered in records because the notes are cleared in each round, and all
  // three are loaded together afterwards.
  for (const TZUZeTipoEmissao form : {teSVCAN, teNormal, teNormal}) {
    notes_.Clear();
    TIde& ide = AddNote(static_cast<int>(authorised.size()) + 1).NFe.Ide;
    ide.tpEmis = form;
    if (form != teNormal) {
      ide.dhCont = ide.dEmi;
      ide.xJust = "Autorizador fora do ar ha uma hora";
    }
    ASSERT_TRUE(Send());
    authorised.emplace_back(notes_[0].NumID(), notes_[0].NFe.procNFe.nProt);
    records += notes_[0].XMLOriginal();
  }
  notes_.Clear();
  notes_.LoadFromString(records);
  for (const auto& [key, protocol] : authorised) {
    TInfEvento& event = AddEvent(teCancelamento);
    // AddEvent took the protocol of the first note and left the key empty, so both are replaced
    // here; with three notes loaded each event must name its own.
    event.chDFe = key;
    event.detEvento.nProt = protocol;
  }
  const std::size_t earlier = authority_.Requests().size();
  EXPECT_TRUE(component_.EnviarEvento(4));

  const auto requests = authority_.Requests();
  // One call with three events makes two requests: first the contingency service's, with one
  // event, then the state's, with the other two. Counting from earlier leaves out the requests
  // that authorised the notes.
  ASSERT_EQ(requests.size(), earlier + 2);
  const auto& contingency = requests[earlier];
  const auto& state = requests[earlier + 1];
  EXPECT_THAT(contingency.path, HasSubstr("/SVC-AN/"));
  EXPECT_THAT(contingency.message, testing::Not(HasSubstr(authorised[1].first)));
  EXPECT_THAT(state.path, HasSubstr("/UF/"));
  EXPECT_THAT(state.message, testing::AllOf(HasSubstr(authorised[1].first), HasSubstr(authorised[2].first)));
  for (const TInfEventoCollectionItem& event : events_) {
    EXPECT_EQ(event.RetInfEvento.cStat, 135) << event.RetInfEvento.xMotivo;
  }
}

TEST_F(Events, ARegisteredEventWhoseCopyApartCannotBeSavedIsAnsweredWithItsProof) {
  const std::string key = Authorise().NumID();
  settings_.Arquivos.SalvarEvento = true;
  AddEvent(teCCe, 1);
  {
    // Renaming the separate proof file fails with ENOSPC, as on a full disk, while other files can
    // still be written. The block ends the failure before the results are read.
    const test::FailingDisk disk("rename", "*-procEventoNFe.xml", 1, ENOSPC, 1000);
    EXPECT_TRUE(component_.EnviarEvento(1));
  }
  const TRetInfEvento& result = events_[0].RetInfEvento;
  EXPECT_EQ(result.cStat, 135) << result.xMotivo;
  // The empty name tells the caller that there is no separate copy, while the proof itself is
  // still found in the note's NFeDFe file.
  EXPECT_EQ(result.NomeArquivo, "");
  EXPECT_THAT(folder_.Read(key + "-NFeDFe.xml"), HasSubstr("<nProt>" + result.nProt + "</nProt>"));
}

TEST_F(Events, AFileOfEventsThatTheDiskCutShortIsKeptBesideTheNewOne) {
  const std::string key = Authorise().NumID();
  AddEvent(teCCe, 1);
  ASSERT_TRUE(component_.EnviarEvento(1));
  const std::string name = key + "-NFeDFe.xml";
  const std::string whole = folder_.Read(name);
  ASSERT_THAT(whole, HasSubstr("<nProt>" + events_[0].RetInfEvento.nProt + "</nProt>"));
  // Dropping the last 40 bytes leaves the closing tags incomplete, so the file can no longer be
  // read as a whole document.
  const std::string cut = whole.substr(0, whole.size() - 40);
  platform::WriteFile(folder_.Path(name), cut);

  events_.clear();
  AddEvent(teCCe, 2);
  ASSERT_TRUE(component_.EnviarEvento(2));
  // The proof that only the damaged file holds is kept, and so is the new one.
  EXPECT_EQ(folder_.Read(key + "-NFeDFe-danificado.xml"), cut);
  EXPECT_THAT(folder_.Read(name), HasSubstr("<nProt>" + events_[0].RetInfEvento.nProt + "</nProt>"));
  EXPECT_THAT(log_, testing::Contains(HasSubstr("estava danificado")));

  // Cut again, the file is kept beside the first copy, and no copy is made twice.
  const std::string again = folder_.Read(name).substr(0, 100);
  // Both rounds damage the file with the same 100 bytes. Sequence 3 stores them as
  // "-danificado-2", since they differ from the first copy; sequence 4 finds them already kept and
  // adds no third file.
  for (int sequence : {3, 4}) {
    platform::WriteFile(folder_.Path(name), again);
    events_.clear();
    AddEvent(teCCe, sequence);
    ASSERT_TRUE(component_.EnviarEvento(sequence));
  }
  EXPECT_EQ(folder_.Read(key + "-NFeDFe-danificado.xml"), cut);
  EXPECT_EQ(folder_.Read(key + "-NFeDFe-danificado-2.xml"), again);
  EXPECT_FALSE(platform::FileExists(folder_.Path(key + "-NFeDFe-danificado-3.xml")));
}

TEST_F(Events, ARejectionIsAResultWithoutAProof) {
  Authorise();
  component_.CartaCorrecao.CCe.Evento = {{.InfEvento = AddEvent(teCCe)}};
  component_.EnviarCartaCorrecao(1);
  // The same letter sent again is a duplicate, which the authority rejects with 573. The call
  // still returns true because an answer arrived, so success has to be read from cStat.
  EXPECT_TRUE(component_.EnviarCartaCorrecao(2));
  EXPECT_EQ(events_.at(0).RetInfEvento.cStat, 573);
  EXPECT_THAT(events_[0].RetInfEvento.XML, testing::Not(HasSubstr("procEventoNFe")));
}

TEST_F(Events, AreRefusedBeforeAnyTraffic) {
  EXPECT_THAT([&] { component_.EnviarEvento(1); }, Raises("ERRO: Nenhum Evento adicionado ao Lote"));
  AddNote().GerarXML();

  // The steps from here on reuse this one event and spoil it in a different way each time, so each
  // message also shows which check comes first.
  TInfEvento& event = AddEvent(teEncerramento);
  EXPECT_THAT([&] { component_.EnviarEvento(1); }, Raises("Mensagem do Evento: Schema do Evento não foi definido"));
  if (test::RequirePublishedFiles()) {
    event.tpEvento = teCCe;
    // Five characters are too few for a correction text, so the event's own data fail before the
    // whole message is judged.
    event.detEvento.xCorrecao = "curta";
    EXPECT_THAT([&] { component_.EnviarEvento(1); }, Raises("Falha na validação dos dados do Evento: "));
    // The general schema takes any sequence up to 99; the correction letter's own, up to 20.
    event.detEvento.xCorrecao = "Onde se lê rua A, leia-se rua B";
    event.nSeqEvento = 21;
    EXPECT_THAT([&] { component_.EnviarEvento(1); }, Raises("Falha na validação da Mensagem do Evento: "));
  }
  // A well-formed key, but of no loaded note. The event still has the fault of the step before, so
  // the key is evidently looked up before the schemas are applied.
  event.chDFe = test::kSampleReferencedKey;
  EXPECT_THAT([&] { component_.EnviarEvento(1); }, Raises("Não existe NFe com a chave [3526"));
  // One more than the limit of 20. The first event still has its unknown key, yet the message is
  // about the number, so the size is checked earlier.
  events_.resize(21);
  EXPECT_THAT([&] { component_.EnviarEvento(1); }, Raises("(máximo de 20) excedido. Quantidade atual: 21"));
  EXPECT_TRUE(authority_.Requests().empty());
}

}  // namespace
}  // namespace zarvo::nfe
