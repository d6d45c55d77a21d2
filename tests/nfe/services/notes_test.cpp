#include "base/ini_file.h"
#include "dfe/xml/element_text.h"
#include "nfe/component_fixture.h"
#include "platform/mail.h"
#include "support/published.h"

namespace zarvo::nfe {
namespace {

using test::Raises;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

using Notes = test::NFeComponentTest;

TEST_F(Notes, ATextIsCutIntoItsNotesWithTheirBytes) {
  const std::string authorised = Authorise(1).XMLOriginal();
  const std::string plain = AddNote(2).GerarXML();
  notes_.Clear();

  EXPECT_TRUE(notes_.LoadFromString("\xEF\xBB\xBF" + plain + "\r\n" + authorised + plain));
  ASSERT_EQ(notes_.Count(), 3U);
  EXPECT_EQ(notes_[0].XMLOriginal(), plain);
  EXPECT_EQ(notes_[1].XMLOriginal(), authorised);
  EXPECT_TRUE(notes_[1].Confirmada());

  std::string errors;
  EXPECT_FALSE(notes_.VerificarAssinatura(errors));
  EXPECT_THAT(errors, HasSubstr("Falha na validação da assinatura da nota: número 2"));
  EXPECT_THAT(errors, Not(HasSubstr("nota: 1")));

  EXPECT_THROW(notes_.LoadFromString("<NFe><infNFe></NFe>"), EZUZeException);
  EXPECT_EQ(notes_.Count(), 3U);
}

TEST_F(Notes, ANoteReadWithAGroupOfTheOtherRegimeIsRefusedForThatAtSigning) {
  if (!test::RequirePublishedFiles()) return;
  std::string xml = AddNote(3).GerarXML();
  notes_.Clear();
  ASSERT_THAT(xml, HasSubstr("<CRT>3</CRT>"));
  const std::size_t start = xml.find("<ICMS><") + std::string_view("<ICMS>").size();
  xml.replace(start, xml.find("</ICMS>") - start, "<ICMSSN102><orig>0</orig><CSOSN>102</CSOSN></ICMSSN102>");
  ASSERT_TRUE(notes_.LoadFromString(xml));
  notes_.Assinar();
  // The number is named as one, and the mismatch is told before the schema's word on the empty group.
  EXPECT_THAT([&] { notes_.Validar(); }, Raises("Falha na validação dos dados da nota: número 3\r\n"));
  EXPECT_THAT(
      [&] { notes_.Validar(); },
      Raises("ID:N12/CST(Código da situação tributária) - O regime tributário do emitente (CRT 3) pede o CST, e "
             "o item tem só o CSOSN 102 do Simples Nacional: informe o CST do item, ou o CRT do emitente"));
}

/// The text without the group that follows the signed element, which the signature does not cover.
std::string WithoutSupplement(std::string xml) {
  constexpr std::string_view kEnd = "</infNFeSupl>";
  if (const std::size_t start = xml.find("<infNFeSupl>"); start != std::string::npos)
    xml.erase(start, xml.find(kEnd) + kEnd.size() - start);
  return xml;
}

// The signer signs the tree that the writer built, not a parse of its text: the two must give the same bytes, and
// those must hold for an outside judge, whatever the note's texts hold.
TEST_F(Notes, AreSignedAsTheirTextWouldBe) {
  for (const TNFe& model : {test::MinimalNFe(), test::MinimalNFCe()}) {
    NotaFiscal& note = AddNote(1, model);
    note.NFe.Emit.xNome = "Pão & Açúcar <Ltda>";
    note.NFe.InfAdic.infCpl = "Linha um\r\nLinha \"dois\" e três\n";
    note.NFe.Det[0].Prod.xProd = "Café  torrado  'especial'";
    const std::string generated = note.GerarXML();
    note.Assinar();
    const std::string signed_text = component_.SSL.Assinar(generated, "NFe", "infNFe");
    EXPECT_EQ(WithoutSupplement(note.XMLOriginal()), signed_text);
    EXPECT_EQ(authority_.SignatureError(note.XMLOriginal(), "infNFe"), "");
    EXPECT_EQ(authority_.SchemaError(note.XMLOriginal(), "NFe/nfe_v4.00.xsd"), "");
    // Validation takes the signed text as its document element.
    EXPECT_EQ(ObterDFeXML(note.XMLOriginal(), "NFe", kNamespaceNFe), note.XMLOriginal());
    notes_.Clear();
  }
}

// A host may change the model, or a setting that shapes the text, between generating and signing: what is signed and
// saved is the note as it stands then, never the text generated before.
TEST_F(Notes, AreSignedAsTheyStandWhenSigned) {
  NotaFiscal& note = AddNote();
  note.NFe.Emit.xNome = "Pão de Açúcar";
  notes_.GerarNFe();
  ASSERT_THAT(note.XMLOriginal(), HasSubstr("<xNome>Pao de Acucar</xNome>"));
  note.NFe.Det[0].Prod.xProd = "Café moído";
  settings_.Geral.RetirarAcentos = false;
  notes_.Assinar();

  const std::string& xml = note.XMLOriginal();
  EXPECT_THAT(xml, HasSubstr("<xNome>Pão de Açúcar</xNome>"));
  EXPECT_THAT(xml, HasSubstr("<xProd>Café moído</xProd>"));
  EXPECT_EQ(authority_.SignatureError(xml, "infNFe"), "");
  EXPECT_EQ(FileOf(note), xml);
}

// The tree kept from generating a note that holds its signature is signed as the note would be generated anew for it,
// QR code and all.
TEST_F(Notes, AGenerationKeptForTheSigningSignsAsANewOne) {
  for (const TNFe& model : {test::MinimalNFe(), test::MinimalNFCe()}) {
    const std::string fresh = AddNote(1, model).XMLAssinado();
    NotaFiscal& note = notes_.Add();
    note.LerXML(fresh);
    note.GenerateForSigning([] { return true; });
    note.Assinar();
    EXPECT_EQ(note.XMLOriginal(), fresh);
    notes_.Clear();
  }
}

// Validation right after signing judges the tree that the signed text was written from; a later one reads the text
// again. Both must come to the same verdict, in the same words.
TEST_F(Notes, AreJudgedAsTheirSignedText) {
  if (!test::RequirePublishedFiles()) return;
  for (const TNFe& model : {test::MinimalNFe(), test::MinimalNFCe()}) {
    NotaFiscal& note = AddNote(1, model);
    note.Assinar();
    EXPECT_NO_THROW(note.Validar());
    EXPECT_NO_THROW(note.Validar());

    note.NFe.Emit.EnderEmit.UF = "XX";
    note.Assinar();
    EXPECT_THROW(note.Validar(), EZUZeNFeException);
    const std::string from_tree = note.ErroValidacaoCompleto;
    EXPECT_THAT(from_tree, HasSubstr("'XX'"));
    EXPECT_THROW(note.Validar(), EZUZeNFeException);
    EXPECT_EQ(note.ErroValidacaoCompleto, from_tree);
    notes_.Clear();
  }
}

// The QR code is written once the signature is known: what its writer says joins the note's other alerts, whether
// the tree or the text was signed.
TEST_F(Notes, KeepTheAlertsOfTheirQrCode) {
  settings_.Arquivos.SetIniServicos(folder_.Write("tabela.ini", authority_.ServiceTableWithOverlongQrCodes("NFe")));
  NotaFiscal& note = AddNote(1, test::MinimalNFCe());
  note.Assinar();
  EXPECT_THAT(note.Alertas, HasSubstr("qrCode"));
  const std::string alerts = note.Alertas;
  component_.SSL.AntesDeAssinar = [](auto&&...) {};
  note.Assinar();
  EXPECT_EQ(note.Alertas, alerts);
}

TEST_F(Notes, AFileOfSeveralIsNeverRewrittenWithOne) {
  const std::string both = AddNote(1).GerarXML() + AddNote(2).GerarXML();
  notes_.Clear();
  notes_.LoadFromFile(folder_.Write("in/lote.xml", both));
  EXPECT_EQ(notes_[1].NomeArq, folder_.Path("in/lote.xml"));

  Send(/*synchronous=*/false);
  EXPECT_TRUE(notes_.GravarXML(folder_.Path("in/lote.xml")));
  EXPECT_EQ(folder_.Read("in/lote.xml"), both);
  for (const NotaFiscal& note : notes_) EXPECT_EQ(folder_.Read("in/" + note.CalcularNomeArquivo()), FileOf(note));
}

TEST_F(Notes, AreFiledByTheirOwnModelAndDate) {
  TArquivosConf& files = settings_.Arquivos;
  files.SepararPorCNPJ = files.SepararPorModelo = files.EmissaoPath = true;
  files.SetSepararPorMes(true);
  NotaFiscal& note = AddNote(1, test::MinimalNFCe());
  EXPECT_THAT([&] { note.CalcularNomeArquivo(); }, Raises("ID Inválido. Impossível Salvar XML"));

  files.SalvarApenasProcessados = true;
  note.Assinar();
  EXPECT_THAT(folder_.Files(), ElementsAre());
  note.GravarXML();
  // Beside the saved files lies the lock under which they are written.
  EXPECT_THAT(folder_.Files(),
              ElementsAre("11222333000181/NFCe/202603/" + note.NumID() + "-nfe.xml", "registros.lock"));
}

TEST_F(Notes, HaveAnEmptyTextExport) {
  NotaFiscal& note = AddNote();
  EXPECT_THAT([&] { note.GravarTXT(); }, Raises("ID Inválido. Impossível Salvar XML"));

  note.GerarXML();
  EXPECT_TRUE(note.GravarTXT());
  EXPECT_EQ(note.NomeArq, folder_.Path(note.CalcularNomeArquivo()));
  EXPECT_TRUE(note.GravarTXT("nota.xml", folder_.Path("txt")));
  EXPECT_EQ(note.NomeArq, folder_.Path("txt/nota.xml"));
  EXPECT_THAT(folder_.Files(), testing::UnorderedElementsAre(note.NumID() + "-nfe.txt", "txt/nota.txt"));
  EXPECT_THAT(folder_.Read("txt/nota.txt"), Not(HasSubstr("NFe")));
}

TEST_F(Notes, AreMailedAsAttachments) {
  struct Outbox : platform::TZUZeMail {
    void Send(const platform::MailMessage& message) override { sent = message; }
    platform::MailMessage sent;
  };
  NotaFiscal& note = AddNote();
  EXPECT_THAT([&] { note.EnviarEmail({}); }, Raises("Componente ZUZeMail não associado"));

  const auto outbox = std::make_shared<Outbox>();
  component_.MAIL = outbox;
  note.EnviarEmail({.sPara = "cliente@example.com"});
  ASSERT_EQ(outbox->sent.attachments.size(), 1U);
  EXPECT_EQ(outbox->sent.attachments[0].name, note.NumID() + "-nfe.xml");
  EXPECT_EQ(outbox->sent.attachments[0].bytes, note.XMLOriginal());
}

TEST(NFeSettings, SurviveAsIniTextWithTheCodeScrambled) {
  TConfiguracoesNFe written;
  written.ChaveCryptINI = "chave";
  written.Geral.ModeloDF = moNFCe;
  written.Geral.SetIdCSC("12");
  written.Geral.SetCSC(" SEGREDO ");
  TMemIniFile ini;
  written.GravarIni(ini);
  EXPECT_THAT(ini.ReadString("NFe", "CSC", ""), Not(HasSubstr("SEGREDO")));

  TConfiguracoesNFe read;
  read.ChaveCryptINI = "chave";
  read.LerIni(ini);
  EXPECT_EQ(read.Geral.ModeloDFCodigo(), 65);
  EXPECT_EQ(read.Geral.IdCSC(), "000012");
  EXPECT_EQ(read.Geral.CSC(), "SEGREDO");
}

}  // namespace
}  // namespace zarvo::nfe
