#include "dfe/transport/http_client.h"

#include <array>
#include <chrono>
#include <future>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "base/text.h"
#include "dfe/security/ZUZeDFeSSL.h"
#include "dfe/transport/exchange.h"
#include "dfe/transport/windows_errors.h"
#include "support/authority.h"
#include "support/wine.h"

namespace zarvo::dfe {
namespace {

using namespace std::chrono_literals;
using testing::AnyOf;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

// The "ã" takes two bytes in UTF-8, so a body counted in characters or converted on the way would
// not come back the same.
constexpr const char* kBody = "<a>São Paulo</a>";

class HttpClient : public testing::TestWithParam<TSSLHttpLib> {
 protected:
  // The method is in lower case on purpose: the server is expected to see POST.
  HttpRequest Post(std::string_view server = "open") const {
    return {.method = "post",
            .url = authority_.EchoUrl(server),
            .body = kBody,
            .headers = {"Authorization: Bearer 1"},
            .mime_type = "application/soap+xml; charset=utf-8",
            .soap_action = "urn:echo",
            .ssl_type = LT_TLSv1_2};
  }
  static HttpResponse Send(const HttpRequest& request, const std::stop_token& abort = {}) {
    return SendHttpRequest(GetParam(), request, abort);
  }
  // Only the OpenSSL engine is expected to report socket numbers. Indy is held to the same numbers
  // as the Windows engines.
  static int Numbered(int windows, int socket) { return GetParam() == httpOpenSSL ? socket : windows; }
  /// The same server under another host name.
  static std::string ByAddress(std::string_view url) { return ReplaceAll(url, "localhost", "127.0.0.1"); }

  // For the few cases where Wine's own version of an engine behaves differently.
  static bool InWines(TSSLHttpLib engine) { return GetParam() == engine && test::UnderWine(); }

