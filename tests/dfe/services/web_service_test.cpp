#include <gmock/gmock.h>

#include "base/base64.h"
#include "base/text.h"
#include "dfe/fake_integrador.h"
#include "dfe/services/ZUZeDFeWebService.h"
#include "platform/files.h"
#include "platform/message_window.h"
#include "support/authority.h"
#include "support/temp_folder.h"

namespace zarvo::dfe {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;
using testing::StrEq;
using testing::ThrowsMessage;

const std::string kDeclaration = R"(<?xml version="1.0" encoding="UTF-8"?>)";

/// Takes what stands between `<m>` and `</m>` for the answer's message.
class SampleService : public TDFeWebService {
 public:
  explicit SampleService(TZUZeDFe& owner) : TDFeWebService(owner, "TExemplo") {
    // These two become the endings of the file names, as in 1_-2-ped.xml and 1_-2-ret.xml.
    // Emptying one leaves its files out.
    ArqEnv = "ped";
    ArqResp = "ret";
  }

  // The hooks read these fields on every call, so a test can change them between two calls on the
  // same object.
  std::string address = "https://host/";
  std::string action = "urn:action";
  std::string message = "<m>olá</m>";
  int finished = 0;
  int taken_back = 0;

 private:
  void DefinirURL() override { URL = address; }
  void DefinirServicoEAction() override {
    Servico = "urn:service";
    SoapAction = action;
    VersaoServico = "4.00";
  }
  void DefinirDadosMsg() override { DadosMsg = message; }
  // The base class runs first, and the method name is set on the bridge after it.
  void DefinirDadosIntegrador() override {
    TDFeWebService::DefinirDadosIntegrador();
    Integrador()->NomeMetodo = "Exemplo";
  }
  bool TratarResposta() override {
    // RetWS is filled before anything can throw, so that an unreadable answer can still be saved
    // and logged. Without the two marks it ends up empty, which the next line reports as no
    // answer. A "?" plays the part of an answer that fails while being converted.
    RetWS = RetornarConteudoEntre(RetornoWS, "<m>", "</m>");
    VerificarSemResposta();
    if (RetWS == "?") throw EConvertError("ilegível");
    return true;
  }
  void FinalizarServico() override { ++finished; }
  void NothingWentOut() override { ++taken_back; }
  std::string GerarVersaoDadosSoap() override { return "<versaoDados>4.00</versaoDados>"; }
  // Holds separators, dots and an accented letter; what reaches the file name is 1_-2.
  std::string GerarPrefixoArquivo() override { return "../..\\1_é-2"; }
  std::string GerarMsgLog() override { return "Resposta: " + RetWS; }
  // Gives just the opening of the message. The text of the exception is added after it on a new
  // line.
  std::string GerarMsgErro(const std::exception& /*E*/) override { return "Exemplo inativo."; }
};

class WebService : public testing::Test {
 protected:
  WebService() {
    // The folders do not exist yet, so saving has to create them.
    settings_.Arquivos.SetPathSalvar(folder_.Path("a/b"));
    component_.OnGerarLog = [this](std::string_view line) {
      log_.emplace_back(line);
      // The return value tells the component whether the host has dealt with an error. With true,
      // Executar gives false in place of throwing.
      return treats_;
    };
  }

  /// The last result stands for all further requests.
  void AnswerWith(std::vector<TransmissionResult> results) {
    // The number of requests recorded so far picks the result: with four results the fourth
    // request gets index 3, and so does the fifth. The recording comes first, or the index would
    // start below zero. The results are copied into the handler, so they outlive this call.
    // Setting new results does not restart the count; a test has to clear sent_ for that.
    component_.OnTransmit = [this, results](const Transmission& request) {
      sent_.push_back(std::string(request.SoapAction) + " " + std::string(request.Dados));
      return results.at(std::min(sent_.size(), results.size()) - 1);
    };
  }
  void Use(const test::Authority::Certificate& taxpayer) {
    settings_.Geral.SetSSLLib(libOpenSSL);
    settings_.Certificados.SetArquivoPFX(taxpayer.pfx_file);
    settings_.Certificados.SetSenha(taxpayer.password);
  }
  // Wraps the call in a function, because ThrowsMessage has to run it by itself.
  auto Call() {
    return [this] { service_.Executar(); };
  }

