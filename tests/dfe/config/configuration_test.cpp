#include <gmock/gmock.h>

#include "base/base64.h"
#include "base/scramble.h"
#include "base/text.h"
#include "dfe/ZUZeDFe.h"
#include "platform/files.h"
#include "support/authority.h"
#include "support/fake_clock.h"
#include "support/temp_folder.h"

namespace zarvo::dfe {
namespace {

using testing::HasSubstr;
using testing::Not;

struct SampleGeneral : TGeralConf {
  using TGeralConf::TGeralConf;
  std::string CSC;

  void Bind(const SettingsIni& ini) override {
    TGeralConf::Bind(ini);
    CSC = ini.Secret("CSC", CSC);
  }
};
constexpr FamilyTraits kSample{"NFe", "Tabela", [] { return std::string_view("embutida"); },
                               "SalvarApenasNFeProcessadas"};
using SampleConfiguration = FamilyConfiguration<SampleGeneral, kSample>;

struct SampleComponent : TZUZeDFe {
  SampleComponent() : TZUZeDFe(std::make_unique<SampleConfiguration>()) {}
  std::string GetNomeModeloDFe() const override { return "NFCe"; }
};

/// Every key, in its order, with a value other than its default. The passwords are "abc" scrambled with "1".
constexpr const char* kEverySetting = R"([DFe]
SSLCryptLib=1
SSLHttpLib=2
SSLXmlSignLib=4
UF=RJ
TimeZone.Modo=2
TimeZone.Str=-04:00
URLPFX=https://host/a.pfx
ArquivoPFX=a.pfx
DadosPFX=AAEC
Senha=UFNS
NumeroSerie=0A1B
VerificarValidade=0
[NFe]
FormaEmissao=8
SalvarGer=0
ExibirErroSchema=0
FormatoAlerta=%MSG%
RetirarAcentos=0
RetirarEspacos=0
IdentarXML=1
ValidarDigest=0
CSC=UFNS
Ambiente=0
SalvarWS=1
Timeout=9000
TimeoutPorThread=1
Visualizar=1
AjustaAguardaConsultaRet=1
AguardarConsultaRet=700
IntervaloTentativas=2000
Tentativas=3
SSLType=6
QuebradeLinha=#
PathSalvar=/docs/
PathSchemas=/schemas/
IniServicos=/s.ini
SalvarArq=0
AdicionarLiteral=1
SepararPorCNPJ=1
SepararPorIE=1
SepararPorModelo=1
SepararPorAno=1
SepararPorMes=1
SepararPorDia=1
Download.PathDownload=/down
Download.SepararPorNome=1
SalvarEvento=1
SalvarApenasNFeProcessadas=1
EmissaoPathNFe=1
NormatizarMunicipios=1
PathNFe=/nfe
PathInu=/inu
PathEvento=/evento
PathArquivoMunicipios=/m.txt
IdCSRT=2
[Proxy]
Servidor=proxy
Porta=3128
Usuario=ana
Senha=UFNS
)";

std::string IniOf(TConfiguracoes& configuration) {
  TMemIniFile ini;
  configuration.GravarIni(ini);
  return ChangeLineBreak(ini.Text(), "\n");
}

TEST(Configuration, EverySettingSurvivesIniTextAndACopyAndReachesTheFacade) {
  SampleConfiguration read;
  read.ChaveCryptINI = "1";
  read.LerIni(TMemIniFile(std::string(kEverySetting) + "[NFe]\nCSRT=segredo"));
  EXPECT_EQ(read.Certificados.Senha() + read.WebServices.Proxy().password + read.Geral.CSC, "abcabcabc");
  EXPECT_EQ(read.Geral.FormaEmissaoCodigo(), 9);
  EXPECT_EQ(read.WebServices.AmbienteCodigo(), 1);

  SampleComponent component;
  auto& copy = static_cast<SampleConfiguration&>(component.Configuracoes);
  copy.ChaveCryptINI = "1";
  copy.Assign(read);
  EXPECT_EQ(IniOf(copy), kEverySetting);
  EXPECT_EQ(copy.RespTec.CSRT, "segredo");

  const TDFeSSL& facade = component.SSL;
  EXPECT_EQ(facade.SSLCryptLib(), cryOpenSSL);
  EXPECT_EQ(facade.SSLHttpLib, httpWinHttp);
  EXPECT_EQ(facade.SSLXmlSignLib(), xsLibXml2);
  EXPECT_EQ(facade.SSLType, LT_TLSv1_3);
  EXPECT_EQ(facade.TimeOut, 9000);
  EXPECT_TRUE(facade.TimeOutPorThread);
  EXPECT_EQ(facade.Proxy, (ProxySettings{"proxy", "3128", "ana", "abc"}));
  EXPECT_EQ(facade.Senha() + " " + facade.URLPFX() + " " + facade.ArquivoPFX(), "abc https://host/a.pfx a.pfx");
}

TEST(Configuration, MissingKeysKeepAllButThePasswordsAndThePfx) {
  SampleConfiguration configuration;
  configuration.ChaveCryptINI = "1";
  configuration.LerIni(TMemIniFile(kEverySetting));
  configuration.LerIni(TMemIniFile("[NFe]\nAmbiente=7\nSSLType=-1"));
  EXPECT_EQ(IniOf(configuration), ReplaceAll(ReplaceAll(kEverySetting, "Senha=UFNS", "Senha="), "AAEC", ""));
}

TEST(Configuration, WithoutAKeyReadsEarlierPasswordsAndWritesNone) {
  TConfiguracoes configuration;
  configuration.LerIni(TMemIniFile("[DFe]\nSenha=" + EncodeBase64("aberta") + "\n[Proxy]\nServidor=proxy\nSenha=" +
                                   EncodeBase64(StrCrypt("oculta", "proxy")) + "\n[]\nTimeout=1"));
  EXPECT_EQ(configuration.Certificados.Senha(), "aberta");
  EXPECT_EQ(configuration.WebServices.Proxy().password, "oculta");
  EXPECT_EQ(configuration.WebServices.TimeOut(), 5000);
  EXPECT_THAT(IniOf(configuration), Not(testing::AnyOf(HasSubstr("Senha"), HasSubstr("Timeout"))));
}

TEST(Configuration, PresetAndBackEndsFollowEachOther) {
  TZUZeDFe component;
  TGeralConf& general = component.Configuracoes.Geral;
  general.SetSSLLib(libOpenSSL);
  general.SetSSLHttpLib(httpWinHttp);
  EXPECT_EQ(general.SSLLib(), libCustom);
  general.SetSSLCryptLib(cryWinCrypt);
  EXPECT_EQ(general.SSLLib(), libWinCrypt);

  EXPECT_THROW(general.SetSSLXmlSignLib(xsXmlSec), EZUZeDFeException);
  EXPECT_EQ(general.SSLXmlSignLib(), xsLibXml2);
}

TEST(Configuration, CorrectsOrIgnoresUnfitValues) {
  TConfiguracoes configuration;
  TWebServicesConf& services = configuration.WebServices;
  for (const char* state : {"RJ", "sp", "XX", ""}) services.SetUF(state);
  services.SetTentativas(0);
  services.SetIntervaloTentativas(500);
  configuration.Certificados.SetNumeroSerie(" 0a 1b\t");
  configuration.Geral.SetFormatoAlerta("%msg%");

  EXPECT_EQ(services.UFCodigo(), 33);
  EXPECT_EQ(services.Tentativas(), 5);
  EXPECT_EQ(services.IntervaloTentativas(), 1000);
  EXPECT_EQ(configuration.Certificados.NumeroSerie(), "0A1B");
  EXPECT_EQ(configuration.Geral.FormatoAlerta(), "TAG:%TAGNIVEL% ID:%ID%/%TAG%(%DESCRICAO%) - %MSG%.");
}

TEST(Configuration, AFileReplacesTheEmbeddedTable) {
  const test::TempFolder folder;
  SampleComponent component;
  TConfiguracoes& configuration = component.Configuracoes;
  EXPECT_EQ(configuration.Arquivos.IniServicos(), platform::ProgramFolder() + "Tabela.ini");
  EXPECT_EQ(configuration.Arquivos.PathSchemas(), platform::ProgramFolder() + "Schemas/");
  configuration.WebServices.LerParams();
  EXPECT_EQ(configuration.WebServices.Params, "embutida");

  configuration.Arquivos.SetIniServicos(folder.Write("outra.ini", "\xEF\xBB\xBFoutra"));
  configuration.WebServices.LerParams();
  EXPECT_THAT(
      [&] { configuration.LerParams("falta.ini"); },
      testing::ThrowsMessage<EZUZeDFeException>(testing::StrEq("Arquivo de Parâmetro não encontrado: falta.ini")));
  EXPECT_EQ(configuration.WebServices.Params, "outra");
}

class Folders : public testing::Test {
 protected:
  Folders() { files_.SetPathSalvar(" " + root_.Path()); }

