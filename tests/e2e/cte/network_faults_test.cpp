// What a carrier's program meets when the network or the authority fails it: each call answers with a message that
// says why, the records on disk stay as they were, and the next call works. A CT-e that the authority authorised all
// the same is recovered by the query.
#include <gmock/gmock.h>

#include "e2e/cte/cte_host.h"
#include "e2e/host/message_windows.h"
#include "e2e/host/network_faults.h"

namespace zarvo::test {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Matcher;
using testing::Not;
using testing::StartsWith;

class CTeNetworkFaults : public CTeHost {
 protected:
  /// A correction letter of the CT-e, sent at once.
  std::string SendLetter(const std::string& key, int sequence) const {
    EXPECT_EQ(Call<CTe_CrtCorrecao>(key, cnpj_, "10/03/2026 15:00:00", sequence, 2), "OK");
    EXPECT_EQ(Call<CTe_CrtCorrecaoItem>("compl", "xObs", "Entregar pela manha", 0), "OK");
    return Call<CTe_CrtCorrecaoEnviar>();
  }
};

TEST_F(CTeNetworkFaults, AQueryOrALetterFailsWithItsReasonAndTheNextOneWorks) {
  const std::vector<std::string> protocol = Authorise(Form::kRoad, 1);
  const std::string& key = protocol[4];
  const Snapshot authorised = TakeSnapshot();
  ASSERT_EQ(Call<CTe_Limpar>(), "OK");

  for (int sequence = 1; const NetworkFault& fault : kNetworkFaults) {
    SCOPED_TRACE(fault.kind);
    Strike(authority_, fault, "cte.situation");
    EXPECT_THAT(Call<CTe_Consultar>(key), AnswerTo(fault, StartsWith("100|")));
    EXPECT_THAT(Call<CTe_Consultar>(key), StartsWith("100|"));

    Strike(authority_, fault, "cte.event");
    EXPECT_THAT(SendLetter(key, sequence++), AnswerTo(fault, StartsWith("135|")));
    // A letter that the authority has registered is refused as a repeat; the next one goes.
    if (fault.failure) {
      EXPECT_THAT(Call<CTe_CrtCorrecaoEnviar>(),
                  fault.done ? Matcher<std::string>(HasSubstr("Duplicidade de Evento")) : StartsWith("135|"));
    }
    EXPECT_THAT(SendLetter(key, sequence++), StartsWith("135|"));
    EXPECT_THAT(Damage(authorised, "CTe"), IsEmpty());
  }

  for (const char* kind : {"other-protocol", "path-traversal"}) {
    SCOPED_TRACE(kind);
    authority_.Script({.kind = kind, .service = "cte.situation"});
    EXPECT_THAT(Call<CTe_Consultar>(key), kForeign);
  }

  // A cancellation's failure is also shown in a message window.
  const auto cancel = [&] { return Call<CTe_Cancelar>("Carga extraviada na estrada", key, protocol[2], cnpj_); };
  std::string cancelled;
  authority_.Script({.kind = "drop-before-processing", .service = "cte.event"});
  EXPECT_THAT(MessagesShownBy([&] { cancelled = cancel(); }),
              Contains(StartsWith("Ocorre esse erro no componente Erro Interno: ")));
  EXPECT_THAT(cancelled, kDropped);
  EXPECT_THAT(cancel(), StartsWith("135|"));
  EXPECT_THAT(Damage(authorised, "CTe"), IsEmpty());
}

TEST_F(CTeNetworkFaults, TheCurrentCTeKeepsItsRecordAgainstAnAnswerAboutAnotherOne) {
  const std::vector<std::string> protocol = Authorise(Form::kRoad, 2);
  const Snapshot authorised = TakeSnapshot();
  for (const auto& [kind, message] : kForeignAnswers) {
    SCOPED_TRACE(kind);
    authority_.Script({.kind = kind, .service = "cte.situation"});
    EXPECT_THAT(Call<CTe_Consultar>(""), AllOf(message, Not(StartsWith("100|"))));
    EXPECT_THAT(Damage(authorised, "CTe"), IsEmpty());
  }
  EXPECT_THAT(Call<CTe_Consultar>(""), StartsWith("100|" + protocol[1] + "|" + protocol[2] + "|"));
  EXPECT_THAT(Damage(authorised, "CTe"), IsEmpty());
}

TEST_F(CTeNetworkFaults, ACTeThatTheAuthorityHasSeenIsRecoveredAndAnyOtherCanBeSentAgain) {
  Authorise(Form::kRoad, 3);
  // Whichever call authorised it, the CT-e's record is sound as that call left it.
  const auto expect_sound_record = [&](const std::string& answer) {
    ASSERT_THAT(answer, StartsWith("100|"));
    const std::string record = Read(Files("CTe/Autorizados").back());
    EXPECT_THAT(record, HasSubstr("<nProt>" + FieldsOf(answer).at(2) + "</nProt>"));
    EXPECT_THAT(Flaws(record, "CTe/procCTe_v4.00.xsd", "infCte"), IsEmpty());
  };
  for (int number = 10; const NetworkFault& fault : SendingFaults()) {
    SCOPED_TRACE(fault.kind);
    Start();
    Fill(Form::kRoad, ++number);
    const Snapshot before = TakeSnapshot();
    Strike(authority_, fault, "cte.authorisation");
    const std::string sent = Call<CTe_Enviar>(number);
    EXPECT_THAT(sent, AnswerTo(fault, StartsWith("100|")));
    if (!fault.failure) expect_sound_record(sent);
    EXPECT_THAT(Damage(before, "CTe"), IsEmpty());

    expect_sound_record(fault.done ? Call<CTe_Consultar>("") : Call<CTe_Enviar>(number));
    EXPECT_THAT(Damage(before, "CTe"), IsEmpty());
  }
}

}  // namespace
}  // namespace zarvo::test
