/*
 * Drives the bridge through one exchange of files after another: a test sets the answer and the
 * settings, calls a method of the bridge, then inspects the request that was written, the files
 * left in the folder, the log and the parsed result. The fixture is itself the fake peer, so both
 * sides share its state. The answer must be set before the call that is to receive it, and stays
 * in force for later calls until it is replaced.
 */
#include <gmock/gmock.h>

#include "dfe/fake_integrador.h"

namespace zarvo::dfe {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StrEq;
using testing::ThrowsMessage;

std::string Parameter(const std::string& name, const std::string& value) {
  return "<Parametro><Nome>" + name + "</Nome><Valor>" + value + "</Valor></Parametro>";
}

// The base class is constructed before the constructor's body runs, so the bridge exists by then.
// With homologation set, "Status" goes out as "HStatus" and file names start with "hstatus-".
class Integrador : public testing::Test, public test::FakeIntegrador {
 protected:
  Integrador() { bridge->SetNomeMetodo("Status", /*homologation=*/true); }

  /// The values of the request's parameters, joined by "|".
  std::string Values() const {
    // Searching from one past the last hit finds the next parameter, and cutting the text there
    // makes the name and value those of that parameter. Parameters inside a Construtor are listed
    // too, in document order.
    std::vector<std::string> values;
    for (std::size_t at = request.find("<Parametro>"); at != std::string::npos;
         at = request.find("<Parametro>", at + 1)) {
      values.push_back(RetornarConteudoEntre(request.substr(at), "<Nome>", "</Nome>") + "=" +
                       RetornarConteudoEntre(request.substr(at), "<Valor>", "</Valor>"));
    }
    return Join(values, "|");
  }
};

// The folder is shared: an answer bearing another number and a half-written one must both survive
// the exchange.
TEST_F(Integrador, ExchangesFilesAndLeavesThoseOfOthers) {
  folder.Write("out/alheia.xml", Answer("<retorno>não</retorno>", 1));
  // The number is the right one, but the text breaks off, so it must not be taken for the answer.
  folder.Write("out/incompleta.xml", "<Integrador><Identificador><Valor>4711</Valor></Identificador><Resp");
  // The leading backslash and quote are dropped and the entity is decoded before the result is
  // returned.
  answer = Answer(R"(<Resposta><retorno>\"a|b &amp; c||d</retorno></Resposta>)");
  bridge->PastaBackup = folder.Path("copies");
  bridge->NomeComponente = R"(N"FE)";
  // A value that is one whole CDATA section passes as it is. The second starts and ends like one
  // but closes early, so it is escaped; otherwise it would end the Valor element.
  bridge->Parametros = {{"puro", "<![CDATA[<a>]]>"}, {"falso", "<![CDATA[]]></Valor><![CDATA[]]>"}};

  EXPECT_EQ(bridge->Enviar(), "a|b & c||d");
  // The empty piece between two bars keeps its place, so later positions do not shift.
  EXPECT_THAT(bridge->Respostas, ElementsAre("a", "b & c", "", "d"));
  EXPECT_EQ(request, R"(<Integrador><Identificador><Valor>4711</Valor></Identificador><Componente Nome="N&quot;FE">)"
                     R"(<Metodo Nome="HStatus"><Parametros>)" +
                         Parameter("numeroSessao", "4711") + Parameter("puro", "<![CDATA[<a>]]>") +
                         Parameter("falso", "&lt;![CDATA[]]&gt;&lt;/Valor&gt;&lt;![CDATA[]]&gt;") +
                         "</Parametros></Metodo></Componente></Integrador>");
  // With a backup folder set, request and answer end up under the day's folder, and both have left
  // the exchange folders.
  EXPECT_THAT(folder.Files(), ElementsAre("copies/20260310/hstatus-20260310143000-4711.xml",
                                          "copies/20260310/hstatus-20260310143000-resposta-4711.xml", "out/alheia.xml",
                                          "out/incompleta.xml"));
}

