// Asks for the result of a batch by its receipt.
#pragma once

#include <string>

#include "dfe/services/messages/batch.h"
#include "dfe/services/service.h"

namespace zarvo::dfe {

class Document;
class Reception;

/// Asks once, and changes no document. True when the batch has been processed.
class ReceiptQuery : public Service {
 public:
  explicit ReceiptQuery(Component& owner);
  void Clear() override;

  std::string Recibo;

  int cMsg = 0;
  std::string xMsg;
  TRetConsReciDFe Retorno;

 protected:
  ReceiptQuery(Component& owner, const Identity& identity) : Service(owner, identity) {}

  void Describe(Call& call) override { DescribeFirstDocument(call); }
  void DefinirDadosMsg() override;
  bool TratarResposta() override;
  std::string GerarMsgLog() override;
};

/// Waits, asks until the batch has left processing, and gives each document its protocol.
class BatchResult : public ReceiptQuery {
 public:
  explicit BatchResult(Component& owner);
  /// True when some document of the collection is confirmed.
  bool Executar() override;
  /// Also takes back, in memory, the protocols that the last answer gave.
  void Clear() override;
  /// Shows the outcome of a synchronous send as its own.
  void AlimentaRetorno(const Reception& reception);

  // Of the first protocol.
  std::string Protocolo;
  std::string Chave;

 protected:
  void FinalizarServico() override {}
  std::string GerarPrefixoArquivo() override;
  std::string GerarMsgLog() override;

 private:
  void Poll();
  bool TratarRespostaFinal();
  void AttachProtocols();
};

}  // namespace zarvo::dfe