  const test::TempFolder folder_;
  TZUZeDFe component_;
  // Refers into component_, and service_ below is built on it, so both must stay after it.
  TConfiguracoes& settings_ = component_.Configuracoes;
  SampleService service_{component_};
  bool treats_ = false;
  std::vector<std::string> log_;
  std::vector<std::string> sent_;
};

TEST_F(WebService, SendsSavesAndShows) {
  const test::Authority authority;
  Use(authority.Taxpayer());
  service_.address = authority.EchoUrl();
  // With these on, the envelope and the raw answer are saved too, in the files ending in -soap,
  // and the log line of the answer is shown in a window.
  settings_.WebServices.Salvar = settings_.WebServices.Visualizar = true;
  std::vector<std::string> shown;
  // Catches the window's text for as long as the test runs, so nothing waits for a user.
  const platform::ScopedMessageWindow window([&](std::string_view text) { shown.emplace_back(text); });
  // Writes the status into the same log, which fixes the order: start, transmission, then answer.
  component_.OnTransmitted = [&](std::string_view /*envelope*/, int status) { log_.push_back(std::to_string(status)); };

  EXPECT_TRUE(service_.Executar());
  const std::string envelope =
      kDeclaration +
      R"(<soap12:Envelope xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" )"
      R"(xmlns:xsd="http://www.w3.org/2001/XMLSchema" xmlns:soap12="http://www.w3.org/2003/05/soap-envelope">)"
      R"(<soap12:Header><nfeCabecMsg xmlns="urn:service"><cUF>35</cUF><versaoDados>4.00</versaoDados></nfeCabecMsg>)"
      R"(</soap12:Header><soap12:Body><nfeDadosMsg xmlns="urn:service"><m>olá</m></nfeDadosMsg></soap12:Body>)"
      R"(</soap12:Envelope>)";
  EXPECT_EQ(authority.Requests().at(0).body, envelope);
  EXPECT_THAT(log_, ElementsAre("Inicio TExemplo", "200", "Resposta: olá"));
  EXPECT_THAT(shown, ElementsAre("Resposta: olá"));
  EXPECT_THAT(folder_.Files(),
              ElementsAre("a/b/1_-2-ped-soap.xml", "a/b/1_-2-ped.xml", "a/b/1_-2-ret-soap.xml", "a/b/1_-2-ret.xml"));
  EXPECT_EQ(folder_.Read("a/b/1_-2-ped-soap.xml"), envelope);
  EXPECT_EQ(folder_.Read("a/b/1_-2-ret.xml"), kDeclaration + "olá");
}

