// A disk that fails at each step of a send in turn: what the host is told of its note must be what the disk holds.
#include <algorithm>
#include <cstddef>
#include <string>

#include <errno.h>

#include <gmock/gmock.h>

#include "e2e/failing_disk/failing_disk.h"
#include "e2e/host/file_faults.h"
#include "e2e/host/network_faults.h"
#include "e2e/nfe/nfe_host.h"

namespace zarvo::test {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// What the host must be told, and the disk must hold, when a step fails.
enum class Told {
  kSaved,    ///< Authorised, and the record holds its protocol.
  kUnsaved,  ///< Authorised and not saved, by key and protocol; the mark and the text that went out stay.
  kNotSent,  ///< Refused before it went out, naming the file; the authority has nothing.
};

class FailingDiskTest : public NFeHost {
 protected:
  /// How many notes the authority was sent.
  std::ptrdiff_t Sends() const {
    return std::ranges::count_if(authority_.Requests(), [](const Authority::Request& request) {
      return request.service == "nfe.authorisation";
    });
  }
};

TEST_F(FailingDiskTest, WhatTheHostIsToldOfANoteIsWhatTheDiskHolds) {
  // The steps of an immediate send, in their order: the signed text, its mark, the request's log, the record with its
  // protocol (a temporary file renamed into place), the mark's removal, the answer's log.
  const struct {
    const char* step;
    const char* call;
    const char* pattern;
    int at;
    Told told;
    const char* file;  ///< What a refusal names.
  } steps[] = {
      {"the signed text's save", "open", "*/NFe/Autorizados/*/~*.tmp", 1, Told::kNotSent, "-nfe.xml"},
      {"the signed text's rename", "rename", "*/NFe/Autorizados/*-nfe.xml", 1, Told::kNotSent, "-nfe.xml"},
      {"the sent mark", "open", "*/NFe/Docs/~*.tmp", 1, Told::kNotSent, "-nfe-enviado.xml"},
      {"the sent mark's rename", "rename", "*-nfe-enviado.xml", 1, Told::kNotSent, "-nfe-enviado.xml"},
      {"the record's temporary file", "open", "*/NFe/Autorizados/*/~*.tmp", 2, Told::kUnsaved, ""},
      {"the record's write", "write", "*/NFe/Autorizados/*/~*.tmp", 2, Told::kUnsaved, ""},
      {"the record's rename", "rename", "*/NFe/Autorizados/*-nfe.xml", 2, Told::kUnsaved, ""},
      {"the mark's removal", "unlink", "*-nfe-enviado.xml", 1, Told::kSaved, ""},
      {"the answer's log", "rename", "*/NFe/Docs/*-pro-lot.xml", 1, Told::kSaved, ""},
  };
  for (int number = 1; const auto& step : steps) {
    for (const int error : {ENOSPC, EIO}) {
      SCOPED_TRACE(std::string(step.step) + (error == EIO ? ", EIO" : ", ENOSPC"));
      Start();
      Fill(Model::kNFe, number);
      const Snapshot before = TakeSnapshot();
      const std::ptrdiff_t sends = Sends();
      const std::vector<std::string> marks = SentMarks("NFe/Docs");
      int sent = 0;
      {
        const FailingDisk disk(step.call, step.pattern, step.at, error);
        sent = Call<Enviar>(number, 0, 0);
      }
      ++number;
      const std::vector<std::string> answer = Retorno();
      const std::string failure = Call<GetUltimoErro>();
      const std::string key = Retorno()[4];
      const std::string system_text = error == EIO ? "Input/output error" : "No space left on device";
      switch (step.told) {
        case Told::kSaved:
          EXPECT_EQ(sent, 1) << failure;
          EXPECT_EQ(answer[0], "100");
          EXPECT_THAT(RecordOf(key), HasSubstr("<nProt>" + answer[2] + "</nProt>"));
          break;
        case Told::kUnsaved:
          EXPECT_EQ(sent, 0);
          EXPECT_EQ(answer[0], "100") << failure;
          EXPECT_THAT(failure, AllOf(HasSubstr(system_text), TellsOfTheUnsavedRecord(key, answer[2])));
          EXPECT_EQ(answer[2], AuthorisedAs(authority_, "NFe", key));
          EXPECT_THAT(RecordOf(key), Not(HasSubstr("<protNFe")));
          EXPECT_EQ(ElementOf(RecordOf(key), "NFe"), LastSent(authority_, "nfe.authorisation", "NFe"));
          EXPECT_THAT(SentMarks("NFe/Docs"), testing::Contains(HasSubstr(key)));
          break;
        case Told::kNotSent:
          EXPECT_EQ(sent, 0);
          EXPECT_THAT(failure, AllOf(HasSubstr(step.file), HasSubstr(system_text)));
          EXPECT_EQ(Sends(), sends);
          EXPECT_EQ(SentMarks("NFe/Docs"), marks);
          break;
      }
      EXPECT_THAT(Temporaries(Files("NFe")), IsEmpty());
      EXPECT_THAT(Damage(before, "NFe"), IsEmpty());
      Restart();
    }
  }
}

TEST_F(FailingDiskTest, ANewTextWhoseCopyBesideTheMarkCannotBeWrittenDoesNotGoOut) {
  // The first text went out and its answer was lost; the till changes the note and sends it again.
  Start();
  Fill(Model::kNFe, 1);
  authority_.Script({.kind = "drop-before-processing", .service = "nfe.authorisation"});
  ASSERT_EQ(Call<Enviar>(1, 0, 0), 0);
  const std::string key = Retorno()[4];
  const std::vector<std::string> marks = SentMarks("NFe/Docs");
  ASSERT_THAT(marks, testing::Contains(HasSubstr(key)));
  ASSERT_EQ(Call<InfoAdc>("", "Entregue em duas caixas"), 1);
  const std::ptrdiff_t sends = Sends();
  {
    const FailingDisk disk("rename", "*-nfe-enviado-*.xml", 1, EIO, 1000);
    EXPECT_EQ(Call<Enviar>(1, 0, 0), 0);
  }
  EXPECT_THAT(Call<GetUltimoErro>(), AllOf(HasSubstr(key + "-nfe-enviado-"), HasSubstr("Input/output error")));
  EXPECT_EQ(Sends(), sends);
  EXPECT_EQ(SentMarks("NFe/Docs"), marks);
  EXPECT_THAT(Temporaries(Files("NFe")), IsEmpty());
}

// The record is saved and the mark cannot be removed: the next query of the key removes it, though the host has the
// note no more.
TEST_F(FailingDiskTest, AMarkThatCouldNotBeRemovedGoesWithTheNextQueryOfTheKey) {
  std::string key;
  {
    const FailingDisk disk("unlink", "*-nfe-enviado.xml", 1, EIO);
    key = Authorise(Model::kNFe, 40);
  }
  EXPECT_THAT(RecordOf(key), HasSubstr("<protNFe"));
  ASSERT_EQ(SentMarks("").size(), 1U);
  Restart();
  Start();
  EXPECT_THAT(Call<ConsultarNFe>(key.c_str()), testing::StartsWith("100|"));
  EXPECT_THAT(SentMarks(""), IsEmpty());
}

}  // namespace
}  // namespace zarvo::test
