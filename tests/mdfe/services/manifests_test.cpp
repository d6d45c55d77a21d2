/*
 * Exercises single manifests and the component's list of them: loading, generating, signing,
 * validating, checking business rules, mailing and printing. Most tests start from the sample
 * manifest that the fixture adds, change its model, run one step and look at the text, the alerts
 * or the saved files. The order of steps matters, because the text and the signature reflect the
 * model as it was when they were made, and a change made later shows up as a disagreement. Loaded
 * records are judged in the same way, by whether their content still fits the protocol they carry.
 */
#include <functional>
#include <memory>

#include "base/code_page.h"
#include "mdfe/services/issuing.h"
#include "platform/mail.h"
#include "support/published.h"

namespace zarvo::mdfe {
namespace {

using testing::AllOf;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::UnorderedElementsAre;

using MDFeManifests = MDFeIssuing;

TEST_F(MDFeManifests, PlainAndWrappedOnesLoadInAnyOrderAndAreSavedApart) {
  const std::string wrapped = Authorise().XMLOriginal();
  TManifesto& other = Add();
  // Another number gives this manifest a key and a file name of its own; with the sample's 123
  // both would be saved under one name.
  other.MDFe.Ide.nMDF = 124;
  const std::string plain = other.GerarXML();
  const std::string other_file = other.CalcularNomeArquivo();
  TManifestos& manifests = component_.Manifestos;

  // The root of the wrapped record is tried in two spellings, and the record must come back
  // exactly as given. It stands between two plain manifests, so the reader has to find where each
  // document ends.
  for (const std::string& record : {wrapped, ReplaceAll(wrapped, "mdfeProc", "MDFeProc")}) {
    manifests.Clear();
    ASSERT_TRUE(manifests.LoadFromString(plain + record + plain));
    ASSERT_EQ(manifests.Count(), 3U);
    EXPECT_EQ(manifests[0].XMLOriginal(), plain);
    EXPECT_EQ(manifests[1].XMLOriginal(), record);
    EXPECT_TRUE(manifests[1].Confirmado() && manifests[1].IsSigned());
  }

  manifests.Clear();
  const test::TempFolder elsewhere;
  // One file holding two manifests names neither of them, so NomeArq stays empty. Saving then uses
  // the folder of the path given and the name that belongs to each manifest, which leaves both.xml
  // beside the two new files.
  manifests.LoadFromFile(elsewhere.Write("both.xml", wrapped + plain));
  EXPECT_EQ(manifests[0].NomeArq, "");
  manifests.GravarXML(elsewhere.Path("both.xml"));
  EXPECT_THAT(elsewhere.Files(), UnorderedElementsAre("both.xml", file_, other_file));
}

// Validation right after signing judges the tree that the signed text was written from, the modal apart; a later one
// reads the text again. Both must come to the same verdict, in the same words.
TEST_F(MDFeManifests, AreJudgedAsTheirSignedText) {
  if (!test::RequirePublishedFiles()) return;
  TManifesto& manifest = Add();
  manifest.Assinar();
  EXPECT_NO_THROW(manifest.Validar());
  EXPECT_NO_THROW(manifest.Validar());

  for (const auto& [spoil, words] : std::initializer_list<std::pair<std::function<void(TMDFe&)>, std::string>>{
           {[](TMDFe& model) { model.rodo.veicTracao.placa = "?"; }, "Modal do Manifesto"},
           {[](TMDFe& model) {
              // The whole model is put back first: the plate spoilt by the case before is still in
              // it, and its modal message would come instead of the one about the state.
              model = test::MinimalMDFe();
              model.Ide.UFIni = "XX";
            },
            "'XX'"}}) {
    spoil(manifest.MDFe);
    manifest.Assinar();
    EXPECT_THROW(manifest.Validar(), EZUZeMDFeException);
    // A copy is needed, because the next call of Validar writes the same field.
    const std::string from_tree = manifest.ErroValidacaoCompleto;
    EXPECT_THAT(from_tree, HasSubstr(words));
    EXPECT_THROW(manifest.Validar(), EZUZeMDFeException);
    EXPECT_EQ(manifest.ErroValidacaoCompleto, from_tree);
  }
}

// The QR code is written once the signature is known: what its writer says joins the manifest's other alerts,
// whether the tree or the text was signed.
TEST_F(MDFeManifests, TheAlertsOfTheQrCodeAreKept) {
  // This table makes the QR code longer than its field allows, which is what raises the alert.
  settings_.Arquivos.SetIniServicos(folder_.Write("tabela.ini", authority_.ServiceTableWithOverlongQrCodes("MDFe")));
  TManifesto& manifest = Add();
  manifest.Assinar();
  EXPECT_THAT(manifest.Alertas, HasSubstr("qrCodMDFe"));
  const std::string alerts = manifest.Alertas;
  // A handler that does nothing is enough to have the text signed in place of the tree. The alerts
  // must then be equal, not merely contain the same words, so a second signing may not add them
  // again.
  component_.SSL.AntesDeAssinar = [](auto&&...) {};
  manifest.Assinar();
  EXPECT_EQ(manifest.Alertas, alerts);
}

// A signing takes the tree that the last generation kept for it while its caller says that the model is as it was
// then: the remarks changed since are not in what it signs. The component keeps one such tree, and none of a model
// that was read with its signature.
TEST_F(MDFeManifests, ASigningTakesTheGenerationKeptForItWhileTheModelIsAsItWas) {
  // Kept as a string, since the last part of the test reads it back as a manifest that arrives
  // with its signature.
  const std::string fresh = Add().XMLAssinado();
  const auto changed = [](const TManifesto& manifest) { return Contains(manifest.XMLOriginal(), "Outra doca"); };
  for (const bool unchanged : {true, false}) {
    TManifesto& manifest = Add();
    // The function given here is the caller's word on whether the model is unchanged. Answering
    // true makes the signing use the kept tree, so the remarks set on the next line are missing
    // from the text; answering false makes it generate again and include them.
    manifest.GenerateForSigning([unchanged] { return unchanged; });
    manifest.MDFe.infAdic.infCpl = "Outra doca";
    manifest.Assinar();
    EXPECT_EQ(changed(manifest), !unchanged);
  }

  TManifesto& first = Add();
  first.GenerateForSigning([] { return true; });
  // This generation takes the single place, so the tree of the first manifest is gone and its
  // signing must generate anew, although its function still answers true.
  Add().GenerateForSigning([] { return true; });
  first.MDFe.infAdic.infCpl = "Outra doca";
  first.Assinar();
  EXPECT_TRUE(changed(first));

  TManifesto& read = component_.Manifestos.Add();
  read.LerXML(fresh);
  read.GenerateForSigning([] { return true; });
  read.Assinar();
  // Signing a manifest that was read with its signature gives back the same text, and the
  // signature still holds.
  EXPECT_EQ(read.XMLOriginal(), fresh);
  EXPECT_TRUE(read.VerificarAssinatura());
}

// Another program kept the accents that our writer folds, and saved the record with a Latin-1 declaration: it is
// still the authorised manifest while the model is what the record holds.
TEST_F(MDFeManifests, ARecordOfAnotherProgramKeepsItsProtocolUntilItsModelChanges) {
  settings_.Geral.ValidarDigest = true;
  // Accents are kept just while the foreign text is made and signed. The setting is turned back on
  // before loading, so that our own writer would fold the name and could not reproduce the signed
  // text.
  settings_.Geral.RetirarAcentos = false;
  TManifesto& made = Add();
  made.MDFe.emit.xNome = "Transportes João";
  std::string signed_text = component_.SSL.Assinar(made.GerarXML(), "MDFe", "infMDFe");
  settings_.Geral.RetirarAcentos = true;
  // The declaration has to go, because the manifest is about to be nested inside mdfeProc, where
  // XML allows none.
  signed_text.erase(0, signed_text.find("<MDFe"));
  const std::string digest = RetornarConteudoEntre(signed_text, "<DigestValue>", "</DigestValue>");
  // The protocol carries the digest of the text just signed, so the two belong together.
  // Converting the whole record to single bytes does not disturb that digest, since a signature is
  // computed over the canonical form, which is UTF-8 whatever the file's encoding.
  const std::string record = ToWindows1252(
      "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n"
      "<mdfeProc xmlns=\"http://www.portalfiscal.inf.br/mdfe\" versao=\"3.00\">\r\n  " +
      signed_text + "\r\n  <protMDFe versao=\"3.00\"><infProt><tpAmb>2</tpAmb><verAplic>SVRS</verAplic><chMDFe>" +
      key_ + "</chMDFe><dhRecbto>2026-03-06T14:05:00-03:00</dhRecbto><nProt>935260000012345</nProt><digVal>" + digest +
      "</digVal><cStat>100</cStat><xMotivo>Autorizado o uso do MDF-e</xMotivo></infProt></protMDFe>\r\n"
      "</mdfeProc>\r\n");
  TManifestos& manifests = component_.Manifestos;

  const std::string file = folder_.Write("record.xml", record);
  // A value changed, and one given where the record has none.
  const std::function<void(TMDFe&)> changes[] = {[](TMDFe& m) { m.tot.vCarga = 1; },
                                                 [](TMDFe& m) { m.infAdic.infCpl = "Outra doca"; }};
  // Each change starts from a fresh load. The first call of KeepOnlyItsOwnProtocol must leave the
  // protocol in place, which shows that the second call drops it because of the change and not
  // because of the accents or the line breaks.
  for (const auto& change : changes) {
    manifests.Clear();
    manifests.LoadFromFile(file);
    ASSERT_EQ(manifests[0].MDFe.emit.xNome, "Transportes João");
    manifests[0].KeepOnlyItsOwnProtocol();
    EXPECT_EQ(manifests[0].MDFe.procMDFe.nProt, "935260000012345");
    change(manifests[0].MDFe);
    manifests[0].KeepOnlyItsOwnProtocol();
    EXPECT_EQ(manifests[0].MDFe.procMDFe.cStat, 0);
    EXPECT_EQ(manifests[0].MDFe.procMDFe.nProt, "");
  }

  // A record whose manifest was changed loads as that manifest alone.
  manifests.Clear();
  // The record is already in single bytes, so the names are written as byte escapes; the UTF-8
  // spelling would not be found and nothing would be replaced. The digest in the protocol no
  // longer fits the altered manifest.
  manifests.LoadFromFile(folder_.Write("changed.xml", ReplaceAll(record, "Jo\xE3o", "Jos\xE9")));
  EXPECT_EQ(manifests[0].MDFe.procMDFe.cStat, 0);
  EXPECT_THAT(manifests[0].XMLOriginal(), AllOf(HasSubstr("Transportes José"), Not(HasSubstr("protMDFe"))));
}

TEST_F(MDFeManifests, AccentsSurviveInEitherEncoding) {
  settings_.Geral.RetirarAcentos = false;
  TManifesto& manifest = Add();
  manifest.MDFe.emit.xNome = "João";
  const std::string xml = manifest.GerarXML();
  component_.Manifestos.LoadFromString(xml);
  // The same text is given a second time in single-byte codes, and the name must come out in UTF-8
  // from both.
  component_.Manifestos.LoadFromString(ToWindows1252(xml));
  for (const TManifesto& loaded : component_.Manifestos) EXPECT_EQ(loaded.MDFe.emit.xNome, "João");
}

TEST_F(MDFeManifests, EachRuleNamesItsRejection) {
  // The numbers are compared in the order in which the rules report them. Positions 6 and 7 of the
  // identifier, after MDFe and two digits for the state, hold the year: 12 merely disagrees with
  // the model and gives 227, while 11 is refused as a year too and adds 666. The last two cases
  // show that own cargo with this kind of carrier gives 458 until the vehicle has an owner.
  const std::pair<std::function<void(TMDFe&)>, std::vector<int>> cases[] = {
      {[](TMDFe&) {}, {}},
      {[](TMDFe& m) { m.Ide.cMDF = 11111111; }, {897, 227}},
      {[](TMDFe& m) { m.Ide.tpAmb = taProducao; }, {252}},
      {[](TMDFe& m) { m.emit.enderEmit.cMun = 3304557; }, {226}},
      {[](TMDFe& m) { m.emit.enderEmit.UF = "RJ"; }, {247}},
      {[](TMDFe& m) { m.infMDFe.Id.replace(6, 2, "12"); }, {227}},
      {[](TMDFe& m) { m.infMDFe.Id.replace(6, 2, "11"); }, {227, 666}},
      {[](TMDFe& m) { m.Ide.tpEmit = teTranspCargaPropria; }, {458}},
      {[](TMDFe& m) {
         m.Ide.tpEmit = teTranspCargaPropria;
         m.rodo.veicTracao.prop.CNPJCPF = "52998224725";
       },
       {}},
  };
  for (const auto& [change, expected] : cases) {
    component_.Manifestos.Clear();
    TManifesto& manifest = Add();
    manifest.MDFe.Ide.tpTransp = ttETC;
    // The identifier is built from the sound model, and the change comes after it. Generating
    // later would renew the identifier from the changed fields and hide the disagreements that
    // several cases depend on.
    manifest.GerarXML();
    change(manifest.MDFe);

    std::string errors;
    EXPECT_EQ(component_.Manifestos.ValidarRegrasdeNegocios(errors), expected.empty());
    EXPECT_EQ(errors.starts_with("Erro(s) nas Regras de negócios do Manifesto: 123\r\n"), !expected.empty());
    std::vector<int> codes;
    // The three characters before each match are the code: in "897-Rejeição: " the match starts at
    // the hyphen, so the code starts three places earlier. Searching on from one past the match
    // moves to the next rejection.
    for (auto at = errors.find("-Rejeição: "); at != errors.npos; at = errors.find("-Rejeição: ", at + 1)) {
      codes.push_back(StrToInt(errors.substr(at - 3, 3)));
    }
    EXPECT_EQ(codes, expected) << errors;
  }
}

TEST_F(MDFeManifests, MailCarriesTheXmlAndThePdfThatThePrinterWrote) {
  struct Outbox : platform::TZUZeMail {
    // The list is copied, because the message need not outlast the call.
    void Send(const platform::MailMessage& message) override { attachments = message.attachments; }
    std::vector<platform::MailAttachment> attachments;
  };
  TManifesto& manifest = Add();
  EXPECT_EQ(FailureOf([&] { manifest.EnviarEmail({}); }), "Componente ZUZeMail não associado");
  EXPECT_EQ(FailureOf([&] { manifest.ImprimirPDF(); }), "Componente DAMDFE não associado.");

  const auto outbox = std::make_shared<Outbox>();
  component_.MAIL = outbox;
  RecordingPrinter printer;
  // Linking from the printer's side is enough for the component to find it, so the failure seen
  // above does not come back.
  printer.SetZUZeMDFe(&component_);
  // A full path serves as the document's name, and the attachment is then called by its last part,
  // viagem.pdf.
  printer.SetNomeDocumento(folder_.Path("viagem.pdf"));
  manifest.EnviarEmail({.sPara = "frota@example.com"}, /*EnviaPDF=*/true, /*ManterPDFSalvo=*/false);

  const auto name = &platform::MailAttachment::name;
  EXPECT_THAT(outbox->attachments, UnorderedElementsAre(Field(name, file_), Field(name, "viagem.pdf")));
  // The PDF was written into this folder; with ManterPDFSalvo false it is removed once the mail
  // has gone.
  EXPECT_THAT(folder_.Files(), IsEmpty());
}

TEST_F(MDFeManifests, ThePdfFolderFollowsTheFirstManifest) {
  RecordingPrinter printer;
  printer.SetZUZeMDFe(&component_);
  printer.SetPathPDF(folder_.Path());
  printer.UsaSeparadorPathPDF = settings_.Arquivos.EmissaoPath = settings_.Arquivos.SepararPorCNPJ = true;
  settings_.Arquivos.SetSepararPorMes(true);
  // With no manifest there is no issuer and no month to take, so the folder stays as it was set.
  // After Add, the same call appends the issuer's CNPJ and then 202603.
  EXPECT_EQ(printer.PathPDF(), folder_.Path());
  Add();
  EXPECT_EQ(printer.PathPDF(), folder_.Path("11222333000181/202603/"));
  // RecordingPrinter overrides no printing of events, so the call reaches the base class, which
  // raises its own name for the operation.
  EXPECT_EQ(FailureOf([&] { component_.ImprimirEvento(); }), "ImprimirEVENTO");
}

TEST(MDFeComponent, KnowsTheAuthoritysAddressesAndKeepsItsLayoutInIniText) {
  TZUZeMDFe component;
  EXPECT_THAT(component.GetURLConsulta(13, taProducao), HasSubstr("svrs.rs.gov.br"));
  // An event type that is not known gives schErro and no guess. In the next line the known element
  // stands outside infModal, and what counts is the unknown one inside it.
  EXPECT_EQ(TZUZeMDFe::IdentificaSchema("<infEvento><tpEvento>310112</tpEvento></infEvento>"), schErro);
  EXPECT_EQ(TZUZeMDFe::IdentificaSchemaModal("<rodo/><infModal><outro/></infModal>"), schErro);

  component.Configuracoes.Geral.VersaoDF = ve100;
  component.Configuracoes.Arquivos.SalvarApenasProcessados = true;
  TMemIniFile ini;
  component.Configuracoes.GravarIni(ini);
  EXPECT_EQ(ini.ReadString("MDFe", "SalvarApenasMDFeProcessados", ""), "1");
  TZUZeMDFe other;
  other.Configuracoes.LerIni(ini);
  // The second component got nothing but the ini text, so a new manifest with layout 1.00 shows
  // that the version was both written and read back.
  EXPECT_EQ(other.Manifestos.Add().MDFe.infMDFe.versao, kLayout100);
}

}  // namespace
}  // namespace zarvo::mdfe
