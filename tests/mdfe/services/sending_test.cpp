/*
 * Follows manifests from signing to the saved authorised record, through the usual synchronous
 * sending and through the older way of a batch, a receipt and a query for its result. A test adds
 * a manifest, may script the authority's reply, sends, and then compares the manifest's status,
 * the requests received and the files in the folder. A protocol is attached only if it belongs to
 * the manifest, and what fails the local checks does not reach the authority. The last tests use
 * the generic sender, which passes on a ready text and does not judge the answer.
 */
#include "base/base64.h"
#include "dfe/xml/declaration.h"
#include "mdfe/services/issuing.h"
#include "support/fake_clock.h"
#include "support/process.h"
#include "support/published.h"

namespace zarvo::mdfe {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

using MDFeSending = MDFeIssuing;

TEST_F(MDFeSending, EachModalIsAuthorisedAndFiledAsAValidSignedRecord) {
  if (!test::RequirePublishedFiles()) return;
  settings_.Geral.RetirarAcentos = false;
  for (const TModalMDFe modal : {moRodoviario, moAereo, moAquaviario, moFerroviario}) {
    SCOPED_TRACE(ModalToStr(modal));
    component_.Manifestos.Clear();
    TMDFe model = test::FullMDFe(modal);
    // The modal's own digit serves as the number, which gives each round a different key; the
    // authority would refuse a repeated key as a duplicate.
    model.Ide.nMDF = StrToInt(ModalToStr(modal));
    model.emit.xFant = "Transportes São João";
    const TManifesto& manifest = Authorise(model);

    const std::string record = folder_.Read(manifest.NumID() + "-mdfe.xml");
    EXPECT_EQ(record, manifest.XMLOriginal());
    // The record must contain the transmitted message unchanged, because wrapping it with the
    // protocol may not touch the signed bytes.
    EXPECT_THAT(record, AllOf(HasSubstr(authority_.Requests().back().message), HasSubstr("São João"),
                              HasSubstr("?chMDFe=" + manifest.NumID() + "&tpAmb=2]]>")));
    EXPECT_TRUE(test::ValidateWithXmllint(record, "MDFe/procMDFe_v3.00.xsd"));
    // A separate program confirms the signature. It has to be told that Id of infMDFe is an
    // identifier, since without a DTD it could not resolve the signature's reference to it.
    const auto verdict = test::RunProcess(
        {"xmlsec1", "--verify", "--trusted-pem", authority_.CaFile(), "--id-attr:Id", "infMDFe", "-"}, record);
    EXPECT_EQ(verdict.status, 0) << verdict.errors;
  }
}

TEST_F(MDFeSending, IsSynchronousWhateverIsAskedAndShowsItsOutcomeAsTheBatchResult) {
  std::vector<TStatusZUZeMDFe> statuses;
  component_.OnStatusChange = [&](TZUZeDFe&) { statuses.push_back(component_.Status()); };
  RecordingPrinter printer;
  component_.SetDAMDFE(&printer);
  settings_.Geral.Salvar = true;
  const TManifesto& manifest = Add();

  // Sincrono is false, yet a single request brings the final result, and the batch number 7
  // appears in the names of the two saved messages.
  EXPECT_TRUE(component_.Enviar(7, /*Imprimir=*/true, /*Sincrono=*/false));
  EXPECT_EQ(authority_.Requests().size(), 1U);
  EXPECT_THAT(statuses, ElementsAre(stMDFeRecepcao, stMDFeIdle));
  // The address is compared, so the printer must be given the manifest in the list and not a copy.
  EXPECT_THAT(printer.printed, ElementsAre(&manifest.MDFe));
  EXPECT_EQ(services_.Retorno.cStat, 100);
  EXPECT_EQ(services_.Retorno.Protocolo, manifest.MDFe.procMDFe.nProt);
  EXPECT_THAT(folder_.Files(), ElementsAre(file_, "7-env-lot.xml", "7-pro-lot.xml", "registros.lock"));
}

TEST_F(MDFeSending, ARepeatIsRefusedAndLeavesTheRecordAlone) {
  const std::string record = Authorise().XMLOriginal();
  component_.Manifestos.Clear();
  // The sample is added again with the same key, so the authority answers 204, and the record
  // saved by the first sending must stay as it is.
  Add();
  EXPECT_THAT(FailureOf([&] { component_.Enviar(1); }), HasSubstr("Duplicidade"));
  EXPECT_EQ(services_.Retorno.cStat, 204);
  EXPECT_EQ(folder_.Read(file_), record);
}

TEST_F(MDFeSending, AProtocolThatIsNotThisManifestsIsNotAttached) {
  for (const auto& [fault, message] : {std::pair("wrong-digest", "DigestValue do documento " + key_ + " não confere."),
                                       {"other-protocol", "outro documento"},
                                       {"html", "Erro ao obter resposta"}}) {
    // Each round sends the same key, so the authority has to forget the round before or it would
    // answer with a duplicate.
    authority_.Reset();
    component_.Manifestos.Clear();
    authority_.Script({.kind = fault});
    const TManifesto& manifest = Add();
    EXPECT_THAT(FailureOf([&] { component_.Enviar(1); }), HasSubstr(message));
    EXPECT_EQ(manifest.cStat(), 0);
    // The signed manifest is on disk even though the sending failed, but without the protocol that
    // was refused.
    EXPECT_THAT(folder_.Read(file_), Not(HasSubstr("protMDFe")));
  }
}

TEST_F(MDFeSending, WhatCannotBeAuthorisedIsNotSent) {
  const auto failure = [&] { return FailureOf([&] { component_.Enviar(1); }); };
  EXPECT_EQ(failure(), "ERRO: Nenhum MDF-e adicionado ao Lote");

  TMDFe& model = Add().MDFe;
  Add();
  EXPECT_EQ(failure(), "ERRO: Conjunto de MDF-e transmitidos (máximo de 1 MDF-e) excedido. Quantidade atual: 2");
  // The second manifest is removed, so the reference to the first one's model stays usable for the
  // steps below.
  component_.Manifestos.Delete(1);

  model.Ide.tpAmb = taProducao;
  EXPECT_THAT(failure(), StartsWith("Ambiente do XML (tpAmb) é diferente"));

  if (test::RequirePublishedFiles()) {
    // The changes pile up, and the order of the checks shows in the message: tpAmb is still wrong
    // here, yet the validation speaks first. After the plate is spoilt as well, the modal's
    // message comes before the one about the state.
    model.Ide.UFIni = "XX";
    EXPECT_THAT(failure(),
                AllOf(StartsWith("Falha na validação dos dados do Manifesto: número 123\r\n"), HasSubstr("'XX'")));
    model.rodo.veicTracao.placa = "?";
    settings_.Geral.ExibirErroSchema = false;
    const std::string short_message = failure();
    EXPECT_EQ(short_message,
              "Falha na validação do Modal do Manifesto: número 123\r\n" + component_.Manifestos[0].Alertas);
  }
  EXPECT_THAT(authority_.Requests(), IsEmpty());
}

TEST_F(MDFeSending, TheQrCodeOfAContingencyManifestCarriesTheIssuersSignatureOfTheKey) {
  TManifesto& manifest = Add();
  // The emission type must be set before signing, since the QR code is written then and gets its
  // sign part for contingency alone.
  manifest.MDFe.Ide.tpEmis = teContingencia;
  manifest.Assinar();

  const std::string& text = manifest.MDFe.infMDFeSupl.qrCodMDFe;
  const std::string head = "?chMDFe=" + manifest.NumID() + "&tpAmb=2&sign=";
  ASSERT_THAT(text, HasSubstr(head));
  // The expected value is made outside the component, by signing the key's digits with the
  // taxpayer's private key. The two can be compared as text because this kind of signature gives
  // the same bytes each time.
  const auto own =
      test::RunProcess({"openssl", "dgst", "-sha1", "-sign", authority_.Taxpayer().key_file}, manifest.NumID());
  EXPECT_THAT(text, EndsWith(head + EncodeBase64(own.output)));
  EXPECT_TRUE(manifest.VerificarAssinatura()) << manifest.ErroValidacao;
}

TEST_F(MDFeSending, TheResultOfAReceiptIsPolledForAndALateAuthorisationFiled) {
  TManifesto& manifest = Add();
  // The envelope is put together by hand, so the manifest's own declaration is removed; XML allows
  // one just at the start of a document.
  const std::string batch =
      R"(<enviMDFe xmlns="http://www.portalfiscal.inf.br/mdfe" versao="3.00"><idLote>1</idLote>)" +
      std::string(RemoverDeclaracaoXML(manifest.XMLAssinado())) + "</enviMDFe>";
  authority_.Script({.kind = "verdict", .service = "mdfe.batch", .cStat = 150, .xMotivo = "Fora de prazo: 1 < 2 & 3"});
  GenericService& generic = services_.EnvioWebService;
  generic.XMLEnvio = batch;
  generic.URLEnvio = authority_.ServiceUrl("mdfe.batch");
  generic.SoapActionEnvio = "http://www.portalfiscal.inf.br/mdfe/wsdl/MDFeRecepcao";
  // The generic sender gives the action and the namespace one text, which this service does not accept.
  component_.OnTransmit = [&](const Transmission& request) {
    return TransmissionResult{
        component_.SSL.Enviar(request.Dados, request.URL, std::string(request.SoapAction) + "/mdfeRecepcaoLote", "")};
  };
  ASSERT_TRUE(generic.Executar());
  // The handler is taken away again, so that the receipt queries below travel in the component's
  // own way.
  component_.OnTransmit = {};
  const std::string receipt = RetornarConteudoEntre(generic.RetWS, "<nRec>", "</nRec>");

  services_.Recibo.Recibo = receipt;
  EXPECT_TRUE(services_.Recibo.Executar()) << generic.RetWS;
  // Asking through Recibo reads the result but leaves the manifest as it was; it is Retorno that
  // attaches the protocol and saves the record.
  EXPECT_EQ(manifest.cStat(), 0);

  const test::FakeClock clock(platform::Now());
  authority_.Script({.kind = "processing", .times = 2});
  services_.Retorno.Recibo = receipt;
  EXPECT_TRUE(services_.Retorno.Executar());
  // There are three attempts: the first without a wait, then one after each of the two answers
  // that say the batch is still being processed. The fake clock records the pauses, so the test
  // does not really wait.
  EXPECT_THAT(clock.Pauses(), ElementsAre(0, 1000, 1000));
  EXPECT_EQ(manifest.Msg(), "Fora de prazo: 1 < 2 & 3");
  EXPECT_THAT(folder_.Read(file_), HasSubstr("<cStat>150</cStat>"));
}

TEST_F(MDFeSending, TheGenericSenderTakesAnyAnswerAndHasNoStatusOfItsOwn) {
  component_.OnStatusChange = [](TZUZeDFe&) { ADD_FAILURE(); };
  GenericService& generic = services_.EnvioWebService;
  generic.XMLEnvio = R"(<pergunta versao="9.87"/>)";
  generic.URLEnvio = authority_.EchoUrl();
  generic.SoapActionEnvio = "urn:echo";
  EXPECT_TRUE(generic.Executar());
  // The action, urn:echo, is also used as the namespace of the element that wraps the message.
  EXPECT_EQ(generic.RetWS, R"(<mdfeDadosMsg xmlns="urn:echo"><pergunta versao="9.87"/></mdfeDadosMsg>)");
  // The version in the header comes from the versao attribute of the text sent, 9.87, which no
  // layout of the component's would give.
  EXPECT_THAT(generic.RetornoWS, HasSubstr("<cUF>35</cUF><versaoDados>9.87</versaoDados>"));

  // Even an answer that is no SOAP envelope counts as success.
  component_.OnTransmit = [](const Transmission&) { return TransmissionResult{"no envelope"}; };
  EXPECT_TRUE(generic.Executar());
}

}  // namespace
}  // namespace zarvo::mdfe
