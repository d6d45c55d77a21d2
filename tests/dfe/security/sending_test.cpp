#include <chrono>
#include <memory>

#include "dfe/security/facade_fixture.h"
#include "dfe/transport/http_client.h"

namespace zarvo::dfe {
namespace {

using namespace std::chrono_literals;
using testing::StartsWith;

/// The parameter is `TimeOutPorThread`.
class SendingTest : public FacadeTest, public testing::WithParamInterface<bool> {
 protected:
  SendingTest() { ssl.TimeOutPorThread = GetParam(); }

  const std::string url = authority.EchoUrl();
  const std::string prefix = GetParam() ? "Erro na thread de envio: " : "";
};

INSTANTIATE_TEST_SUITE_P(DirectAndThreaded, SendingTest, testing::Bool());

TEST_P(SendingTest, PresentsTheCertificateAndTheHeaders) {
  Use(authority.Taxpayer("rc2"));
  EXPECT_EQ(ssl.Enviar("<ação/>", url, "act", "", "Bearer 1"), "<ação/>");
  EXPECT_EQ(ssl.HTTPResultCode(), 200);

  const test::Authority::Request request = authority.Requests().at(0);
  // The server reports the name in the client certificate it was shown, which proves that the one
  // set above was presented.
  EXPECT_EQ(request.client, "EMPRESA DE TESTE LTDA:11222333000181");
  EXPECT_EQ(request.headers.at("authorization"), "Bearer 1");
  EXPECT_EQ(request.headers.at("soapaction"), "\"act\"");
  EXPECT_EQ(request.headers.at("content-type"), "application/soap+xml; charset=utf-8");
}

TEST_P(SendingTest, AnErrorStatusFailsOnlyWhenChecked) {
  // Two answers, one for the checked send and one for the unchecked.
  authority.Script({.kind = "canned", .times = 2, .status = 500, .body = "broken"});
  EXPECT_EQ(FailureOf([&] { ssl.Enviar("<a/>", url, ""); }),
            prefix + "Erro Interno: 0\r\nErro HTTP: 500\r\nURL: " + url + "\r\n\r\nbroken");
  // The last argument turns the status check off: the body comes back, and the status is left in
  // HTTPResultCode.
  EXPECT_EQ(ssl.Enviar("<a/>", url, "", "", "", false), "broken");
  EXPECT_EQ(ssl.HTTPResultCode(), 500);
}

TEST_P(SendingTest, AFailedExchangeFailsEvenUnchecked) {
  const std::string failure = FailureOf([&] { ssl.Enviar("<a/>", authority.EchoUrl("untrusted"), "", "", "", false); });
  EXPECT_THAT(failure, StartsWith(prefix + "Erro Interno: " + std::to_string(ssl.InternalErrorCode())));
  // The exchange breaks off before any HTTP request reaches the server, so there is no status to
  // ignore.
  EXPECT_TRUE(authority.Requests().empty());
}

TEST_P(SendingTest, KeepsWhatBecameOfTheLastRequest) {
  // Nothing answers at this port, so no byte of the request can have left.
  const std::string failure = FailureOf([&] { ssl.Enviar("<a/>", "https://127.0.0.1:1/", ""); });
  EXPECT_THAT(failure, StartsWith(prefix + "Erro Interno: " + std::to_string(ssl.InternalErrorCode())));
  EXPECT_EQ(ssl.LastDelivery(), Delivery::kNothingLeft);
  authority.Script({.kind = "drop-before-answer"});
  FailureOf([&] { ssl.Enviar("<a/>", url, ""); });
  // The server had the request and closed without a reply, so the sender cannot know whether it
  // was acted on.
  EXPECT_EQ(ssl.LastDelivery(), Delivery::kMayHaveLeft);
  ssl.Enviar("<a/>", url, "");
  EXPECT_EQ(ssl.LastDelivery(), Delivery::kAnswered);
}

using DeadlineTest = FacadeTest;

TEST_F(DeadlineTest, AnAbandonedRequestHoldsUpNeitherTheNextNorTheEnd) {
  // Held by pointer so that the test chooses when it is destroyed.
  auto own = std::make_unique<TDFeSSL>();
  own->SSLHttpLib = httpOpenSSL;
  own->UseCertificateHTTP = false;
  own->TimeOutPorThread = true;
  own->TimeOut = 1999;
  const auto send = [&] { return own->Enviar("<a/>", authority.EchoUrl("plain"), ""); };
  const std::string timeout = "Timeout - Não foi possível obter a resposta do servidor";

  authority.Script({.kind = "hang"});
  EXPECT_EQ(FailureOf(send), timeout);
  // The same facade must work again at once, although the first request still hangs.
  EXPECT_EQ(send(), "<a/>");

  // A second hanging request, so that one is still pending when the facade is destroyed.
  authority.Script({.kind = "hang"});
  EXPECT_EQ(FailureOf(send), timeout);
  // Taken after the timeout, so that only the destruction is timed, which must not wait for the
  // abandoned request.
  const auto abandoned = std::chrono::steady_clock::now();
  own.reset();
  EXPECT_LT(std::chrono::steady_clock::now() - abandoned, 900ms);
}

}  // namespace
}  // namespace zarvo::dfe
