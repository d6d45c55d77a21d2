// A disk that fills up while a note is sent or its record saved again.
#include <gmock/gmock.h>

#include "e2e/host/file_faults.h"
#include "e2e/host/network_faults.h"
#include "e2e/host/posix/full_disk.h"
#include "e2e/nfe/nfe_host.h"

namespace zarvo::test {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Each test keeps its FullDisk in an inner block, so the limit holds for the calls made there and
// the checks and retries after it have room again.
class FullDiskTest : public NFeHost {};

TEST_F(FullDiskTest, TheAuthorisationOfANoteThatCannotBeSavedIsReportedAndRecovered) {
  Start();
  Fill(Model::kNFe, 1);
  // Signing first gives the key and the exact size of the signed text, from which the limit is
  // worked out.
  ASSERT_EQ(Call<Assinar>(), 1) << Call<GetUltimoErro>();
  const std::string key = Retorno()[4];
  const std::string signed_note = RecordOf(key);
  {
    // Room for the signed note and its message, not for the record with its protocol.
    const FullDisk full(signed_note.size() + 200);
    // Enviar gives 0 although the authority has accepted the note; the answer's status of 100 and
    // its protocol, checked below, are how the host learns of it.
    EXPECT_EQ(Call<Enviar>(1, 0, 0), 0);
  }
  EXPECT_THAT(Call<GetUltimoErro>(), AllOf(HasSubstr(key + "-nfe.xml"), HasSubstr("File too large")));
  const std::vector<std::string> answer = Retorno();
  EXPECT_EQ(answer[0], "100") << answer[1];
  EXPECT_THAT(answer[2], MatchesPattern("[0-9]{15}"));
  EXPECT_THAT(Call<GetUltimoErro>(), TellsOfTheUnsavedRecord(key, answer[2]));
  // The failed save must leave the signed text byte for byte, since the later query completes it
  // with the protocol.
  EXPECT_EQ(RecordOf(key), signed_note);
  EXPECT_THAT(Temporaries(Files("NFe")), IsEmpty());

  // The host asks once there is room again, and has its record.
  EXPECT_EQ(Call<ConsultarProcNFe>(), -1) << Call<GetUltimoErro>();
  const std::string record = RecordOf(key);
  EXPECT_THAT(record, HasSubstr("<nProt>" + answer[2] + "</nProt>"));
  EXPECT_EQ(Flaws(record, "NFe/procNFe_v4.00.xsd", "infNFe"), "");
}

TEST_F(FullDiskTest, WhenNeitherTheRecordNorTheAnswerCanBeSavedTheFailureNamesTheRecord) {
  Start();
  Fill(Model::kNFe, 1);
  ASSERT_EQ(Call<Assinar>(), 1) << Call<GetUltimoErro>();
  const std::string key = Retorno()[4];
  const std::string signed_note = RecordOf(key);
  // A remark in the answer, outside the protocol, makes its copy in the log longer than the record.
  authority_.Script({.kind = "replace",
                     .service = "nfe.authorisation",
                     .pattern = "(<retEnviNFe[^>]*>)",
                     .body = "\\g<1><!--" + std::string(signed_note.size() + 2000, 'x') + "-->"});
  {
    // With a signed note of 8000 bytes the limit is 8200: the remark alone takes 10000, so the
    // logged answer cannot fit, and neither can the record once its protocol is added.
    const FullDisk full(signed_note.size() + 200);
    EXPECT_EQ(Call<Enviar>(1, 0, 0), 0);
  }
  EXPECT_THAT(Files("NFe/Docs"), Not(Contains(HasSubstr("-pro-"))));
  const std::vector<std::string> answer = Retorno();
  ASSERT_EQ(answer[0], "100") << answer[1];
  // Two saves fail here, and the error must speak of the record, not of the log, because the
  // record is what the host has to recover.
  EXPECT_THAT(Call<GetUltimoErro>(), AllOf(HasSubstr(key + "-nfe.xml"), HasSubstr("File too large"),
                                           TellsOfTheUnsavedRecord(key, answer[2]), Not(HasSubstr("-pro-"))));
  EXPECT_EQ(RecordOf(key), signed_note);
  EXPECT_THAT(Temporaries(Files("NFe")), IsEmpty());
}

// The authority handles the note but its answer is lost, so the protocol first reaches the host
// through the query. The expected number therefore comes from the authority's side, not from
// Retorno.
TEST_F(FullDiskTest, AQueryWhoseRecordCannotBeSavedTellsTheKeyAndProtocol) {
  Start();
  Fill(Model::kNFe, 1);
  authority_.Script({.kind = "drop-before-answer", .service = "nfe.authorisation"});
  ASSERT_EQ(Call<Enviar>(1, 0, 0), 0);
  const std::string key = Retorno()[4];
  const std::string sent = RecordOf(key);
  {
    const FullDisk full(sent.size() + 200);
    EXPECT_EQ(Call<ConsultarProcNFe>(), 0);
  }
  EXPECT_THAT(Call<GetUltimoErro>(),
              AllOf(HasSubstr("File too large"), TellsOfTheUnsavedRecord(key, AuthorisedAs(authority_, "NFe", key))));
  EXPECT_EQ(RecordOf(key), sent);
  // Success is -1 from this export, where Enviar gives 1; both give 0 on failure.
  EXPECT_EQ(Call<ConsultarProcNFe>(), -1) << Call<GetUltimoErro>();
  EXPECT_THAT(RecordOf(key), HasSubstr("<nProt>" + AuthorisedAs(authority_, "NFe", key) + "</nProt>"));
}

TEST_F(FullDiskTest, ARecordSavedAgainOnAFullDiskStaysAsItWas) {
  const std::string key = Authorise(Model::kNFe, 1);
  const std::string record = RecordOf(key);
  {
    // A limit of 100 bytes is far below the size of the record, which is already complete. The
    // failed save must not cut it short or leave a temporary file.
    const FullDisk full(100);
    EXPECT_EQ(Call<ConsultarProcNFe>(), 0);
    EXPECT_THAT(Call<GetUltimoErro>(), HasSubstr("File too large"));
  }
  EXPECT_EQ(RecordOf(key), record);
  EXPECT_THAT(Temporaries(Files("NFe")), IsEmpty());
  EXPECT_EQ(Call<ConsultarProcNFe>(), -1) << Call<GetUltimoErro>();
  // With room again, saving the same note gives the same bytes, so repeating the query does no
  // harm to the record.
  EXPECT_EQ(RecordOf(key), record);
}

}  // namespace
}  // namespace zarvo::test
