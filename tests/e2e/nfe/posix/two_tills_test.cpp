// Two tills of a shop on one folder, each a process of its own, sending texts of one note at the same time.
#include <cerrno>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "e2e/failing_disk/failing_disk.h"
#include "e2e/host/network_faults.h"
#include "e2e/host/posix/held_refusal.h"
#include "e2e/host/posix/side_by_side.h"
#include "e2e/nfe/nfe_host.h"

namespace zarvo::test {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

class TwoTills : public NFeHost {};

TEST_F(TwoTills, WhicheverTextTheAuthorityAuthorisedIsKeptAndBecomesTheRecord) {
  for (int number = 1; number <= 6; ++number) {
    SCOPED_TRACE(number);
    // Both answers are lost: each till may have sent the text that the authority authorised.
    authority_.Script({.kind = "drop-before-answer", .service = "nfe.authorisation", .times = 2});
    std::vector<std::function<void()>> tills;
    for (const char* till : {"Caixa 1", "Caixa 2"}) {
      tills.emplace_back([this, number, till] {
        Start();
        Fill(Model::kNFe, number);
        Call<InfoAdc>("", till);
        Call<Enviar>(number, 0, 0);
      });
    }
    EXPECT_EQ(FailedSideBySide(tills), 0);
    const std::vector<Authority::Authorised> authorised = authority_.Documents("NFe");
    ASSERT_FALSE(authorised.empty());
    const std::string key = authorised.back().key;
    const std::string first = RecordOf(key);
    ASSERT_THAT(first, HasSubstr("Caixa "));

    // Started again, the host asks with the text that it finds on the disk, and gets the record of the other.
    Restart();
    Start();
    EXPECT_THAT(Call<ConsultarXMLNFe>(first.c_str()), StartsWith("100*|*" + authorised.back().nProt + "*|*"))
        << Call<GetUltimoErro>();
    const std::string record = RecordOf(key);
    EXPECT_THAT(record, HasSubstr("<nProt>" + authorised.back().nProt + "</nProt>"));
    EXPECT_EQ(Flaws(record, "NFe/procNFe_v4.00.xsd", "infNFe"), "");
  }
}

TEST_F(TwoTills, LettersSentAtOnceFromBothAreFiledWithTheirNote) {
  const std::string key = Authorise(Model::kNFe, 20);
  const std::string record = RecordOf(key);
  // Each till takes a while to put the file of the note's events in place, after it has read it.
  const SlowDisk disk("*-NFeDFe.xml", 400);
  for (int sequence = 1; sequence < 9; sequence += 2) {
    std::vector<std::function<void()>> tills;
    for (const int letter : {sequence, sequence + 1}) {
      tills.emplace_back([this, &record, &key, letter] {
        Start();
        Call<CartaCorrecao>(record, key, cnpj_, std::to_string(letter), Now(),
                            "Endereco de entrega: Rua das Flores, " + std::to_string(100 + letter));
      });
    }
    EXPECT_EQ(FailedSideBySide(tills), 0);
  }
  ASSERT_EQ(authority_.Events("NFe").size(), 8U);
  // Neither till had the other's proof: the file of the note holds each.
  ExpectEveryRegisteredEventKept("NFe");
}

// One till has made the note's mark, and its connection is slow to fail; meanwhile the other sends a corrected text
// of the note, whose answer is lost. Nothing of the first till's send left: it takes back its own line of the mark, and
// leaves the text that went out where the next query finds it, whichever step of that the disk fails.
TEST_F(TwoTills, ATillWhoseSendLeftNothingTakesBackOnlyWhatItWrote) {
  const struct {
    const char* call;
    const char* pattern;
  } disks[] = {{nullptr, nullptr},
               {"open", "*/NFe/Docs/~*.tmp"},
               {"write", "*/NFe/Docs/~*.tmp"},
               {"fsync", "*/NFe/Docs/~*.tmp"},
               {"rename", "*-nfe-enviado.xml"}};
  int number = 7;
  for (const auto& disk : disks) {
    SCOPED_TRACE(disk.call ? disk.call : "a sound disk");
    ++number;
    authority_.Script({.kind = "drop-before-answer", .service = "nfe.authorisation"});
    HeldRefusal refusal;
    const std::vector<std::function<void()>> tills{
        [&] {
          Start();
          Fill(Model::kNFe, number);
          Call<InfoAdc>("", "Caixa 2");
          std::optional<FailingDisk> failing;
          refusal.Arm([&] {
            if (disk.call) failing.emplace(disk.call, disk.pattern, 1, EIO, 100);
          });
          ExpectTold(Call<Enviar>(number, 0, 0) == 0 ? Call<GetUltimoErro>() : "OK", HasSubstr("Nada foi enviado"));
        },
        [&] {
          refusal.AwaitConnecting();
          Start();
          Fill(Model::kNFe, number);
          Call<InfoAdc>("", "Caixa 1");
          ExpectTold(Call<Enviar>(number, 0, 0) == 0 ? Call<GetUltimoErro>() : "OK", kDropped);
          refusal.Release();
        }};
    EXPECT_EQ(FailedSideBySide(tills), 0);
    const std::vector<Authority::Authorised> authorised = authority_.Documents("NFe");
    ASSERT_FALSE(authorised.empty());
    const std::string key = authorised.back().key;
    // The corrected text is kept beside the mark that still speaks of it.
    const std::vector<std::string> marks = SentMarks("");
    ASSERT_EQ(marks.size(), 2U);
    EXPECT_THAT(Read(marks.front()), HasSubstr("Caixa 1"));
    // Where the disk failed, the mark stays as it was, and says no less than before.
    EXPECT_EQ(Occurrences(Read(marks.back()), "<arquivo>"), 2);
    EXPECT_EQ(Occurrences(Read(marks.back()), "<envio>"), disk.call ? 2 : 1);
    const std::string first = RecordOf(key);
    ASSERT_THAT(first, HasSubstr("Caixa 2"));

    Restart();
    Start();
    EXPECT_THAT(Call<ConsultarXMLNFe>(first.c_str()), StartsWith("100*|*" + authorised.back().nProt + "*|*"))
        << Call<GetUltimoErro>();
    const std::string record = RecordOf(key);
    EXPECT_THAT(record, HasSubstr("Caixa 1"));
    EXPECT_THAT(record, Not(HasSubstr("Caixa 2")));
    EXPECT_EQ(Flaws(record, "NFe/procNFe_v4.00.xsd", "infNFe"), "");
    EXPECT_THAT(SentMarks(""), testing::IsEmpty());
  }
}

// Both tills send the very same text at once; the first one's connection is slow to fail. The mark knows each send
// that relies on the text, so the send that went out keeps it.
TEST_F(TwoTills, TheSameTextSentFromBothStaysMarkedForTheSendThatLeft) {
  authority_.Script({.kind = "drop-before-answer", .service = "nfe.authorisation"});
  HeldRefusal refusal;
  const std::vector<std::function<void()>> tills{
      [&] {
        Start();
        Fill(Model::kNFe, 8);
        refusal.Arm();
        ExpectTold(Call<Enviar>(8, 0, 0) == 0 ? Call<GetUltimoErro>() : "OK", HasSubstr("Nada foi enviado"));
      },
      [&] {
        refusal.AwaitConnecting();
        Start();
        Fill(Model::kNFe, 8);
        ExpectTold(Call<Enviar>(8, 0, 0) == 0 ? Call<GetUltimoErro>() : "OK", kDropped);
        refusal.Release();
      }};
  EXPECT_EQ(FailedSideBySide(tills), 0);
  const std::vector<Authority::Authorised> authorised = authority_.Documents("NFe");
  ASSERT_EQ(authorised.size(), 1U);
  EXPECT_EQ(SentMarks("").size(), 1U);

  // Started again, the host asks with the text on the disk, and keeps it with its protocol.
  Restart();
  Start();
  const std::string key = authorised.front().key;
  EXPECT_THAT(Call<ConsultarXMLNFe>(RecordOf(key).c_str()), StartsWith("100*|*" + authorised.front().nProt + "*|*"))
      << Call<GetUltimoErro>();
  EXPECT_THAT(RecordOf(key), HasSubstr("<nProt>" + authorised.front().nProt + "</nProt>"));
  EXPECT_THAT(SentMarks(""), testing::IsEmpty());
}

}  // namespace
}  // namespace zarvo::test
