// What a host asks and tells the authority once a note is out: queries, events, voided numbers and downloads.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "base/text.h"
#include "e2e/nfe/nfe_host.h"
#include "platform/files.h"
#include "platform/locale.h"
#include "support/published.h"
#include "support/wrapping.h"

namespace zarvo::test {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

// The fifteen digits that an authority's protocol is matched against throughout these tests, for
// notes, events and voidings alike.
constexpr const char* kProtocol = "[0-9]{15}";
// The day comes first here. The tests that void numbers read the year from Now() by the same
// layout: in 05/03/2026, the two characters from index 8 are 26.
constexpr const char* kLocalTime = "[0-9]{2}/[0-9]{2}/[0-9]{4} [0-9]{2}:[0-9]{2}:[0-9]{2}";

// Adds to the note host a splitter for answers that carry XML and a check of event proofs. The
// order of an answer's fields is fixed by the tests themselves, which index into what Fields
// returns.
class AfterSending : public NFeHost {
 protected:
  /// The fields of an answer that holds XML, which may have a "|" of its own: those before it, the XML, those after.
  static std::vector<std::string> Fields(const std::string& answer) {
    // A bar followed by an opening bracket marks where the XML begins. An answer without one, such
    // as an error, is split at every bar.
    const std::size_t xml = answer.find("|<");
    if (xml == std::string::npos) return Split(answer, '|');
    // The XML ends at the last closing bracket of the whole answer, so the fields after it must
    // hold none. In OK|<a>x|y</a>|t the bar before the XML is at 2 and end is 13.
    const std::size_t end = answer.rfind('>') + 1;
    std::vector<std::string> fields = Split(answer.substr(0, xml), '|');
    // Taken whole, so a bar inside the XML splits nothing. With xml at 2 and end at 13, ten
    // characters are copied from index 3: <a>x|y</a>.
    fields.push_back(answer.substr(xml + 1, end - xml - 1));
    // When the XML closes the answer, end equals its size, and substr(end + 1) would throw
    // std::out_of_range. Otherwise end is the bar that parts the XML from the next field, and end
    // + 1 steps over it.
    if (end < answer.size()) {
      for (const std::string& field : Split(answer.substr(end + 1), '|')) fields.push_back(field);
    }
    return fields;
  }

