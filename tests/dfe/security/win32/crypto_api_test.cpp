// CryptoAPI, judged by the OpenSSL back-end, which is the one that Linux runs.
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <windows.h>
// Needs windows.h before it.
#include <wincrypt.h>

#include "base/text.h"
#include "dfe/security/crypto_backend.h"
#include "dfe/security/facade_fixture.h"
#include "dfe/security/win32/kept_keys.h"
#include "platform/environment.h"
#include "platform/files.h"
#include "support/published.h"
#include "support/scoped_variable.h"
#include "support/temp_folder.h"
#include "support/win32/stored_certificate.h"
#include "support/wrapping.h"

namespace zarvo::dfe {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::StartsWith;

class CryptoApiTest : public FacadeTest {
 protected:
  std::unique_ptr<Certificate> LoadTaxpayer(TSSLCryptLib library) {
    backend_ = NewCryptoBackend(library);
    return backend_->CarregarCertificadoDeDadosPFX(platform::ReadFile(taxpayer.pfx_file), taxpayer.password);
  }

  /// Wine's import puts every key into the user's one default container, so the certificate installed last takes the
  /// key of those installed before it. This gives the store's taxpayer its key back.
  void ReinstallTaxpayersKey() const { CertFreeCertificateContext(test::ImportPfx(taxpayer)); }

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
  ReinstallTaxpayersKey();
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
  ReinstallTaxpayersKey();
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
  const int before = CountKeyContainers();
  for (const TSSLCryptLib library : {cryWinCrypt, cryOpenSSL}) {
    ClientCertificate in_use = LoadTaxpayer(library)->Present(CertificateForm::kNative);
    EXPECT_EQ(CountKeyContainers(), before + 1);
    in_use = {};
    EXPECT_EQ(CountKeyContainers(), before);
  }
}

// A file's key has a container of its own: loading files does not touch the key of the certificate that the user
// installed, and each of several certificates loaded at once signs and shakes hands with its own key.
TEST_F(CryptoApiTest, EachLoadedFileHasAKeyOfItsOwn) {
  const test::Authority::Certificate installed = authority.Taxpayer("valid", "44555666000172");
  const test::StoredCertificate stored(L"MY", test::ImportPfx(installed));
  const int containers = CountKeyContainers();
  const auto signer = [&](auto choose) {
    auto facade = std::make_unique<TDFeSSL>();
    facade->SetSSLCryptLib(cryWinCrypt);
    facade->SetSSLXmlSignLib(xsMsXml);
    facade->SSLHttpLib = httpWinHttp;
    choose(*facade);
    return facade;
  };
  const auto from_file = [&](const test::Authority::Certificate& holder) {
    return signer([&](TDFeSSL& facade) {
      facade.SetArquivoPFX(holder.pfx_file);
      facade.SetSenha(holder.password);
    });
  };
  const auto check = [&](TDFeSSL& facade, const test::Authority::Certificate& holder) {
    std::string message;
    EXPECT_TRUE(facade.VerificarAssinatura(facade.Assinar(kNote, "NFe", "infNFe"), message, "infNFe")) << message;
    EXPECT_EQ(facade.Enviar("<a/>", authority.EchoUrl(), ""), "<a/>");
    EXPECT_EQ(authority.Requests().back().client, holder.name + ":" + holder.tax_id);
  };

  const auto from_store = signer([&](TDFeSSL& facade) { facade.SetNumeroSerie(installed.serial); });
  const test::Authority::Certificate other = authority.Taxpayer("other-company");
  auto first = from_file(taxpayer);
  auto second = from_file(other);
  for (const auto& [facade, holder] :
       {std::pair{first.get(), &taxpayer}, std::pair{second.get(), &other}, std::pair{from_store.get(), &installed}}) {
    SCOPED_TRACE(holder->tax_id);
    check(*facade, *holder);
  }
  EXPECT_EQ(CountKeyContainers(), containers + 2);
  first.reset();
  second.reset();
  EXPECT_EQ(CountKeyContainers(), containers);
  check(*from_store, installed);
  check(*signer([&](TDFeSSL& facade) { facade.SetNumeroSerie(installed.serial); }), installed);
}

// Neither signing with a file's key nor shaking hands with it leaves a copy of the key where the system keeps keys.
TEST_F(CryptoApiTest, ALoadedFilesKeyIsKeptInItsOwnContainerAlone) {
  const test::Authority::Certificate holder = authority.Taxpayer("valid", "11444777000161");
  const PCCERT_CONTEXT certificate = test::ReadPem(holder.certificate_file);
  for (const TSSLXmlSignLib signer : {xsMsXml, xsLibXml2}) {
    ssl.SetSSLCryptLib(cryWinCrypt);
    ssl.SetSSLXmlSignLib(signer);
    ssl.SSLHttpLib = httpWinHttp;
    ssl.SSLDgst = dgstSHA256;
    Use(holder);
    std::string message;
    EXPECT_TRUE(ssl.VerificarAssinatura(Sign(), message, "infNFe")) << message;
    EXPECT_EQ(ssl.Enviar("<a/>", authority.EchoUrl(), ""), "<a/>");
    EXPECT_THAT(test::ContainersWithKeyOf(*certificate), ElementsAre(StartsWith("Zarvo-")));
    ssl.DescarregarCertificado();
    EXPECT_THAT(test::ContainersWithKeyOf(*certificate), IsEmpty());
  }
  CertFreeCertificateContext(certificate);
}

// Wine's import may lose numbers of a key, which the libraries mend only in a key that may be exported. A failure of
// any other key of the store says so, and how to install the key instead; one whose numbers were checked, as before.
TEST_F(CryptoApiTest, AFailureOfAKeyThatCouldNotBeCheckedSaysHowToInstallIt) {
  constexpr std::string_view kMismatch =
      "A assinatura feita não confere com o certificado: o certificado e a sua chave privada não correspondem.";
  constexpr std::string_view kHowToInstall = "com a chave marcada como exportável.";
  const test::Authority::Certificate holder = authority.Taxpayer("replaced-key", "07526557000100");
  ssl.SetSSLCryptLib(cryWinCrypt);
  ssl.SetSSLXmlSignLib(xsMsXml);
  ssl.SSLHttpLib = httpWinHttp;
  for (const bool exportable : {true, false}) {
    SCOPED_TRACE(exportable);
    const test::StoredCertificate stored(L"MY", test::ImportPfx(holder, exportable));
    ssl.SetNumeroSerie(holder.serial);
    const std::string signing = FailureOf([&] { Sign(); });
    const std::string sending = FailureOf([&] { ssl.Enviar("<a/>", authority.EchoUrl(), ""); });
    EXPECT_THAT(signing, StartsWith(kMismatch));
    EXPECT_THAT(sending, StartsWith("Erro Interno: 12157\r\n"));
    for (const std::string& failure : {signing, sending}) {
      EXPECT_EQ(failure.find(kHowToInstall) != std::string::npos, !exportable) << failure;
    }
    ssl.DescarregarCertificado();
  }
}

/// Runs this program's test `name` as a process of its own, with `variable` set to `value`, and waits for its end.
void RunAlone(const char* name, const std::string& variable, const std::string& value) {
  const test::ScopedVariable setting(variable, value);
  std::wstring program(MAX_PATH, L'\0');
  program.resize(GetModuleFileNameW(nullptr, program.data(), program.size()));
  std::wstring command = L"\"" + program + L"\" --gtest_brief=1 --gtest_filter=CryptoApiTest.";
  command.append(name, name + std::strlen(name));
  STARTUPINFOW startup{.cb = sizeof startup};
  PROCESS_INFORMATION child{};
  ASSERT_TRUE(CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &child));
  WaitForSingleObject(child.hProcess, INFINITE);
  CloseHandle(child.hThread);
  CloseHandle(child.hProcess);
}

