/*
 * Sends documents through the component to a scripted authority and checks what is left behind:
 * the request, the state of the document, the saved file and the log. A test adds documents to the
 * list, may script the next answer, and calls Enviar, which returns true or raises the refusal.
 * The list, the settings, the authority and the folder belong to the fixture and are shared by all
 * steps of a test, so loops clear the list between cases. The saved file is compared with the text
 * in memory, because the two must not drift apart.
 */
#include "cte/ZUZeCTeDACTEClass.h"
#include "cte/component_fixture.h"
#include "support/published.h"

namespace zarvo::cte {
namespace {

using test::Raises;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// A printer that always fails.
struct BrokenPrinter : TZUZeCTeDACTEClass {
  // Throws whatever document it is given, so the failure can't depend on the data.
  void ImprimirDACTe(const TCTe* /*ACTe*/) override { throw EZUZeException("Impressora desligada"); }
};

class Sending : public test::CTeComponentTest {
 protected:
  // The status and the signature are checked on every machine; the schema check is skipped where
  // the published files are not at hand. One element name, infCte, serves for the signature of all
  // four forms.
  void ExpectSoundRecord(const std::string& xml, const std::string& schema) const {
    EXPECT_THAT(xml, HasSubstr("<cStat>100</cStat>"));
    EXPECT_THAT(authority_.SignatureError(xml, "infCte"), IsEmpty());
    if (test::RequirePublishedFiles()) {
      EXPECT_TRUE(test::ValidateWithXmllint(xml, schema));
    }
  }
};

TEST_F(Sending, EachFormGoesToItsOwnServiceWhateverModelIsConfigured) {
  // The wrapper texts end in a space, so they match an opening tag that has attributes and not a
  // longer name that begins alike.
  const struct {
    TCTe document;
    const char* service;
    const char* wrapper;
    const char* schema;
  } cases[] = {
      {test::MinimalCTe(), "cte.authorisation", "<cteProc ", "CTe/procCTe_v4.00.xsd"},
      {test::MinimalCTeOS(), "cte.os", "<cteOSProc ", "CTe/procCTeOS_v4.00.xsd"},
      {test::MinimalGTVe(), "cte.gtve", "<GTVeProc ", "CTe/procGTVe_v4.00.xsd"},
      {test::MinimalCTeSimp(), "cte.simplified", "<cteSimpProc ", "CTe/procCTeSimp_v4.00.xsd"},
  };
  // The model stays CT-e for all four cases. The service, the wrapper and the schema must
  // therefore follow from the form of each document.
  settings_.Geral.ModeloDF = moCTe;
  for (int number = 1; const auto& c : cases) {
    SCOPED_TRACE(c.service);
    // The list is emptied before the next document is added, as a reception takes one at a time.
    // The reference is taken after that, so it belongs to the current case.
    documents_.Clear();
    Conhecimento& document = AddCTe(c.document, number++);
    EXPECT_TRUE(component_.Enviar(7, /*Imprimir=*/false));
    EXPECT_TRUE(document.Confirmado()) << document.Msg();

    const test::Authority::Request request = LastRequest();
    EXPECT_EQ(request.service, c.service);
    // Every form travels packed, as Base64 text.
    EXPECT_THAT(request.body, HasSubstr(">H4sI"));
    // The message must stand in the record exactly as it was sent. Writing it anew could change
    // bytes that the signature covers.
    EXPECT_THAT(FileOf(document), HasSubstr(request.message));

    const std::string record = FileOf(document);
    EXPECT_EQ(record, document.XMLOriginal());
    EXPECT_THAT(record, HasSubstr(c.wrapper));
    ExpectSoundRecord(record, c.schema);
  }
}

TEST_F(Sending, AnAuthorisedDocumentIsNeitherSignedAgainNorSavedOver) {
  settings_.Geral.Salvar = true;
  Conhecimento& document = Authorise();
  // This copy is the yardstick for the rest of the test: after every later step the file must
  // still equal it.
  const std::string record = FileOf(document);

  // Signing again leaves it as it is. Once its fields have changed, it is a new CT-e, which is signed without the
  // protocol, and the record stays.
  document.Assinar();
  EXPECT_EQ(document.XMLOriginal(), record);
  document.CTe.Compl.xObs = "Mudou depois";
  document.Assinar();
  EXPECT_TRUE(document.VerificarAssinatura()) << document.ErroValidacao;
  EXPECT_THAT(document.XMLOriginal(), HasSubstr("Mudou depois"));
  EXPECT_THAT(document.XMLOriginal(), Not(HasSubstr("<protCTe")));
  // The protocol belonged to the old text, so it must leave the fields as well as the XML.
  EXPECT_EQ(document.Protocol().nProt, "");
  EXPECT_EQ(FileOf(document), record);

  // The same CT-e filled anew is refused as a repeat, and its text without protocol replaces nothing.
  documents_.Clear();
  AddCTe();
  EXPECT_THAT([&] { component_.Enviar(7, false); }, Raises("Duplicidade"));
  // The status of the refused sending can still be read from the service after the exception.
  EXPECT_EQ(services_.Enviar.cStat, 204);
  EXPECT_EQ(FileOf(documents_[0]), record);
}

TEST_F(Sending, ACheckOfTheSignatureChecksTheTextAsItIs) {
  settings_.Geral.Salvar = true;
  Conhecimento& document = AddCTe();
  // Builds the text without signing it, so the check that follows has something to read but no
  // signature to find.
  document.GerarXML();
  EXPECT_FALSE(document.VerificarAssinatura());
  EXPECT_THAT(document.ErroValidacao, Not(IsEmpty()));
  EXPECT_FALSE(document.IsSigned());
  // Saving is switched on, so an empty folder shows that neither building the text nor checking it
  // writes a file.
  EXPECT_THAT(folder_.Files(), IsEmpty());

  document.Assinar();
  EXPECT_TRUE(document.VerificarAssinatura()) << document.ErroValidacao;
}

TEST_F(Sending, APrinterThatFailsAfterTheAuthorisationIsOnlyLogged) {
  BrokenPrinter printer;
  component_.SetDACTE(&printer);
  const Conhecimento& document = AddCTe();
  // The result tells of the authorisation, which has already happened. Were the printer's
  // exception to escape, the caller might send an authorised document again.
  EXPECT_TRUE(component_.Enviar(7, /*Imprimir=*/true));
  // The printer is local to this test while the component belongs to the fixture and outlives it,
  // so the pointer is taken back before the printer is destroyed.
  component_.SetDACTE(nullptr);
  EXPECT_TRUE(document.Confirmado());
  EXPECT_THAT(FileOf(document), HasSubstr("<protCTe"));
  EXPECT_THAT(log_, Contains(HasSubstr("ERRO: Impressora desligada")));
}

TEST_F(Sending, AProtocolThatIsNotThisDocumentsIsNotAttached) {
  for (const auto& [fault, message] : {std::pair("wrong-digest", "DigestValue do documento "),
                                       {"other-protocol", "outro documento"},
                                       {"html", "Erro ao obter resposta"}}) {
    SCOPED_TRACE(fault);
    // Each fault starts with a reset authority and an empty list, so that no earlier case can
    // cause the refusal.
    authority_.Reset();
    documents_.Clear();
    authority_.Script({.kind = fault});
    const Conhecimento& document = AddCTe();
    EXPECT_THAT([&] { component_.Enviar(7, false); }, Raises(message));
    // Zero means that no verdict was taken over, even though the authority did answer.
    EXPECT_EQ(document.cStat(), 0);
    EXPECT_THAT(FileOf(document), Not(HasSubstr("protCTe")));
  }
}

TEST_F(Sending, ADenialOfAnotherDocumentIsNotTakenForThisOnes) {
  Conhecimento& document = AddCTe();
  // The text is generated first because the key is needed before sending.
  document.GerarXML();
  // Keeps the first 34 of the 44 digits and replaces the last 10, so the foreign key differs just
  // at its end.
  const std::string other = document.NumID().substr(0, 34) + "9999999999";
  // The pattern swaps the key and turns status 100 into 110, while the captured group puts back
  // what stood between them. The answer stays whole apart from these two values.
  authority_.Script({.kind = "replace",
                     .pattern = "<chCTe>[0-9]+</chCTe>(.*)<cStat>100</cStat>",
                     .body = "<chCTe>" + other + "</chCTe>\\g<1><cStat>110</cStat>"});
  EXPECT_THAT([&] { component_.Enviar(7, false); }, Raises("outro documento, de chave [" + other + "]"));
  EXPECT_EQ(document.cStat(), 0);
  EXPECT_THAT(FileOf(document), Not(HasSubstr("protCTe")));
}

TEST_F(Sending, AProtocolWithMarkupCharactersIsSavedAsReceived) {
  authority_.Script({.kind = "verdict", .cStat = 100, .xMotivo = "Autorizado o uso do CT-e: 1 < 2 & 3"});
  const Conhecimento& document = AddCTe(test::MinimalCTe(), 1);
  EXPECT_TRUE(component_.Enviar(7, false));
  // The same reason appears in two shapes: plain in memory, and with its markup characters escaped
  // in the file, where bare ones would break the XML.
  EXPECT_EQ(document.Msg(), "Autorizado o uso do CT-e: 1 < 2 & 3");
  const std::string record = FileOf(document);
  EXPECT_THAT(record, HasSubstr("<xMotivo>Autorizado o uso do CT-e: 1 &lt; 2 &amp; 3</xMotivo>"));
  ExpectSoundRecord(record, "CTe/procCTe_v4.00.xsd");

  // An answer that came wholly escaped is decoded as a whole.
  authority_.Script({.kind = "escaped"});
  const Conhecimento& other = AddCTe(test::MinimalCTe(), 2);
  // The authorised document goes, so that just the second one is sent. The reference to the second
  // must outlive this removal, and the one to the first is not used afterwards.
  documents_.Delete(0);
  EXPECT_TRUE(component_.Enviar(7, false));
  EXPECT_TRUE(other.Confirmado()) << other.Msg();
  ExpectSoundRecord(FileOf(other), "CTe/procCTe_v4.00.xsd");
}

TEST_F(Sending, WhatCannotBeAuthorisedIsNotSent) {
  EXPECT_THAT([&] { component_.Enviar(7, false); }, Raises("ERRO: Nenhum CT-e adicionado ao Lote"));
  // The reception itself takes one document of each form at a time, and names the form.
  const std::pair<TCTe, const char*> forms[] = {
      {test::MinimalCTe(), "CT-e transmitidos (máximo de 1 CT-e) excedido. Quantidade atual: 2"},
      {test::MinimalCTeOS(), "CT-e OS transmitidos (máximo de 1 CT-e OS) excedido. Quantidade atual: 2"},
      {test::MinimalGTVe(), "GTV-e transmitidos (máximo de 1 GTV-e) excedido. Quantidade atual: 2"},
      {test::MinimalCTeSimp(),
       "CT-e Simplificado transmitidos (máximo de 1 CT-e Simplificado) excedido. Quantidade atual: 2"}};
  for (const auto& [form, message] : forms) {
    documents_.Clear();
    AddCTe(form, 1);
    AddCTe(form, 2);
    // The documents are signed by hand because the reception service is called directly here,
    // without going through Enviar.
    documents_.Assinar();
    EXPECT_THAT([&] { services_.Envia("7", /*ASincrono=*/true); }, Raises(std::string("ERRO: Conjunto de ") + message));
  }
  // Only the published schema of the modal refuses its group.
  if (!test::RequirePublishedFiles()) return;
  documents_.Clear();
  TCTe road = test::MinimalCTe();
  road.infCTeNorm.rodo.RNTRC = "ABC";
  AddCTe(road, 5);
  EXPECT_THAT([&] { component_.Enviar(7, false); }, Raises("Falha na validação do Modal do Conhecimento: número 5"));
  // An empty record of requests covers the whole test: the empty list, the pairs of each form and
  // the bad modal were all refused before anything was sent.
  EXPECT_THAT(authority_.Requests(), IsEmpty());
}

}  // namespace
}  // namespace zarvo::cte
