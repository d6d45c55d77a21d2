/*
 * Tests the collection of CT-e documents held by the component: loading from text and files,
 * signing, saving, checking the business rules, and reading settings back. The tests work on the
 * shared `documents_` of the fixture, so those that need a fresh start clear it between steps.
 * References to a document are good only until that clearing.
 */
#include "base/ini_file.h"
#include "cte/component_fixture.h"
#include "platform/files.h"

namespace zarvo::cte {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class Collection : public test::CTeComponentTest {
 protected:
  // The models in the order of the collection, which shows at once how many documents were loaded
  // and in what order.
  std::vector<int> Models() const {
    std::vector<int> models;
    for (std::size_t index = 0; index < documents_.Count(); ++index) models.push_back(documents_[index].CTe.ide.modelo);
    return models;
  }
};

TEST_F(Collection, ATextOfSeveralDocumentsIsCutByEachOnesRoot) {
  const std::string record = FileOf(Authorise(test::MinimalCTeOS(), 4));
  documents_.Clear();
  // An authorised record stands between two unsigned documents, so the cut has to cope with a root
  // that wraps a protocol as well as with bare ones.
  const std::string text =
      test::WriteCTe(test::MinimalCTe()) + "\n" + record + "\n" + test::WriteCTe(test::MinimalGTVe());
  EXPECT_TRUE(documents_.LoadFromString(text));
  EXPECT_THAT(Models(), ElementsAre(57, 67, 64));
  EXPECT_TRUE(documents_[1].Confirmado());

  // A document that the reader rejects is not left half read; those before it stay.
  std::string broken = test::WriteCTe(test::MinimalCTe());
  // Six characters are exactly the closing tag, so what is left is no longer well formed.
  broken.erase(broken.find("</ide>"), 6);
  documents_.Clear();
  // The whole CT-e OS comes first and the broken document second: the call throws, yet model 67 is
  // still there.
  EXPECT_ANY_THROW(documents_.LoadFromString(test::WriteCTe(test::MinimalCTeOS()) + broken));
  EXPECT_THAT(Models(), ElementsAre(67));
}

// The tree kept from generating a document that holds its signature is signed as the document would be generated anew
// for it.
TEST_F(Collection, AGenerationKeptForTheSigningSignsAsANewOne) {
  // The signed text of one document is read into a second one, which generates and signs again.
  // Equal text at the end means that neither the kept tree nor the old signature left a trace.
  for (const TCTe& model : {test::MinimalCTe(), test::MinimalCTeOS(), test::MinimalGTVe()}) {
    const std::string fresh = AddCTe(model).XMLAssinado();
    Conhecimento& document = documents_.Add();
    document.LerXML(fresh);
    document.GenerateForSigning([] { return true; });
    document.Assinar();
    EXPECT_EQ(document.XMLOriginal(), fresh);
    documents_.Clear();
  }
}

// The QR code is written once the signature is known: what its writer says joins the document's other alerts,
// whether the tree or the text was signed.
TEST_F(Collection, TheAlertsOfTheQrCodeAreKept) {
  // The table has to be in place before signing, because the QR code takes its address from it.
  settings_.Arquivos.SetIniServicos(folder_.Write("tabela.ini", authority_.ServiceTableWithOverlongQrCodes("CTe")));
  Conhecimento& document = AddCTe();
  document.Assinar();
  EXPECT_THAT(document.Alertas, testing::HasSubstr("qrCodCTe"));
  const std::string alerts = document.Alertas;
  // The second signing runs with a handler set. The alerts must come out the same, neither lost
  // nor listed twice.
  component_.SSL.AntesDeAssinar = [](auto&&...) {};
  document.Assinar();
  EXPECT_EQ(document.Alertas, alerts);
}

TEST_F(Collection, SeveralDocumentsAreEachSavedUnderTheirOwnName) {
  const std::string both = test::WriteCTe(test::MinimalCTe()) + test::WriteCTe(test::MinimalCTeOS());
  const std::string file = folder_.Write("lote/dois.xml", both);
  EXPECT_TRUE(documents_.LoadFromFile(file));
  ASSERT_EQ(documents_.Count(), 2U);
  // One file gave both, so neither takes its name.
  EXPECT_THAT(documents_[0].NomeArq, IsEmpty());
  EXPECT_THAT(documents_[1].NomeArq, IsEmpty());

  // With two documents the file name in the path is not used: `um.xml` gives only the folder, and
  // each file is named by its document's key.
  EXPECT_TRUE(documents_.GravarXML(folder_.Path("saida/um.xml")));
  EXPECT_THAT(platform::ListFiles(folder_.Path("saida")),
              UnorderedElementsAre(documents_[0].NumID() + "-cte.xml", documents_[1].NumID() + "-cte.xml"));

  documents_.Clear();
  const std::string single = folder_.Write("um.xml", test::WriteCTe(test::MinimalCTe()));
  EXPECT_TRUE(documents_.LoadFromFile(single));
  // A file that gave a single document is that document's own, so its path is kept as the name.
  EXPECT_EQ(documents_[0].NomeArq, single);
}

TEST_F(Collection, TheRejectionsFoundBeforeSendingAreListedInTheAuthoritysOrder) {
  Conhecimento& document = AddCTe(test::MinimalCTe(), 5);
  // Generating fixes the access key. The fields changed below no longer agree with it, which is
  // what brings rejection 502.
  document.GerarXML();
  EXPECT_TRUE(document.ValidarRegrasdeNegocios());
  EXPECT_THAT(document.ErroRegrasdeNegocios, IsEmpty());

  TIde& ide = document.CTe.ide;
  // Each change breaks one rule: a numeric code equal to the number gives 897, the other
  // environment 252, series 890, one past the limit of 889, gives 503, and a city whose code
  // starts with 41 instead of 35 gives 226.
  ide.cCT = ide.nCT;
  ide.tpAmb = ide.tpAmb == taProducao ? taHomologacao : taProducao;
  ide.serie = 890;
  document.CTe.emit.enderEmit.cMun = 4106902;
  EXPECT_FALSE(document.ValidarRegrasdeNegocios());
  EXPECT_EQ(document.ErroRegrasdeNegocios,
            "Erro(s) nas Regras de negócios do Conhecimento: 5\r\n"
            "502-Rejeição: Erro na Chave de Acesso - Campo Id não corresponde à concatenação dos campos "
            "correspondentes\r\n"
            "897-Rejeição: Código numérico em formato inválido \r\n"
            "252-Rejeição: Ambiente informado diverge do Ambiente de recebimento (Tipo do ambiente do CT-e difere do "
            "ambiente do Web Service)\r\n"
            "503-Rejeição: Série utilizada fora da faixa permitida no Web Service (0-889)\r\n"
            "226-Rejeição: Código da UF do Emitente diverge da UF autorizadora\r\n");
}

TEST_F(Collection, AModelOrLayoutOutOfRangeLeavesTheSetting) {
  TMemIniFile ini;
  settings_.Geral.ModeloDF = moCTeOS;
  settings_.Geral.VersaoDF = ve300;
  // The ini is first written whole from the settings, so the two values replaced next are its only
  // difference from them.
  settings_.GravarIni(ini);
  ini.WriteString("CTe", "ModeloDF", "9");
  ini.WriteString("CTe", "VersaoDF", "-1");
  settings_.LerIni(ini);
  EXPECT_EQ(settings_.Geral.ModeloDF, moCTeOS);
  EXPECT_EQ(settings_.Geral.VersaoDF, ve300);
}

}  // namespace
}  // namespace zarvo::cte