  // Takes the XML field of an event's answer. That is field 5 of a correction letter, which gives
  // no protocol, and field 6 of a cancellation or a manifest, which do.
  void ExpectSoundProof(const std::string& xml) const {
    EXPECT_EQ(Flaws(xml, "NFe/procEventoNFe_v1.00.xsd", "infEvento"), "");
  }
};

TEST_F(AfterSending, TheStatusOfTheService) {
  Start();
  EXPECT_THAT(Split(Call<StatusServico>(), '|'), ElementsAre("107", "Serviço em Operação", testing::_));
}

TEST_F(AfterSending, AQueryGivesTheProtocolAndTheHeldNotesRecord) {
  const std::string key = Authorise(Model::kNFe, 1);
  // These tests read the status at index 0 of Retorno(), its wording at 1, the protocol at 2 and
  // the note's key at 4.
  const std::vector<std::string> sent = Retorno();
  // Read before the query, so that the comparison after it shows that asking about an authorised
  // note leaves its record the same to the byte.
  const std::string record = RecordOf(key);

  const std::vector<std::string> held = Split(Call<ConsultarNFe>(key), '|');
  // Stops the test here when the answer is shorter, since the lines below index up to held[3]. An
  // error's first field is printed instead.
  ASSERT_EQ(held.size(), 4U) << held[0];
  EXPECT_EQ(held[0], "100");
  EXPECT_EQ(held[1], sent[2]);
  EXPECT_THAT(held[2], MatchesPattern(kLocalTime));
  EXPECT_THAT(held[3], HasSubstr("<nProt>" + sent[2] + "</nProt>"));
  EXPECT_EQ(RecordOf(key), record);

  // A host that has started a new note holds that one no more; one that gives the XML gets it back.
  Start();
  // The pattern ends at the third bar, where the held note's XML stood in the answer above.
  EXPECT_THAT(Call<ConsultarNFe>(key), MatchesPattern("100\\|" + sent[2] + "\\|.*\\|"));
  const std::string by_xml = Call<ConsultarXMLNFe>(record);
  // This call parts its fields with *|* instead of a lone bar, so its answers are matched as text
  // and not passed to Split.
  EXPECT_THAT(by_xml, StartsWith("100*|*" + sent[2] + "*|*"));
  EXPECT_THAT(by_xml, HasSubstr("<protNFe"));

  // Four digits are no access key, which has 44. The answer then begins with 0 in the place of the
  // authority's status.
  EXPECT_THAT(Call<ConsultarNFe>("3526"), StartsWith("0|"));
}

TEST_F(AfterSending, GetRetornoTellsWhatTheQueryOfTheNoteFound) {
  // A note that never went out is not at the authority: the query says so, and GetRetorno tells it, in one line.
  Start();
  Fill(Model::kNFe, 3);
  // Signing completes the note without sending it, so the query that follows asks about a key that
  // the authority has never met.
  ASSERT_EQ(Call<Assinar>(), 1) << Call<GetUltimoErro>();
  // The result is -1 here, where the note is unknown, and again below, where it is authorised.
  // Only the status in Retorno() tells the two apart.
  EXPECT_EQ(Call<ConsultarProcNFe>(), -1) << Call<GetUltimoErro>();
  const std::vector<std::string> unknown = Retorno();
  ASSERT_EQ(unknown.size(), 6U);
  EXPECT_EQ(unknown[0], "217");
  EXPECT_THAT(unknown[1], HasSubstr("não consta na base de dados"));
  // A line break in the last field would cut the answer in two for a host that reads it line by
  // line.
  EXPECT_THAT(unknown[5], AllOf(Not(IsEmpty()), Not(HasSubstr("\n"))));

  // Sent, it is authorised, and a query leaves its protocol as it is.
  ASSERT_EQ(Call<Enviar>(3, 0, 0), 1) << Call<GetUltimoErro>();
  const std::vector<std::string> sent = Retorno();
  EXPECT_EQ(Call<ConsultarProcNFe>(), -1) << Call<GetUltimoErro>();
  EXPECT_EQ(Retorno()[0], "100");
  EXPECT_EQ(Retorno()[2], sent[2]);
}

TEST_F(AfterSending, ADeniedNoteIsAnsweredAndKeptWithItsDenial) {
  Start();
  Fill(Model::kNFe, 1);
  // The scripted verdict makes the authority deny the note, which still gives it a protocol and a
  // record, unlike a plain rejection.
  authority_.Script(
      {.kind = "verdict", .cStat = 302, .xMotivo = "Uso Denegado: Irregularidade fiscal do destinatario"});
  // Enviar gives 0 for a denial as it does for a lost answer. The reason comes from GetUltimoErro,
  // the status and protocol from Retorno().
  EXPECT_EQ(Call<Enviar>(1, 0, 0), 0);
  EXPECT_THAT(Call<GetUltimoErro>(), HasSubstr("Uso Denegado"));
  const std::vector<std::string> sent = Retorno();
  ASSERT_EQ(sent[0], "302");
  EXPECT_THAT(sent[2], MatchesPattern(kProtocol));
  const std::string key = sent[4];

  const std::vector<std::string> held = Split(Call<ConsultarNFe>(key), '|');
  ASSERT_EQ(held.size(), 4U) << held[0];
  EXPECT_EQ(held[0], "302");
  EXPECT_EQ(held[1], sent[2]);
  EXPECT_THAT(held[2], MatchesPattern(kLocalTime));
  EXPECT_THAT(held[3], HasSubstr("<nProt>" + sent[2] + "</nProt>"));
  const std::string record = RecordOf(key);
  // The file on the disk and the XML handed to the host must be the same text, not merely agree on
  // the protocol.
  EXPECT_EQ(record, held[3]);
  EXPECT_EQ(Flaws(record, "NFe/procNFe_v4.00.xsd", "infNFe"), "");

  // A host that holds no note gets the same answer.
  Start();
  EXPECT_THAT(Call<ConsultarNFe>(key), MatchesPattern("302\\|" + sent[2] + "\\|" + kLocalTime + "\\|"));
}

TEST_F(AfterSending, ACancellationIsRegisteredAndTheQuerySaysSo) {
  const std::string key = Authorise(Model::kNFe, 1);
  const std::string protocol = Retorno()[2];

  const std::vector<std::string> answer =
      Fields(Call<CancelarNFe>(key, cnpj_, Now(), "Cliente desistiu da compra", protocol, 0));
  // The seven fields are OK, the batch's status and wording, the event's status and wording, the
  // event's protocol and the XML proof. 128 speaks of the batch alone; 135 is what says that the
  // cancellation was registered.
  ASSERT_EQ(answer.size(), 7U) << answer[1];
  EXPECT_THAT(answer, ElementsAre("OK", "128", testing::_, "135", testing::_, MatchesPattern(kProtocol), testing::_));
  ExpectSoundProof(answer[6]);
  EXPECT_THAT(answer[6], HasSubstr("<tpEvento>110111</tpEvento>"));
  EXPECT_THAT(Call<ConsultarNFe>(key), StartsWith("101|"));

  // The library holds no note now, and says so.
  EXPECT_EQ(Call<Gerar>(), 1);
  // Gerar still gives 1 with no note held, so the loss shows only in the first call that fills a
  // group of the note, and in the error it leaves.
  EXPECT_EQ(Call<Emitente>(), 0);
  EXPECT_EQ(Call<GetUltimoErro>(), "Nenhuma NF ativa.");
  EXPECT_THAT(Call<GetRetorno>(), StartsWith("-1|Nenhuma NF ativa||||"));

  // A second cancellation is the authority's rejection, and still an answer.
  const std::vector<std::string> again =
      Fields(Call<CancelarNFe>(key, cnpj_, Now(), "Cliente desistiu da compra", protocol, 0));
  // Only the fields read below are required, because the length of a rejection's answer is not
  // what this test settles.
  ASSERT_GE(again.size(), 5U);
  // OK means that the authority answered, not that it agreed. The verdict on the event is in field
  // 3.
  EXPECT_EQ(again[0], "OK");
  EXPECT_NE(again[3], "135");
  EXPECT_THAT(again[4], Not(IsEmpty()));
  ExpectEveryRegisteredEventKept("NFe");
}

TEST_F(AfterSending, AnEventWhoseAnswerIsLostIsFiledWithItsNoteByTheQuery) {
  const std::string key = Authorise(Model::kNFe, 1);
  const std::string protocol = Retorno()[2];
  // Now() is read at each call, so the repeat below is a request of its own and not a replay of
  // the first.
  const auto cancel = [&] { return Call<CancelarNFe>(key, cnpj_, Now(), "Cliente desistiu da compra", protocol, 0); };
  // The authority registers the cancellation and only then drops the connection. The host is told
  // ER although the note is already cancelled, which the query's 101 shows.
  authority_.Script({.kind = "drop-before-answer", .service = "nfe.event"});
  EXPECT_THAT(cancel(), StartsWith("ER|"));

  EXPECT_THAT(Call<ConsultarNFe>(key), StartsWith("101|"));
  // This file keeps the note together with its events. FileNamed gives an empty string when there
  // is none, hence the check before reading.
  const std::string file = FileNamed("NFe/Autorizados", key + "-NFeDFe.xml");
  ASSERT_NE(file, "");
  EXPECT_THAT(Read(file), HasSubstr("<tpEvento>110111</tpEvento>"));
  ExpectEveryRegisteredEventKept("NFe");

  // A repeat is refused, and what was filed stays.
  const std::string filed = Read(file);
  // 573 is the refusal of a duplicate event. Its protocol field is empty because nothing new was
  // registered.
  EXPECT_THAT(Fields(cancel()), ElementsAre("OK", "128", testing::_, "573", testing::_, "", testing::_));
  EXPECT_THAT(Call<ConsultarNFe>(key), StartsWith("101|"));
  EXPECT_EQ(Read(file), filed);
}

TEST_F(AfterSending, ANoteOfAContingencyIsAskedForAndCancelledWhereItWasAuthorisedAndCorrectedAtItsState) {
  // The emission type given to Fill decides which contingency authoriser takes the note: 6 goes to
  // SVC-AN and 7 to SVC-RS.
  const struct {
    int emission;
    const char* authoriser;
  } cases[] = {{6, "SVC-AN"}, {7, "SVC-RS"}};
  for (int number = 1; const auto& c : cases) {
    SCOPED_TRACE(c.authoriser);
    // Each round must start from an authority with no requests and no notes, or the exact list of
    // paths and the single held note checked below would count the round before.
    authority_.Reset();
    Start();
    Fill(Model::kNFe, number, c.emission);
    authority_.Script({.kind = "drop-before-answer", .service = "nfe.authorisation"});
    // The number is raised only here, after Fill has used it, so note and sending share it: 1 in
    // the first round, 2 in the second.
    EXPECT_EQ(Call<Enviar>(number++, 0, 0), 0);
    const std::string key = Retorno()[4];

    // Until the contingency authoriser passes the note on, the state has not heard of it.
    EXPECT_EQ(Call<ConsultarProcNFe>(), -1) << Call<GetUltimoErro>();
    // The answer to the sending was lost, so this protocol is known only through the query. The
    // cancellation below depends on it.
    const std::vector<std::string> found = Retorno();
    EXPECT_EQ(found[0], "100") << found[1];
    const std::string record = RecordOf(key);
    EXPECT_THAT(record, HasSubstr("<nProt>" + found[2] + "</nProt>"));

    // A contingency authoriser takes no correction letter: that is for the state, once it has the note.
    authority_.Synchronise();
    const std::vector<std::string> correction =
        Fields(Call<CartaCorrecao>(record, key, cnpj_, "1", Now(), "Endereco de entrega: Rua das Flores, 200"));
    EXPECT_THAT(correction, ElementsAre("OK", "128", testing::_, "135", testing::_, testing::_));
    const std::vector<std::string> cancellation =
        Fields(Call<CancelarNFe>(key, cnpj_, Now(), "Cliente desistiu da compra", found[2], 0));
    EXPECT_THAT(cancellation,
                ElementsAre("OK", "128", testing::_, "135", testing::_, MatchesPattern(kProtocol), testing::_));

    std::vector<std::string> paths;
    for (const Authority::Request& request : authority_.Requests()) {
      // The sending is left out, so that the list holds just the query and the two events in the
      // order they were made.
      if (request.service != "nfe.authorisation") paths.push_back(request.service + " " + request.path);
    }
    const std::string own = fmt::format("/{}/H/", c.authoriser);
    // ElementsAre allows no further request and no other order. For SVC-AN the list is the query
    // at /SVC-AN/H/, the letter at /UF/H/ and the cancellation at /SVC-AN/H/, so a call that tried
    // the state first would fail here.
    EXPECT_THAT(paths, ElementsAre(HasSubstr("nfe.situation " + own), HasSubstr("nfe.event /UF/H/"),
                                   HasSubstr("nfe.event " + own)));
    const std::vector<Authority::Authorised> held = authority_.Documents("NFe");
    ASSERT_EQ(held.size(), 1U);
    EXPECT_EQ(held[0].authoriser, c.authoriser);
    EXPECT_TRUE(held[0].cancelled);
  }
  ExpectEveryRegisteredEventKept("NFe");
}

TEST_F(AfterSending, ACorrectionAndAManifestAreRegistered) {
  const std::string key = Authorise(Model::kNFe, 1);
  const std::string record = RecordOf(key);

  const std::vector<std::string> correction =
      Fields(Call<CartaCorrecao>(record, key, cnpj_, "1", Now(), "Endereco de entrega: Rua das Flores, 200"));
  // One field fewer than a manifest or a cancellation: a letter's answer has no protocol of its
  // own, so the XML comes at index 5.
  ASSERT_EQ(correction.size(), 6U) << correction[1];
  EXPECT_THAT(correction, ElementsAre("OK", "128", testing::_, "135", testing::_, testing::_));
  EXPECT_THAT(correction[5], HasSubstr("<tpEvento>110110</tpEvento>"));
  ExpectSoundProof(correction[5]);

  const std::vector<std::string> manifest =
      Fields(Call<EventoNFe>(key, cnpj_, Now(), "", "", "teManifDestCiencia", "91"));
  ASSERT_EQ(manifest.size(), 7U) << manifest[1];
  EXPECT_THAT(manifest, ElementsAre("OK", "128", testing::_, "135", testing::_, MatchesPattern(kProtocol), testing::_));
  // The host names the kind of event in words, and the library must turn teManifDestCiencia into
  // this code.
  EXPECT_THAT(manifest[6], HasSubstr("<tpEvento>210210</tpEvento>"));
  ExpectSoundProof(manifest[6]);
  EXPECT_THAT(authority_.Requests().back().path, HasSubstr("/AN/"));

  // A letter for a note other than the one given is refused before it travels, as is a type of no name.
  const std::size_t requests = authority_.Requests().size();
  // Changes one digit within the note's number, and always to a different one: a 9 becomes 8 and
  // anything else becomes 9. The key keeps its 44 digits but no longer names the note in the XML.
  EXPECT_THAT(Call<CartaCorrecao>(record, std::string(key).replace(30, 1, key[30] == '9' ? "8" : "9"), cnpj_, "2",
                                  Now(), "Endereco de entrega: Rua das Flores, 200"),
              StartsWith("ER|Não existe NFe com a chave ["));
  EXPECT_THAT(Call<EventoNFe>(key, cnpj_, Now(), "", "", "teManifestacao", "91"),
              testing::AllOf(StartsWith("ER|"), HasSubstr("teManifestacao")));
  // Neither refusal may cost a request, so the count taken before both calls has to stand.
  EXPECT_EQ(authority_.Requests().size(), requests);
  ExpectEveryRegisteredEventKept("NFe");
}

TEST_F(AfterSending, AnAuthorityThatSignsItsResultsInLatin1IsTakenAsItSentThem) {
  const std::string key = Authorise(Model::kNFe, 1);
  const std::string record = RecordOf(key);
  const std::string protocol = Retorno()[2];

  // The accented words must reach the host as they do from an authority that answers in UTF-8.
  authority_.Script({.kind = "encoded", .service = "nfe.status", .encoding = "ISO-8859-1"});
  EXPECT_THAT(Split(Call<StatusServico>(), '|'), ElementsAre("107", "Serviço em Operação", testing::_));

  // Three times, once for each of the events below: the letter, the manifest and the cancellation.
  authority_.Script({.kind = "signed-results", .times = 3, .encoding = "ISO-8859-1"});
  const std::vector<std::string> correction =
      Fields(Call<CartaCorrecao>(record, key, cnpj_, "1", Now(), "Endereco de entrega: Rua das Flores, 200"));
  const std::vector<std::string> manifest =
      Fields(Call<EventoNFe>(key, cnpj_, Now(), "", "", "teManifDestCiencia", "91"));
  // The cancellation goes last, since the letter and the manifest need a note that is still in
  // force.
  const std::vector<std::string> cancellation =
      Fields(Call<CancelarNFe>(key, cnpj_, Now(), "Cliente desistiu da compra", protocol, 0));
  ASSERT_EQ(correction.size(), 6U) << correction[1];
  ASSERT_EQ(manifest.size(), 7U) << manifest[1];
  ASSERT_EQ(cancellation.size(), 7U) << cancellation[1];
  for (const std::string& proof : {correction[5], manifest[6], cancellation[6]}) {
    ExpectSoundProof(proof);
    // XML signatures are computed over canonical UTF-8, so a result may change its encoding and
    // still verify, but a single character altered on the way would break it.
    EXPECT_EQ(ResultSignatureFlaws(proof, "NFe"), "");
  }
  const std::string file = FileNamed("NFe/Autorizados", key + "-NFeDFe.xml");
  ASSERT_NE(file, "");
  EXPECT_EQ(ResultSignatureFlaws(Read(file), "NFe"), "");
  ExpectEveryRegisteredEventKept("NFe");
}

TEST_F(AfterSending, AForgeryBesideATrueCopyOfTheRecordReplacesNothing) {
  const std::string key = Authorise(Model::kNFe, 1);
  const std::string record = RecordOf(key);
  // Each round hides the true copy under a different element, while the amount that is in plain
  // view has a 9 put before it: 100.00 would read 9100.00.
  for (const std::string_view hidden : {"infNFe", "NFe"}) {
    Start();
    // The authority knows the key and answers 100 either way, so this answer proves little. What
    // counts is the next check, that the record on the disk is untouched.
    EXPECT_THAT(Call<ConsultarXMLNFe>(Wrapped(record, hidden, "<vNF>", "<vNF>9")), StartsWith("100*|*")) << hidden;
    EXPECT_EQ(RecordOf(key), record) << hidden;
  }
}

// Text pasted from a browser or a word processor carries characters that show nothing, or only a blank: the layouts
// refuse them, and brackets round an invisible one look empty. The note, its letter and a voiding go without them.
TEST_F(AfterSending, CharactersThatNoOneCanSeeLeaveNoteLetterAndVoiding) {
  // The published schemas are the judge of what is left of them.
  if (!RequirePublishedFiles()) return;
  const struct {
    const char* name;
    // Every entry holds an ordinary space or is itself a kind of blank, so one plain space between
    // the words is the right result for all of them.
    std::string between;
  } cases[] = {
      {"direction marks", " \u200E\u200F"},
      {"bidirectional embeddings and overrides", " \u202A\u202B\u202C\u202D\u202E"},
      {"bidirectional isolates", "\u2066\u2067 \u2068\u2069"},
      {"line and paragraph separators", " \u2028\u2029"},
      {"zero-width characters", "\u200B\u200C \u200D\u2060\uFEFF"},
      {"non-breaking space", "\u00A0"},
      {"ideographic space", "\u3000"},
  };
  const std::string year = Now().substr(8, 2);
  // Notes are numbered from 201 on. A case that the code page cannot carry is skipped before the
  // number is raised and uses none.
  int number = 200;
  for (const auto& [name, between] : cases) {
    // A host whose code page lacks them cannot pass them: Windows-1252 has the non-breaking space alone.
    if (platform::FromAnsi(platform::ToAnsi(between)) != between) continue;
    SCOPED_TRACE(name);
    Start();
    // Puts the characters before, between and after the words, so one text tests both the trimming
    // of its ends and the joining in its middle. With the non-breaking space, the product must
    // come out as Caneta azul.
    const auto pasted = [&](std::string_view first, std::string_view second) {
      return between + std::string(first) + between + std::string(second) + between;
    };

    const std::string product = pasted("Caneta", "azul");
    Fill(Model::kNFe, ++number, 1, product.c_str());
    ASSERT_EQ(Call<Enviar>(number, 0, 0), 1) << Call<GetUltimoErro>();
    const std::string key = Retorno().at(4);
    const std::string record = RecordOf(key);
    EXPECT_THAT(record, HasSubstr("<xProd>Caneta azul</xProd>"));
    EXPECT_EQ(Flaws(record, "NFe/procNFe_v4.00.xsd", "infNFe"), "");

    const std::vector<std::string> letter =
        Fields(Call<CartaCorrecao>(record, key, cnpj_, "1", Now(), pasted("Endereco de entrega:", "Rua das Flores")));
    EXPECT_THAT(letter, ElementsAre("OK", "128", testing::_, "135", testing::_, testing::_));
    // The letter's text is checked in the request as the authority received it, which is what was
    // signed and sent.
    const std::string request = authority_.LastRequestTo("nfe.event").message;
    EXPECT_THAT(request, HasSubstr("<xCorrecao>Endereco de entrega: Rua das Flores</xCorrecao>"));
    EXPECT_EQ(authority_.SchemaError(request, "NFe/envCCe_v1.00.xsd"), "");

    // Ten times the note's number, such as 2010 for note 201, keeps the voided number clear of
    // every note that this test sends. It is given as both first and last, so the range is one
    // number long.
    const std::string first = std::to_string(number * 10);
    const std::vector<std::string> voided = Fields(Call<InutilizarNumeracao>(
        cnpj_, year, "1", "55", first.c_str(), first.c_str(), pasted("Numeracao pulada", "por falha").c_str()));
    ASSERT_EQ(voided.size(), 7U) << voided.at(1);
    EXPECT_EQ(voided[1], "102");
    EXPECT_THAT(voided[4], HasSubstr("<xJust>Numeracao pulada por falha</xJust>"));
    EXPECT_EQ(authority_.SchemaError(authority_.LastRequestTo("nfe.voiding").message, "NFe/inutNFe_v4.00.xsd"), "");
  }
}

TEST_F(AfterSending, VoidedNumbersHaveTheirProof) {
  Start();
  const std::string year = Now().substr(8, 2);
  // Here fields follow the XML: OK, the status, its wording and the protocol come before it, and
  // the saved file's path and the time after it, seven in all.
  const std::vector<std::string> answer =
      Fields(Call<InutilizarNumeracao>(cnpj_, year, "1", "55", "50", "60", "Numeracao pulada por falha do sistema"));
  ASSERT_EQ(answer.size(), 7U) << answer[1];
  EXPECT_EQ(answer[0], "OK");
  EXPECT_EQ(answer[1], "102");
  EXPECT_THAT(answer[3], MatchesPattern(kProtocol));
  EXPECT_THAT(answer[4], StartsWith("<"));
  // The proof has been saved where the library says.
  ASSERT_TRUE(platform::FileExists(answer[5])) << answer[5];
  // The path in the answer can be opened as it stands, and the file holds the same bytes as the
  // XML field.
  EXPECT_EQ(platform::ReadFile(answer[5]), answer[4]);
  EXPECT_THAT(answer[5], StartsWith(Path("NFe/Inutilizados/")));
  EXPECT_THAT(answer[6], MatchesPattern(kLocalTime));

  // A rejection is an answer too; a bad argument is not, and no longer reports the voiding before it.
  const std::vector<std::string> rejected =
      Fields(Call<InutilizarNumeracao>(cnpj_, year, "1", "55", "55", "70", "Numeracao pulada por falha do sistema"));
  // The range 55 to 70 overlaps the 50 to 60 voided above, so the authority refuses it with 256.
  // The status must appear once, and its place is left open.
  EXPECT_THAT(rejected, testing::Contains("256").Times(1));
  EXPECT_EQ(rejected.at(0), "OK");
  // The year is not a number, so the answer is ER with the argument's name and value, and its
  // remaining fields are empty instead of repeating the last voiding.
  EXPECT_THAT(Call<InutilizarNumeracao>(cnpj_, "ano", "1", "55", "1", "2", "Numeracao pulada por falha do sistema"),
              testing::Eq("ER|O argumento ano recebeu 'ano': informe um número inteiro, só com algarismos||"));
}

TEST_F(AfterSending, TheDocumentsOfATaxpayerCanBeDownloaded) {
  const std::string key = Authorise(Model::kNFe, 1);
  const std::vector<std::string> answer = Split(Call<DistribuicaoDFe>("35", cnpj_, "0", ""), '|');
  ASSERT_EQ(answer.size(), 4U) << answer[0];
  EXPECT_EQ(answer[0], "138");
  // The last field tells how many documents came. RetornarDadosDFe then gives them one by one, by
  // an index from 0.
  const int count = std::stoi(answer[3]);
  ASSERT_GE(count, 2);

  std::vector<std::string> summaries;
  for (int i = 0; i < count; ++i) summaries.push_back(Call<RetornarDadosDFe>(i));
  EXPECT_THAT(summaries, testing::Contains(MatchesPattern(key + "\\|" + cnpj_ +
                                                          "\\|EMPRESA DE TESTE LTDA\\|.*\\|1\\|[0-9]+\\|"
                                                          "[0-9]{2}/[0-9]{2}/[0-9]{4}\\|100\\|1")));
  // The first index past the end answers with a message in place of a row; with 3 documents, that
  // is index 3.
  EXPECT_EQ(Call<RetornarDadosDFe>(count), fmt::format("List index out of bounds ({})", count));
}

TEST_F(AfterSending, EachDownloadIsFiledUnderTheModelOfItsOwnDocument) {
  const std::string note = Authorise(Model::kNFe, 1);
  const std::string receipt = Authorise(Model::kNFCe, 2);
  // Gathers the files whose name or folder holds the key, wherever under NFe/Docs they lie, so a
  // copy filed under the wrong model is found too.
  const auto files_of = [&](const std::string& key) {
    std::vector<std::string> found;
    for (const std::string& name : Files("NFe/Docs")) {
      if (Contains(name, key)) found.push_back(name);
    }
    return found;
  };
  // The second round asks from 0 again after a restart, so the same documents arrive at a host
  // that remembers nothing of the first.
  for (int round = 1; round <= 2; ++round) {
    SCOPED_TRACE(round);
    ASSERT_THAT(Call<DistribuicaoDFe>("35", cnpj_, "0", ""), StartsWith("138|"));
    // Each holds for an empty list as well, so the presence of the note's files is required apart.
    // For the receipt below only the folder is checked, should any file exist.
    EXPECT_THAT(files_of(note), AllOf(Not(IsEmpty()), testing::Each(StartsWith("NFe/Docs/" + cnpj_ + "/NFe/"))));
    EXPECT_THAT(files_of(receipt), testing::Each(StartsWith("NFe/Docs/" + cnpj_ + "/NFCe/")));
    // A host started again files nothing a second time elsewhere.
    Restart();
    Start();
  }
}

TEST_F(AfterSending, TheEventsOfATaxpayerAreDownloadedAndSavedAsItsNotesAre) {
  const std::string key = Authorise(Model::kNFe, 1);
  ASSERT_THAT(Call<CancelarNFe>(key, cnpj_, Now(), "Cliente desistiu da compra", Retorno()[2], 0),
              StartsWith("OK|128|Lote de Evento Processado|135|"));
  const std::vector<std::string> answer = Split(Call<DistribuicaoDFe>("35", cnpj_, "0", ""), '|');
  ASSERT_EQ(answer.size(), 4U) << answer[0];
  const int count = std::stoi(answer[3]);

  // The summary of the cancellation and the cancellation itself, each with its key, its kind and its date.
  std::vector<std::string> events;
  for (int i = 0; i < count; ++i) {
    const std::string row = Call<RetornarDadosDFe>(i);
    // The bars on both sides keep the digits of a key or a number from being taken for the event's
    // kind.
    if (Contains(row, "|110111|")) events.push_back(row);
  }
  const std::string described =
      key + "\\|" + cnpj_ +
      "\\|\\|\\|\\|[0-9]+\\|[0-9]{2}/[0-9]{2}/[0-9]{4}\\|\\|\\|110111\\|Cancelamento registrado\\|1";
  // Both rows must fit the same description, because the summary and the full event tell the host
  // the same things. A third row or a missing one fails.
  EXPECT_THAT(events, ElementsAre(MatchesPattern(described), MatchesPattern(described)));
  // The names join the event's kind, the note's key and 01. Only their endings tell the summary,
  // resEventoNFe, from the full event, procEventoNFe.
  EXPECT_THAT(Files("NFe"), AllOf(testing::Contains(testing::EndsWith("110111" + key + "01-resEventoNFe.xml")),
                                  testing::Contains(testing::EndsWith("110111" + key + "01-procEventoNFe.xml"))));
  ExpectEveryRegisteredEventKept("NFe");
}

}  // namespace
}  // namespace zarvo::test
