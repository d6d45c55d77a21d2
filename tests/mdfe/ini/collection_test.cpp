/*
 * Drives INI text through the component's manifest collection: LoadFromIni adds a manifest and
 * fills its gaps from the configuration, and GerarIni writes one back. The tests cover the
 * defaults, a round trip through a file and broken text.
 */
#include <string>

#include <gmock/gmock.h>

#include "base/exception.h"
#include "mdfe/ZUZeMDFe.h"
#include "mdfe/ini/manifest_ini.h"
#include "support/fake_clock.h"
#include "support/temp_folder.h"

namespace zarvo::mdfe {
namespace {

using testing::AllOf;
using testing::HasSubstr;

class ManifestsAsIni : public testing::Test {
 protected:
  test::FakeClock clock_;
  TZUZeMDFe component_;
  // Refers into component_, so it must be declared after it.
  TManifestos& manifests_ = component_.Manifestos;
};

TEST_F(ManifestsAsIni, TakeWhatTheTextLeavesOutFromTheConfiguration) {
  component_.Configuracoes.Geral.VersaoDF = ve300;
  component_.Configuracoes.Geral.FormaEmissao = teContingencia;
  component_.Configuracoes.WebServices.Ambiente = taHomologacao;

  EXPECT_TRUE(manifests_.LoadFromIni("[ide]\nnMDF=7\ndhEmi=10/03/2026 14:30:00\n[emit]\nCNPJ=11222333000181\nUF=SP"));
  // versao, tpEmis and tpAmb come from the configuration, and cUF 35 from the issuer's UF, SP.
  EXPECT_THAT(manifests_[0].XMLOriginal(),
              AllOf(HasSubstr(R"(versao="3.00")"), HasSubstr("<tpEmis>2</tpEmis>"), HasSubstr("<tpAmb>2</tpAmb>"),
                    HasSubstr("<cUF>35</cUF>"), HasSubstr("<nMDF>7</nMDF>"), HasSubstr("<dhEmi>2026-03-10T14:30:00")));
}

TEST_F(ManifestsAsIni, GoOutAndComeBackThroughAFileAsTheSameXml) {
  EXPECT_EQ(manifests_.GerarIni(), "");
  component_.Configuracoes.WebServices.QuebradeLinha = ";";
  TManifesto& manifest = manifests_.Add();
  manifest.MDFe = test::MinimalMDFe();
  manifest.MDFe.infAdic.infCpl = "primeira\r\nsegunda";
  manifest.GerarXML();
  // manifest is used again after this, so Add must leave references to earlier items valid.
  manifests_.Add();

  // Gives the first manifest's text alone; the second has no key and would throw.
  const std::string text = manifests_.GerarIni();
  EXPECT_EQ(manifest.GerarMDFeIni(), text);
  EXPECT_THAT(text, HasSubstr("infCpl=primeira;segunda\r\n"));
  EXPECT_THROW(manifests_[1].GerarIni(), EZUZeException);  // no key yet
  const test::TempFolder folder;
  component_.Configuracoes.WebServices.Ambiente = taHomologacao;
  EXPECT_TRUE(manifests_.LoadFromIni(folder.Write("mdfe.ini", text)));
  // Loading appends, so the manifest read from the file follows the two added above.
  EXPECT_EQ(manifests_[2].XMLOriginal(), manifest.XMLOriginal());
}

TEST_F(ManifestsAsIni, GainNoManifestFromABrokenText) {
  // The manifest whose date fails to convert does not stay in the collection.
  EXPECT_THROW(manifests_.LoadFromIni("[ide]\ndhEmi=ontem"), EConvertError);
  EXPECT_THROW(manifests_.LoadFromIni("mdfe.ini"), EZUZeException);
  EXPECT_TRUE(manifests_.Empty());
}

}  // namespace
}  // namespace zarvo::mdfe
