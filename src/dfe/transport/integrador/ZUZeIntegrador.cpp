/*
 * Sends commands to the Integrador and logs both ways. `Enviar` serves the general calls, built
 * from the component, method and parameters set beforehand, and splits the answer into
 * `Respostas`. The payment calls go through `CallValidator` instead, and their answers are parsed
 * from XML. Both paths draw a session number and note the access key before logging, so that
 * `DoLog` can mask it.
 */
#include "dfe/transport/integrador/ZUZeIntegrador.h"

#include <fmt/core.h>

#include "base/text.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/random.h"

namespace zarvo::dfe {

void TZUZeIntegrador::SetNomeMetodo(std::string_view AValue, bool homologation) {
  NomeMetodo = (homologation ? "H" : "") + std::string(AValue);
}

void TZUZeIntegrador::Clear() {
  NomeComponente.clear();
  NomeMetodo.clear();
  Parametros = {};
  NumeroSessao = 0;
}

int TZUZeIntegrador::GerarNumeroSessao() {
  constexpr int kRange = 999'999;
  const int random = platform::Random(kRange);
  int chosen = random;
  // The host may put its own number in place of the random one. One below 1 is ignored: 0 or -5
  // falls back to `random`.
  if (OnGetNumeroSessao) OnGetNumeroSessao(chosen);
  NumeroSessao = chosen < 1 ? random : chosen;
  return NumeroSessao;
}

std::string TZUZeIntegrador::Enviar(bool AdicionarNumeroSessao) {
  Respostas.clear();
  command_.Clear();
  GerarNumeroSessao();
  // Must follow `GerarNumeroSessao`, so that the parameter and the envelope carry the same number.
  if (AdicionarNumeroSessao) Parametros.SetFirst("numeroSessao", std::to_string(NumeroSessao));
  if (NomeMetodo.empty()) Fail("NomeMetodo não definido");

  // Set before the first line that shows the document, or the key would be logged in clear.
  access_key_ = ParameterText(Parametros.Value(kAccessKeyParameter));
  const std::string document = IntegradorRequest{NumeroSessao, NomeComponente, NomeMetodo, {}, Parametros}.Xml();
  DoLog(fmt::format("Sessão: {}, Dados: {}", NumeroSessao, document));
  const std::string name = NomeMetodo + FormatDateTime("-yyyymmddhhnnss", platform::Now());
  std::string result = command_.EnviaComando(NumeroSessao, name, document);
  DoLog(fmt::format("Sessão: {}, Resposta: {}", NumeroSessao, result));
  if (result.empty()) Fail(command_.Erro.empty() ? "Sem resposta do Integrador" : command_.Erro);

  // Drops a leading backslash and quote, which would otherwise stick to the first field: `\"12|ok`
  // gives "12" and "ok".
  if (result.starts_with(R"(\")")) result.erase(0, 2);
  Respostas = Split(result, '|');
  return result;
}

std::string TZUZeIntegrador::ConsultarNumeroSessaoIntegrador(int ANumeroSessao) {
  DoLog(fmt::format("ConsultarNumeroSessaoIntegrador( {} )", ANumeroSessao));
  Clear();
  NomeComponente = "ConsultaNumeroSessao";
  NomeMetodo = "numeroSessao";
  Parametros.Set("numeroSessao", std::to_string(ANumeroSessao));
  // The number asked about is already a parameter. Passing true would put this call's own session
  // number under the same name.
  return Enviar(/*AdicionarNumeroSessao=*/false);
}

TRespostaPagamento TZUZeIntegrador::EnviarPagamento(TEnviarPagamento& message) {
  return TRespostaPagamento::FromXml(CallValidator(message, message.Request(ChaveAcessoComVirgula)));
}

TRespostaStatusPagamento TZUZeIntegrador::EnviarStatusPagamento(TStatusPagamento& message) {
  return TRespostaStatusPagamento::FromXml(CallValidator(message, message.Request()));
}

TRespostaVerificarStatusValidador TZUZeIntegrador::VerificarStatusValidador(TVerificarStatusValidador& message) {
  return TRespostaVerificarStatusValidador::FromXml(CallValidator(message, message.Request()));
}

TRetornoRespostaFiscal TZUZeIntegrador::RespostaFiscal(TRespostaFiscal& message) {
  return TRetornoRespostaFiscal::FromXml(CallValidator(message, message.Request()));
}

// Takes `request` by value to stamp it with the number that `message` also keeps. The result
// refers to text held by `command_`, so callers parse it at once, before another command can
// change it.
const std::string& TZUZeIntegrador::CallValidator(PaymentRequest& message, IntegradorRequest request) {
  message.Identificador = request.Identificador = GerarNumeroSessao();
  access_key_ = ParameterText(message.ChaveAcessoValidador);
  const std::string document = request.Xml();
  DoLog(fmt::format("{}( {} )", request.NomeMetodo, document));
  command_.EnviaComando(NumeroSessao, request.NomeMetodo, document);
  return command_.Resposta;
}

void TZUZeIntegrador::DoLog(const std::string& text) const {
  // The key is masked wherever it occurs in the line, for the host's handler as well as for the
  // file.
  const std::string line = access_key_.empty() ? text : ReplaceAll(text, access_key_, "********");
  // A handler that returns true has taken the line; otherwise it goes to the file, if one is
  // named.
  if ((OnGravarLog && OnGravarLog(line)) || ArqLOG.empty()) return;
  try {
    platform::AppendToFile(ArqLOG, FormatDateTime("dd/mm/yy hh:nn:ss:zzz - ", platform::Now()) + line + "\r\n");
  } catch (const platform::EFileError&) {  // NOLINT(bugprone-empty-catch): a lost line must not cost a payment's answer
  }
}

void TZUZeIntegrador::Fail(const std::string& message) const {
  DoLog("EIntegradorException: " + message);
  throw EIntegradorException(message);
}

}  // namespace zarvo::dfe
