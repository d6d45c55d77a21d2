// A disk that will not take the library's files: each export fails clearly, and loses nothing that was authorised.
#include <gmock/gmock.h>

#include "e2e/host/file_faults.h"
#include "e2e/mdfe/mdfe_host.h"
#include "platform/files.h"

namespace zarvo::test {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

using MDFeFileFaults = MDFeHost;

TEST_F(MDFeFileFaults, AnUnusableFolderStopsTheManifestBeforeItTravels) {
  // Numbers 21, 22 and 23 go to the three folders in turn. Each round ends with its manifest
  // authorised, so reusing a number would have the next one refused as a duplicate.
  for (int number = 21; const char* folder : {"MDFe/Autorizados", "MDFe/Docs", "Schemas/MDFe"}) {
    SCOPED_TRACE(folder);
    // The round before ended with a successful sending, whose requests would otherwise fail the
    // check that nothing travelled.
    authority_.Reset();
    Start();
    Fill(number);
    {
      // The block lasts only as long as this scope, so the second MDFe_Enviar below meets a usable
      // folder without filling the manifest again.
      const BlockedFolder blocked(Path(folder));
      EXPECT_THAT(Call<MDFe_Enviar>(), HasSubstr(Native(folder)));
      EXPECT_THAT(authority_.Requests(), IsEmpty());
    }
    EXPECT_THAT(Temporaries(Files("MDFe")), IsEmpty());
    // The same manifest goes once the folder can be used again.
    EXPECT_EQ(Call<MDFe_Enviar>(), "OK");
    EXPECT_THAT(Call<MDFe_DadosRetorno>(), StartsWith("100|"));
    ++number;
  }
}

TEST_F(MDFeFileFaults, ARequestWhoseLogCannotBeSavedDoesNotGoAndLeavesNoMark) {
  Start();
  Fill(25);
  {
    const BlockedFile blocked(Path("MDFe/Docs/1-env-lot.xml"));
    const std::string failure = Call<MDFe_Enviar>();
    EXPECT_THAT(failure, HasSubstr("Nada foi enviado"));
    // This is the warning given when a manifest went out and no answer came back. Here nothing
    // left, so showing it would send the user looking for an authorisation that cannot exist.
    EXPECT_THAT(failure, Not(HasSubstr("pode ter autorizado")));
    EXPECT_THAT(authority_.Requests(), IsEmpty());
    EXPECT_THAT(SentMarks(""), IsEmpty());
  }
  EXPECT_EQ(Call<MDFe_Enviar>(), "OK");
  EXPECT_THAT(Call<MDFe_DadosRetorno>(), StartsWith("100|"));
  EXPECT_THAT(SentMarks(""), IsEmpty());
}

TEST_F(MDFeFileFaults, AnAnswerWhoseLogCannotBeSavedLeavesTheDecisionStanding) {
  // The authority decides before its answer is logged: the manifest is authorised and its cancellation registered.
  Start();
  Fill(31);
  {
    const BlockedFile blocked(Path("MDFe/Docs/1-pro-lot.xml"));
    // The lost log must not turn an authorisation into a failure: a caller told of one would send
    // again and meet a duplicate.
    EXPECT_EQ(Call<MDFe_Enviar>(), "OK");
  }
  const std::vector<std::string> sent = FieldsOf(Call<MDFe_DadosRetorno>());
  ASSERT_EQ(sent[0], "100");
  EXPECT_THAT(Record(), HasSubstr("<nProt>" + sent[2] + "</nProt>"));
  EXPECT_THAT(Files("MDFe/Docs"), Not(testing::Contains(HasSubstr("-mdfe-enviado"))));

  // Each event's messages are named by it.
  const std::string event = "MDFe/Docs/1-110111" + sent[4] + "01";
  std::vector<std::string> cancelled;
  {
    const BlockedFile blocked(Path(event + "-eve.xml"));
    // The cancellation names the manifest by its key, field 4, and its authorisation by the
    // protocol, field 2. The same key makes up the blocked file's name: 1-110111, the 44 digits,
    // 01, then the suffix.
    cancelled = FieldsOf(Call<MDFe_Cancelar>("Viagem cancelada pelo contratante", sent[4], sent[2], cnpj_));
  }
  EXPECT_TRUE(platform::FileExists(Path(event + "-ped-eve.xml")));
  // Stops the test here if the answer is short, since field 5, the proof, is read below. Field 0
  // then holds the text worth printing.
  ASSERT_THAT(cancelled, testing::SizeIs(6)) << cancelled[0];
  EXPECT_EQ(cancelled[0], "135");
  ExpectEveryRegisteredEventKept("MDFe", {cancelled[5]});
  EXPECT_THAT(Temporaries(Files("MDFe")), IsEmpty());
}

TEST_F(MDFeFileFaults, ACancellationWhoseProofCannotBeFiledIsToldWithItsProof) {
  Start();
  Fill(32);
  ASSERT_EQ(Call<MDFe_Enviar>(), "OK");
  const std::vector<std::string> sent = FieldsOf(Call<MDFe_DadosRetorno>());
  ASSERT_EQ(sent[0], "100");
  std::vector<std::string> cancelled;
  {
    const BlockedFolder blocked(Path("MDFe/Autorizados"));
    cancelled = FieldsOf(Call<MDFe_Cancelar>("Viagem cancelada pelo contratante", sent[4], sent[2], cnpj_));
  }
  ASSERT_THAT(cancelled, testing::SizeIs(6)) << cancelled[0];
  EXPECT_EQ(cancelled[0], "135");
  // The status is still 135, so the failure to save is told in the reason, field 1, together with
  // the protocol of field 2 and the folder at fault.
  EXPECT_THAT(cancelled[1], AllOf(HasSubstr("com o protocolo " + cancelled[2] + ", mas sua prova não foi salva: "),
                                  HasSubstr(Native("MDFe/Autorizados"))));
  // The folder was blocked when the proof was due to be filed, so the copy in field 5 of the
  // answer is handed over for the check.
  ExpectEveryRegisteredEventKept("MDFe", {cancelled[5]});
}

}  // namespace
}  // namespace zarvo::test
