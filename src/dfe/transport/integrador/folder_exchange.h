// The Integrador's folder protocol: a request is renamed into one folder, and its answer awaited in another.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "base/exception.h"

namespace zarvo::dfe {

class EComandoIntegradorException : public EZUZeException {
 public:
  using EZUZeException::EZUZeException;
};

/// What every answer says of itself.
struct TIntegradorResposta {
  int Identificador = 0;
  std::string Codigo;  ///< "EE" for an error.
  std::string Valor;

  /// What the text lacks stays as it is.
  void LerResposta(std::string_view answer);
};

struct IntegradorFolders {
  std::string PastaInput = R"(C:\Integrador\Input\)";
  std::string PastaOutput = R"(C:\Integrador\Output\)";
  std::string PastaBackup;  ///< Empty for no copies of requests and answers.
  int Timeout = 30;         ///< Seconds; at least 25 are always waited.
};

class TComandoIntegrador {
 public:
  using Log = std::function<void(const std::string& line)>;

  /// `folders` must outlive it.
  TComandoIntegrador(const IntegradorFolders& folders, Log log) : folders_(folders), log_(std::move(log)) {}

  /// Blocks until the answer with this number arrives, and gives its result: the text of `retorno` or `Resposta`, or
  /// all of it for an error record or when it has no such element and no `Erro`. Raises EComandoIntegradorException.
  std::string EnviaComando(int number, std::string_view name, std::string_view document);
  void Clear();

  // The last exchange

  std::string Resposta;
  std::string Erro;
  bool ErroTimeout = false;
  TIntegradorResposta IntegradorResposta;

 private:
  /// Gives the path of the ".xml" file.
  std::string CreateRequest(const std::string& stem, std::string_view document) const;
  bool Withdraw(const std::string& path, std::string_view log_start) const;
  void Backup(const std::string& name, std::string_view bytes) const;
  std::string AguardaArqResposta(int number) const;
  std::string PegaResposta();
  [[noreturn]] void Fail(const std::string& message) const;

  const IntegradorFolders& folders_;
  Log log_;
};

}  // namespace zarvo::dfe
