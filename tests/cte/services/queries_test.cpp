/*
 * Tests what the component asks of the authority and how the answers change the documents at hand
 * and the files on disk. Most tests authorise a document, script a fault or a verdict for the next
 * answer, run a query, and compare the document, the service object and the saved record. The rule
 * that runs through them is that a query may add to a record but never spoil a good one. The last
 * tests cover the register, the distribution of documents and the generic sender.
 */
#include "cte/component_fixture.h"
#include "cte/sample_events.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "support/wrapping.h"

namespace zarvo::cte {
namespace {

using test::Raises;
using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

// Adds the registering of one event, which several queries need to have something to find.
class Queries : public test::CTeComponentTest {
 protected:
  TRetInfEvento Register(TdfeTpEvento type, const Conhecimento& document) {
    return Register(type, document.NumID(), document.CTe.procCTe.nProt);
  }
  // Takes the key and protocol as text, for callers whose document may have left the collection.
  // The batch is replaced by a single new event, so an earlier one is not sent again, and the
  // result is returned as a copy that the next call cannot change.
  TRetInfEvento Register(TdfeTpEvento type, const std::string& key, const std::string& protocol) {
    auto& events = component_.EventoCTe.Evento;
    events.assign(1, {});
    TInfEvento& event = events.front().InfEvento = test::SampleCTeEvent(type);
    event.chDFe = key;
    event.dhEvento = platform::Now();
    event.detEvento.nProt = protocol;
    component_.EnviarEvento(1);
    return events.front().RetInfEvento;
  }
};

TEST_F(Queries, StatusIsTrueOnlyInOperation) {
  EXPECT_TRUE(services_.StatusServico.Executar());
  EXPECT_EQ(LastRequest().service, "cte.status");
  // A refusal is still an answer: the call returns false and keeps the message, where an
  // unreadable answer would raise.
  authority_.Script({.kind = "refuse", .cStat = 108, .xMotivo = "Paralisado"});
  EXPECT_FALSE(services_.StatusServico.Executar());
  EXPECT_THAT(services_.StatusServico.Msg, StartsWith("Paralisado"));

  ExpectPlainAddressRefused([&] { services_.StatusServico.Executar(); });
}

TEST_F(Queries, AnAnswerWithoutItsResultElementIsAFailure) {
  const Conhecimento& document = Authorise();
  // A query by key empties the collection.
  const std::string key = document.NumID();
  // Both values are copied, as `document` refers to an item that the second case removes, while
  // the fourth still needs them.
  const std::string protocol = document.CTe.procCTe.nProt;
  const std::pair<const char*, std::function<void()>> cases[] = {
      {"cte.status", [&] { services_.StatusServico.Executar(); }},
      {"cte.situation", [&] { component_.Consultar(key); }},
      {"cte.distribution", [&] { component_.DistribuicaoDFePorUltNSU(35, test::kCarrierCnpj, "0"); }},
      {"cte.event", [&] { Register(teCCe, key, protocol); }},
      {"cte.authorisation",
       [&] {
         // The document authorised above cannot serve here, so the collection gets a new one with
         // the number 2.
         documents_.Clear();
         AddCTe(test::MinimalCTe(), 2);
         component_.Enviar(7, false);
       }},
  };
  // A proxy's page, and an envelope whose body holds something else.
  const test::Authority::Fault faults[] = {
      {.kind = "html"},
      {.kind = "canned",
       .body = R"(<soap:Envelope xmlns:soap="http://www.w3.org/2003/05/soap-envelope"><soap:Body><outra/></soap:Body>)"
               "</soap:Envelope>"}};
  // The fault is taken by value because its service is filled in for each case. Two faults over
  // five services make ten calls, and each must end with the same message.
  for (test::Authority::Fault fault : faults) {
    for (const auto& [service, call] : cases) {
      SCOPED_TRACE(fault.kind + " " + service);
      fault.service = service;
      authority_.Script(fault);
      EXPECT_THAT(call, Raises("Erro ao obter resposta do webservice."));
    }
  }
}

TEST_F(Queries, AnAnswerThatWasLostIsRecoveredByAQuery) {
  const Conhecimento& document = AddCTe();
  // The authority handles the CT-e and only the answer is lost, so the document is authorised
  // there while the caller sees an error.
  authority_.Script({.kind = "drop-before-answer"});
  EXPECT_ANY_THROW(component_.Enviar(7, false));

  // Asking without a key goes through the documents of the collection and leaves them there, so
  // `document` can be read afterwards.
  component_.Consultar();
  EXPECT_TRUE(document.Confirmado());
  EXPECT_EQ(document.CTe.procCTe.nProt, services_.Consulta.Protocolo);
  EXPECT_THAT(FileOf(document), AllOf(HasSubstr("<cteProc"), HasSubstr(services_.Consulta.Protocolo)));
}

TEST_F(Queries, ACancellationChangesOnlyTheStatusOfTheRecord) {
  const Conhecimento& document = Authorise();
  // Copies of the protocol and the file are taken before the event, as the query writes into the
  // same document.
  const TProcDFe authorisation = document.CTe.procCTe;
  const std::string record = FileOf(document);
  const TRetInfEvento cancellation = Register(teCancelamento, document);

  EXPECT_TRUE(component_.Consultar());
  // The two numbers are kept apart: `Consulta` shows the protocol of the cancellation, while
  // `procCTe` keeps that of the authorisation.
  EXPECT_TRUE(document.Cancelado());
  // The service tells of the cancellation; the record keeps its authorisation's key, number and time.
  EXPECT_EQ(services_.Consulta.Protocolo, cancellation.nProt);
  EXPECT_EQ(document.CTe.procCTe.nProt, authorisation.nProt);
  EXPECT_EQ(document.CTe.procCTe.chDFe, document.NumID());
  EXPECT_EQ(document.CTe.procCTe.dhRecbto, authorisation.dhRecbto);
  EXPECT_EQ(FileOf(document), record);
}

TEST_F(Queries, EveryFormIsJoinedWithItsEventsAndTheEventsAreSavedOnce) {
  settings_.Arquivos.SalvarEvento = true;
  for (TCTe form : {test::MinimalCTe(), test::MinimalCTeOS(), test::MinimalGTVe(), test::MinimalCTeSimp()}) {
    documents_.Clear();
    // The count of requests grows with each pass, so no two forms get the same number.
    const Conhecimento& document = Authorise(std::move(form), static_cast<int>(authority_.Requests().size()) + 1);
    const std::string key = document.NumID();
    SCOPED_TRACE(key);
    const TRetInfEvento letter = Register(teCCe, document);
    // Registering the letter has already saved its proof. It is removed so that the file read
    // further down can only come from the query.
    platform::RemoveFile(letter.NomeArquivo);

    component_.Consultar({}, /*AExtrairEventos=*/true);
    const std::string joined = folder_.Read(key + "-CTeDFe.xml");
    EXPECT_THAT(joined, AllOf(HasSubstr("<infCte "), HasSubstr(letter.nProt)));

    // The event that the query brings is saved as one proof, with its namespace and its signature as received.
    const std::string proof = platform::ReadFile(letter.NomeArquivo);
    EXPECT_THAT(proof, AllOf(StartsWith("<?xml"),
                             HasSubstr(R"(<procEventoCTe xmlns="http://www.portalfiscal.inf.br/cte" versao="4.00">)"),
                             testing::AnyOf(HasSubstr("<ds:Signature"), HasSubstr("<Signature"))));
    // The first and the last place are the same only if the element stands there once, so a proof
    // wrapped in a second one would be found out.
    EXPECT_EQ(proof.find("<procEventoCTe"), proof.rfind("<procEventoCTe"));
    EXPECT_THAT(authority_.SignatureError(proof, "infEvento"), IsEmpty());
  }
}

TEST_F(Queries, AnUnsignedDocumentGetsItsProtocolButNeverReplacesTheRecord) {
  const std::string record = Authorise().XMLOriginal();
  documents_.Clear();
  // The new document has the key of the one just authorised but no signature. It may take the
  // protocol from the answer, yet the signed record on disk must stay as it was.
  Conhecimento& unsigned_copy = AddCTe();
  unsigned_copy.GerarXML();

  component_.Consultar();
  EXPECT_TRUE(unsigned_copy.Confirmado());
  EXPECT_EQ(FileOf(unsigned_copy), record);
}

TEST_F(Queries, ADeniedCTeIsAnsweredAndKeptWithItsDenial) {
  Conhecimento& sent = AddCTe();
  // Taken before sending, while the text has no protocol: further down it plays the CT-e of a host
  // that never saw the answer.
  const std::string signed_cte = sent.XMLAssinado();
  const std::string key = sent.NumID();
  authority_.Script({.kind = "verdict", .cStat = 110, .xMotivo = "Uso Denegado"});
  EXPECT_THAT([&] { component_.Enviar(7, false); }, Raises("Uso Denegado"));
  const TProcDFe denial = sent.CTe.procCTe;
  ASSERT_EQ(sent.cStat(), 110);
  EXPECT_THAT(FileOf(sent), AllOf(HasSubstr("<cteProc"), HasSubstr("<nProt>" + denial.nProt + "</nProt>")));

  // A host that holds only the signed CT-e.
  documents_.Clear();
  // Writes over the record that holds the denial, so the protocol found in the file at the end
  // must have been put there by the query.
  folder_.Write(key + "-cte.xml", signed_cte);
  documents_.LoadFromString(signed_cte);
  // False, because a denial is no authorisation, although the protocol and its time are filled in
  // all the same.
  EXPECT_FALSE(services_.Consulta.Ask(key));
  EXPECT_EQ(services_.Consulta.Protocolo, denial.nProt);
  EXPECT_EQ(services_.Consulta.DhRecbto, denial.dhRecbto);
  EXPECT_EQ(documents_[0].cStat(), 110);
  EXPECT_THAT(folder_.Read(key + "-cte.xml"), HasSubstr("<nProt>" + denial.nProt + "</nProt>"));
}

TEST_F(Queries, ASituationQueryNeedsAKeyAndTheSameDigest) {
  // With an empty collection and no key there is nothing to ask about, and the call fails with its
  // own message.
  EXPECT_THAT([&] { component_.Consultar(); }, Raises("ERRO: Nenhum CT-e ou Chave Informada!"));
  Conhecimento& document = Authorise();
  authority_.Script({.kind = "wrong-digest"});
  EXPECT_THAT([&] { component_.Consultar(); },
              Raises("DigestValue do documento " + document.NumID() + " não confere."));
}

TEST_F(Queries, AForgeryBesideATrueCopyNeverReplacesTheRecord) {
  const std::string record = Authorise().XMLOriginal();
  for (const std::string_view hidden : {"infCte", "CTe"}) {
    documents_.Clear();
    // A 9 is put before the total, so 1500 becomes 91500. The reader does take the changed value,
    // which makes the failed signature check the only sign that this copy is not the record.
    documents_.LoadFromString(test::Wrapped(record, hidden, "<vTPrest>", "<vTPrest>9"));
    ASSERT_EQ(documents_[0].CTe.vPrest.vTPrest, Currency(91500)) << hidden;
    EXPECT_FALSE(documents_[0].VerificarAssinatura()) << hidden;

    component_.Consultar();
    EXPECT_TRUE(documents_[0].Confirmado());
    // The query confirms the key, but the file must still be the true record and not the text that
    // was loaded.
    EXPECT_EQ(FileOf(documents_[0]), record) << hidden;
  }
}

// The request is sent to the NF-e service and wrapped in its element, `nfeDadosMsg`, not in that
// of the CT-e.
TEST_F(Queries, TheRegisterIsAskedThroughTheServiceOfTheNFe) {
  RegisterQuery& query = services_.ConsultaCadastro;
  query.UF = "SP";
  query.SetCNPJ(test::kCarrierCnpj);
  EXPECT_TRUE(query.Executar()) << query.Msg;
  EXPECT_EQ(LastRequest().service, "nfe.register");
  EXPECT_THAT(LastRequest().body, HasSubstr("<nfeDadosMsg"));
  EXPECT_EQ(query.cStat, 111);

  authority_.Script({.kind = "html"});
  EXPECT_THAT([&] { query.Executar(); }, Raises("Erro ao obter resposta do webservice."));
}

TEST_F(Queries, DistributionNamesEveryFormByItsKeyAndSavesItWhereItSays) {
  settings_.Arquivos.SalvarEvento = true;
  std::vector<std::string> keys;
  for (int number = 1; TCTe form : {test::MinimalCTe(), test::MinimalCTeOS(), test::MinimalGTVe()}) {
    documents_.Clear();
    keys.push_back(Authorise(std::move(form), number++).NumID());
  }
  // A folder apart from that of the authorised records, so a file found in it can only come from
  // the distribution.
  const test::TempFolder downloads;
  settings_.Arquivos.DownloadDFe.PathDownload = downloads.Path();

  EXPECT_TRUE(component_.DistribuicaoDFePorUltNSU(35, test::kCarrierCnpj, "0")) << services_.DistribuicaoDFe.Msg;
  const auto& items = services_.DistribuicaoDFe.retDistDFeInt.docZip;
  ASSERT_THAT(items, SizeIs(3));
  for (std::size_t index = 0; index < items.size(); ++index) {
    SCOPED_TRACE(keys[index]);
    EXPECT_THAT(items[index].NomeArq, EndsWith(keys[index] + "-cte.xml"));
    EXPECT_TRUE(platform::FileExists(items[index].NomeArq)) << items[index].NomeArq;
  }

  // A document that cannot be read ends the call, and says from where to ask again; what came before it is saved.
  const test::TempFolder again;
  settings_.Arquivos.DownloadDFe.PathDownload = again.Path();
  // Only the third document is made unreadable. The error names 2 as the last number read, so
  // asking again from there brings the third once more, and the folder holds the first two.
  authority_.Script({.kind = "replace",
                     .pattern = "<docZip NSU=\"000000000000003\"[^>]*>[^<]*",
                     .body = "<docZip NSU=\"000000000000003\" schema=\"procCTe_v4.00.xsd\">@@@"});
  EXPECT_THAT([&] { component_.DistribuicaoDFePorUltNSU(35, test::kCarrierCnpj, "0"); },
              Raises("Último NSU lido: 000000000000002"));
  EXPECT_THAT(again.Files(), SizeIs(2));

  // A packed CT-e whose signature fails is not its protocol's record, and is neither saved nor listed; one of the other
  // environment is the other environment's, and nothing of its answer is.
  const test::TempFolder unsound;
  settings_.Arquivos.DownloadDFe.PathDownload = unsound.Path();
  // Changing a name inside the signed part breaks the signature of each packed CT-e, and the
  // message lists them one after another by their numbers.
  authority_.Script({.kind = "replace", .pattern = "<xNome>", .body = "<xNome>X"});
  EXPECT_THAT([&] { component_.DistribuicaoDFePorUltNSU(35, test::kCarrierCnpj, "0"); },
              Raises("O documento de NSU 000000000000001 não foi lido nem salvo (o documento não é o que um protocolo "
                     "seu autorizou, nem tem um); O documento de NSU 000000000000002"));
  EXPECT_THAT(unsound.Files(), IsEmpty());
  EXPECT_THAT(services_.DistribuicaoDFe.ListaArqs, IsEmpty());
  authority_.Script({.kind = "replace", .pattern = "<tpAmb>2</tpAmb><tpCTe>", .body = "<tpAmb>1</tpAmb><tpCTe>"});
  EXPECT_THAT([&] { component_.DistribuicaoDFePorUltNSU(35, test::kCarrierCnpj, "0"); },
              Raises("é de outro ambiente: tpAmb 1 em vez de 2"));
  EXPECT_THAT(unsound.Files(), IsEmpty());

  EXPECT_THAT([&] { component_.DistribuicaoDFe(35, test::kCarrierCnpj, "0", "", keys[0]); },
              Raises("Aguardando a SEFAZ"));
}

TEST_F(Queries, TheGenericSenderUsesItsOwnActionFindsTheBodyByItsNameAndTakesAnyAnswer) {
  // The generic sender must leave the status of the component alone: a single change fails the
  // test.
  component_.OnStatusChange = [](TZUZeDFe&) { ADD_FAILURE(); };
  GenericService& generic = services_.EnvioWebService;
  generic.XMLEnvio = R"(<pergunta versao="9.87"/>)";
  generic.URLEnvio = authority_.EchoUrl();
  generic.SoapActionEnvio = "urn:echo";
  EXPECT_TRUE(generic.Executar());
  EXPECT_EQ(LastRequest().headers.at("soapaction"), R"("urn:echo")");
  // The service echoes the request, so the content returned shows how the message was wrapped: in
  // `cteDadosMsg`, with `urn:echo` as its namespace.
  EXPECT_THAT(generic.RetWS, HasSubstr(R"(<cteDadosMsg xmlns="urn:echo"><pergunta versao="9.87"/></cteDadosMsg>)"));

  // One envelope has a prefix and a namespace, the other neither. The same content has to come out
  // of both.
  const char* answers[] = {
      R"(<env:Envelope xmlns:env="http://www.w3.org/2003/05/soap-envelope"><env:Body><r>1</r></env:Body></env:Envelope>)",
      R"(<Envelope><Body><r>1</r></Body></Envelope>)"};
  for (const char* answer : answers) {
    component_.OnTransmit = [&](const Transmission&) { return TransmissionResult{answer}; };
    EXPECT_TRUE(generic.Executar());
    EXPECT_EQ(generic.RetWS, "<r>1</r>");
  }
  // A page that is no envelope counts as an answer here: the call still returns true, the content
  // is empty, and the raw text stays in `RetornoWS` for the caller to judge.
  component_.OnTransmit = [](const Transmission&) { return TransmissionResult{"<html>proxy</html>"}; };
  EXPECT_TRUE(generic.Executar());
  EXPECT_EQ(generic.RetWS, "");
  EXPECT_EQ(generic.RetornoWS, "<html>proxy</html>");
}

}  // namespace
}  // namespace zarvo::cte