  const test::Authority authority_;
};

std::string NameOf(const testing::TestParamInfo<TSSLHttpLib>& back_end) {
  // The enumeration's value is the index, so the names must keep its order. A value past the end
  // throws.
  return std::array{"None", "WinINet", "WinHttp", "OpenSSL", "Indy"}.at(static_cast<std::size_t>(back_end.param));
}
INSTANTIATE_TEST_SUITE_P(Each, HttpClient, testing::Values(httpWinHttp, httpWinINet, httpOpenSSL, httpIndy), NameOf);

TEST_P(HttpClient, SendsItsHeadersAndBringsALongAnswerBackWhole) {
  // Doubling the 17 bytes of the body until it passes 200,000 gives 278,528 bytes, too much for
  // one read or write.
  HttpRequest request = Post();
  while (request.body.size() < 200'000) request.body += request.body;
  const HttpResponse response = Send(request);

  EXPECT_EQ(response.failure, "");
  EXPECT_EQ(response.status, 200);
  EXPECT_EQ(response.delivery, Delivery::kAnswered);
  // Compared as a plain truth value, so a failure does not print both long texts.
  EXPECT_TRUE(response.body == request.body);
  // The odd spelling checks that header names are found whatever their case.
  EXPECT_EQ(HeaderValue(response.headers, "content-LENGTH"), std::to_string(request.body.size()));

  auto seen = authority_.Requests().at(0);
  const bool is_windows = IsWindowsEngine(GetParam());
  EXPECT_EQ(seen.method, "POST");
  // The Windows engines add the character set once more, even though the type already names it.
  EXPECT_EQ(seen.headers["content-type"], request.mime_type + (is_windows ? "; charset=utf-8" : ""));
  // A header that was not sent reads as an empty string here.
  EXPECT_EQ(seen.headers["accept-charset"], is_windows ? "utf-8" : "");
  EXPECT_EQ(seen.headers["soapaction"], "\"urn:echo\"");
  EXPECT_EQ(seen.headers["authorization"], "Bearer 1");
  EXPECT_THAT(seen.headers["user-agent"], HasSubstr(" ZUZe/1.0"));
  // The OpenSSL engine names the host without its port; the others are expected to send what the
  // server's URL holds.
  EXPECT_EQ("https://" + seen.headers["host"],
            GetParam() == httpOpenSSL ? "https://localhost" : authority_.ServerUrl("open"));
}

TEST_P(HttpClient, CutsOffAnAnswerLongerThanAnyAuthorityGives) {
  HttpRequest request = Post();
  // The limit itself is still allowed: the server echoes exactly that many bytes, and all come
  // back. One byte more is cut off.
  request.body.assign(kMostAnswerBytes, '.');
  EXPECT_EQ(Send(request).body.size(), kMostAnswerBytes);

  request.body += '.';
  const HttpResponse response = Send(request);
  // The status is the server's real one, so the error number and the failure text are what tell
  // that the answer is missing. The part already read is not handed out.
  EXPECT_EQ(response.status, 200);
  EXPECT_EQ(response.internal_error, 12152);
  EXPECT_EQ(response.error_description, "A resposta passa de 16 MB.");
  EXPECT_EQ(response.failure,
            fmt::format("Falha ao Ler Dados da Resposta. {} A resposta passa de 16 MB.", GetWinInetError(12152)));
  EXPECT_EQ(response.body, "");
}

TEST_P(HttpClient, PresentsTheClientCertificate) {
  // This server wants a client certificate and the request brings none.
  const HttpResponse refused = Send(Post("trusted"));
  EXPECT_TRUE(refused.Failed());
  EXPECT_THAT(authority_.Requests(), IsEmpty());
  // A server may ask for the certificate once it has the request; only where the engine tells that it had not begun
  // to go is it known that nothing did.
  if (GetParam() != httpWinHttp) {
    EXPECT_EQ(refused.delivery, Delivery::kMayHaveLeft);
  }

  if (InWines(httpWinINet)) GTEST_SKIP() << "Wine's WinINet takes no client certificate";

  const auto taxpayer = authority_.Taxpayer();
  TDFeSSL facade;
  // The Windows engines are given the certificate by its serial number, the others by a file with
  // its password.
  if (IsWindowsEngine(GetParam())) {
    facade.SetSSLCryptLib(cryWinCrypt);
    facade.SetNumeroSerie(taxpayer.serial);
  } else {
    facade.SetSSLCryptLib(cryOpenSSL);
    facade.SetArquivoPFX(taxpayer.pfx_file);
    facade.SetSenha(taxpayer.password);
  }
  facade.SSLHttpLib = GetParam();
  EXPECT_EQ(facade.Enviar(kBody, authority_.EchoUrl(), "urn:echo"), kBody);
  // The server names the certificate's holder, so the certificate really was presented, not just
  // accepted for loading.
  EXPECT_EQ(authority_.Requests().at(0).client, "EMPRESA DE TESTE LTDA:11222333000181");
}

TEST_P(HttpClient, TellsNothingToAServerThatItCannotVerify) {
  for (const char* server : {"untrusted", "misnamed"}) {
    const HttpResponse response = Send(Post(server));
    EXPECT_TRUE(response.Failed()) << server;
    // The engines number a failed verification differently, so one of several is enough. The
    // delivery must be the same for all: the check comes before the request is sent.
    EXPECT_THAT(response.internal_error, AnyOf(10091, 12038, 12045, 12157, 12175)) << server;
    EXPECT_EQ(response.delivery, Delivery::kNothingLeft) << server;
  }
  EXPECT_THAT(authority_.Requests(), IsEmpty());
}

// An error status is still a complete answer: no failure, no error number, and the page is left
// for the caller to read.
TEST_P(HttpClient, GivesAnErrorPageWithItsRealStatus) {
  authority_.Script({.kind = "http-error", .status = 500, .body = "fora do ar"});
  const HttpResponse response = Send(Post());
  EXPECT_EQ(response.failure, "");
  EXPECT_EQ(response.status, 500);
  EXPECT_EQ(response.internal_error, 0);
  EXPECT_EQ(response.body, "fora do ar");
}

TEST_P(HttpClient, NumbersARefusedConnection) {
  // Nothing is expected to listen on port 1, so the connection is refused at once and certainly
  // nothing left.
  const HttpResponse response = Send({.url = "https://127.0.0.1:1/"});
  EXPECT_EQ(response.internal_error, Numbered(12029, 10061));
  EXPECT_EQ(response.status, 0);
  EXPECT_EQ(response.delivery, Delivery::kNothingLeft);
  if (IsWindowsEngine(GetParam())) {
    EXPECT_THAT(response.error_description, StartsWith("Erro: 12029 - "));
    EXPECT_EQ(response.failure, "Falha Enviando a Requisição. " + response.error_description);
  }
}

TEST_P(HttpClient, GivesUpOnASilentServer) {
  // The server stays silent for 20 seconds, far longer than the 400 milliseconds allowed.
  authority_.Script({.kind = "hang", .seconds = 20});
  HttpRequest request = Post("plain");
  request.timeout_ms = 400;
  // Wine's engines have numbers of their own for it.
  const int expected = InWines(httpWinHttp) ? 10060 : InWines(httpWinINet) ? 12030 : Numbered(12002, 10060);
  const HttpResponse response = Send(request);
  EXPECT_EQ(response.internal_error, expected);
  // The request had gone out before the silence began, so it may have been processed.
  EXPECT_EQ(response.delivery, Delivery::kMayHaveLeft);
}

TEST_P(HttpClient, GivesUpOnAnAnswerThatKeepsDripping) {
  authority_.Script({.kind = "drip", .seconds = 0.2});
  HttpRequest request = Post("plain");
  request.body = std::string(40, 'x');  // Eight seconds of it.
  request.timeout_ms = 400;             // Never as long a silence, but a whole of 1.2 seconds.
  const auto start = std::chrono::steady_clock::now();
  const HttpResponse response = Send(request);
  // Four seconds lie between the allowed 1.2 and the eight that the whole answer would take, so a
  // limit on single pauses alone would not pass.
  EXPECT_LT(std::chrono::steady_clock::now() - start, 4s);
  EXPECT_TRUE(response.Failed());
  EXPECT_EQ(response.internal_error, Numbered(12002, 10060));
}

TEST_P(HttpClient, TakesHalfAnAnswerForAFailure) {
  authority_.Script({.kind = "drop-during-answer"});
  const HttpResponse response = Send(Post());
  EXPECT_TRUE(response.Failed());
  // The status line had arrived, which is why a status of 200 alone must not be taken for success.
  EXPECT_EQ(response.status, 200);
  EXPECT_EQ(response.delivery, Delivery::kMayHaveLeft);
}

TEST_P(HttpClient, SendsNothingOnceAborted) {
  std::stop_source abort;
  // The stop comes before the call, so the engine has to look at it before connecting.
  abort.request_stop();
  EXPECT_EQ(Send(Post(), abort.get_token()).failure, "Conexão foi abortada");
  EXPECT_THAT(authority_.Requests(), IsEmpty());
}

TEST_P(HttpClient, StopsWaitingWhenAborted) {
  if (InWines(httpWinHttp) || InWines(httpWinINet)) GTEST_SKIP() << "Closing a handle of Wine's cancels nothing";
  authority_.Script({.kind = "hang"});
  std::stop_source abort;
  auto response = std::async(std::launch::async, [&] { return Send(Post(), abort.get_token()); });
  // Waits until the server has the request, so that the abort meets an engine waiting for its
  // answer. The second condition ends the loop if the call returns early.
  while (authority_.Requests().empty() && response.wait_for(10ms) == std::future_status::timeout) {
  }
  abort.request_stop();
  // Much shorter than waiting for a silent server, so the abort itself must have ended the call.
  EXPECT_EQ(response.wait_for(5s), std::future_status::ready);
  EXPECT_EQ(response.get().failure, "Conexão foi abortada");
}

TEST_P(HttpClient, GoesThroughAProxyWithItsPassword) {
  const auto proxy = authority_.Proxy();
  // Covers both ways through a proxy: a plain request that it passes on, and a tunnel for an
  // encrypted one.
  for (const std::string server : {"plain", "open"}) {
    if (server == "open" && InWines(httpWinHttp)) continue;  // It gives no password for a tunnel.
    HttpRequest request = Post(server);
    request.url = ReplaceAll(request.url, "localhost", "authority.test");  // Only the proxy knows this name.
    // The wrong password comes first, which shows that the proxy does check it and that its
    // refusal reaches the caller as status 407.
    request.proxy = {proxy.host, std::to_string(proxy.port), proxy.user, "errada"};
    EXPECT_EQ(Send(request).status, 407) << server;

    request.proxy.password = proxy.password;
    const HttpResponse response = Send(request);
    EXPECT_EQ(response.failure, "") << server;
    EXPECT_EQ(response.body, kBody) << server;
  }
  // The proxy's password must stay with the proxy. No other server may find it among its headers.
  for (const auto& seen : authority_.Requests()) {
    EXPECT_TRUE(seen.server == "proxy" || !seen.headers.contains("proxy-authorization"));
  }
}

TEST_P(HttpClient, RepeatsTheRequestAfter307OnlyToTheSameServer) {
  // The target ends at the semicolon, so the server is asked for /echo/moved.
  authority_.Script({.kind = "redirect", .status = 307, .location = "/echo/moved; ignored"});
  HttpRequest request = Post("plain");
  request.url += "/first";
  EXPECT_EQ(Send(request).body, kBody);

  auto seen = authority_.Requests();
  ASSERT_THAT(seen, SizeIs(2));
  EXPECT_EQ(seen[1].path, "/echo/moved");
  // The repeated request is complete, with body, password header and action, which is acceptable
  // only because it goes to the same server.
  EXPECT_EQ(seen[1].body, kBody);
  EXPECT_EQ(seen[1].headers["authorization"], "Bearer 1");
  EXPECT_EQ(seen[1].headers["soapaction"], "\"urn:echo\"");

  // The same stand-in under another name stands for any other server, and another port for another service.
  for (const std::string& location : {ByAddress(authority_.EchoUrl("plain")), authority_.EchoUrl("open")}) {
    authority_.Reset();
    authority_.Script({.kind = "redirect", .status = 307, .location = location});
    // The redirection is handed back unfollowed, and the other server gets nothing.
    EXPECT_EQ(Send(Post("plain")).status, 307) << location;
    EXPECT_THAT(authority_.Requests(), SizeIs(1)) << location;
  }
}

// The second request is a GET without a body, so the echo is empty. The authorization is dropped
// even though the server is the same. The target is relative and is resolved against the first
// address.
TEST_P(HttpClient, TurnsAPostIntoAGetAfter302) {
  authority_.Script({.kind = "redirect", .status = 302, .location = "echo2"});
  const HttpResponse response = Send(Post("plain"));
  EXPECT_EQ(response.status, 200);
  EXPECT_EQ(response.body, "");

  const auto last = authority_.Requests().back();
  EXPECT_EQ(last.method + " " + last.path, "GET /echo2");
  EXPECT_FALSE(last.headers.contains("authorization"));
}

TEST_P(HttpClient, KeepsARequestThatAServerHadForSentWhereverItIsRedirected) {
  // A server that cannot be reached, or that cannot be trusted, after one that took the request whole.
  for (const std::string& location : {std::string("https://127.0.0.1:1/echo"), authority_.EchoUrl("untrusted")}) {
    authority_.Reset();
    authority_.Script({.kind = "redirect-after-processing", .status = 302, .location = location});
    // The second step fails before anything leaves. Taken alone it would count as nothing sent,
    // but the first server already had the whole body, so the caller must not assume that a repeat
    // is harmless.
    const HttpResponse response = Send(Post());
    EXPECT_TRUE(response.Failed()) << location;
    EXPECT_EQ(response.delivery, Delivery::kMayHaveLeft) << location;
    ASSERT_THAT(authority_.Requests(), SizeIs(1)) << location;
    EXPECT_EQ(authority_.Requests()[0].body, kBody) << location;
  }
}

TEST_P(HttpClient, FollowsNoRedirectionOutOfTlsAndOnlyTenInARow) {
  // From an encrypted address neither an unencrypted one nor a local file is followed; the caller
  // gets the redirection itself.
  for (const std::string& location : {authority_.EchoUrl("plain"), std::string("file:///etc/passwd")}) {
    authority_.Script({.kind = "redirect", .location = location});
    EXPECT_EQ(Send(Post()).status, 307) << location;
  }
  authority_.Reset();
  authority_.Script({.kind = "redirect", .times = 20});
  EXPECT_EQ(Send(Post("plain")).body, "Moved");
  // The first request and ten redirections make eleven. The eleventh answer is again a
  // redirection, and its page is what comes back.
  EXPECT_THAT(authority_.Requests(), SizeIs(11));
}

TEST_P(HttpClient, RefusesWhatWouldAddAHeaderOrReadAFile) {
  HttpRequest request = Post();
  // The line break would end the header and start another one. The request is refused with error
  // 87 before it reaches the server.
  request.soap_action = "urn:echo\"\r\nX-Forged: \"1";
  EXPECT_THAT(Send(request).failure, StartsWith("Falha ajustando o Cabeçalho da Requisição. Erro: 87"));
  EXPECT_THAT(authority_.Requests(), IsEmpty());
  // An address that is not for HTTP is refused by its scheme, with no file read.
  EXPECT_EQ(Send({.url = "file:///etc/passwd"}).internal_error, 12006);
}

// Concerns one engine, so it stands outside the parameterised tests. The error must name the
// protocol that was asked for, not the refused connection that this address would otherwise give.
TEST(OpenSslBackEnd, RefusesAProtocolThatItsLibraryLacks) {
  const HttpResponse response = SendHttpRequest(httpOpenSSL, {.url = "https://127.0.0.1:1/", .ssl_type = LT_SSLv3});
  EXPECT_THAT(response.error_description, testing::AllOf(StartsWith("OpenSSL"), HasSubstr(", não suporta LT_SSLv3")));
  EXPECT_TRUE(response.Failed());
}

}  // namespace
}  // namespace zarvo::dfe
