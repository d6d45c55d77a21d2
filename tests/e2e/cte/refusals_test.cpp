// What the host gets when a CT-e cannot be authorised, and what then stays on disk.

#include <gmock/gmock.h>

#include "e2e/cte/cte_host.h"
#include "support/published.h"

namespace zarvo::test {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

// Each test scripts the authority's next answer, or gives a value that the schema refuses, before
// it sends, then checks both the text that CTe_Enviar returns and what lies under CTe/Autorizados.
class CTeRefusals : public CTeHost {
 protected:
  /// Signing saves the CT-e, which without its protocol is no record.
  void ExpectNoProtocolSaved() const {
    // Passes as well when the folder holds no file, so it does not prove that the signed CT-e was
    // saved.
    for (const std::string& file : Files("CTe/Autorizados"))
      EXPECT_THAT(Read(file), Not(HasSubstr("<protCTe"))) << file;
  }
};

TEST_F(CTeRefusals, AProtocolOfAnotherDigestFailsWithItsMessageAndSavesNoProtocol) {
  authority_.Script({.kind = "wrong-digest", .service = "cte.authorisation"});
  Start();
  Fill(Form::kRoad, 21);
  EXPECT_THAT(Call<CTe_Enviar>(21), AllOf(StartsWith("DigestValue do documento "), HasSubstr(" não confere.")));
  ExpectNoProtocolSaved();
}

TEST_F(CTeRefusals, AnInvalidModalFailsBeforeAnyTraffic) {
  // Only the published schema of the modal refuses its group.
  if (!RequirePublishedFiles()) return;
  for (const Form form : {Form::kRoad, Form::kOS}) {
    SCOPED_TRACE(static_cast<int>(form));
    Start();
    // The third argument is what spoils the modal's group; the other tests here leave it out and
    // get past validation.
    Fill(form, 22, "ABC");
    EXPECT_THAT(Call<CTe_Enviar>(22),
                AllOf(StartsWith("Falha na validação do Modal do Conhecimento: número 22"), Not(HasSubstr("|"))));
  }
  // Looked at once after the loop, so a request made for either form would show here.
  EXPECT_THAT(authority_.Requests(), IsEmpty());
}

TEST_F(CTeRefusals, ARejectionIsTheMessageWithoutSeparators) {
  // The bar parts the fields of an answer, so one inside the reason has to come back as a hyphen:
  // "a|b" is read as "a-b".
  authority_.Script({.kind = "verdict", .service = "cte.authorisation", .cStat = 539, .xMotivo = "Rejeicao: a|b"});
  Start();
  Fill(Form::kRoad, 23);
  EXPECT_THAT(Call<CTe_Enviar>(23), AllOf(HasSubstr("Rejeicao: a-b"), Not(HasSubstr("|"))));
  ExpectNoProtocolSaved();
}

TEST_F(CTeRefusals, ADenialIsAnsweredAsAnAuthorisationIsAndKeptWithIt) {
  authority_.Script({.kind = "verdict", .service = "cte.authorisation", .cStat = 110, .xMotivo = "Uso Denegado"});
  Start();
  Fill(Form::kRoad, 24);
  const std::vector<std::string> answer = FieldsOf(Call<CTe_Enviar>(24));
  // Asserted, not expected, because the lines below index fields 4 and 5, the key and the XML.
  ASSERT_THAT(answer, ElementsAre("110", "Uso Denegado", IsDigits(15), Not(IsEmpty()), IsDigits(44),
                                  HasSubstr("<cStat>110</cStat>")));
  EXPECT_THAT(answer[5], HasSubstr("<chCTe>" + answer[4] + "</chCTe><dhRecbto>"));
  // The file equals the answered XML to the byte, protocol included.
  EXPECT_EQ(Record(), answer[5]);
  EXPECT_THAT(Flaws(answer[5], "CTe/procCTe_v4.00.xsd", "infCte"), IsEmpty());
}

TEST_F(CTeRefusals, ACTeWhoseNumberIsAnothersKeepsNoMark) {
  // A CT-e of a number that another key has taken can never be authorised.
  Start();
  Fill(Form::kRoad, 22);
  authority_.Script({.kind = "verdict",
                     .service = "cte.authorisation",
                     .cStat = 539,
                     .xMotivo = "Duplicidade de CT-e com diferença na Chave de Acesso"});
  EXPECT_THAT(Call<CTe_Enviar>(22), HasSubstr("Duplicidade de CT-e"));
  // A lost answer leaves a mark until CTe_Consultar settles it; this refusal leaves none to
  // settle.
  EXPECT_THAT(SentMarks(""), IsEmpty());
  ExpectNoProtocolSaved();
}

}  // namespace
}  // namespace zarvo::test
