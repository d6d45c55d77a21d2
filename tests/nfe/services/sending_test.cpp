/*
 * Sends notes to a scripted authority, synchronously or by a receipt that is polled afterwards,
 * and checks that what stays on disk agrees with what was really answered. A typical test adds a
 * note, scripts a fault, sends, and then looks at the note's state, its file and the requests that
 * the authority counted. An authorised or denied note must end with its protocol in the file, and
 * other outcomes must leave the signed text or an earlier record alone. Notes sent in one test to
 * the same authority need different numbers, unless the repetition is the point, because a key
 * that was already authorised is answered as a duplicate.
 */
#include <filesystem>
#include <string>

#include <errno.h>

#include "dfe/services/legal_record.h"
#include "e2e/failing_disk/failing_disk.h"
#include "nfe/ZUZeDFeDANFeReport.h"
#include "nfe/component_fixture.h"
#include "platform/files.h"
#include "support/process.h"
#include "support/published.h"
#include "support/temp_folder.h"

namespace zarvo::nfe {
namespace {

using test::Raises;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class Sending : public test::NFeComponentTest {
 protected:
  // Checks a record with tools outside the library, so a mistake shared by its signer and its
  // reader would still show. The text goes in on standard input, and xmlsec1 has to be told that
  // Id on infNFe is an identifier, or the signature's reference would find nothing. The schema
  // check runs where the published files are at hand.
  void ExpectSoundRecord(const std::string& xml, const std::string& cStat = "100") const {
    EXPECT_THAT(xml, HasSubstr("<cStat>" + cStat + "</cStat>"));
    EXPECT_EQ(test::RunProcess(
                  {"xmlsec1", "--verify", "--trusted-pem", authority_.CaFile(), "--id-attr:Id", "infNFe", "-"}, xml)
                  .status,
              0);
    if (test::RequirePublishedFiles()) {
      EXPECT_TRUE(test::ValidateWithXmllint(xml, "NFe/procNFe_v4.00.xsd"));
    }
  }
};

TEST_F(Sending, SavesTheAuthorisedNoteHoweverItTravels) {
  // Accents are kept, so the signed and saved text has to carry the non-ASCII letters and the
  // ampersand of infCpl unharmed.
  settings_.Geral.RetirarAcentos = false;
  const struct {
    // Cases that leave out the fault get a null pointer, which means that nothing is scripted for
    // them.
    bool synchronous, zipped;
    const char* fault;
  } cases[] = {{true, false}, {false, false}, {true, true}, {true, false, "asynchronous"}, {false, false, "escaped"}};
  for (int number = 1; const auto& c : cases) {
    SCOPED_TRACE(number);
    notes_.Clear();
    NotaFiscal& note = AddNote(number++);
    note.NFe.InfAdic.infCpl = "Pão & açúcar";
    if (c.fault) authority_.Script({.kind = c.fault});
    EXPECT_TRUE(Send(c.synchronous, c.zipped));
    EXPECT_TRUE(note.Confirmada());
    EXPECT_EQ(FileOf(note), note.XMLOriginal());
    ExpectSoundRecord(FileOf(note));
  }
  EXPECT_THAT(folder_.Files(), testing::IsSupersetOf({"7-env-lot.xml", "7-pro-lot.xml", "7-rec.xml"}));
}

TEST_F(Sending, AConsumerNoteGoesAloneAndSynchronously) {
  settings_.Geral.ModeloDF = moNFCe;
  const NotaFiscal& note = AddNote(1, test::MinimalNFCe());
  // Asked for as asynchronous, yet done in a single request: a consumer note has no receipt to
  // poll.
  EXPECT_TRUE(Send(/*synchronous=*/false));
  EXPECT_EQ(authority_.Requests().size(), 1U);
  EXPECT_THAT(FileOf(note), HasSubstr("<urlChave>"));
  ExpectSoundRecord(FileOf(note));

  // The first note is still in the list, so this one makes two and goes over the limit of one.
  AddNote(2, test::MinimalNFCe());
  EXPECT_THAT([&] { Send(); }, Raises("NFC-e transmitidas (máximo de 1 NFC-e) excedido. Quantidade atual: 2"));
}

TEST_F(Sending, PollsAsOftenAsConfigured) {
  settings_.WebServices.AguardarConsultaRet = 300;
  settings_.WebServices.SetTentativas(2);
  std::vector<TStatusZUZeNFe> statuses;
  component_.OnStatusChange = [&](TZUZeDFe&) { statuses.push_back(component_.Status()); };
  // Three unfinished answers outlast the polling. It waits the configured 300 first and 1000
  // before each of the two further tries, and then gives up.
  authority_.Script({.kind = "processing", .times = 3});
  AddNote();

  EXPECT_THAT([&] { Send(/*synchronous=*/false); }, Raises("processamento"));
  EXPECT_THAT(clock_.Pauses(), ElementsAre(300, 1000, 1000));
  EXPECT_THAT(statuses, ElementsAre(stNFeRecepcao, stIdle, stNFeRetRecepcao, stIdle));

  // The receipt number survives the failed send, so the lot can be asked about again. Asking
  // through this service alone does not confirm the note.
  services_.Recibo.Recibo = services_.Enviar.Recibo;
  EXPECT_TRUE(services_.Recibo.Executar());
  EXPECT_FALSE(notes_[0].Confirmada());
}

TEST_F(Sending, OneNotesTroubleDoesNotCostTheOthersTheirProtocols) {
  for (int number = 1; number <= 3; ++number) AddNote(number);
  // Spoils the first protocol of the receipt. The error is raised, but only after the other notes
  // have got theirs, which the third note's file shows.
  authority_.Script({.kind = "wrong-digest", .service = "nfe.receipt", .item = 1});
  EXPECT_THAT([&] { Send(/*synchronous=*/false); }, Raises("não confere."));
  EXPECT_THAT(FileOf(notes_[0]), Not(HasSubstr("protNFe")));
  EXPECT_THAT(FileOf(notes_[2]), HasSubstr("protNFe"));

  notes_.Clear();
  for (int number = 4; number <= 5; ++number) AddNote(number);
  authority_.Script({.kind = "verdict", .item = 2, .cStat = 778, .xMotivo = "NCM & inexistente"});
  // One authorised note is enough for a true result. The rejected one, number 5, is listed in Msg
  // by number, status and reason, and number 4 does not appear there.
  EXPECT_TRUE(Send(/*synchronous=*/false));
  EXPECT_EQ(services_.Retorno.Msg, "Nota(s) não confirmadas:\r\n5->778-NCM & inexistente\r\n");
}

TEST_F(Sending, ABatchThatCannotBeMarkedWholeLeavesNoMarkOfWhatNeverWentOut) {
  for (int number = 1; number <= 3; ++number) AddNote(number);
  notes_.Assinar();
  // The second note's mark cannot be put in place, however often it is tried.
  const std::string folder = settings_.Arquivos.PathSalvar();
  // Lets the first matching rename through and fails from the second on, long enough to outlast
  // retries. The object has to stay alive during the send.
  const test::FailingDisk disk("rename", "*-nfe-enviado.xml", 2, ENOSPC, 1000);
  EXPECT_THAT([&] { Send(/*synchronous=*/false); }, Raises(notes_[1].NumID() + "-nfe-enviado.xml"));
  EXPECT_THAT(authority_.Requests(), IsEmpty());
  // The first note had already been marked when the second failed, so its mark has to be taken
  // back.
  EXPECT_FALSE(dfe::IsMarkedSent(folder, folder_.Path(notes_[0].NumID() + "-nfe.xml")));
  EXPECT_EQ(FileOf(notes_[0]), notes_[0].XMLOriginal());
}

TEST_F(Sending, ADeniedNoteIsKeptWithItsDenial) {
  for (int number = 1; const bool synchronous : {true, false}) {
    SCOPED_TRACE(synchronous);
    notes_.Clear();
    const NotaFiscal& note = AddNote(number++);
    authority_.Script({.kind = "verdict", .cStat = 302, .xMotivo = "Uso Denegado: Irregularidade fiscal"});
    EXPECT_THAT([&] { Send(synchronous); }, Raises("Uso Denegado"));
    EXPECT_EQ(note.cStat(), 302);
    EXPECT_FALSE(note.Confirmada());
    EXPECT_THAT(note.Protocol().nProt, testing::MatchesRegex("[0-9]{15}"));
    EXPECT_EQ(FileOf(note), note.XMLOriginal());
    EXPECT_THAT(FileOf(note), HasSubstr("<nProt>" + note.Protocol().nProt + "</nProt>"));
    ExpectSoundRecord(FileOf(note), "302");
  }
}

TEST_F(Sending, NoOtherAnswerPassesForAnAuthorisation) {
  for (int number = 1;
       const char* fault : {"other-protocol", "wrong-digest", "soap-fault", "html", "drop-during-answer"}) {
    for (const bool synchronous : {true, false}) {
      SCOPED_TRACE(fault);
      notes_.Clear();
      const NotaFiscal& note = AddNote(number++);
      // The fault goes to the service that would bring the protocol: the authorisation itself when
      // synchronous, otherwise the receipt query.
      authority_.Script({.kind = fault, .service = synchronous ? "nfe.authorisation" : "nfe.receipt"});
      EXPECT_THROW(Send(synchronous), EZUZeDFeException);
      EXPECT_FALSE(note.Confirmada());
      EXPECT_THAT(FileOf(note), Not(HasSubstr("protNFe")));
    }
  }
}

TEST_F(Sending, ADenialOfAnotherNoteIsNotTakenForThisOnes) {
  for (int number = 1; const bool synchronous : {true, false}) {
    SCOPED_TRACE(synchronous);
    notes_.Clear();
    NotaFiscal& note = AddNote(number++);
    // Generates the note now, because its key is needed for the script before the send.
    note.GerarXML();
    // Keeps the first 34 characters, up to and including the note's number, and changes the last
    // ten, so the key still has 44 digits. A comparison by number alone would take this denial for
    // the note's own.
    const std::string other = note.NumID().substr(0, 34) + "9999999999";
    authority_.Script({.kind = "replace",
                       .service = synchronous ? "nfe.authorisation" : "nfe.receipt",
                       .pattern = "<chNFe>[0-9]+</chNFe>(.*)<cStat>100</cStat>",
                       .body = "<chNFe>" + other + "</chNFe>\\g<1><cStat>302</cStat>"});
    EXPECT_THAT([&] { Send(synchronous); }, Raises("outro documento, de chave [" + other + "]"));
    EXPECT_EQ(note.Protocol().nProt, "");
    EXPECT_THAT(FileOf(note), Not(HasSubstr("protNFe")));
  }
}

TEST_F(Sending, ARepetitionLeavesTheAuthorisedFile) {
  const std::string record = FileOf(Authorise());
  EXPECT_THAT([&] { Send(); }, Raises("Duplicidade"));
  EXPECT_EQ(notes_[0].XMLOriginal(), record);

  notes_.Clear();
  // A new note with the same key and no protocol in memory. Its send must not replace the record
  // on disk with the bare signed text.
  const NotaFiscal& again = AddNote();
  EXPECT_THAT([&] { Send(); }, Raises("Duplicidade"));
  EXPECT_EQ(FileOf(again), record);
}

TEST_F(Sending, AnAuthorisedNoteWithANewNumberIsANewNote) {
  NotaFiscal& note = Authorise();
  // Taken before the number changes, since the note's key and file name change with it.
  const std::string first_file = note.NomeArq;
  const std::string record = FileOf(note);
  note.NFe.Ide.nNF = 2;
  EXPECT_TRUE(Send());
  ExpectSoundRecord(FileOf(note));
  EXPECT_EQ(platform::ReadFile(first_file), record);
}

TEST_F(Sending, RefusesBeforeAnyTraffic) {
  EXPECT_THAT([&] { Send(); }, Raises("ERRO: Nenhuma NF-e adicionada ao Lote"));

  NotaFiscal& note = AddNote();
  note.NFe.Ide.tpAmb = taProducao;
  EXPECT_THAT([&] { Send(); }, Raises("Ambiente do XML (tpAmb) é diferente"));

  if (test::RequirePublishedFiles()) {
    note.NFe.Ide.natOp.clear();
    EXPECT_THAT([&] { Send(); }, Raises("Falha na validação dos dados da nota: número 1\r\nTAG:"));
  }

  while (notes_.Count() < 51) notes_.Add();
  // The added notes are blank, so the limit has to be checked before their contents for this
  // message to appear. The next line covers the refusals above as well: none of them reached the
  // authority.
  EXPECT_THAT([&] { Send(); }, Raises("(máximo de 50 NF-e) excedido. Quantidade atual: 51"));
  EXPECT_THAT(authority_.Requests(), IsEmpty());
}

TEST_F(Sending, ACearaConsumerNoteGoesToTheSharedAuthoriser) {
  settings_.Arquivos.SetIniServicos("");  // The built-in table, not the stand-in's.
  settings_.Geral.ModeloDF = moNFCe;
  settings_.WebServices.SetUF("CE");
  settings_.WebServices.Ambiente = taHomologacao;
  TNFe consumer_note = test::MinimalNFCe();
  consumer_note.Ide.cUF = 23;
  consumer_note.Ide.cMunFG = 2304400;
  const NotaFiscal& note = AddNote(1, consumer_note);
  std::vector<std::string> addresses;
  // Notes the address that the component chose and passes the request on to the local authority,
  // so the real service is not called.
  component_.OnTransmit = [&](const Transmission& request) {
    addresses.emplace_back(request.URL);
    return TransmissionResult{component_.SSL.Enviar(request.Dados, authority_.ServiceUrl("nfe.authorisation"),
                                                    request.SoapAction, request.MimeType)};
  };
  EXPECT_TRUE(Send());
  EXPECT_THAT(addresses, ElementsAre("https://nfce-homologacao.svrs.rs.gov.br/ws/NfeAutorizacao/NFeAutorizacao4.asmx"));
  EXPECT_TRUE(note.Confirmada());
  // Sending through the shared authoriser does not change the consultation address in the note,
  // which stays that of the state.
  EXPECT_THAT(FileOf(note), HasSubstr("http://nfceh.sefaz.ce.gov.br/pages/ShowNFCe.html?p="));
}

TEST_F(Sending, ANoteInContingencyGoesToItsAuthority) {
  TIde& ide = AddNote().NFe.Ide;
  ide.tpEmis = teSVCAN;
  ide.dhCont = ide.dEmi;
  // Contingency is declared with its start and a reason. The result of the send is not checked,
  // since the test is about the address that the request took.
  ide.xJust = "Autorizador fora do ar ha uma hora";
  Send();
  EXPECT_THAT(LastRequest().path, HasSubstr("/SVC-AN/"));
}

TEST_F(Sending, APrinterThatFailsDoesNotUndoTheSend) {
  // Overrides nothing, so printing ends in the base class's error, which the send logs and does
  // not pass on.
  struct Unable : TZUZeDFeDANFeReport {
    Unable() : TZUZeDFeDANFeReport("TUnable") {}
  };
  {
    Unable printer;
    printer.SetZUZeNFe(&component_);
    AddNote();
    EXPECT_TRUE(component_.Enviar(1, /*Imprimir=*/true, /*Sincrono=*/true));
    EXPECT_THAT(log_, Contains("ERRO: ImprimirDANFE não implementado em: TUnable"));
  }
  // The printer was destroyed at the end of the block above and has to detach itself from the
  // component, or this call would reach a dead object.
  EXPECT_THAT([&] { notes_[0].Imprimir(); }, Raises("Componente DANFe não associado."));
}

// Links that someone planted where a note's files go lead nowhere else: the record, its mark and the lot's message take
// their places, and a lock that is a link stops the send before anything goes out.
TEST_F(Sending, LinksWhereItsFilesGoLeadNowhere) {
  namespace fs = std::filesystem;
  const test::TempFolder outside;
  const std::string target = outside.Write("target.xml", "kept");
  NotaFiscal& note = AddNote();
  // The key has to exist before the send, because the planted links carry it in their names.
  note.GerarXML();
  const std::string record = folder_.Path(note.NumID() + "-nfe.xml");
  for (const std::string& planted :
       {record, folder_.Path(note.NumID() + "-nfe-enviado.xml"), folder_.Path("7-env-lot.xml")}) {
    fs::create_symlink(target, planted);
  }
  EXPECT_TRUE(Send());
  EXPECT_EQ(outside.Read("target.xml"), "kept");
  EXPECT_FALSE(fs::is_symlink(record));
  ExpectSoundRecord(FileOf(note));
  EXPECT_THAT(folder_.Read("7-env-lot.xml"), HasSubstr("<enviNFe"));

  const std::size_t requests = authority_.Requests().size();
  notes_.Clear();
  AddNote(2);
  // Makes room for the link, since a symbolic link cannot be created over an existing file.
  fs::remove(folder_.Path("registros.lock"));
  fs::create_symlink(target, folder_.Path("registros.lock"));
  EXPECT_THAT([&] { Send(); }, Raises("registros.lock"));
  EXPECT_EQ(outside.Read("target.xml"), "kept");
  EXPECT_EQ(authority_.Requests().size(), requests);
}

}  // namespace
}  // namespace zarvo::nfe