// A process that loads the file named by ZARVO_LOAD_AND_END ("PFX|PASSWORD|ENDING") and ends without unloading it:
// killed, or as a host that never deletes its security object. Run by the test below.
TEST_F(CryptoApiTest, LoadsAndEnds) {
  const std::vector<std::string> order = Split(platform::EnvironmentVariable("ZARVO_LOAD_AND_END"), '|');
  if (order.size() != 3) GTEST_SKIP() << "run by AKeyThatAnEndedProcessLeftGoesAtTheNextLoad";
  auto* const forgotten = new TDFeSSL;
  forgotten->SetSSLCryptLib(cryWinCrypt);
  forgotten->SetArquivoPFX(order[0]);
  forgotten->SetSenha(order[1]);
  forgotten->CarregarCertificado();
  if (order[2] == "killed") TerminateProcess(GetCurrentProcess(), 9);
  std::exit(0);
}

TEST_F(CryptoApiTest, AKeyThatAnEndedProcessLeftGoesAtTheNextLoad) {
  for (const auto& [ending, tax_id] :
       {std::pair{"killed", "33000167000101"}, std::pair{"forgotten", "60746948000112"}}) {
    SCOPED_TRACE(ending);
    const test::Authority::Certificate holder = authority.Taxpayer("other-company", tax_id);
    const PCCERT_CONTEXT certificate = test::ReadPem(holder.certificate_file);
    RunAlone("LoadsAndEnds", "ZARVO_LOAD_AND_END", holder.pfx_file + "|" + holder.password + "|" + ending);
    EXPECT_THAT(test::ContainersWithKeyOf(*certificate), ElementsAre(StartsWith("Zarvo-")));
    ssl.SetSSLCryptLib(cryWinCrypt);
    ssl.CarregarCertificado();
    EXPECT_THAT(test::ContainersWithKeyOf(*certificate), IsEmpty());
    ssl.DescarregarCertificado();
    CertFreeCertificateContext(certificate);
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
