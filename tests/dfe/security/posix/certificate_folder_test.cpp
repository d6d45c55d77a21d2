/*
 * Checks two duties of the certificate folder on POSIX systems: to answer for the system's store
 * when a certificate is sought by serial number, and to keep downloaded keys private. The first
 * test points an environment variable at a temporary folder and expects the same signature as from
 * the file itself. The second renews a cache file and reads its permissions.
 */
#include <chrono>
#include <filesystem>

#include <sys/stat.h>

#include "dfe/security/facade_fixture.h"
#include "platform/files.h"
#include "support/scoped_variable.h"
#include "support/temp_folder.h"

namespace zarvo::dfe {
namespace {

using CertificateFolderTest = FacadeTest;

TEST_F(CertificateFolderTest, StandsInForTheStore) {
  // Signed from the file by the fixture's back ends before they are switched, as the reference
  // that the folder must reproduce exactly.
  const std::string expected = Sign();
  const test::TempFolder folder;
  const test::ScopedVariable location("ZARVO_CERT_DIR", folder.Path());
  // A file that is no PFX must be passed over without failing the search. The other two make the
  // count of 2 below, and the capital extension shows that case does not matter.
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
  EXPECT_EQ(LoadFailure(),
            "Certificado Série: \"0A\", não encontrado! Foi procurado entre os arquivos .pfx e .p12 da pasta " +
                folder.Path() + ": copie para ela o arquivo do certificado, ou dê a sua pasta em ZARVO_CERT_DIR");
  // The serial is still the unknown "0A", yet the password is reported instead of the missing
  // certificate.
  ssl.SetSenha("wrong");
  EXPECT_EQ(LoadFailure(),
            "A senha do certificado está errada: informe a senha certa em InformarParametro(\"SenhaCertificado\", …) "
            "do Zarvo.NFe, ou na variável de ambiente ZARVO_CERT_PASSWORD");
}

// Whoever else uses the machine must not read a key, whatever the umask lets new files be, nor one that replaces a file
// that others could read.
TEST_F(CertificateFolderTest, ADownloadedKeyIsKeptForItsOwnerAlone) {
  namespace fs = std::filesystem;
  const test::TempFolder folder;
  // With no mask, a plainly created file would be open to others, so the restriction has to come
  // from the code that writes it. The mask belongs to the whole process, hence the restore at the
  // end.
  const mode_t umask_before = umask(0);
  for (const bool replacing : {false, true}) {
    SCOPED_TRACE(replacing);
    const std::string cache = folder.Path(replacing ? "replaced.pfx" : "new.pfx");
    if (replacing) {
      // An expired key of yesterday, which the download renews.
      folder.Write("replaced.pfx", platform::ReadFile(authority.Taxpayer("expired").pfx_file));
      fs::permissions(cache, fs::perms(0644));
      // A cache written today would be used as it is, so its time goes back two days to force the
      // download.
      fs::last_write_time(cache, fs::last_write_time(cache) - std::chrono::hours(48));
    }
    authority.Script({.kind = "canned", .body = platform::ReadFile(taxpayer.pfx_file)});
    ssl.SetArquivoPFX(cache);
    ssl.SetURLPFX(authority.EchoUrl("open"));
    EXPECT_EQ(ssl.CertNumeroSerie(), taxpayer.serial);
    EXPECT_EQ(fs::status(cache).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  }
  umask(umask_before);
}

}  // namespace
}  // namespace zarvo::dfe
