// A disk that fails at each step of a send in turn: what the host is told of its note must be what the disk holds.
#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>

#include <errno.h>

#include <gmock/gmock.h>

#include "base/text.h"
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

TEST_F(FailingDiskTest, ADecisionWhoseProofCannotBeWrittenIsToldWithItsProof) {
  // Neither an event nor a voiding can be asked for again: the answer is where the host gets its proof, and learns that
  // the disk does not hold it.
  const std::string key = Authorise(Model::kNFe, 1);
  const std::string protocol = Retorno()[2];
  const std::string record = RecordOf(key);
  const std::string year = Now().substr(8, 2);
  const struct {
    const char* name;
    const char* file;
    std::function<std::string()> call;
    std::size_t reason;  ///< The fields of the decision's reason and of its proof in the answer.
    std::size_t proof;
  } cases[] = {
      {"a letter", "-NFeDFe.xml",
       [&] { return Call<CartaCorrecao>(record, key, cnpj_, "1", Now(), "Endereco de entrega: Rua das Flores, 200"); },
       4, 5},
      {"a cancellation", "-NFeDFe.xml",
       [&] { return Call<CancelarNFe>(key, cnpj_, Now(), "Cliente desistiu da compra", protocol, 0); }, 4, 6},
      {"a voiding", "-procInutNFe.xml",
       [&] {
         return Call<InutilizarNumeracao>(cnpj_, year, "1", "55", "50", "60", "Numeracao pulada por falha do sistema");
       },
       2, 4},
  };
  std::vector<std::string> proofs;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> answer;
    {
      const FailingDisk disk("rename", (std::string("*") + c.file).c_str(), 1, ENOSPC, 1000);
      answer = Split(c.call(), '|');
    }
    ASSERT_GT(answer.size(), c.proof) << answer[1];
    EXPECT_EQ(answer[0], "OK");
    const std::string& proof = answer[c.proof];
    // The protocol of the decision, which comes after any that the request cites.
    const std::string number = RetornarConteudoEntre(proof.substr(proof.rfind("<nProt>")), "<nProt>", "</nProt>");
    ASSERT_FALSE(number.empty()) << proof;
    EXPECT_THAT(answer[c.reason], AllOf(HasSubstr("com o protocolo " + number + ", mas sua prova não foi salva: "),
                                        HasSubstr(c.file), HasSubstr("No space left on device")));
    EXPECT_THAT(Files("NFe"), Not(testing::Contains(HasSubstr(c.file))));
    EXPECT_THAT(Temporaries(Files("NFe")), IsEmpty());
    if (c.reason == 4) proofs.push_back(proof);
  }
  ExpectEveryRegisteredEventKept("NFe", proofs);
}

}  // namespace
}  // namespace zarvo::test
