#include "base/base64.h"
#include "base/text.h"
#include "dfe/security/facade_fixture.h"
#include "dfe/security/tax_id.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "support/fake_clock.h"
#include "support/temp_folder.h"

namespace zarvo::dfe {
namespace {

using platform::ReadFile;
using testing::HasSubstr;
using testing::StartsWith;

using CertificateTest = FacadeTest;

TEST(CertificateData, DerivesHolderAndIssuerFromTheNames) {
  // The holder is the CN up to its colon, and a comma inside it does not end it. The number after
  // the colon is kept only if its check digits hold, so the one ending in 182 gives an empty
  // number but still a holder.
  const struct {
    const char* subject;
    const char* holder;
    const char* number;
  } cases[] = {
      {"C=BR, CN=ACME, FILIAL LTDA:11222333000181, OU=x", "ACME, FILIAL LTDA", "11222333000181"},
      {"CN=JOSÉ:52998224725, OU=1", "JOSÉ", "52998224725"},
      {"CN=ACME:12ABC34501DE35, OU=x", "ACME", "12ABC34501DE35"},
      {"CN=ACME:11222333000182", "ACME", ""},
      {"CN=ACME, O=x", "ACME", ""},
      {"O=ACME:11222333000181", "", ""},
  };
  for (const auto& expected : cases) {
    TDadosCertificado dados;
    dados.SetSubjectName(expected.subject);
    EXPECT_EQ(dados.RazaoSocial, expected.holder);
    EXPECT_EQ(dados.CNPJ, expected.number);
  }

  TDadosCertificado dados;
  dados.SetIssuerName("C=BR, CN=AC SERASA RFB v5, O=x");
  EXPECT_EQ(dados.Certificadora, "AC SERASA");
}

TEST(Facade, WithoutBackEndsSaysWhatIsMissing) {
  TDFeSSL ssl;
  std::string message;
  EXPECT_EQ(FailureOf([&] { ssl.Assinar(kNote, "NFe", "infNFe"); }), "TDFeSSLXmlSignClass.Assinar, não implementado");
  EXPECT_EQ(FailureOf([&] { ssl.VerificarAssinatura(kNote, message, "infNFe"); }),
            "\"ValidarAssinatura\" não suportado em: TDFeSSLXmlSignClass");
  EXPECT_EQ(FailureOf([&] { ssl.CalcHash("a", dgstSHA1); }), "\"CalcHash\" não suportado em: TDFeSSLCryptClass");
  EXPECT_EQ(FailureOf([&] { ssl.CertCNPJ(); }), "DadosPFX, ArquivoPFX, URLPFX ou NumeroSerie não especificados !");
  EXPECT_THAT(FailureOf([&] { ssl.SetSSLXmlSignLib(xsXmlSec); }), HasSubstr("xsXmlSec"));
  // The refused library must not be left half chosen.
  EXPECT_EQ(ssl.SSLXmlSignLib(), xsNone);
}

TEST(Facade, OneSourceReplacesTheOthersButAnAddressKeepsItsCache) {
  TDFeSSL ssl;
  const auto sources = [&] { return Join({ssl.URLPFX(), ssl.DadosPFX(), ssl.ArquivoPFX(), ssl.NumeroSerie()}, "|"); };
  ssl.SetDadosPFX("bytes");
  // The file drops the bytes set before it, but the address that follows keeps the file, which
  // becomes its cache.
  ssl.SetArquivoPFX("file");
  ssl.SetURLPFX("url");
  EXPECT_EQ(sources(), "url||file|");
  // The serial number is stored without blanks and in capitals, and the empty file name set next
  // does not clear it.
  ssl.SetNumeroSerie("0a 1b 2c ");
  ssl.SetArquivoPFX("");
  EXPECT_EQ(sources(), "|||0A1B2C");
}

TEST_F(CertificateTest, ReadsEveryKindOfHolderWithEachBackEnd) {
  for (const TSSLCryptLib library : {cryOpenSSL, cryWinCrypt, cryCapicom}) {
    ssl.SetSSLCryptLib(library);
    for (const char* variant : {"valid", "rc2", "person", "name-only", "expired"}) {
      SCOPED_TRACE(variant);
      const test::Authority::Certificate expected = authority.Taxpayer(variant);
      Use(expected);
      const TDadosCertificado dados = ssl.DadosCertificado();
      EXPECT_EQ(dados.NumeroSerie, expected.serial);
      EXPECT_EQ(dados.RazaoSocial, expected.name);
      EXPECT_EQ(dados.CNPJ, expected.tax_id);
      EXPECT_EQ(dados.Tipo, tpcA1);
      EXPECT_THAT(dados.Certificadora, StartsWith("AC Zarvo de Teste"));
      EXPECT_EQ(dados.DataVenc < platform::Now(), variant == std::string("expired"));
      // With line breaks removed, the dashes on both sides prove that the Base64 is the whole body
      // of the PEM file and not a part of it.
      EXPECT_THAT(ChangeLineBreak(ReadFile(expected.certificate_file), ""), HasSubstr("-" + dados.DERBase64 + "-"));
      EXPECT_EQ(dados.ThumbPrint, ssl.CalcHash(DecodeBase64(dados.DERBase64), dgstSHA1));
    }
  }
}

TEST_F(CertificateTest, ReadsAYearOfTheLastCenturyAndGivesLocalTime) {
  std::string der = DecodeBase64(ssl.DadosCertificado().DERBase64);
  // These bytes open the validity: a sequence of 30 bytes holding two UTCTime values of 13
  // characters, each with a two-byte header.
  const std::size_t validity = der.find("\x30\x1E\x17\x0D");
  ASSERT_NE(validity, der.npos);
  // The end date starts 19 bytes in: 2 for the sequence header, 15 for the whole start date and 2
  // for the header of the end date. The new text also has 13 characters, so no length in the DER
  // changes. A two-digit year of 99 means 1999.
  der.replace(validity + 19, 13, "990131235959Z");

  // The clock puts local time three hours behind UTC, so 23:59:59Z reads as 20:59:59.
  const test::FakeClock brasilia;
  ASSERT_TRUE(ssl.CarregarCertificadoPublico(EncodeBase64(der)));
  EXPECT_EQ(ssl.CertDataVenc(), DateTime(1999, 1, 31, 20, 59, 59));
  // The fixture's certificate was loaded above for its bytes, yet after a public one is read the
  // facade no longer reports a loaded certificate.
  EXPECT_FALSE(ssl.CertificadoLido());
  EXPECT_FALSE(ssl.CarregarCertificadoPublico(EncodeBase64("not a certificate")));
}

TEST_F(CertificateTest, FindsTheCpfInAPrintableStringToo) {
  Use(authority.Taxpayer("person"));
  const std::string der = DecodeBase64(ssl.DadosCertificado().DERBase64);
  // Swaps the tag of the value from OCTET STRING (04) to PrintableString (13) and leaves the
  // lengths alone. The assertion below guards against a pattern that matched nothing.
  const std::string printable = ReplaceAll(der, "\xA0\x2F\x04", "\xA0\x2F\x13");
  ASSERT_NE(printable, der);
  EXPECT_EQ(GetTaxIDFromExtensions(printable), "52998224725");
}

TEST_F(CertificateTest, LoadFailuresHaveTheirMessages) {
  ssl.SetSenha("wrong");
  EXPECT_THAT(LoadFailure(),
              StartsWith("Erro ao ler informações do Certificado.\r\nProvavelmente a senha está errada\r\nError: "));
  // The password is still wrong here, but the missing file is reported first.
  ssl.SetArquivoPFX("missing.pfx");
  EXPECT_EQ(LoadFailure(), "Arquivo: missing.pfx não encontrado");
  ssl.SetNumeroSerie("01");
  EXPECT_EQ(LoadFailure(), "\"CarregarCertificadoDeNumeroSerie\" não suportado em: TDFeOpenSSL");

  ssl.SetSSLCryptLib(cryWinCrypt);
  // The wrong password set at the top still applies, now with a back end that words the failure
  // differently.
  ssl.SetArquivoPFX(taxpayer.pfx_file);
  // Each says what to do, in the host's words and not in those of a system's interface.
  EXPECT_THAT(LoadFailure(), StartsWith("A senha do certificado está errada: informe a senha certa em "
                                        "InformarParametro(\"SenhaCertificado\", …) do Zarvo.NFe"));
  ssl.SetDadosPFX("not a PFX");
  EXPECT_EQ(LoadFailure(), "Os dados do certificado (DadosPFX) não são de um arquivo PFX");
  EXPECT_FALSE(ssl.CertificadoLido());
}

TEST_F(CertificateTest, StaysLoadedUntilItsPasswordOrFileChanges) {
  const test::TempFolder folder;
  // A private copy, because the test overwrites and deletes it.
  const std::string file = folder.Write("own.pfx", ReadFile(taxpayer.pfx_file));
  ssl.SetArquivoPFX(file);
  EXPECT_EQ(Verdict(Sign()), "valid");
  // Setting the same password again must not unload the certificate.
  ssl.SetSenha(taxpayer.password);
  EXPECT_TRUE(ssl.CertificadoLido());
  EXPECT_EQ(ssl.DadosPFX(), ReadFile(file));
  ssl.SetSenha("other");
  EXPECT_FALSE(ssl.CertificadoLido());

  ssl.SetSenha(taxpayer.password);
  ssl.CarregarCertificado();
  const test::Authority::Certificate renewed = authority.Taxpayer("name-only");
  // No setter is called after the file changes, so the facade itself has to notice the new
  // content. The renewed file must open with the password already set.
  folder.Write("own.pfx", ReadFile(renewed.pfx_file));
  EXPECT_EQ(ssl.CertNumeroSerie(), renewed.serial);

  platform::RemoveFile(file);
  // With the file gone and the certificate unloaded, the serial can come only from what the facade
  // kept.
  ssl.DescarregarCertificado();
  EXPECT_EQ(ssl.CertNumeroSerie(), renewed.serial);
}

TEST_F(CertificateTest, ComparesCompanyRoots) {
  const auto check = [&](std::string_view number) { return FailureOf([&] { ssl.ValidarCNPJCertificado(number); }); };
  // Only the first eight characters count: 11222333 is shared by this branch and the certificate's
  // 11222333000181. A CPF, as on the next line, is not compared with a company's certificate.
  EXPECT_EQ(check("11.222.333/0002-62"), "no failure");
  EXPECT_EQ(check("52998224725"), "no failure");
  EXPECT_EQ(check("99999999000191"), "O CNPJ do Documento é diferente do CNPJ do Certificado Digital");
  // Wrong check digits are refused as such, even though the root matches.
  EXPECT_THAT(check("11222333000182"), StartsWith("Erro CNPJ Documento: "));
  // A CNPJ with letters is compared too, whole.
  EXPECT_EQ(check("12.ABC.345/01DE-35"), "O CNPJ do Documento é diferente do CNPJ do Certificado Digital");
  Use(authority.Taxpayer("valid", "12ABC34501DE35"));
  EXPECT_EQ(check("12abc345000269"), "no failure");
  EXPECT_EQ(check("11222333000181"), "O CNPJ do Documento é diferente do CNPJ do Certificado Digital");
  // A person's certificate holds a CPF, so there is no company root to compare and any valid CNPJ
  // passes.
  Use(authority.Taxpayer("person"));
  EXPECT_EQ(check("99999999000191"), "no failure");
}

// Sets the facade to an address with a cache file that does not exist yet. The password stays the
// one that the base fixture set, so served files must open with it.
class DownloadTest : public FacadeTest {
 protected:
  DownloadTest() {
    ssl.SetArquivoPFX(cache);
    ssl.SetURLPFX(url);
  }

