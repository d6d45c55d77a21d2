#include "cte/component_fixture.h"
#include "cte/sample_events.h"
#include "dfe/validation/access_key.h"
#include "platform/files.h"
#include "support/event_text.h"
#include "support/process.h"
#include "support/published.h"

namespace zarvo::cte {
namespace {

using test::Raises;
using testing::AllOf;
using testing::AnyOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

class Events : public test::CTeComponentTest {
 protected:
  TInfEvento& AddEvent(TdfeTpEvento type, const Conhecimento& document, int sequence = 1) {
    TInfEvento& event = events_.emplace_back().InfEvento = test::SampleEvent(type);
    event.chDFe = document.NumID();
    event.dhEvento = platform::Now();
    event.nSeqEvento = sequence;
    event.detEvento.nProt = document.CTe.procCTe.nProt;
    return event;
  }

  void ExpectSoundProof(const std::string& proof) const {
    const auto verdict = test::RunProcess(
        {"xmlsec1", "--verify", "--trusted-pem", authority_.CaFile(), "--id-attr:Id", "infEvento", "-"}, proof);
    EXPECT_EQ(verdict.status, 0) << verdict.errors;
    if (test::RequirePublishedFiles()) {
      EXPECT_TRUE(test::ValidateWithXmllint(proof, "CTe/procEventoCTe_v4.00.xsd"));
    }
  }

  std::deque<TInfEventoCollectionItem>& events_ = component_.EventoCTe.Evento;
};

TEST_F(Events, EachEventOfABatchIsSentAloneAndGetsItsOwnProof) {
  const Conhecimento& document = Authorise();
  settings_.Arquivos.SalvarEvento = true;
  AddEvent(teCCe, document).detEvento.infCorrecao = {{"compl", "xObs", "Doca 3 & portaria"}};
  AddEvent(teCCe, document, 2).detEvento.infCorrecao = {{"ide", "natOp", "Frete < 100"}};
  AddEvent(teCancelamento, document).detEvento.xJust = "Carga extraviada & devolvida";
  const std::size_t before = authority_.Requests().size();
  EXPECT_TRUE(component_.EnviarEvento(3));

  EXPECT_EQ(authority_.Requests().size(), before + 3);
  const auto& answers = services_.EnvEvento.EventoRetorno.retEvento;
  ASSERT_EQ(answers.size(), 3U);
  for (std::size_t index = 0; index < events_.size(); ++index) {
    SCOPED_TRACE(index);
    const TRetInfEvento& result = events_[index].RetInfEvento;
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

TEST_F(Events, TheFirstRefusalStopsTheBatch) {
  const Conhecimento& document = Authorise();
  AddEvent(teCCe, document).detEvento.infCorrecao = {{"compl", "xObs", "Primeira"}};
  AddEvent(teCCe, document, 2).detEvento.infCorrecao = {{"compl", "xObs", "Segunda"}};
  AddEvent(teCCe, document, 3).detEvento.infCorrecao = {{"compl", "xObs", "Terceira"}};
  authority_.Script({.kind = "verdict", .service = "cte.event", .skip = 1, .cStat = 999, .xMotivo = "Recusada"});
  const std::size_t before = authority_.Requests().size();
  EXPECT_THAT([&] { component_.EnviarEvento(1); }, Raises("Recusada"));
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
  authority_.Script({.kind = "drop-before-processing", .service = "cte.event"});
  EXPECT_THAT([&] { component_.Cancelamento("Carga extraviada na estrada"); }, Raises("Erro"));

  authority_.Script({.kind = "verdict", .service = "cte.event", .cStat = 999, .xMotivo = "Prazo vencido"});
  EXPECT_THAT([&] { component_.Cancelamento("Carga extraviada na estrada"); }, Raises("Prazo vencido"));

  EXPECT_TRUE(component_.Cancelamento("Carga extraviada na estrada"));
  EXPECT_EQ(services_.EnvEvento.EventoRetorno.retEvento.at(0).chDFe, document.NumID());
}

TEST_F(Events, EveryTypeIsRegistered) {
  const TdfeTpEvento types[] = {teCCe, teMultiModal, tePrestDesacordo, teGTV, teComprEntrega, teInsucessoEntregaCTe,
                                teEPEC};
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

}  // namespace
}  // namespace zarvo::cte
