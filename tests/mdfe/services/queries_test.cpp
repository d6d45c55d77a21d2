/*
 * Checks what the component does with answers to its questions: service status, manifests not yet
 * closed, the situation of one manifest, and distribution. A test first has the authority register
 * a manifest and perhaps events, may script a fault for a coming answer, then asks and compares
 * the component's state with the files in the folder. The recurring rule is that an answer may
 * update a manifest's status or protocol, while a saved record is replaced only by a signed
 * manifest that fits it. Fault scripts must be set right before the call they are meant for.
 */
#include "mdfe/services/issuing.h"
#include "support/wrapping.h"

namespace zarvo::mdfe {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;
using testing::UnorderedElementsAre;

class MDFeQueries : public MDFeIssuing {
 protected:
  TRetInfEvento Register(TdfeTpEvento type, const TManifesto& manifest) {
    const auto& event = Prepare(type, manifest.MDFe.procMDFe.nProt);
    component_.EnviarEvento(1);
    // Returned by value, since the next Prepare replaces the event that holds it.
    return event.RetInfEvento;
  }

  // The name is made of the event's type code, the manifest's key and the sequence 01, which marks
  // the first event of its type.
  std::string EventFile(TdfeTpEvento type) const { return TpEventoToStr(type) + key_ + "01-procEventoMDFe.xml"; }
};

TEST_F(MDFeQueries, StatusIsTrueOnlyInOperation) {
  EXPECT_TRUE(services_.StatusServico.Executar());
  authority_.Script({.kind = "refuse", .cStat = 108, .xMotivo = "Paralisado"});
  EXPECT_FALSE(services_.StatusServico.Executar());
  EXPECT_THAT(services_.StatusServico.Msg, StartsWith("Paralisado\r\n"));

  // A table that names a plain address is refused, by the file that gave it, and nothing travels.
  const std::size_t requests = authority_.Requests().size();
  const std::string file =
      folder_.Write("plain.ini", ReplaceAll(authority_.ServiceTable("MDFe"), "https://", "http://"));
  settings_.Arquivos.SetIniServicos(file);
  // The addresses already loaded from the first table are dropped, so that the next call has to
  // take them from the new file.
  settings_.WebServices.Params.clear();
  component_.LerParamsIni(false);
  EXPECT_THAT([&] { services_.StatusServico.Executar(); },
              testing::ThrowsMessage<EZUZeException>(
                  AllOf(HasSubstr(R"(" da sessão ")"), HasSubstr(R"(no arquivo ")" + file + R"(" não é HTTPS)"))));
  EXPECT_EQ(authority_.Requests().size(), requests);
}

TEST_F(MDFeQueries, AManifestIsListedUntilItIsClosed) {
  const TManifesto& manifest = Authorise();
  // The first round runs with no fault and the second with the fault named "escaped"; the list
  // read must be the same.
  for (const std::string_view fault : {"", "escaped"}) {
    if (!fault.empty()) authority_.Script({.kind = std::string(fault)});
    EXPECT_TRUE(component_.ConsultarMDFeNaoEnc("11.222.333/0001-81"));
    EXPECT_THAT(services_.ConsMDFeNaoEnc.InfMDFe, ElementsAre(FieldsAre(key_, manifest.MDFe.procMDFe.nProt)));
  }

  Register(teEncerramento, manifest);
  EXPECT_TRUE(component_.ConsultarMDFeNaoEnc(test::kManifestIssuerCnpj));
  EXPECT_THAT(services_.ConsMDFeNaoEnc.InfMDFe, IsEmpty());

  authority_.Script({.kind = "refuse", .cStat = 203, .xMotivo = "Emissor <b> & cia"});
  // Punctuation is removed and the length decides the element: 529.982.247-25 has eleven digits
  // and travels as CPF, while the fourteen digits used above are a CNPJ. The reason must also
  // reach the message with its markup characters unescaped.
  EXPECT_EQ(FailureOf([&] { component_.ConsultarMDFeNaoEnc("529.982.247-25"); }), "Emissor <b> & cia");
  EXPECT_THAT(authority_.Requests().back().message, HasSubstr("<CPF>52998224725</CPF>"));
}

TEST_F(MDFeQueries, AnAnswerThatWasLostIsRecoveredByAQuery) {
  const TManifesto& manifest = Add();
  // The authority registers the manifest and drops the connection before it answers. The sender
  // sees a failure, although the authorisation exists and can be asked for.
  authority_.Script({.kind = "drop-before-answer"});
  EXPECT_THROW(component_.Enviar(1), EZUZeDFeException);

  // Without a key the query goes through the loaded manifests. It attaches the protocol it finds
  // and saves the wrapped record under the usual name.
  component_.Consultar();
  EXPECT_TRUE(manifest.Confirmado());
  EXPECT_THAT(folder_.Read(file_), AllOf(HasSubstr("<mdfeProc"), HasSubstr(services_.Consulta.Protocolo)));
}

TEST_F(MDFeQueries, AClosingIsReportedButTheManifestKeepsItsAuthorisation) {
  const TManifesto& manifest = Authorise();
  // Copies of the protocol and of the file are taken now, because the queries below work on the
  // same manifest and the same folder.
  const TProcDFe authorisation = manifest.MDFe.procMDFe;
  const std::string record = folder_.Read(file_);
  Register(teInclusaoCondutor, manifest);
  const TRetInfEvento closing = Register(teEncerramento, manifest);

  settings_.Arquivos.SalvarEvento = true;
  // One answer is skipped, so the first round reads the usual form of the events and the second
  // the wrapped one. Both rounds must leave the same set of files, which also shows that asking
  // twice duplicates nothing.
  authority_.Script({.kind = "wrapped-events", .skip = 1});
  for (int round = 0; round < 2; ++round) {
    component_.Consultar({}, /*AExtrairEventos=*/true);
    EXPECT_EQ(services_.Consulta.Protocolo, closing.nProt);
    // The status follows the closing, 132, and the query reports the closing's protocol, while
    // procMDFe keeps the number of the authorisation.
    EXPECT_EQ(manifest.cStat(), 132);
    EXPECT_EQ(manifest.MDFe.procMDFe.nProt, authorisation.nProt);
    EXPECT_EQ(folder_.Read(file_), record);
    EXPECT_THAT(folder_.Files(), UnorderedElementsAre(file_, key_ + "-MDFeDFe.xml", EventFile(teInclusaoCondutor),
                                                      EventFile(teEncerramento), "registros.lock"));
    EXPECT_THAT(folder_.Read(key_ + "-MDFeDFe.xml"),
                AllOf(HasSubstr(R"(<MDFeDFe><procMDFe versao="3.00"><MDFe)"), HasSubstr(closing.nProt)));
  }
}

TEST_F(MDFeQueries, ACancellationChangesOnlyTheStatus) {
  const TManifesto& manifest = Authorise();
  const std::string record = manifest.XMLOriginal();
  const TRetInfEvento cancellation = Register(teCancelamento, manifest);

  component_.Consultar();
  EXPECT_TRUE(manifest.Cancelado());
  EXPECT_EQ(manifest.XMLOriginal(), record);
  EXPECT_EQ(services_.Consulta.Protocolo, cancellation.nProt);

  settings_.Arquivos.SalvarEvento = true;
  // The identifiers in the answer now point two folders up, and the file names expected below must
  // not change because of it.
  authority_.Script({.kind = "replace", .pattern = "Id=\"ID", .body = "Id=\"../../ID"});
  // Asking by key empties the list of manifests, so the reference held above must not be used from
  // here on.
  component_.Consultar(key_, /*AExtrairEventos=*/true);
  EXPECT_TRUE(component_.Manifestos.Empty());
  // The registered cancellation is filed with its manifest, and nothing is named by the answer's identifiers.
  EXPECT_THAT(folder_.Files(),
              UnorderedElementsAre(file_, key_ + "-MDFeDFe.xml", EventFile(teCancelamento), "registros.lock"));
}

TEST_F(MDFeQueries, AnUnsignedManifestGetsItsProtocolButNeverReplacesTheRecord) {
  const std::string record = Authorise().XMLOriginal();
  component_.Manifestos.Clear();
  // The same sample gives the same key and therefore the same file name, so a careless save would
  // overwrite the authorised record with an unsigned one.
  TManifesto& unsigned_copy = Add();
  unsigned_copy.GerarXML();

  component_.Consultar();
  EXPECT_TRUE(unsigned_copy.Confirmado());
  EXPECT_EQ(folder_.Read(file_), record);
}

TEST_F(MDFeQueries, AForgeryBesideATrueCopyNeverReplacesTheRecord) {
  const std::string record = Authorise().XMLOriginal();
  for (const std::string_view hidden : {"infMDFe", "MDFe"}) {
    component_.Manifestos.Clear();
    // Putting a 9 in front turns the cargo value 15000.75 into 915000.75. The loader does read the
    // altered part, as the first check shows, so it is the failed signature that must keep this
    // text out of the file.
    component_.Manifestos.LoadFromString(test::Wrapped(record, hidden, "<vCarga>", "<vCarga>9"));
    ASSERT_EQ(component_.Manifestos[0].MDFe.tot.vCarga, 915000.75) << hidden;
    EXPECT_FALSE(component_.Manifestos[0].VerificarAssinatura()) << hidden;

    component_.Consultar();
    EXPECT_TRUE(component_.Manifestos[0].Confirmado());
    EXPECT_EQ(folder_.Read(file_), record) << hidden;
  }
}

TEST_F(MDFeQueries, ASituationQueryNeedsAKeyAndTheSameDigest) {
  EXPECT_EQ(FailureOf([&] { component_.Consultar(); }), "ERRO: Nenhum MDF-e ou Chave Informada!");
  EXPECT_EQ(FailureOf<EZUZeMDFeException>([&] { component_.Consultar("12-3"); }), "Chave \"12-3\" inválida.");
  // Nothing has been authorised yet, so the authority has no such manifest and Ask says so by its
  // result.
  EXPECT_FALSE(services_.Consulta.Ask(key_));

  TManifesto& manifest = Authorise();
  // A digest that differs in the case of its letters alone is let through, whereas the different
  // one scripted below raises.
  manifest.MDFe.signature.DigestValue = LowerCase(manifest.MDFe.signature.DigestValue);
  EXPECT_TRUE(services_.Consulta.Ask(key_));
  authority_.Script({.kind = "wrong-digest"});
  EXPECT_EQ(FailureOf([&] { component_.Consultar(); }), "DigestValue do documento " + key_ + " não confere.");
}

TEST_F(MDFeQueries, DistributionListsManifestsAndEventsAndSavesThoseAskedFor) {
  // This leaves two documents to distribute: the manifest under NSU 1 and its closing under NSU 2.
  Register(teEncerramento, Authorise());
  const test::TempFolder downloads;
  settings_.Arquivos.DownloadDFe.PathDownload = downloads.Path();

  EXPECT_TRUE(component_.DistribuicaoDFePorUltNSU(test::kManifestIssuerCnpj, "0"));
  EXPECT_THAT(services_.DistribuicaoDFe.ListaArqs, ElementsAre(file_, EventFile(teEncerramento)));
  EXPECT_THAT(downloads.Files(), UnorderedElementsAre(file_, EventFile(teEncerramento)));

  // A packed manifest whose signature fails is not its protocol's record, nor is an event whose signature fails its
  // own; neither is saved, and the call says which was skipped.
  const struct {
    const char* pattern;
    const char* body;
    const char* skipped;
    std::vector<std::string> saved;
  } cases[] = {{"<xNome>",
                "<xNome>X",
                "NSU 000000000000001 não foi lido nem salvo (o documento não é",
                {EventFile(teEncerramento)}},
               {"<descEvento>",
                "<descEvento>X",
                "NSU 000000000000002 não foi lido nem salvo (a assinatura do evento não confere",
                {file_}}};
  // Each case has a folder of its own, so files from the other cannot hide a missing one. The
  // altered text breaks one of the two signatures; the other document is still saved and listed,
  // and the failure is raised although that part succeeded.
  for (const auto& c : cases) {
    const test::TempFolder unsound;
    settings_.Arquivos.DownloadDFe.PathDownload = unsound.Path();
    authority_.Script({.kind = "replace", .pattern = c.pattern, .body = c.body});
    EXPECT_THAT(FailureOf([&] { component_.DistribuicaoDFePorUltNSU(test::kManifestIssuerCnpj, "0"); }),
                HasSubstr(c.skipped));
    EXPECT_EQ(unsound.Files(), c.saved);
    EXPECT_EQ(services_.DistribuicaoDFe.ListaArqs, c.saved);
  }
  // The folder of the last case ended with its loop, so the setting must stop pointing at it.
  settings_.Arquivos.DownloadDFe.PathDownload = downloads.Path();

  // An identifier that climbs out of its folder is not the one that the event's author signed.
  settings_.Arquivos.SalvarEvento = true;
  authority_.Script({.kind = "path-traversal"});
  EXPECT_EQ(FailureOf([&] { component_.DistribuicaoDFePorNSU(test::kManifestIssuerCnpj, "2"); }),
            "O documento de NSU 000000000000002 não foi lido nem salvo (a assinatura do evento não confere: "
            "DigestValue não confere. Conteúdo de \"infEvento\" foi alterado)");
  EXPECT_THAT(downloads.Files(), UnorderedElementsAre(file_, EventFile(teEncerramento)));

  EXPECT_THAT(FailureOf([&] { component_.DistribuicaoDFePorChaveMDFe(test::kManifestIssuerCnpj, key_); }),
              StartsWith("Aguardando a SEFAZ"));
}

}  // namespace
}  // namespace zarvo::mdfe