  void Serve(const std::string& body, int status = 200) const {
    authority.Script({.kind = "canned", .status = status, .body = body});
  }

  // Must stay above `cache`, whose initialiser uses it, since members are built in the order of
  // declaration.
  const test::TempFolder folder;
  const std::string cache = folder.Path("cache/own.pfx");
  const std::string url = authority.EchoUrl("open");
  const std::string pfx = ReadFile(taxpayer.pfx_file);
};

TEST_F(DownloadTest, FillsTheCacheAndRenewsItInTheLastFifteenDays) {
  Serve(pfx);
  const DateTime end = ssl.CertDataVenc();
  EXPECT_EQ(ReadFile(cache), pfx);

  const test::Authority::Certificate renewed = authority.Taxpayer("rc2");
  Serve(ReadFile(renewed.pfx_file));
  const auto serial_at = [&](int days_left) {
    // Moves the clock to the given days before the end of validity. The cache was written on the
    // real date, which is then no longer today, so the validity decides. Setting both sources
    // again makes the facade look afresh.
    const test::FakeClock clock(end.PlusDays(-days_left), platform::SystemUtcOffset());
    ssl.SetURLPFX(url);
    ssl.SetArquivoPFX(cache);
    return ssl.CertNumeroSerie();
  };
  // Sixteen days must come first, as it leaves the cache and the scripted answer untouched; at
  // fifteen the answer is fetched and replaces the cache.
  EXPECT_EQ(serial_at(16), taxpayer.serial);
  EXPECT_EQ(serial_at(15), renewed.serial);
  EXPECT_EQ(ReadFile(cache), ReadFile(renewed.pfx_file));
}

TEST_F(DownloadTest, ACacheWrittenTodayIsUsedWhateverItsValidity) {
  const test::Authority::Certificate expired = authority.Taxpayer("expired");
  // The file's time is now, so even an expired certificate is taken from it and no request goes
  // out.
  folder.Write("cache/own.pfx", ReadFile(expired.pfx_file));
  EXPECT_EQ(ssl.CertNumeroSerie(), expired.serial);
  EXPECT_TRUE(authority.Requests().empty());
}

TEST_F(DownloadTest, ARefusedDownloadLeavesNoTrace) {
  folder.Write("cache/own.pfx", pfx);
  // Far enough ahead for the cached certificate to be due for renewal, so each load below tries a
  // download.
  const test::FakeClock next_year(platform::Now().PlusDays(360));
  const auto expect_refusal = [&](const std::string& message) {
    EXPECT_EQ(LoadFailure(), message);
    EXPECT_FALSE(ssl.CertificadoLido());
    // A failed download must leave the address and cache name set, no bytes behind, and the old
    // cache file as it was.
    EXPECT_EQ(Join({ssl.URLPFX(), ssl.ArquivoPFX(), ssl.DadosPFX()}, "|"), url + "|" + cache + "|");
    EXPECT_EQ(ReadFile(cache), pfx);
  };

  Serve(ReadFile(authority.Taxpayer("other-company").pfx_file));
  expect_refusal("CNPJ do Certificado obtido de " + url + " é diferente do CNPJ atual");
  Serve("<html/>");
  expect_refusal("Certificado obtido de " + url + " é inválido");
  // The body is a good certificate, so the status alone causes the refusal.
  Serve(pfx, 404);
  expect_refusal("Http erro 404, baixando Certificado de " + url);
}

}  // namespace
}  // namespace zarvo::dfe