  /// Without the root; "?" when the folder was not created.
  std::string Made(const std::string& path) const {
    return platform::FolderExists(path) ? path.substr(root_.Path().size()) : "?";
  }

  const test::TempFolder root_;
  const test::FakeClock clock_{DateTime(2026, 3, 10)};
  SampleComponent component_;
  TArquivosConf& files_ = component_.Configuracoes.Arquivos;
  const FileOrigin origin_{"../11.222.333/0001-81", "12-3", DateTime(2024, 2, 5)};
};

TEST_F(Folders, DatesFollowTheirSwitches) {
  EXPECT_EQ(Made(files_.GetPath("", "Lit")), "");
  files_.SetSepararPorMes(true);
  EXPECT_EQ(Made(files_.GetPath("", "Lit")), "202603");
  files_.SepararPorAno = true;
  EXPECT_EQ(Made(files_.GetPath("", "Lit", origin_)), "2024/02");
  files_.SetSepararPorMes(false);
  files_.SetSepararPorDia(true);
  EXPECT_EQ(Made(files_.GetPath("", "Lit", origin_)), "2024/02/05");
  files_.SetSepararPorMes(false);
  EXPECT_EQ(Made(files_.GetPath("", "Lit", origin_)), "2024");
}

TEST_F(Folders, EachKindOfFileHasItsOwnAndTheFirstOrderStays) {
  files_.SepararPorCNPJ = files_.SepararPorIE = files_.SepararPorModelo = files_.AdicionarLiteral = true;
  files_.DownloadDFe.SepararPorNome = true;
  files_.PathInu = root_.Path("inu");
  EXPECT_EQ(Made(files_.GetPathDocumento(origin_)), "11222333000181/123/NFCe");
  files_.SepararPorCNPJ = false;
  files_.SepararPorAno = true;

  EXPECT_EQ(Made(files_.GetPathInu(origin_, "NFe")), "inu/11222333000181/123/NFe/Inu");
  EXPECT_EQ(Made(files_.GetPathEvento(teCancelamento, origin_)), "11222333000181/123/NFCe/Evento/Cancelamento");
  EXPECT_EQ(Made(files_.GetPathDownload("../A & B", origin_)), "AB/11222333000181/123/NFCe/Down");
  EXPECT_EQ(Made(files_.GetPathDownloadEvento(teCCe, "", origin_)), "11222333000181/123/NFCe/Evento/CCe");
}

TEST_F(Folders, AMissingCnpjIsTheCertificates) {
  const auto taxpayer = test::Authority().Taxpayer();
  component_.Configuracoes.Geral.SetSSLLib(libOpenSSL);
  component_.Configuracoes.Certificados.SetArquivoPFX(taxpayer.pfx_file);
  component_.Configuracoes.Certificados.SetSenha(taxpayer.password);
  files_.SepararPorCNPJ = true;
  EXPECT_EQ(Made(files_.GetPath("", "")), taxpayer.tax_id);
}

}  // namespace
}  // namespace zarvo::dfe
