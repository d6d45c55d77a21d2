/*
 * Drives the component's queries against a scripted authority: service status, a note's situation,
 * the taxpayer register, document distribution, a generic send, security codes and the voiding of
 * number ranges. Most tests first put a note or an event in place, script an answer for the next
 * call, run the component or one of its services, and then compare the saved file with a text
 * taken earlier. The fixture's settings, notes, folder and authority are shared state within a
 * test, so the order counts: a script has to be set before the call that meets it, and what is
 * needed from a note has to be copied out before the notes are cleared.
 */
#include <fmt/core.h>

#include "base/base64.h"
#include "base/code_page.h"
#include "base/gzip.h"
#include "base/text.h"
#include "dfe/xml/declaration.h"
#include "nfe/component_fixture.h"
#include "nfe/services/voiding_request.h"
#include "platform/files.h"
#include "support/published.h"
#include "support/wrapping.h"

namespace zarvo::nfe {
namespace {

using test::Raises;
using testing::Contains;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

// Holds accents and an ampersand, so accent removal and XML escaping are both exercised wherever
// it travels. At 28 characters it is well over the minimum of 15 that the voiding test runs into.
constexpr std::string_view kReason = "Erro de digitação & de valor";

using Queries = test::NFeComponentTest;

TEST_F(Queries, StatusSetsTheFirstWait) {
  settings_.WebServices.AjustaAguardaConsultaRet = true;
  EXPECT_TRUE(services_.StatusServico.Executar());
  // The wait is the answer's TMed times 1000, so a TMed of 1 sets 1000.
  EXPECT_EQ(settings_.WebServices.AguardarConsultaRet, services_.StatusServico.TMed * 1000);
  EXPECT_THAT(log_.back(), HasSubstr("Status Código: 107\r\n"));

  // A refusal that is a proper answer makes Executar return false, while an answer with an
  // unexpected root, as in the next script, raises.
  authority_.Script({.kind = "refuse", .cStat = 108, .xMotivo = "Paralisado"});
  EXPECT_FALSE(services_.StatusServico.Executar());
  authority_.Script({.kind = "message", .body = "<outra/>"});
  EXPECT_THAT([&] { services_.StatusServico.Executar(); }, Raises("Erro ao obter resposta do webservice."));

  ExpectPlainAddressRefused([&] { services_.StatusServico.Executar(); });
}

TEST_F(Queries, RecoverTheProtocolOfALostAnswer) {
  const NotaFiscal& note = AddNote();
  authority_.Script({.kind = "drop-before-answer"});
  EXPECT_THROW(Send(), EZUZeDFeException);

  // Clear drops the note that the reference points at, so the path is worked out first. The file
  // found there was written before the answer was lost, and it is what lets the query start again
  // from disk.
  const std::string path = note.CalcularNomeArquivoCompleto();
  notes_.Clear();
  notes_.LoadFromFile(path);
  component_.Consultar();
  EXPECT_TRUE(notes_[0].Confirmada());
  EXPECT_THAT(FileOf(notes_[0]), HasSubstr("<nProt>" + services_.Consulta.Protocolo + "</nProt>"));
}

TEST_F(Queries, NeverPutAnUnsoundTextInTheRecordsPlace) {
  const std::string record = FileOf(Authorise());

  // Regenerating after the change leaves a text in memory that the protocol does not cover. The
  // query must not write it over the record.
  notes_[0].NFe.Ide.natOp = "Changed after signing";
  notes_.GerarNFe();
  component_.Consultar();
  EXPECT_EQ(FileOf(notes_[0]), record);

  // The same note built afresh and generated without a call to Assinar: the query confirms it, yet
  // the file keeps the text that was authorised.
  notes_.Clear();
  AddNote().GerarXML();
  component_.Consultar();
  EXPECT_TRUE(notes_[0].Confirmada());
  EXPECT_EQ(FileOf(notes_[0]), record);

  authority_.Script({.kind = "other-protocol"});
  EXPECT_THAT([&] { component_.Consultar(); }, Raises("outro documento"));
}

TEST_F(Queries, RefuseACopyOtherThanTheAuthorisedOneWhateverTheDigestCheckSays) {
  const std::string record = FileOf(Authorise());
  const std::string path = notes_[0].CalcularNomeArquivoCompleto();
  // Cuts the bare signed note out of the record, without the protocol around it. The 6 is the
  // length of the closing tag, which belongs to the cut.
  const std::string note = record.substr(record.find("<NFe "), record.find("</NFe>") + 6 - record.find("<NFe "));
  // With the file gone, a refused copy that was saved after all would show up as a file at this
  // path.
  platform::RemoveFile(path);
  settings_.Geral.ValidarDigest = false;

  notes_.Clear();
  // Puts a 9 before the digits of the total, so 100 reads as 9100 while the signature still covers
  // the old value.
  notes_.LoadFromString(ReplaceAll(note, "<vNF>", "<vNF>9"));
  EXPECT_THAT([&] { component_.Consultar(); },
              Raises("O documento " + notes_[0].NumID() + " difere do que foi autorizado. Situação: 100 - "));
  EXPECT_FALSE(notes_[0].Confirmada());
  EXPECT_FALSE(platform::FileExists(path));
  // The authority did answer with 100. The refusal comes from comparing the texts here, not from
  // the status.
  EXPECT_EQ(services_.Consulta.cStat, 100);

  // The note as it was signed is the authorised one.
  notes_.Clear();
  notes_.LoadFromString(note);
  component_.Consultar();
  EXPECT_EQ(FileOf(notes_[0]), record);
}

TEST_F(Queries, KeepTheRecordFromAForgeryBesideATrueCopy) {
  const std::string record = FileOf(Authorise());
  for (const std::string_view hidden : {"infNFe", "NFe"}) {
    notes_.Clear();
    notes_.LoadFromString(test::Wrapped(record, hidden, "<vNF>", "<vNF>9"));
    // Proves that the reader took the forged total, 9 put before 100, and not the true one beside
    // it. Without this the checks below could pass on an unaltered reading.
    ASSERT_EQ(notes_[0].NFe.Total.ICMSTot.vNF, Currency(9100)) << hidden;
    std::string errors;
    EXPECT_FALSE(notes_.VerificarAssinatura(errors)) << hidden;
    EXPECT_THAT(errors, HasSubstr("Falha na validação da assinatura da nota: "));
    EXPECT_FALSE(notes_[0].GravarXML()) << hidden;
    EXPECT_EQ(FileOf(notes_[0]), record) << hidden;

    // The key is authorised, so the note is confirmed, but its forged text still must not reach
    // the file.
    component_.Consultar();
    EXPECT_TRUE(notes_[0].Confirmada());
    EXPECT_EQ(FileOf(notes_[0]), record) << hidden;
  }
}

TEST_F(Queries, ShowACancellationAndKeepTheAuthorisation) {
  const NotaFiscal& note = Authorise();
  const std::string record = FileOf(note);
  component_.Cancelamento(kReason);
  const std::string cancellation = component_.EventoNFe.Evento.at(0).RetInfEvento.nProt;

  settings_.Arquivos.SalvarEvento = true;
  component_.Consultar({}, /*AExtrairEventos=*/true);
  EXPECT_TRUE(note.Cancelada());
  EXPECT_EQ(services_.Consulta.Protocolo, cancellation);
  EXPECT_EQ(FileOf(note), record);
  // The second name is made of the event type 110111, the note's key and 01. Both files have to
  // give back the cancellation's own protocol when read again.
  for (const std::string& name : {note.NumID() + "-NFeDFe.xml", "110111" + note.NumID() + "01-procEventoNFe.xml"}) {
    TEventoNFe stored;
    ASSERT_TRUE(stored.LerXML(folder_.Path(name))) << name;
    EXPECT_EQ(stored.Evento.at(0).RetInfEvento.nProt, cancellation);
  }

  // With this setting on, the same query that left the record alone above puts the cancellation's
  // protocol into it.
  settings_.Geral.AtualizarXMLCancelado = true;
  component_.Consultar();
  EXPECT_THAT(FileOf(note), HasSubstr("<nProt>" + cancellation + "</nProt>"));
}

TEST_F(Queries, ADeniedNoteIsAnsweredAndKeptWithItsDenial) {
  NotaFiscal& note = AddNote();
  const std::string signed_note = note.XMLAssinado();
  const std::string key = note.NumID();
  // Reads the file anew at each call, because its content changes between the passes below.
  const auto record = [&] { return folder_.Read(key + "-nfe.xml"); };
  authority_.Script({.kind = "verdict", .cStat = 302, .xMotivo = "Uso Denegado: Irregularidade fiscal"});
  EXPECT_THROW(Send(), EZUZeDFeException);
  const TProcDFe denial = note.Protocol();
  ASSERT_EQ(denial.cStat, 302);

  // Whoever asks gets the denial; a host that holds only the signed note gets its record as well.
  for (const bool held : {false, true}) {
    SCOPED_TRACE(held);
    notes_.Clear();
    // Puts the signed text back without a protocol, so that a denial found in the file can come
    // only from the query of this pass.
    folder_.Write(key + "-nfe.xml", signed_note);
    if (held) notes_.LoadFromString(signed_note);
    EXPECT_FALSE(services_.Consulta.Ask(key));
    EXPECT_EQ(services_.Consulta.cStat, 302);
    EXPECT_EQ(services_.Consulta.Protocolo, denial.nProt);
    EXPECT_EQ(services_.Consulta.DhRecbto, denial.dhRecbto);
    EXPECT_EQ(services_.Consulta.protDFe.cStat, 302);
    // The file gains the denial exactly when the note is loaded. For a bare key the service gives
    // the answer and leaves the file as it was.
    EXPECT_EQ(zarvo::Contains(record(), "<nProt>" + denial.nProt + "</nProt>"), held);
  }
  // Relies on the loop ending with the pass that holds the note. With the two passes swapped, the
  // list would be empty here.
  EXPECT_EQ(notes_[0].cStat(), 302);
  EXPECT_EQ(notes_[0].Protocol().nProt, denial.nProt);
  EXPECT_EQ(notes_[0].XMLOriginal(), record());
  if (test::RequirePublishedFiles()) {
    EXPECT_TRUE(test::ValidateWithXmllint(record(), "NFe/procNFe_v4.00.xsd"));
  }

  // A denied note cannot be cancelled.
  const std::size_t requests = authority_.Requests().size();
  EXPECT_THAT([&] { component_.Cancelamento(kReason); }, Raises("Uso Denegado"));
  // Exactly one request goes out before the cancellation is given up.
  EXPECT_EQ(authority_.Requests().size(), requests + 1);
}

TEST_F(Queries, JoinTheEventsAlsoWhereTheRecordStaysAsItIs) {
  const NotaFiscal& note = Authorise();
  const std::string record = FileOf(note);
  component_.Cancelamento(kReason);

  // As Mato Grosso does, the protocol of a cancelled note takes the cancellation's status.
  authority_.Script(
      {.kind = "replace", .service = "nfe.situation", .pattern = "<cStat>100</cStat>", .body = "<cStat>101</cStat>"});
  component_.Consultar();
  EXPECT_EQ(services_.Consulta.protDFe.cStat, 101);
  EXPECT_EQ(FileOf(note), record);
  // The joined text holds the note and its events together, and the same text is saved as the
  // -NFeDFe.xml file. This is how the cancellation is kept although the record itself does not
  // change.
  const std::string& joined = services_.Consulta.RetDFe;
  EXPECT_THAT(joined, HasSubstr(R"(<procNFe versao="4.00"><NFe )"));
  EXPECT_THAT(joined, HasSubstr("<tpEvento>110111</tpEvento>"));
  EXPECT_EQ(folder_.Read(note.NumID() + "-NFeDFe.xml"), joined);
}

TEST_F(Queries, CheckTheKeyFirst) {
  AddNote();
  EXPECT_THAT([&] { component_.Consultar("35 26"); }, Raises("Chave \"35 26\" inválida."));
  // A malformed key is refused before the loaded notes are touched, so the one added above is
  // still there.
  EXPECT_EQ(notes_.Count(), 1U);
  notes_.Clear();
  EXPECT_THAT([&] { component_.Consultar(); }, Raises("Nenhuma Nota Fiscal Eletrônica ou Chave Informada!"));
  // A well-formed key that the authority does not know is no error: Ask returns false and the
  // status tells why.
  EXPECT_FALSE(services_.Consulta.Ask(test::kSampleReferencedKey));
  EXPECT_EQ(services_.Consulta.cStat, 217);
}

TEST_F(Queries, TheRegisterIsAskedInOneWay) {
  RegisterQuery& query = services_.ConsultaCadastro;
  query.SetIE("110042490114");
  // Setting the CNPJ after the IE replaces it as the search term, so the request carries no IE
  // element.
  query.SetCNPJ(test::kSampleIssuerCNPJ);
  EXPECT_TRUE(query.Executar());
  EXPECT_THAT(LastRequest().message, Not(HasSubstr("<IE>")));
  EXPECT_EQ(query.RetConsCad.InfCad.at(0).CNPJ, test::kSampleIssuerCNPJ);

  // The state is accepted in lower case. For it, nfeDadosMsg goes without attributes and directly
  // inside another element.
  query.UF = "mt";
  EXPECT_TRUE(query.Executar());
  EXPECT_THAT(LastRequest().body, HasSubstr("><nfeDadosMsg><ConsCad "));
}

TEST_F(Queries, DistributionSavesWhatItCanRead) {
  RegisterNFeEventTypes();
  const std::string key = Authorise().NumID();
  component_.Cancelamento(kReason);
  settings_.Arquivos.DownloadDFe.PathDownload = folder_.Path("down");

  EXPECT_TRUE(component_.DistribuicaoDFePorUltNSU(35, test::kSampleIssuerCNPJ, "0"));
  // A copy, so the checks below do not depend on what later calls do to the service's own list.
  const std::vector<std::string> listed = services_.DistribuicaoDFe.ListaArqs;
  EXPECT_THAT(listed, Contains(EndsWith("-procEventoNFe.xml")));
  // Events are saved as notes are: the next call asks only for what follows them.
  for (const std::string& path : listed) EXPECT_TRUE(platform::FileExists(path)) << path;
  EXPECT_THAT(listed, Contains(HasSubstr(key + "-")));

  // The error names the last NSU read, which tells the caller where the distribution stopped.
  authority_.Script({.kind = "gzip-bomb"});
  EXPECT_THAT([&] { component_.DistribuicaoDFePorUltNSU(35, test::kSampleIssuerCNPJ, "0"); },
              Raises("Último NSU lido"));

  // An answer of more tags than any document holds is refused before it is parsed.
  std::string tags;
  // 600,000 empty tags go past the limit of 500,000 while the text stays at about 2.4 million
  // characters, so it is the count that trips and not a malformed document.
  for (int i = 0; i < 600'000; ++i) tags += "<x/>";
  authority_.Script({.kind = "message", .body = "<retDistDFeInt><cStat>138</cStat>" + tags + "</retDistDFeInt>"});
  EXPECT_THAT([&] { component_.DistribuicaoDFePorUltNSU(35, test::kSampleIssuerCNPJ, "0"); },
              Raises("O XML passa de 500000 tags e atributos."));
}

TEST_F(Queries, ADistributedNoteIsSummarisedAndSavedUnchangedOnlyWhereItIsTheRecord) {
  const NotaFiscal& authorised = Authorise();
  const std::string note = std::string(RemoverDeclaracaoXML(FileOf(authorised)));
  // Packs a text as the distribution delivers it, compressed and then in Base64, into an answer
  // file, and returns that file's path for the reader.
  const auto answer = [&](std::string_view packed) {
    return folder_.Write(
        "answer.xml",
        fmt::format(R"(<ret><cStat>138</cStat><loteDistDFeInt><docZip NSU="1" schema="procNFe_v4.00.xsd">{})"
                    "</docZip></loteDistDFeInt></ret>",
                    EncodeBase64(GZip(packed))));
  };
  const test::TempFolder downloads;
  settings_.Arquivos.DownloadDFe.PathDownload = downloads.Path();
  TRetDistDFeInt& read = services_.DistribuicaoDFe.retDistDFeInt;
  ASSERT_TRUE(read.LerXMLFromFile(answer(note), "NFe")) << read.docZip.at(0).refusal;
  const TresDFe& summary = read.docZip.at(0).resDFe;
  EXPECT_EQ(summary.CNPJCPF, test::kSampleIssuerCNPJ);
  EXPECT_EQ(summary.nProt, authorised.NFe.procNFe.nProt);
  // Compared by its ending, because the declaration was taken off the text before it was packed
  // and the saved file may begin with one.
  EXPECT_THAT(platform::ReadFile(read.docZip.at(0).NomeArq), EndsWith(note));

  // A copy that is not what its protocol authorised is read, and not kept.
  const test::TempFolder elsewhere;
  // A second, empty folder, so that a single file in it would show that the refused copy was kept.
  settings_.Arquivos.DownloadDFe.PathDownload = elsewhere.Path();
  EXPECT_FALSE(read.LerXMLFromFile(answer(ReplaceAll(note, "<vNF>", "<vNF>9")), "NFe"));
  EXPECT_EQ(read.docZip.at(0).refusal, "o documento não é o que um protocolo seu autorizou, nem tem um");
  EXPECT_THAT(elsewhere.Files(), testing::IsEmpty());
}

TEST_F(Queries, DistributionKeepsAnEventOnlyWhereItIsSound) {
  RegisterNFeEventTypes();
  const std::string key = Authorise().NumID();
  component_.Cancelamento(kReason);
  // Characters 25 to 33 of the key are the note's number, after state, year and month, CNPJ, model
  // and series (2 + 4 + 14 + 2 + 3 = 25). The result names number 999 of the same issuer.
  const std::string other_key = ReplaceAll(key, key.substr(25, 9), "000000999");
  // Each case rewrites the distribution answer with a regular expression and names the refusal
  // that must follow. The replacement for the second case says \g<1> and not \1, because the key
  // that follows starts with a digit and would be read as part of the group's number.
  const struct {
    const char* fault;
    std::string pattern;
    std::string body;
    const char* refusal;
  } cases[] = {
      {"unsigned", R"(<Signature[\s\S]*?</Signature>)", "", "o evento não tem assinatura"},
      {"misregistered", R"((<retEvento[\s\S]*?<chNFe>)[0-9]{44})", "\\g<1>" + other_key,
       "o registro não é o deste evento"},
      {"forged", "<xJust>", "<xJust>X", "a assinatura do evento não confere: DigestValue não confere"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fault);
    // A folder for each pass, so files of an earlier case cannot count in this one.
    const test::TempFolder downloads;
    settings_.Arquivos.DownloadDFe.PathDownload = downloads.Path();
    authority_.Script({.kind = "replace", .service = "nfe.distribution", .pattern = c.pattern, .body = c.body});
    EXPECT_THAT([&] { component_.DistribuicaoDFePorUltNSU(35, test::kSampleIssuerCNPJ, "0"); },
                Raises(fmt::format("não foi lido nem salvo ({}", c.refusal)));
    const auto& service = services_.DistribuicaoDFe;
    EXPECT_THAT(downloads.Files(), Not(Contains(EndsWith("-procEventoNFe.xml"))));
    for (const std::string& path : service.ListaArqs) EXPECT_TRUE(platform::FileExists(path)) << path;
    const auto refused = std::ranges::find_if(service.retDistDFeInt.docZip,
                                              [](const auto& item) { return item.schema == schprocEventoNFe; });
    // Has to stop the test here, since the iterator is dereferenced below.
    ASSERT_NE(refused, service.retDistDFeInt.docZip.end());
    EXPECT_THAT(service.Msg, HasSubstr(fmt::format("O documento de NSU {} não foi lido", refused->NSU)));
    EXPECT_EQ(refused->NomeArq, "");
  }
}

TEST_F(Queries, AGenericSendGivesTheBody) {
  GenericService& service = services_.EnvioWebService;
  service.XMLEnvio = R"(<pedido versao="1.10"/>)";
  service.SoapActionEnvio = "urn:acao";
  EXPECT_THAT([&] { service.Executar(); }, Raises("URL não definida para: TNFeEnvioWebService"));
  // This address sends back what it received, so RetWS shows the request itself: XMLEnvio wrapped
  // in nfeDadosMsg, with the action as its namespace. The version is read from the root's versao
  // attribute.
  service.URLEnvio = authority_.EchoUrl();
  EXPECT_TRUE(service.Executar());
  EXPECT_EQ(service.RetWS, R"(<nfeDadosMsg xmlns="urn:acao"><pedido versao="1.10"/></nfeDadosMsg>)");
  EXPECT_EQ(service.Versao(), "1.10");

  // Nothing goes out in the clear.
  component_.OnTransmit = [](const Transmission&) {
    // Stands in for the transmission, so an attempt to send fails the test even if the expected
    // error is raised afterwards.
    ADD_FAILURE() << "sent";
    return TransmissionResult{};
  };
  service.URLEnvio = ReplaceAll(authority_.EchoUrl(), "https://", "http://");
  EXPECT_THAT([&] { service.Executar(); }, Raises(R"(O endereço ")" + service.URLEnvio +
                                                  R"(" de URLEnvio não é HTTPS: nenhum serviço é chamado sem ele.)"));
}

TEST_F(Queries, NoSavedFileHoldsASecurityCode) {
  settings_.Geral.ModeloDF = moNFCe;
  settings_.WebServices.Salvar = true;
  component_.AdministrarCSC("11222333", ioNovoCSC);
  // Copied out, because the next call to the same service brings another answer and the issued
  // code is still needed to revoke it and to search the files.
  const TRetdadosCscCollectionItem issued = services_.AdministrarCSCNFCe.retAdmCSCNFCe.dadosCsc.at(0);
  clock_.Advance(std::chrono::seconds(1));
  component_.AdministrarCSC("11222333", ioRevogaCSC, issued.idCsc, issued.codigoCsc);

  // Shows that the code really went out, so its absence from the files is the work of the saving.
  // The count below keeps the loop from passing over an empty folder.
  EXPECT_THAT(LastRequest().message, HasSubstr(issued.codigoCsc));
  EXPECT_EQ(folder_.Files().size(), 8U);
  for (const std::string& name : folder_.Files()) EXPECT_THAT(folder_.Read(name), Not(HasSubstr(issued.codigoCsc)));
}

TEST_F(Queries, ARepeatedVoidingKeepsTheFirstProof) {
  // The punctuated CNPJ and the four-digit year are normalised in the file name below: 35, 26,
  // 11222333000181, 55, series 001, then 5 and 9 padded to nine digits.
  const auto void_range = [&] { component_.Inutilizar("11.222.333/0001-81", kReason, 2026, 1, 5, 9); };
  void_range();
  const std::string path = services_.Inutilizacao.NomeArquivo;
  EXPECT_THAT(path, EndsWith("35261122233300018155001000000005000000009-procInutNFe.xml"));

  EXPECT_THROW(void_range(), EZUZeDFeException);
  EXPECT_EQ(services_.Inutilizacao.cStat, 563);
  // Also from a copy in the ANSI code page that declares nothing.
  const std::string copy = folder_.Write("ansi.xml", ToWindows1252(RemoverDeclaracaoXML(platform::ReadFile(path))));
  for (const std::string& file : {path, copy}) {
    TinutNFe stored;
    ASSERT_TRUE(stored.LerXML(file)) << file;
    // 102 belongs to the first answer. A 563 here would mean that the repetition had overwritten
    // the proof.
    EXPECT_EQ(stored.RetInut.cStat, 102);
    EXPECT_EQ(stored.nFin, 9);
    // As the layouts take it, without its accents.
    EXPECT_EQ(stored.RetInut.xJust, "Erro de digitacao & de valor");
  }

  // With its outer spaces the text has 16 characters, but 14 without them, so the minimum of 15 is
  // measured on the trimmed reason.
  EXPECT_THAT([&] { component_.Inutilizar("11222333000181", " catorze letras ", 26, 1, 1, 1); },
              Raises("no minimo 15"));
  // The valid CNPJ ends in 81. Changing the last check digit to 0 is enough for the refusal.
  EXPECT_THAT([&] { component_.Inutilizar("11222333000180", kReason, 26, 1, 1, 1); }, Raises(", inválido."));
  EXPECT_THAT([&] { services_.Inutiliza("11222333000181", kReason, 26, 57, 1, 1, 1); }, Raises("Modelo Inválido: 57"));
  // A call refused before sending leaves no status of an earlier one behind, such as the 563
  // above.
  EXPECT_EQ(services_.Inutilizacao.cStat, 0);
}

TEST(Voiding, NamesACNPJWithLettersWhole) {
  TinutNFe request;
  // Assigns just the base part that describes the range, which the derived request could not take
  // from a designated initializer.
  static_cast<dfe::VoidedRange&>(request) = {.cUF = 35,
                                             .ano = 2026,
                                             .CNPJ = "12.abc.345/01de-35",
                                             .modelo = 55,
                                             .serie = 1,
                                             .nIni = 5,
                                             .nFin = 9,
                                             .xJust = std::string(kReason)};
  // Generating also fills the ID, so it has to come before the checks on it.
  const std::string xml = request.GerarXML();
  // Made of ID, 35, 26, the CNPJ in capitals without punctuation, 55, 001 and the two numbers in
  // nine digits. The file name below is the same without its first two letters.
  EXPECT_EQ(request.ID, "ID352612ABC34501DE3555001000000005000000009");
  EXPECT_EQ(request.ObterNomeArquivo(), "352612ABC34501DE3555001000000005000000009-ped-inu.xml");
  EXPECT_THAT(xml, HasSubstr("<ano>26</ano><CNPJ>12ABC34501DE35</CNPJ><mod>55</mod>"));
}

}  // namespace
}  // namespace zarvo::nfe
