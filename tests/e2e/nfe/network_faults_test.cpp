// What a shop's program meets when the network or the authority fails it: each call fails by its own layout and says
// why, the records on disk stay as they were, and the next call works. A note that the authority authorised all the
// same is recovered by the query.
#include <algorithm>
#include <functional>
#include <iterator>
#include <utility>
#include <vector>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "base/text.h"
#include "e2e/host/file_faults.h"
#include "e2e/host/network_faults.h"
#include "e2e/nfe/nfe_host.h"
#include "platform/files.h"

namespace zarvo::test {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Matcher;
using testing::Not;
using testing::StartsWith;

class NetworkFaults : public NFeHost {
 protected:
  /// Every file below NFe/Docs lies in that folder or in the folder of its issuer, model and month.
  void ExpectEveryFileInItsFolder() const {
    for (const std::string& file : Files("NFe/Docs")) {
      if (IsRecordLock(file)) continue;
      EXPECT_THAT(file, MatchesPattern("NFe/Docs/(" + cnpj_ + "/NFe/[0-9]{6}/)?[0-9A-Za-z-]+\\.xml"));
    }
  }
};

TEST_F(NetworkFaults, EachCallFailsByItsLayoutAndTheNextOneWorks) {
  const std::string key = Authorise(Model::kNFe, 1);
  const std::string protocol = Retorno()[2];
  const std::string year = Now().substr(8, 2);
  // The library holds the note no more, so the queries save nothing.
  Start();

  struct Export {
    const char* name;
    const char* service;
    std::function<std::string()> call;
    Matcher<std::string> succeeded;
    /// How a failure begins.
    const char* failed;
  };
  const Export exports[] = {
      {"StatusServico", "nfe.status", [&] { return Call<StatusServico>(); }, StartsWith("107|"), "0|"},
      {"ConsultarNFe", "nfe.situation", [&] { return Call<ConsultarNFe>(key); }, MatchesPattern("10[01]\\|.*"), "0|"},
      {"EventoNFe", "nfe.event", [&] { return Call<EventoNFe>(key, cnpj_, Now(), "", "", "teManifDestCiencia", "91"); },
       StartsWith("OK|"), "ER|"},
      {"InutilizarNumeracao", "nfe.voiding",
       [&] {
         return Call<InutilizarNumeracao>(cnpj_, year, "1", "55", "50", "60", "Numeracao pulada por falha do sistema");
       },
       StartsWith("OK|"), "ER|"},
      // A download's failure is its message alone.
      {"DistribuicaoDFe", "nfe.distribution", [&] { return Call<DistribuicaoDFe>("35", cnpj_, "0", ""); },
       StartsWith("138|"), ""},
      // Last, for it cancels the note in the authority's books.
      {"CancelarNFe", "nfe.event",
       [&] { return Call<CancelarNFe>(key, cnpj_, Now(), "Cliente desistiu da compra", protocol, 0); },
       StartsWith("OK|"), "ER|"},
  };

  const auto records = [&] {
    std::vector<std::string> names;
    for (const char* folder : {"NFe/Autorizados", "NFe/Eventos", "NFe/Inutilizados"}) {
      std::ranges::copy(Files(folder), std::back_inserter(names));
    }
    return names;
  };

  for (const Export& e : exports) {
    for (const NetworkFault& fault : kNetworkFaults) {
      SCOPED_TRACE(std::string(e.name) + ", " + fault.kind);
      const Snapshot before = TakeSnapshot();
      const std::vector<std::string> records_before = records();
      Strike(authority_, fault, e.service);
      const std::string answer = e.call();
      EXPECT_THAT(answer, AnswerTo(fault, e.succeeded));
      if (fault.failure) {
        EXPECT_THAT(answer, StartsWith(e.failed));
        // Nothing of an answer that the call refused becomes a record.
        EXPECT_EQ(records(), records_before);
      }
      EXPECT_THAT(Damage(before, "NFe"), IsEmpty());
      EXPECT_THAT(e.call(), e.succeeded);
    }
  }
  ExpectEveryRegisteredEventKept("NFe");
}

TEST_F(NetworkFaults, AnAnswerAboutAnotherNoteOrWithAnUnsafeNameIsRefused) {
  const std::string key = Authorise(Model::kNFe, 1);
  const Snapshot authorised = TakeSnapshot();

  // The library holds the note, whose record the query would save again.
  for (const auto& [kind, message] : kForeignAnswers) {
    SCOPED_TRACE(kind);
    authority_.Script({.kind = kind, .service = "nfe.situation"});
    EXPECT_THAT(Call<ConsultarNFe>(key), AllOf(StartsWith("0|"), message));
    authority_.Script({.kind = kind, .service = "nfe.situation"});
    EXPECT_EQ(Call<ConsultarProcNFe>(), 0);
    EXPECT_THAT(Call<GetUltimoErro>(), message);
    EXPECT_THAT(Damage(authorised, "NFe"), IsEmpty());
  }
  EXPECT_THAT(Call<ConsultarNFe>(key), StartsWith("100|"));
  EXPECT_THAT(Damage(authorised, "NFe"), IsEmpty());

  // Keys that climb out of their folder name no downloaded file, nor are they handed to the host, which names its own
  // files. A note whose identifier climbs is not the one that was signed: the host is told which it is, and why.
  constexpr std::string_view kNoteSkipped =
      "O documento de NSU 000000000000002 não foi lido nem salvo (o documento não é o que um protocolo seu autorizou, "
      "nem tem um)";
  authority_.Script({.kind = "path-traversal", .service = "nfe.distribution"});
  EXPECT_EQ(Call<DistribuicaoDFe>("35", cnpj_, "0", ""),
            fmt::format("{}. Último NSU lido: 000000000000001", kNoteSkipped));
  ExpectEveryFileInItsFolder();
  EXPECT_THAT(Call<RetornarDadosDFe>(0), AllOf(StartsWith("|" + cnpj_ + "|"), Not(HasSubstr("../"))));
  EXPECT_EQ(Call<RetornarDadosDFe>(1), kNoteSkipped);
  EXPECT_THAT(Damage(authorised, "NFe"), IsEmpty());

  // A packed note of the other environment is the other environment's; one whose signature fails is no record.
  authority_.Script({.kind = "replace",
                     .service = "nfe.distribution",
                     .pattern = "<tpAmb>2</tpAmb><finNFe>",
                     .body = "<tpAmb>1</tpAmb><finNFe>"});
  EXPECT_THAT(Call<DistribuicaoDFe>("35", cnpj_, "0", ""), HasSubstr("é de outro ambiente: tpAmb 1 em vez de 2"));
  EXPECT_EQ(FileNamed("NFe/Docs", key + "-nfe.xml"), "");
  authority_.Script({.kind = "replace", .service = "nfe.distribution", .pattern = "<natOp>", .body = "<natOp>X"});
  EXPECT_THAT(Call<DistribuicaoDFe>("35", cnpj_, "0", ""), StartsWith(kNoteSkipped));
  EXPECT_EQ(FileNamed("NFe/Docs", key + "-nfe.xml"), "");
  EXPECT_NE(FileNamed("NFe/Docs", key + "-resNFe.xml"), "");
  EXPECT_THAT(Call<DistribuicaoDFe>("35", cnpj_, "0", ""), StartsWith("138|"));
  EXPECT_NE(FileNamed("NFe/Docs", key + "-nfe.xml"), "");
  EXPECT_THAT(Damage(authorised, "NFe"), IsEmpty());

  authority_.Script({.kind = "gzip-bomb", .service = "nfe.distribution"});
  EXPECT_THAT(
      Call<DistribuicaoDFe>("35", cnpj_, "0", ""),
      StartsWith("O documento de NSU 000000000000001 não foi lido nem salvo (Dados descompactados excedem o limite de "
                 "64 MB)"));
  EXPECT_THAT(Call<DistribuicaoDFe>("35", cnpj_, "0", ""), StartsWith("138|"));
  EXPECT_THAT(Damage(authorised, "NFe"), IsEmpty());

  // Documents of tiny elements, each under the bound of one, are bounded together: what passes is not read.
  const Snapshot before = TakeSnapshot();
  authority_.Script({.kind = "tiny-elements", .service = "nfe.distribution"});
  EXPECT_THAT(Call<DistribuicaoDFe>("35", cnpj_, "0", ""),
              AllOf(StartsWith("O documento de NSU 000000000000001 não foi lido nem salvo (os documentos da resposta "),
                    testing::EndsWith("Último NSU lido: 0")));
  for (const auto& [name, bytes] : TakeSnapshot()) {
    if (!before.contains(name)) {
      EXPECT_THAT(name, HasSubstr("dist-dfe.xml"));  // the request and its answer alone
    }
  }
}

TEST_F(NetworkFaults, ANoteThatTheAuthorityHasSeenIsRecoveredAndAnyOtherCanBeSentAgain) {
  Authorise(Model::kNFe, 1);
  // By receipt, the note is authorised when the batch is received, whatever befalls the query of its receipt; a
  // receipt that climbs out of its folder names no file.
  std::vector<NetworkFault> by_receipt = kNetworkFaults;
  by_receipt.insert(by_receipt.end(), {{"other-protocol", kForeign},
                                       {"wrong-digest", kOtherDigest},
                                       {"path-traversal", kForeign},
                                       {"no-protocol-number", kWithoutNumber}});
  for (NetworkFault& fault : by_receipt) fault.done = true;
  const std::pair<ZarvoFlag, std::vector<NetworkFault>> ways[] = {{0, SendingFaults()}, {1, by_receipt}};
  // Whichever call authorised it, the note's record is sound as that call left it.
  const auto expect_sound_record = [&](const std::string& key) {
    EXPECT_EQ(Retorno()[0], "100");
    const std::string record = RecordOf(key);
    EXPECT_THAT(record, HasSubstr("<nProt>" + Retorno()[2] + "</nProt>"));
    EXPECT_EQ(Flaws(record, "NFe/procNFe_v4.00.xsd", "infNFe"), "");
  };

  for (int number = 10; const auto& [asynchronous, faults] : ways) {
    for (const NetworkFault& fault : faults) {
      SCOPED_TRACE(std::string(asynchronous ? "by receipt, " : "at once, ") + fault.kind);
      Start();
      Fill(Model::kNFe, ++number);
      const Snapshot before = TakeSnapshot();
      Strike(authority_, fault, asynchronous ? "nfe.receipt" : "nfe.authorisation");
      const int sent = Call<Enviar>(number, asynchronous, 0);
      const std::string key = Retorno()[4];
      if (fault.failure) {
        EXPECT_EQ(sent, 0);
        EXPECT_THAT(Call<GetUltimoErro>(), *fault.failure);
        if (LeavesUnanswered(fault)) {
          EXPECT_THAT(Call<GetUltimoErro>(), TellsOfTheUnanswered(key, "ConsultarProcNFe"));
        }
        EXPECT_THAT(RecordOf(key), Not(HasSubstr("<protNFe")));
        // What the authority holds is what lies on the disk.
        if (fault.done) {
          EXPECT_EQ(ElementOf(RecordOf(key), "NFe"), LastSent(authority_, "nfe.authorisation", "NFe"));
        }
      } else {
        EXPECT_EQ(sent, 1) << Call<GetUltimoErro>();
        expect_sound_record(key);
      }
      EXPECT_THAT(Damage(before, "NFe"), IsEmpty());

      if (fault.done) {
        EXPECT_EQ(Call<ConsultarProcNFe>(), -1) << Call<GetUltimoErro>();
      } else {
        EXPECT_EQ(Call<Enviar>(number, 0, 0), 1) << Call<GetUltimoErro>();
      }
      expect_sound_record(key);
      EXPECT_EQ(ElementOf(RecordOf(key), "NFe"), LastSent(authority_, "nfe.authorisation", "NFe"));
      EXPECT_THAT(Damage(before, "NFe"), IsEmpty());
    }
  }
}

TEST_F(NetworkFaults, AReceiptThatCannotBeAskedForLeavesTheNoteSent) {
  // The batch was received; only the query of its receipt finds no server. The host must not send the note again.
  const std::string table = platform::JoinPath(platform::ProgramFolder(), "ZUZeNFeServicos.ini");
  const std::string reachable = platform::ReadFile(table);
  const std::string receipt = "/UF/H/nfe.receipt";
  platform::WriteFile(table, ReplaceAll(reachable, authority_.ServerUrl() + receipt, "https://127.0.0.1:1" + receipt));
  Restart();
  Start();
  Fill(Model::kNFe, 40);
  EXPECT_EQ(Call<Enviar>(40, 1, 0), 0);
  const std::string key = Retorno()[4];
  const std::string failure = Call<GetUltimoErro>();
  EXPECT_THAT(failure, TellsOfTheUnanswered(key, "ConsultarProcNFe"));
  EXPECT_THAT(failure, AllOf(Not(HasSubstr("Nada foi enviado")), Not(HasSubstr("tente de novo"))));
  EXPECT_THAT(SentMarks("NFe/Docs"), Not(IsEmpty()));

  EXPECT_NE(AuthorisedAs(authority_, "NFe", key), "");
  platform::WriteFile(table, reachable);
}

TEST_F(NetworkFaults, AnEventRedirectedOnceItArrivedIsNotToldAsNeverSent) {
  // The authority registers each event, then sends the library on to a server that cannot be reached.
  const std::string key = Authorise(Model::kNFe, 50);
  const std::string protocol = Retorno()[2];
  const std::function<std::string()> events[] = {
      [&] { return Call<EventoNFe>(key, cnpj_, Now(), "", "", "teManifDestCiencia", "91"); },
      [&] { return Call<CancelarNFe>(key, cnpj_, Now(), "Cliente desistiu da compra", protocol, 0); },
  };
  for (std::size_t registered = 1; const auto& send : events) {
    authority_.Script({.kind = "redirect-after-processing",
                       .service = "nfe.event",
                       .status = 302,
                       .location = "https://127.0.0.1:1/UF/H/nfe.event"});
    const std::string answer = send();
    EXPECT_THAT(answer, AllOf(StartsWith("ER|"), Not(HasSubstr("Nada foi enviado"))));
    EXPECT_THAT(authority_.Events("NFe"), testing::SizeIs(registered++));
  }
}

TEST_F(NetworkFaults, AProtocolThatHoldsTheKeyWithBlanksIsNotFiled) {
  // The record's schema takes the key alone, as the note signed it; the query brings the record.
  for (int number = 20; const char* key_as_held : {"<chNFe> \\1 </chNFe>", "<chNFe>\\1\r\n</chNFe>"}) {
    SCOPED_TRACE(key_as_held);
    Start();
    Fill(Model::kNFe, number);
    authority_.Script({.kind = "replace",
                       .service = "nfe.authorisation",
                       .pattern = "<chNFe>([0-9]{44})</chNFe>",
                       .body = key_as_held});
    EXPECT_EQ(Call<Enviar>(number++, 0, 0), 0);
    const std::string key = Retorno()[4];
    EXPECT_THAT(RecordOf(key), Not(HasSubstr("<protNFe")));

    EXPECT_EQ(Call<ConsultarProcNFe>(), -1) << Call<GetUltimoErro>();
    const std::string record = RecordOf(key);
    EXPECT_THAT(record, HasSubstr("<chNFe>" + key + "</chNFe>"));
    EXPECT_EQ(Flaws(record, "NFe/procNFe_v4.00.xsd", "infNFe"), "");
  }
}

TEST_F(NetworkFaults, ANoteSentAndUnansweredStaysOnTheDiskUntilItsSituationIsKnown) {
  // A note that never went out gives way to its correction.
  Start();
  Fill(Model::kNFe, 7);
  ASSERT_EQ(Call<Assinar>(), 1) << Call<GetUltimoErro>();
  ASSERT_EQ(Call<InfoAdc>("", "Entregue em duas caixas"), 1);
  ASSERT_EQ(Call<Assinar>(), 1) << Call<GetUltimoErro>();
  const std::string key = Retorno()[4];
  EXPECT_THAT(RecordOf(key), HasSubstr("Entregue em duas caixas"));

  // One whose answer was lost stays, also when the till corrects it and sends it again; so the query takes the
  // protocol to the note that the authority authorised, whether or not the host compares digests.
  for (int number = 7; const char* digests : {"1", "0"}) {
    SCOPED_TRACE(digests);
    Start();
    Call<InformarParametro>("ValidarDigest", digests);
    Fill(Model::kNFe, number);
    authority_.Script({.kind = "drop-before-answer", .service = "nfe.authorisation"});
    ASSERT_EQ(Call<Enviar>(number, 0, 0), 0);
    const std::string sent_key = Retorno()[4];
    const std::string sent = RecordOf(sent_key);
    ASSERT_EQ(ElementOf(sent, "NFe"), LastSent(authority_, "nfe.authorisation", "NFe"));
    ASSERT_EQ(Call<InfoAdc>("", "Entregue em duas caixas"), 1);
    EXPECT_EQ(Call<Enviar>(number++, 0, 0), 0);
    EXPECT_THAT(Call<GetUltimoErro>(), HasSubstr("Duplicidade de NF-e"));
    EXPECT_EQ(RecordOf(sent_key), sent);

    EXPECT_EQ(Call<ConsultarProcNFe>(), -1) << Call<GetUltimoErro>();
    const std::string record = RecordOf(sent_key);
    EXPECT_THAT(record, HasSubstr("<nProt>" + AuthorisedAs(authority_, "NFe", sent_key) + "</nProt>"));
    EXPECT_EQ(ElementOf(record, "NFe"), ElementOf(sent, "NFe"));
    EXPECT_EQ(Flaws(record, "NFe/procNFe_v4.00.xsd", "infNFe"), "");
  }
}

TEST_F(NetworkFaults, ACorrectedNoteSentAfterAnUnreceivedOneIsNotLost) {
  // The authority never got the first text, and authorised the second, whose answer was lost: the query records the
  // second, in the same run or after a restart, from the first text that the host gives it.
  for (int number = 30; const bool restarted : {false, true}) {
    SCOPED_TRACE(restarted ? "after a restart" : "in the same run");
    Start();
    Fill(Model::kNFe, number);
    authority_.Script({.kind = "drop-before-processing", .service = "nfe.authorisation"});
    ASSERT_EQ(Call<Enviar>(number, 0, 0), 0);
    const std::string key = Retorno()[4];
    const std::string first = RecordOf(key);
    ASSERT_EQ(Call<InfoAdc>("", "Entregue em duas caixas"), 1);
    authority_.Script({.kind = "drop-before-answer", .service = "nfe.authorisation"});
    ASSERT_EQ(Call<Enviar>(number++, 0, 0), 0);
    ASSERT_EQ(authority_.Documents("NFe").back().key, key);
    const std::string authorised = LastSent(authority_, "nfe.authorisation", "NFe");
    ASSERT_NE(ElementOf(first, "NFe"), authorised);
    EXPECT_EQ(RecordOf(key), first);

    if (restarted) {
      Restart();
      Start();
      EXPECT_THAT(Call<ConsultarXMLNFe>(first.c_str()), StartsWith("100*|*")) << Call<GetUltimoErro>();
    } else {
      EXPECT_EQ(Call<ConsultarProcNFe>(), -1) << Call<GetUltimoErro>();
    }
    const std::string record = RecordOf(key);
    EXPECT_THAT(record, HasSubstr("<nProt>" + AuthorisedAs(authority_, "NFe", key) + "</nProt>"));
    EXPECT_EQ(ElementOf(record, "NFe"), authorised);
    EXPECT_EQ(Flaws(record, "NFe/procNFe_v4.00.xsd", "infNFe"), "");
    // The key's situation is known: nothing that went out unanswered is kept for it any longer.
    EXPECT_THAT(Files(""), Not(testing::Contains(HasSubstr(key + "-nfe-enviado"))));
  }
}

// The authority has the note already, from a send whose answer was lost: the host is told which call saves its record,
// and only then.
TEST_F(NetworkFaults, ADuplicateOfANoteThatWentOutUnansweredSaysWhichCallSavesItsRecord) {
  Start();
  Fill(Model::kNFe, 60);
  authority_.Script({.kind = "drop-before-answer", .service = "nfe.authorisation"});
  ASSERT_EQ(Call<Enviar>(60, 0, 0), 0);
  const std::string key = authority_.Documents("NFe").back().key;
  Restart();
  Start();
  Fill(Model::kNFe, 60);
  ASSERT_EQ(Call<Enviar>(60, 0, 0), 0);
  EXPECT_THAT(Call<GetUltimoErro>(), AllOf(HasSubstr("Duplicidade"), TellsOfTheUnanswered(key, "ConsultarProcNFe")));

  // Once the record is saved, a repeat is the authority's refusal alone.
  Call<ConsultarProcNFe>();
  ASSERT_THAT(RecordOf(key), HasSubstr("<protNFe"));
  Restart();
  Start();
  Fill(Model::kNFe, 60);
  ASSERT_EQ(Call<Enviar>(60, 0, 0), 0);
  EXPECT_THAT(Call<GetUltimoErro>(), AllOf(HasSubstr("Duplicidade"), Not(HasSubstr("pode ter autorizado"))));
}

}  // namespace
}  // namespace zarvo::test