TEST_F(WebService, LeavesOutHeaderActionAndFilesAndSendsASignedEnvelopeAsItIs) {
  AnswerWith({{"<m>ok</m>"}});
  // An asterisk means no action at all, so the recorded request starts with the blank that
  // AnswerWith puts after an empty action.
  service_.action = "*";
  // A signed message goes out without the XML declaration in front. With the header element empty
  // as well, the body follows the envelope's opening tag directly.
  service_.message = "<Signature></Signature>";
  service_.HeaderElement = service_.ArqEnv = service_.ArqResp = "";
  EXPECT_TRUE(service_.Executar());
  EXPECT_THAT(sent_,
              ElementsAre(testing::AllOf(StartsWith(" <soap12:Envelope"), HasSubstr(R"(envelope"><soap12:Body>)"))));
  EXPECT_THAT(folder_.Files(), IsEmpty());

  // An empty action counts as forgotten and is an error, unlike the asterisk.
  service_.action = "";
  EXPECT_THAT(Call(), ThrowsMessage<EZUZeDFeException>(StrEq("SoapAction não definido para: TExemplo")));
  // The base class has no address of its own, so running it directly stops at the first hook that
  // a subclass must supply.
  EXPECT_THAT([&] { TDFeWebService(component_, "TBase").Executar(); },
              ThrowsMessage<EZUZeDFeException>(StrEq("DefinirURL não implementado para: TBase")));
}

TEST_F(WebService, RefusesAnExpiredCertificateFromAnySource) {
  const test::Authority authority;
  const auto expired = authority.Taxpayer("expired");
  // One matcher for both sources: the message has to say that nothing was sent and has to end in
  // the expiry date, written as day, month and year.
  const auto refuses = ThrowsMessage<EZUZeDFeExceptionNothingSent>(
      testing::AllOf(StartsWith("Nada foi enviado: a requisição parou antes de sair.\r\nData de Validade do "
                                "Certificado já expirou: "),
                     testing::ContainsRegex(" [0-3][0-9]/[01][0-9]/[0-9]{4}$")));
  // A result is ready, so a certificate let through by mistake would show up in sent_.
  AnswerWith({{"<m>ok</m>"}});
  Use(expired);
  EXPECT_THAT(Call(), refuses);

  authority.Script({.kind = "canned", .body = platform::ReadFile(expired.pfx_file)});
  settings_.Certificados.SetArquivoPFX("");
  settings_.Certificados.SetURLPFX(authority.EchoUrl("open"));
  EXPECT_THAT(Call(), refuses);
  EXPECT_THAT(sent_, IsEmpty());
  // Once for each of the two refusals.
  EXPECT_EQ(service_.taken_back, 2);

  // The certificate is still the expired one; with the check off the call goes through.
  settings_.Certificados.VerificarValidade = false;
  EXPECT_TRUE(service_.Executar());
}

TEST_F(WebService, ReportsWhatTheTransportSays) {
  const test::Authority authority;
  Use(authority.Taxpayer());
  service_.address = authority.EchoUrl();
  authority.Script({.kind = "http-error", .status = 500, .body = "fora do ar"});
  EXPECT_THAT(Call(), ThrowsMessage<EZUZeDFeException>(StrEq(
                          "Erro Interno: 0\r\nErro HTTP: 500\r\nURL: " + service_.address + "\r\n\r\nfora do ar")));

  // Two hangs, one for this call and one for the last call of the test. The call between them
  // fails over its missing certificate file and uses up none.
  authority.Script({.kind = "hang", .times = 2});
  settings_.WebServices.SetTimeOut(300);
  EXPECT_THAT(Call(), ThrowsMessage<EZUZeDFeExceptionTimeOut>(StrEq("Connection Time Out")));
  // With the check of the expiry date off, the missing file still stops the call before anything
  // is sent.
  settings_.Certificados.VerificarValidade = false;
  settings_.Certificados.SetArquivoPFX("falta.pfx");
  EXPECT_THAT(Call(), ThrowsMessage<EZUZeDFeExceptionNothingSent>(HasSubstr("falta.pfx")));

  // Puts a usable certificate file back; after that the other engine meets the second hang and
  // reports the same silence under its own number.
  Use(authority.Taxpayer());
  settings_.Geral.SetSSLHttpLib(httpWinHttp);
  EXPECT_THAT(Call(), ThrowsMessage<EZUZeDFeException>(HasSubstr("Erro: 12002 - TimeOut de Requisição")));
  // The request is saved before it is sent, under the same name each time. No answer came, so
  // there is no second file.
  EXPECT_THAT(folder_.Files(), ElementsAre("a/b/1_-2-ped.xml"));
  // FinalizarServico runs after a failed call too: four calls, four times.
  EXPECT_EQ(service_.finished, 4);
}

TEST_F(WebService, LetsTheHostRetryOrGoOnButNotAfterATimeOut) {
  // The first call uses two results: error 1 is retried, and error 2 goes on with the partial
  // text. The second call meets 10060 and throws, although the handler would ask for a retry. The
  // third has no handler and fails at once on error 3. That makes four requests.
  AnswerWith({{"", 503, 1}, {"<m>parcial</m>", 0, 2}, {"", 0, 10060}, {"", 0, 3}});
  component_.OnTransmitError = [](const Transmission& /*request*/, const TransmissionResult& result) {
    return result.InternalErrorCode == 2 ? Recovery::kGoOn : Recovery::kRetry;
  };
  EXPECT_TRUE(service_.Executar());
  EXPECT_EQ(service_.RetWS, "parcial");
  EXPECT_THROW(service_.Executar(), EZUZeDFeExceptionTimeOut);

  component_.OnTransmitError = nullptr;
  EXPECT_THAT(Call(), ThrowsMessage<EZUZeDFeException>(StrEq("Erro ao Transmitir")));
  EXPECT_EQ(sent_.size(), 4U);
}

TEST_F(WebService, TakesBackACallOfWhichNothingLeftAndSaysSo) {
  // Builds the matcher for such a failure: the reason first, then, after a line break, the
  // original error.
  const auto nothing_sent = [](const std::string& why, const testing::Matcher<std::string>& failure) {
    return ThrowsMessage<EZUZeDFeExceptionNothingSent>(
        testing::AllOf(StartsWith("Nada foi enviado: " + why), HasSubstr("\r\n"), failure));
  };
  // A request whose log cannot be written does not go out.
  AnswerWith({{"<m>ok</m>"}});
  // A folder stands where the request's file should go, so writing it fails.
  platform::CreateFolders(folder_.Path("a/b/1_-2-ped.xml"));
  EXPECT_THAT(Call(), nothing_sent("a requisição parou antes de sair", HasSubstr("1_-2-ped.xml")));
  EXPECT_THAT(sent_, IsEmpty());
  EXPECT_EQ(service_.Sent(), Delivery::kNothingLeft);
  EXPECT_EQ(service_.taken_back, 1);
  // Moves on to a folder where nothing is in the way, so the cases below fail only in the
  // transport.
  settings_.Arquivos.SetPathSalvar(folder_.Path("c"));

  struct Case {
    std::vector<TransmissionResult> results;
    Delivery sent;
  };
  // 12029 finds no server, 12030 loses one that had the request; a retry that leaves nothing does not undo a try that
  // may have left.
  const Case cases[] = {{{{"", 0, 12029}}, Delivery::kNothingLeft},
                        {{{"", 0, 12030}}, Delivery::kMayHaveLeft},
                        {{{"", 0, 12030}, {"", 0, 12029}}, Delivery::kMayHaveLeft},
                        {{{"<m>ok</m>"}}, Delivery::kAnswered}};
  // Asks for one retry per case and then gives up. A case with a single result therefore meets it
  // twice.
  component_.OnTransmitError = [this](const Transmission& /*request*/, const TransmissionResult& /*result*/) {
    return sent_.size() < 2 ? Recovery::kRetry : Recovery::kFail;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.results.front().InternalErrorCode);
    // Both the choice of the result and the handler's retry go by this count, so each case has to
    // start from zero.
    sent_.clear();
    service_.taken_back = 0;
    AnswerWith(c.results);
    if (c.sent == Delivery::kNothingLeft) {
      EXPECT_THAT(Call(),
                  nothing_sent("não foi possível conectar ao servidor", testing::EndsWith(".\r\nErro ao Transmitir")));
    } else if (c.sent == Delivery::kMayHaveLeft) {
      EXPECT_THAT(Call(), ThrowsMessage<EZUZeDFeException>(StrEq("Erro ao Transmitir")));
    } else {
      EXPECT_TRUE(service_.Executar());
    }
    EXPECT_EQ(service_.Sent(), c.sent);
    // The request is taken back exactly when it is certain that nothing left, and never when it
    // may have arrived.
    EXPECT_EQ(service_.taken_back, c.sent == Delivery::kNothingLeft ? 1 : 0);
  }
}

TEST_F(WebService, SavesAndLogsAnAnswerThatItCannotRead) {
  AnswerWith({{"<m>?</m>"}, {"<html/>"}});
  EXPECT_THAT(Call(), ThrowsMessage<EZUZeDFeException>(StrEq("Exemplo inativo.\r\nilegível")));
  // The answer was saved although reading it failed.
  EXPECT_EQ(folder_.Read("a/b/1_-2-ret.xml"), kDeclaration + "?");

  // The first call left its lines in the log. The next request is the second one, so it gets the
  // page without a message.
  log_.clear();
  treats_ = true;
  EXPECT_FALSE(service_.Executar());
  // The empty answer is logged before the error, and the error carries the raw text of the page,
  // so the cause can be seen.
  EXPECT_THAT(log_,
              ElementsAre("Inicio TExemplo", "Resposta: ", "ERRO: Erro ao obter resposta do webservice.\r\n<html/>"));
}

TEST_F(WebService, GoesThroughALinkedBridge) {
  test::FakeIntegrador integrador;
  // With a bridge set, the call goes through it; no scripted result and no server are prepared
  // here.
  component_.Integrador = integrador.bridge;
  const auto answer = [&](const std::string& parts) {
    integrador.answer = integrador.Answer("<retorno>" + parts + "</retorno>");
  };

  // The content is the seventh field, and it is accepted either as Base64 or as escaped XML.
  for (const std::string& last : {EncodeBase64("<m>ok</m>"), std::string("&lt;m&gt;ok&lt;/m&gt;")}) {
    answer("0|1|2|3|4|5|" + last);
    EXPECT_TRUE(service_.Executar());
    EXPECT_EQ(service_.RetWS, "ok");
  }
  // Two calls were made, but each parameter is there once, so the list does not grow from call to
  // call. The envelope travels as Base64.
  EXPECT_THAT(
      integrador.bridge->Parametros.Items(),
      ElementsAre(testing::FieldsAre("numeroSessao", "4711"), testing::FieldsAre("versaoDados", "4.00"),
                  testing::FieldsAre("cUF", "35"), testing::FieldsAre("dados", EncodeBase64(service_.EnvelopeSoap))));
  // Without a seventh field the call fails, and the third field gives the message. With just two
  // fields there is no message to take, so the answer itself is called invalid.
  answer("0|1|sem rede|3|4|5");
  EXPECT_THAT(Call(), ThrowsMessage<EZUZeDFeException>(StrEq("sem rede")));
  answer("0|1");
  EXPECT_THAT(Call(), ThrowsMessage<EZUZeDFeException>(StrEq("Resposta do Integrador inválida")));
}

}  // namespace
}  // namespace zarvo::dfe
