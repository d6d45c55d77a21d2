// CryptoAPI, judged by the OpenSSL back-end, which is the one that Linux runs.
#include <string>
#include <vector>

#include <windows.h>
// Needs windows.h before it.
#include <wincrypt.h>

#include "base/text.h"
#include "dfe/security/crypto_backend.h"
#include "dfe/security/facade_fixture.h"
#include "platform/files.h"
#include "support/published.h"
#include "support/temp_folder.h"
#include "support/win32/stored_certificate.h"
#include "support/wrapping.h"

namespace zarvo::dfe {
namespace {

using testing::Contains;
using testing::Field;
using testing::StartsWith;

class CryptoApiTest : public FacadeTest {
 protected:
  /// Wine imports every PFX into one and the same key container, so each import replaces the key of the store's
  /// certificate, and takes it along when it goes. While the result lives, that key is in its place.
  std::unique_ptr<Certificate> ImportTaxpayer(TSSLCryptLib library = cryWinCrypt) {
    backend_ = NewCryptoBackend(library);
    return backend_->CarregarCertificadoDeDadosPFX(platform::ReadFile(taxpayer.pfx_file), taxpayer.password);
  }

 private:
  std::unique_ptr<TDFeSSLCryptClass> backend_;
};

std::string Summary(const TDadosCertificado& dados) {
  const std::string subject = ReplaceAll(dados.SubjectName, "\"", "");  // Wine quotes some names whatever it is told.
  return Join({dados.NumeroSerie, dados.ThumbPrint, subject, dados.IssuerName, dados.CNPJ, dados.DERBase64,
               FormatDateTime("yyyymmdd hhnnss", dados.DataInicioValidade),
               FormatDateTime("yyyymmdd hhnnss", dados.DataVenc), dados.Tipo == tpcA1 ? "A1" : "other"},
              "|");
}

int CountKeyContainers() {
  HCRYPTPROV provider = 0;
  EXPECT_TRUE(CryptAcquireContextW(&provider, nullptr, nullptr, PROV_RSA_FULL, CRYPT_VERIFYCONTEXT));
  int count = 0;
  for (BYTE name[MAX_PATH];; ++count) {
    DWORD size = sizeof name;
    if (!CryptGetProvParam(provider, PP_ENUMCONTAINERS, name, &size, count == 0 ? CRYPT_FIRST : CRYPT_NEXT)) break;
  }
  CryptReleaseContext(provider, 0);
  return count;
}

TEST_F(CryptoApiTest, AStoreCertificateSignsTheSameBytesAsOpenSsl) {
  const auto key = ImportTaxpayer();
  TDFeSSL system;
  system.SetSSLCryptLib(cryWinCrypt);
  system.SetSSLXmlSignLib(xsMsXml);
  system.SetNumeroSerie(LowerCase(taxpayer.serial));
  EXPECT_EQ(Summary(system.DadosCertificado()), Summary(ssl.DadosCertificado()));

  for (const TSSLDgst digest : {dgstSHA1, dgstSHA256, dgstSHA512}) {
    system.SSLDgst = ssl.SSLDgst = digest;
    const std::string text = system.Assinar(kNote, "NFe", "infNFe");
    EXPECT_EQ(text, Sign());
    std::string message;
    EXPECT_TRUE(system.VerificarAssinatura(text, message, "infNFe")) << message;
    EXPECT_FALSE(system.VerificarAssinatura(ReplaceAll(text, "<SignedInfo>", "<SignedInfo> "), message, "infNFe"));
    EXPECT_FALSE(system.VerificarAssinatura(test::Wrapped(text, "infNFe", "<vNF>", "<vNF>9"), message, "infNFe"));
  }

  system.DescarregarCertificado();
  EXPECT_EQ(system.CalcHash("key", dgstSHA1, outBase64, true), ssl.CalcHash("key", dgstSHA1, outBase64, true));
  EXPECT_THAT(system.LerCertificadosStore(), Contains(Field(&TDadosCertificado::NumeroSerie, taxpayer.serial)));
  EXPECT_THAT(system.Versao(), testing::ContainsRegex("^crypt32.dll \\d"));
}

TEST_F(CryptoApiTest, ReadsPfxFilesLikeOpenSsl) {
  std::vector<std::string> files;
  for (const char* variant : {"person", "name-only", "rc2"}) files.push_back(authority.Taxpayer(variant).pfx_file);
  // Its key's first CRT exponent is shorter than its field, and Wine's import shifts every number after it.
  files.push_back(test::SourcePath("tests/dfe/security/win32/short-crt-numbers.pfx"));
  for (const std::string& file : files) {
    ssl.SetArquivoPFX(file);
    ssl.SetSSLCryptLib(cryOpenSSL);
    const std::string expected = Summary(ssl.DadosCertificado()) + Sign();
    ssl.SetSSLCryptLib(cryCapicom);
    EXPECT_EQ(Summary(ssl.DadosCertificado()) + Sign(), expected) << file;
  }
}

TEST_F(CryptoApiTest, WinHttpPresentsTheCertificateOfEitherBackEnd) {
  ssl.SSLHttpLib = httpWinHttp;
  Use(authority.Taxpayer("other-company"));
  EXPECT_EQ(ssl.Enviar("<a/>", authority.EchoUrl(), ""), "<a/>");
  EXPECT_EQ(authority.Requests().back().client, "OUTRA EMPRESA SA:99999999000191");

  ssl.SetSSLCryptLib(cryWinCrypt);
  const auto key = ImportTaxpayer();
  ssl.SetNumeroSerie(taxpayer.serial);
  ssl.TimeOutPorThread = true;
  EXPECT_EQ(ssl.Enviar("<a/>", authority.EchoUrl(), ""), "<a/>");
  EXPECT_EQ(authority.Requests().back().client, "EMPRESA DE TESTE LTDA:11222333000181");
}

// Wine's import loses such an exponent, and without it Wine's TLS layer cannot sign the handshake. The server
// demands a client certificate.
TEST_F(CryptoApiTest, WinHttpPresentsAKeyWhosePrivateExponentIsShort) {
  const test::Authority::Certificate holder = authority.Taxpayer("short-exponent");
  ssl.SSLHttpLib = httpWinHttp;
  Use(holder);
  for (const TSSLCryptLib library : {cryOpenSSL, cryWinCrypt}) {
    ssl.SetSSLCryptLib(library);
    EXPECT_EQ(ssl.Enviar("<a/>", authority.EchoUrl(), ""), "<a/>") << static_cast<int>(library);
  }

  // Released before the store's copy comes in, for under Wine both keys share one container.
  ssl.DescarregarCertificado();
  const test::StoredCertificate stored(L"MY", test::ImportPfx(holder));
  ssl.SetNumeroSerie(holder.serial);
  EXPECT_EQ(ssl.Enviar("<a/>", authority.EchoUrl(), ""), "<a/>");
}

TEST_F(CryptoApiTest, FailuresHaveTheirMessages) {
  ssl.SetSSLCryptLib(cryWinCrypt);
  EXPECT_EQ(FailureOf([&] { ssl.CalcHash("a", dgstRMD160); }), "Digest dgstRMD160 não suportado em TDFeWinCrypt");
  ssl.SetSenha("wrong");
  EXPECT_EQ(LoadFailure(),
            "A senha do certificado está errada: informe a senha certa em InformarParametro(\"SenhaCertificado\", …) "
            "do Zarvo.NFe");
  ssl.SetDadosPFX("not a PFX");
  EXPECT_EQ(LoadFailure(), "Os dados do certificado (DadosPFX) não são de um arquivo PFX");
  ssl.SetNumeroSerie(taxpayer.serial.substr(2));
  EXPECT_EQ(LoadFailure(), "Certificado Série: \"" + taxpayer.serial.substr(2) +
                               "\", não encontrado! Foi procurado no repositório de certificados do Windows: "
                               "importe nele o certificado, ou instale o driver do cartão ou token que o traz");
}

TEST_F(CryptoApiTest, AnImportedKeyLeavesTheDiskWithItsLastUser) {
  ImportTaxpayer().reset();
  const int before = CountKeyContainers();
  for (const TSSLCryptLib library : {cryWinCrypt, cryOpenSSL}) {
    ClientCertificate in_use = ImportTaxpayer(library)->Present(CertificateForm::kNative);
    EXPECT_EQ(CountKeyContainers(), before + 1);
    in_use = {};
    EXPECT_EQ(CountKeyContainers(), before);
  }
}

TEST_F(CryptoApiTest, SchemasAreFoundBehindADriveLetterAndAccents) {
  const test::TempFolder folder;
  const std::string opening = "<schema xmlns='http://www.w3.org/2001/XMLSchema'>";
  folder.Write("Emissão 1/tipos.xsd", opening + "<element name='n' type='int'/></schema>");
  const std::string schema =
      folder.Write("Emissão 1/nota.xsd", opening + "<include schemaLocation='tipos.xsd'/></schema>");
  std::string message;
  EXPECT_TRUE(ssl.Validar("<n>1</n>", schema, message)) << message;
  EXPECT_FALSE(ssl.Validar("<n>um</n>", schema, message));
  EXPECT_THAT(message, StartsWith(" --> 1824"));
}

}  // namespace
}  // namespace zarvo::dfe