TEST_F(Integrador, PicksTheResultOutOfTheAnswer) {
  // An answer with code "EE" comes back whole, although it has a retorno that could be picked out.
  // So does one with no content.
  const std::string error_record = Answer("<retorno>x</retorno>", kNumber, "EE");
  const std::pair<std::string, std::string> cases[] = {
      {Answer("<Resposta>texto</Resposta>"), "texto"}, {error_record, error_record}, {Answer(""), Answer("")}};
  for (const auto& [given, result] : cases) {
    answer = given;
    EXPECT_EQ(bridge->ConsultarNumeroSessaoIntegrador(12), result);
  }
  EXPECT_EQ(Values(), "numeroSessao=12");

  // An Erro element raises its text as an exception, which is logged with its class name.
  answer = Answer("<Erro>Sem rede</Erro>");
  EXPECT_THAT([&] { bridge->Enviar(); }, ThrowsMessage<EIntegradorException>(StrEq("Sem rede")));
  EXPECT_THAT(log, HasSubstr("EIntegradorException: Sem rede"));
  // Clear also forgets the method name, without which nothing can be sent.
  bridge->Clear();
  EXPECT_THAT([&] { bridge->Enviar(); }, ThrowsMessage<EIntegradorException>(StrEq("NomeMetodo não definido")));
}

TEST_F(Integrador, OffersAnUntakenRequestAgainUnderANewName) {
  // The request lies untaken for 5 seconds, then is offered with 143005 added to its name, and is
  // taken at 6. The empty folder shows that the first file was withdrawn.
  asleep_until = 6s;
  answer = Answer("<retorno>ok</retorno>");
  EXPECT_EQ(bridge->Enviar(), "ok");
  EXPECT_EQ(request_name, "hstatus-20260310143000-4711-143005.xml");
  EXPECT_THAT(folder.Files(), IsEmpty());
}

TEST_F(Integrador, WaitsAtLeast25SecondsAndLeavesNoRequestBehind) {
  // An hour outlasts both timeouts: a setting of 10 is raised to 25 seconds, while 40 is kept.
  asleep_until = 1h;
  for (const auto& [setting, waited] : {std::pair{10, 25}, std::pair{40, 40}}) {
    bridge->Timeout = setting;
    const auto start = platform::Ticks();
    EXPECT_THAT([&] { bridge->Enviar(); },
                ThrowsMessage<EComandoIntegradorException>(StrEq("Sem Resposta do Integrador")));
    EXPECT_EQ((platform::Ticks() - start) / 1s, waited);
    EXPECT_TRUE(bridge->ErroTimeout());
    EXPECT_THAT(folder.Files(), IsEmpty());
  }
  // A folder that does not exist makes writing the request fail, with the same exception class as
  // a timeout but another message.
  bridge->PastaInput = folder.Path("missing");
  EXPECT_THAT([&] { bridge->Enviar(); },
              ThrowsMessage<EComandoIntegradorException>(HasSubstr("Erro ao criar o arquivo: ")));
}

