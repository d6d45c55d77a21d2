// The nine web services of the MDF-e. All but the query for the manifests not yet closed are the engine's.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "dfe/services/service_set.h"
#include "mdfe/services/not_closed_messages.h"

namespace zarvo::mdfe {

/// Lists an issuer's manifests that are authorised and not yet closed. True also when there is none.
class TMDFeConsultaMDFeNaoEnc : public Service {
 public:
  explicit TMDFeConsultaMDFeNaoEnc(Component& owner);
  void Clear() override;

  std::string CNPJCPF;

  std::vector<TRetInfMDFeCollectionItem> InfMDFe;

 private:
  void DefinirDadosMsg() override;
  bool TratarResposta() override;
  std::string GerarMsgLog() override { return LogHead() + LogStatus() + LogState(); }
};

struct TWebServices : ServiceSet {
  using ServiceSet::ServiceSet;

  /// A refusal is reported through GerarException.
  bool ConsultaMDFeNaoEnc(std::string_view ACNPJCPF);

  TMDFeConsultaMDFeNaoEnc ConsMDFeNaoEnc{owner};
};

}  // namespace zarvo::mdfe
