#include "dfe/security/facade_fixture.h"
#include "platform/files.h"
#include "support/scoped_variable.h"
#include "support/temp_folder.h"

namespace zarvo::dfe {
namespace {

using CertificateFolderTest = FacadeTest;

TEST_F(CertificateFolderTest, StandsInForTheStore) {
  const std::string expected = Sign();
  const test::TempFolder folder;
  const test::ScopedVariable location("ZARVO_CERT_DIR", folder.Path());
  folder.Write("a.pfx", "not a PFX");
  folder.Write("b.pfx", platform::ReadFile(authority.Taxpayer("other-company").pfx_file));
  folder.Write("c.P12", platform::ReadFile(taxpayer.pfx_file));

  ssl.SetSSLCryptLib(cryWinCrypt);
  ssl.SetSSLXmlSignLib(xsMsXml);
  ssl.SetNumeroSerie(taxpayer.serial);
  ssl.SetSenha("");
  EXPECT_EQ(Sign(), expected);
  EXPECT_EQ(ssl.LerCertificadosStore().size(), 2U);

  ssl.SetNumeroSerie("0A");
  EXPECT_EQ(LoadFailure(), "Certificado Série: \"0A\", não encontrado!");
  ssl.SetSenha("wrong");
  EXPECT_EQ(LoadFailure(), "PFXDataToCertContextWinApi: Senha informada está errada");
}

}  // namespace
}  // namespace zarvo::dfe
