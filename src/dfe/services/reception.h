// Sends the component's documents for authorisation. The answer has either the protocol, which is joined to its
// document and saved, or a receipt to ask for the result with.
#pragma once

#include <string>
#include <vector>

#include "dfe/services/service.h"

namespace zarvo::dfe {

class Document;

class Reception : public Service {
 public:
  explicit Reception(Component& owner);
  void Clear() override;

  std::string Lote;
  /// What the caller asks for; the family may have only one way.
  bool Sincrono = false;
  bool Zipado = false;

  /// Whether the documents were received, and their result is still to be asked for.
  bool Pending() const;
  /// Whether the answer denied the document, which has taken the denial as its record; `Protocolo` is the denial's.
  bool Denied() const { return denied_; }

  std::string Recibo;
  std::string Protocolo;
  std::string Chave;
  DateTime dhRecbto;
  int TMed = 0;
  /// The data message before its compression.
  std::string MsgUnZip;

 protected:
  void Describe(Call& call) override;
  void DefinirDadosMsg() override;
  void NothingWentOut() override;
  bool TratarResposta() override;
  std::string GerarPrefixoArquivo() override;
  std::string GerarMsgLog() override;

 private:
  std::string Pack() const;
  bool ReadReceipt();
  bool ReadProtocol();
  void TakeDenial(const Document& document);

  Shipment shipment_;
  /// The documents that this call marked as gone out.
  std::vector<Document*> marked_;
  bool has_receipt_ = false;
  bool denied_ = false;
};

}  // namespace zarvo::dfe
