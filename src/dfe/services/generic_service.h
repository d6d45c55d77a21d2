// Sends a message that the caller has made to an address that the caller gives.
#pragma once

#include <string>

#include "dfe/services/service.h"

namespace zarvo::dfe {

/// Any answer counts as success, a SOAP fault too; the content of its body is left in `RetWS`.
class GenericService : public Service {
 public:
  explicit GenericService(Component& owner);

  std::string XMLEnvio;
  std::string URLEnvio;
  /// The service's namespace too; when empty, `SoapAction` serves.
  std::string SoapActionEnvio;

  /// The message's own.
  const std::string& Versao() const { return VersaoServico; }

 protected:
  void DefinirURL() override;
  void DefinirServicoEAction() override;
  void DefinirDadosMsg() override;
  bool TratarResposta() override;
};

}  // namespace zarvo::dfe
