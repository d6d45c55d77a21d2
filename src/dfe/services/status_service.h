// Asks whether the authority's services are working.
#pragma once

#include <string>

#include "dfe/services/service.h"

namespace zarvo::dfe {

class StatusService : public Service {
 public:
  explicit StatusService(Component& owner);
  void Clear() override;

  DateTime dhRecbto;
  /// The mean time of an answer, in seconds.
  int TMed = 0;
  DateTime dhRetorno;
  std::string xObs;

 protected:
  void DefinirDadosMsg() override;
  bool TratarResposta() override;
  std::string GerarMsgLog() override;
};

}  // namespace zarvo::dfe
