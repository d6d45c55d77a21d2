// Two tills of a shop on one folder, each a process of its own, sending texts of one note at the same time.
#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "e2e/failing_disk/failing_disk.h"
#include "e2e/host/network_faults.h"
#include "e2e/host/posix/side_by_side.h"
#include "e2e/nfe/nfe_host.h"

namespace zarvo::test {
namespace {

using testing::HasSubstr;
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

}  // namespace
}  // namespace zarvo::test
