// The bridge to the Integrador: an outside program that, in some installations, stands between us and the authority,
// and validates electronic payments. Every call blocks until its answer arrives.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/exception.h"
#include "dfe/log_handler.h"
#include "dfe/transport/integrador/folder_exchange.h"
#include "dfe/transport/integrador/payment_messages.h"
#include "dfe/transport/integrador/request_document.h"

namespace zarvo::dfe {

class EIntegradorException : public EZUZeException {
 public:
  using EZUZeException::EZUZeException;
};

class TZUZeIntegrador : public IntegradorFolders {
 public:
  TZUZeIntegrador() = default;
  TZUZeIntegrador(const TZUZeIntegrador&) = delete;
  TZUZeIntegrador& operator=(const TZUZeIntegrador&) = delete;

  std::string ArqLOG;  ///< Takes the lines that `OnGravarLog` leaves untreated.
  TZUZeGravarLog OnGravarLog;
  /// May replace the random request number; by one below 1 it keeps it.
  std::function<void(int& NumeroSessao)> OnGetNumeroSessao;
  /// The access key of the one validator that wants a decimal comma in `ValorTotalVenda`.
  std::string ChaveAcessoComVirgula;

  // The generic call

  std::string NomeComponente;
  std::string NomeMetodo;
  ParameterList Parametros;
  int NumeroSessao = 0;

  /// The homologation environment has methods of its own, with an "H" in front.
  void SetNomeMetodo(std::string_view AValue, bool homologation);
  /// Forgets the four above.
  void Clear();
  int GerarNumeroSessao();
  /// Gives the result, which `Respostas` holds split at every "|".
  std::string Enviar(bool AdicionarNumeroSessao = true);
  std::string ConsultarNumeroSessaoIntegrador(int ANumeroSessao);

  // The payment validator. Each call gives its message a new `Identificador`.

  TRespostaPagamento EnviarPagamento(TEnviarPagamento& message);
  TRespostaStatusPagamento EnviarStatusPagamento(TStatusPagamento& message);
  TRespostaVerificarStatusValidador VerificarStatusValidador(TVerificarStatusValidador& message);
  TRetornoRespostaFiscal RespostaFiscal(TRespostaFiscal& message);

  // The last call

  std::vector<std::string> Respostas;
  const std::string& UltimaResposta() const { return command_.Resposta; }
  const std::string& ErroResposta() const { return command_.Erro; }
  bool ErroTimeout() const { return command_.ErroTimeout; }

 private:
  /// Gives the whole answer.
  const std::string& CallValidator(PaymentRequest& message, IntegradorRequest request);
  void DoLog(const std::string& text) const;
  [[noreturn]] void Fail(const std::string& message) const;

  TComandoIntegrador command_{*this, [this](const std::string& line) { DoLog(line); }};
  std::string access_key_;  ///< Of the call in progress, as the request has it.
};

}  // namespace zarvo::dfe
