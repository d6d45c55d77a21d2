// What a shop's program is told of its note is what the disk holds: the record of every decision, whatever the
// authority's answer looks like, and the text that went out until its situation is known.
#include <algorithm>
#include <functional>
#include <string>

#include <gmock/gmock.h>

#include "base/text.h"
#include "e2e/host/network_faults.h"
#include "e2e/nfe/nfe_host.h"
#include "platform/files.h"

namespace zarvo::test {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

class RecordKeeping : public NFeHost {
 protected:
  /// Whether a mark, or a copy beside it, of a text of `key` that went out unanswered lies on the disk.
  bool Marked(const std::string& key) const {
    return std::ranges::any_of(SentMarks("NFe/Docs"), [&](const std::string& file) { return Contains(file, key); });
  }

  /// Starts, fills and sends note `number`, whose answer is lost; gives its key.
  std::string SentUnanswered(int number) const {
    Start();
    Fill(Model::kNFe, number);
    authority_.Script({.kind = "drop-before-answer", .service = "nfe.authorisation"});
    EXPECT_EQ(Call<Enviar>(number, 0, 0), 0);
    return Retorno()[4];
  }
};

TEST_F(RecordKeeping, AnAuthorisationWrittenWithPrefixesIsTheRecord) {
  // Answered at once, or by the receipt's batch result after a first 103.
  const struct {
    ZarvoFlag asynchronous;
    const char* service;
  } ways[] = {{0, "nfe.authorisation"}, {1, "nfe.receipt"}};
  for (int number = 1; const auto& [asynchronous, service] : ways) {
    SCOPED_TRACE(service);
    Start();
    Fill(Model::kNFe, number);
    authority_.Script({.kind = "prefixed", .service = service});
    EXPECT_EQ(Call<Enviar>(number++, asynchronous, 0), 1) << Call<GetUltimoErro>();
    EXPECT_EQ(Retorno()[0], "100");
    const std::string key = Retorno()[4];
    EXPECT_THAT(RecordOf(key), HasSubstr("<zz:nProt>" + Retorno()[2] + "</zz:nProt>"));
    EXPECT_FALSE(Marked(key));
  }
}

TEST_F(RecordKeeping, AnEventWhoseResultIsWrittenWithPrefixesIsKeptWithItsProof) {
  const std::string key = Authorise(Model::kNFe, 30);
  authority_.Script({.kind = "prefixed", .service = "nfe.event"});
  Call<CartaCorrecao>(RecordOf(key), key, cnpj_, "1", Now(), "Endereco de entrega: Rua das Flores, 101");
  ASSERT_EQ(authority_.Events("NFe").size(), 1U);
  ExpectEveryRegisteredEventKept("NFe");
}

TEST_F(RecordKeeping, ARecoveredNoteIsTheRecordOnce) {
  // The answer is lost, the till adds a remark and sends again, and the query finds what the authority authorised.
  for (int number = 10; const bool restarted : {false, true}) {
    SCOPED_TRACE(restarted ? "after a restart" : "in the same run");
    const std::string key = SentUnanswered(number);
    const std::string sent = RecordOf(key);
    ASSERT_EQ(Call<InfoAdc>("", "Entregue em duas caixas"), 1);
    EXPECT_EQ(Call<Enviar>(number++, 0, 0), 0);

    std::string xml;
    if (restarted) {
      Restart();
      Start();
      xml = Call<ConsultarXMLNFe>(sent.c_str());
      EXPECT_THAT(xml, StartsWith("100*|*" + AuthorisedAs(authority_, "NFe", key) + "*|*")) << Call<GetUltimoErro>();
    } else {
      EXPECT_EQ(Call<ConsultarProcNFe>(), -1);
      EXPECT_EQ(Retorno()[0], "100") << Call<GetUltimoErro>();
      EXPECT_EQ(Retorno()[2], AuthorisedAs(authority_, "NFe", key));
      xml = Call<GetXML>();
      EXPECT_THAT(xml, HasSubstr("<nProt>" + Retorno()[2] + "</nProt>"));
    }
    EXPECT_EQ(Occurrences(xml, "<det nItem="), 1) << xml;
    EXPECT_EQ(ElementOf(RecordOf(key), "NFe"), ElementOf(sent, "NFe"));
    EXPECT_FALSE(Marked(key));
  }
}

TEST_F(RecordKeeping, AMarkThatTheDiskDamagedStillKeepsWhatWentOut) {
  const struct {
    const char* kind;
    std::function<std::string(const std::string&)> damage;
  } cases[] = {
      {"cut short", [](const std::string& mark) { return mark.substr(0, 60); }},
      {"another digest",
       [](const std::string& mark) {
         const std::size_t digest = mark.find("<DigestValue>") + 13;
         return std::string(mark).replace(digest, 4, "AAAA");
       }},
  };
  for (int number = 20; const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    const std::string key = SentUnanswered(number);
    const std::string sent = RecordOf(key);
    const std::string mark = Path("NFe/Docs/" + key + "-nfe-enviado.xml");
    ASSERT_TRUE(platform::FileExists(mark));
    platform::WriteFile(mark, c.damage(platform::ReadFile(mark)));

    ASSERT_EQ(Call<InfoAdc>("", "Entregue em duas caixas"), 1);
    EXPECT_EQ(Call<Enviar>(number++, 0, 0), 0);
    EXPECT_THAT(Call<GetUltimoErro>(), HasSubstr("Duplicidade de NF-e"));
    EXPECT_EQ(RecordOf(key), sent);

    EXPECT_EQ(Call<ConsultarProcNFe>(), -1);
    EXPECT_EQ(Retorno()[0], "100") << Call<GetUltimoErro>();
    const std::string record = RecordOf(key);
    EXPECT_THAT(record, HasSubstr("<nProt>" + AuthorisedAs(authority_, "NFe", key) + "</nProt>"));
    EXPECT_EQ(ElementOf(record, "NFe"), ElementOf(sent, "NFe"));
    EXPECT_FALSE(Marked(key));
  }
}

TEST_F(RecordKeeping, ANoteWhoseNumberIsAnothersKeepsNoMark) {
  // A note of a number that another key has taken can never be authorised.
  Start();
  Fill(Model::kNFe, 30);
  authority_.Script(
      {.kind = "verdict", .cStat = 539, .xMotivo = "Duplicidade de NF-e com diferença na Chave de Acesso"});
  EXPECT_EQ(Call<Enviar>(30, 0, 0), 0);
  EXPECT_EQ(Retorno()[0], "539") << Call<GetUltimoErro>();
  const std::string key = Retorno()[4];
  EXPECT_FALSE(Marked(key));
  // So its corrected text may take its place.
  ASSERT_EQ(Call<InfoAdc>("", "Entregue em duas caixas"), 1);
  ASSERT_EQ(Call<Assinar>(), 1) << Call<GetUltimoErro>();
  EXPECT_THAT(RecordOf(key), HasSubstr("Entregue em duas caixas"));
}

TEST_F(RecordKeeping, AManifestationOfASuppliersNoteIsFiledAmongTheShopsOwnDocuments) {
  // A note that a supplier issued in March, which the shop received.
  const std::string key = "35260334028316000103550010000001231739102840";
  Start();
  EXPECT_THAT(Call<EventoNFe>(key, cnpj_, Now(), "", "", "teManifDestCiencia", "91"), StartsWith("OK|"));
  const std::vector<std::string> files = Files("NFe/Autorizados");
  EXPECT_THAT(
      files, testing::ElementsAre(MatchesPattern("NFe/Autorizados/" + cnpj_ + "/NFe/202603/" + key + "-NFeDFe\\.xml")));
  ExpectEveryRegisteredEventKept("NFe");
}

}  // namespace
}  // namespace zarvo::test