TEST_F(Integrador, PaysWithoutLoggingTheAccessKey) {
  bridge->ArqLOG = folder.Path("log.txt");
  // The key is repeated in the answer's message, so hiding it in the logged request alone would
  // not pass.
  answer = Answer(
      "<Resposta><IdPagamento>88</IdPagamento><Mensagem>chave SEGREDO</Mensagem>"
      "<StatusPagamento>SalvoEmArmazenamentoLocal</StatusPagamento></Resposta>");
  // As a double, 1.005 lies slightly below its decimal value, so plain rounding to two places
  // would give 1.00; 1.01 is expected.
  TEnviarPagamento payment{
      {.ChaveAcessoValidador = "SEGREDO"}, "req", "loja", "pos", "11", 1.005, 20.5, true, false, "BRL", true, "caixa"};
  const TRespostaPagamento result = bridge->EnviarPagamento(payment);

  EXPECT_THAT(request,
              HasSubstr(R"(<Componente Nome="VFP-e"><Metodo Nome="EnviarPagamento"><Construtor><Parametros>)" +
                        Parameter("chaveAcessoValidador", "SEGREDO") + "</Parametros></Construtor><Parametros>"));
  EXPECT_EQ(Values(),
            "chaveAcessoValidador=SEGREDO|ChaveRequisicao=req|Estabelecimento=loja|SerialPos=pos|Cnpj=11|IcmsBase=1.01|"
            "ValorTotalVenda=20.50|HabilitarMultiplosPagamentos=true|HabilitarControleAntiFraude=false|CodigoMoeda=BRL|"
            "EmitirCupomNFCE=true|OrigemPagamento=caixa");
  // The call writes the number of the exchange back into the caller's payment.
  EXPECT_EQ(payment.Identificador, kNumber);
  EXPECT_EQ(result.IDPagamento, 88);
  EXPECT_EQ(result.StatusPagamento, "SalvoEmArmazenamentoLocal");
  EXPECT_THAT(result.IntegradorResposta, testing::FieldsAre(kNumber, "AP", "Arquivo processado"));
  EXPECT_THAT(folder.Read("log.txt"), testing::StartsWith("10/03/26 14:30:00:000 - EnviarPagamento( <Integrador>"));
  EXPECT_THAT(log + folder.Read("log.txt"), Not(HasSubstr("SEGREDO")));

  // A payment whose key equals this setting gets a decimal comma in ValorTotalVenda, while
  // IcmsBase keeps its point.
  bridge->ChaveAcessoComVirgula = "SEGREDO";
  bridge->EnviarPagamento(payment);
  EXPECT_THAT(Values(), HasSubstr("IcmsBase=1.01|ValorTotalVenda=20,50|"));
}

TEST_F(Integrador, CarriesACardPaymentBothWays) {
  // One answer serves all three calls below, so it holds the fields of a card payment and a
  // retorno as well.
  answer = Answer(
      "<Resposta><CodigoAutorizacao>A1</CodigoAutorizacao><Bin>4111</Bin><DonoCartao>ANA</DonoCartao><DataExpiracao>01/30"
      "</DataExpiracao><InstituicaoFinanceira>BANCO</InstituicaoFinanceira><Parcelas>3</Parcelas><UltimosQuatroDigitos>1234"
      "</UltimosQuatroDigitos><CodigoPagamento>P9</CodigoPagamento><ValorPagamento>20.5</ValorPagamento><IdFila>88</IdFila>"
      "<Tipo>1</Tipo><retorno>77</retorno></Resposta>");
  const PaymentRequest validator{.ChaveAcessoValidador = "KEY"};
  TVerificarStatusValidador query{validator, 88, "11"};
  // The parsed reply becomes part of the next request, which is where its idFila of 88 comes from.
  TStatusPagamento status{validator, bridge->VerificarStatusValidador(query)};
  EXPECT_EQ(Values(), "chaveAcessoValidador=KEY|idFila=88|cnpj=11");

  EXPECT_EQ(bridge->EnviarStatusPagamento(status).Retorno, "77");
  EXPECT_EQ(Values(),
            "chaveAcessoValidador=KEY|CodigoAutorizacao=A1|Bin=4111|DonoCartao=ANA|DataExpiracao=01/30|"
            "InstituicaoFinanceira=BANCO|Parcelas=3|CodigoPagamento=P9|ValorPagamento=20.50|idFila=88|Tipo=1|"
            "UltimosQuatroDigitos=1234");

  TRespostaFiscal fiscal{validator, 88, "35", "n", "ap", "visa", "adq", "11", "cupom", "doc"};
  EXPECT_EQ(bridge->RespostaFiscal(fiscal).IdRespostaFiscal, "77");
  EXPECT_EQ(Values(),
            "chaveAcessoValidador=KEY|idFila=88|ChaveAcesso=35|Nsu=n|NumerodeAprovacao=ap|Bandeira=visa|Adquirente=adq|"
            "CNPJ=11|ImpressaoFiscal=cupom|NumeroDocumento=doc");
  // Bare text without any element is taken as the identifier itself.
  EXPECT_EQ(TRetornoRespostaFiscal::FromXml("123").IdRespostaFiscal, "123");
}

}  // namespace
}  // namespace zarvo::dfe
