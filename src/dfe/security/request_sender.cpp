/*
 * Sends HTTP requests, keeps the codes of the last one and turns failures into exceptions. Send
 * and SendWithin pass through SendInTurn, whose mutex lets one of their requests run at a time,
 * and then through Conclude; Exchange takes no turn and raises the bare failure text. SendWithin
 * works on a second thread, but the codes are written only by the calling thread, once it has the
 * response.
 */
#include "dfe/security/request_sender.h"

#include <algorithm>
#include <utility>

#include <fmt/core.h>

#include "dfe/exception.h"
#include "dfe/transport/windows_errors.h"

namespace zarvo::dfe {
namespace {

/// What a time-out below one second is left with.
constexpr std::chrono::milliseconds kShortestWait{50};

// A wait of zero only asks whether the response is there, which is how SendWithin sorts out its
// finished workers.
bool Arrives(const std::future<HttpResponse>& response, std::chrono::milliseconds wait) {
  return response.wait_for(wait) == std::future_status::ready;
}

/// SEC_E_INTERNAL_ERROR: the system's TLS layer could not sign the handshake with the client's key.
constexpr int kTlsSigningFailed = static_cast<int>(0x80090304);

/// Where a key that signs the handshake wrongly shows.
bool HandshakeFailed(const HttpResponse& response) {
  return response.internal_error == kSecureChannelError || response.internal_error == kTlsSigningFailed;
}

}  // namespace

std::string RequestSender::Exchange(TSSLHttpLib library, HttpRequest request) {
  HttpResponse response = SendHttpRequest(library, std::move(request));
  KeepCodes(response);
  if (response.Failed()) throw EZUZeDFeException(response.failure);
  return std::move(response.body);
}

std::string RequestSender::Send(TSSLHttpLib library, HttpRequest request, bool check_status) {
  // Copied first, because the request is moved away before the error text is built.
  const std::string url = request.url;
  const std::string caveat = request.certificate.caveat;
  return Conclude(SendInTurn(library, std::move(request)), url, caveat, check_status);
}

std::string RequestSender::SendWithin(std::chrono::seconds deadline, TSSLHttpLib library, HttpRequest request,
                                      bool check_status) {
  // Clears the previous request's codes, so that a time-out or a refused request does not show
  // them as its own.
  KeepCodes({});
  if (request.body.empty() || request.url.empty()) throw EZUZeDFeException("TDFeSendThread, parâmetros inválidos");
  // Destroying a std::jthread joins it, so only workers whose response is ready are dropped; one
  // still running would block here.
  abandoned_.remove_if([](const Worker& worker) { return Arrives(worker.response, {}); });

  const std::string url = request.url;
  const std::string caveat = request.certificate.caveat;
  std::packaged_task<HttpResponse(std::stop_token)> task(
      [this, library, request = std::move(request)](const std::stop_token& abort) mutable {
        return SendInTurn(library, std::move(request), abort);
      });
  // Braces evaluate from left to right, so the future is taken before the task moves into the
  // thread.
  Worker worker{task.get_future(), std::jthread(std::move(task))};

  std::string answer;
  // The deadline includes the wait for the turn, which an abandoned request may still hold. Zero
  // seconds becomes 50 ms, and 5 seconds stays 5000 ms.
  if (Arrives(worker.response, std::max<std::chrono::milliseconds>(deadline, kShortestWait))) {
    try {
      // get() rethrows whatever the worker threw, so its exceptions and those of Conclude receive
      // the same prefix.
      answer = Conclude(worker.response.get(), url, caveat, check_status);
    } catch (const std::exception& error) {
      throw EZUZeDFeException(fmt::format("Erro na thread de envio: {}", error.what()));
    }
  } else {
    worker.thread.request_stop();
    // Parking the worker avoids the join that its destructor would do here, so the caller gets the
    // time-out without waiting for the thread.
    abandoned_.push_back(std::move(worker));
  }
  // An answer with an empty body ends here too.
  if (answer.empty()) throw EZUZeDFeException("Timeout - Não foi possível obter a resposta do servidor");
  return answer;
}

HttpResponse RequestSender::SendInTurn(TSSLHttpLib library, HttpRequest request, const std::stop_token& abort) {
  // The stop is checked only after the lock is held, since it may be requested during the wait.
  const std::scoped_lock turn(turn_);
  // A request given up while it waited for its turn must not reach the authority.
  return abort.stop_requested() ? HttpResponse() : SendHttpRequest(library, std::move(request), abort);
}

void RequestSender::KeepCodes(const HttpResponse& response) {
  status_ = response.status;
  internal_error_ = response.internal_error;
  delivery_ = response.delivery;
}

std::string RequestSender::Conclude(HttpResponse response, const std::string& url, const std::string& caveat,
                                    bool check_status) {
  KeepCodes(response);
  if (response.Failed() || (check_status && !IsHttpSuccess(response.status))) {
    // The certificate's caveat is shown only for the two codes of a failed handshake, where the
    // key may be the cause.
    const std::string about_key = !caveat.empty() && HandshakeFailed(response) ? caveat + "\r\n" : "";
    throw EZUZeDFeException(fmt::format("Erro Interno: {}\r\nErro HTTP: {}\r\nURL: {}\r\n{}\r\n{}{}",
                                        response.internal_error, response.status, url, response.error_description,
                                        about_key, response.body));
  }
  return std::move(response.body);
}

}  // namespace zarvo::dfe
