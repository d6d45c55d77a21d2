// The web services that every family has. A family's `TWebServices` adds its own.
#pragma once

#include <string_view>

#include "dfe/services/batch_result.h"
#include "dfe/services/distribution_service.h"
#include "dfe/services/event_service.h"
#include "dfe/services/generic_service.h"
#include "dfe/services/reception.h"
#include "dfe/services/situation_query.h"
#include "dfe/services/status_service.h"

namespace zarvo::dfe {

/// Each service keeps its last answer until its next call.
struct ServiceSet {
  explicit ServiceSet(Component& component) : owner(component) {}

  /// Sends the documents and, when the authority answers with a receipt, asks for the result. A refusal is reported
  /// through GerarException, with the message of the service that got it.
  bool Envia(std::string_view ALote, bool ASincrono = false, bool AZipado = false);

  Component& owner;
  StatusService StatusServico{owner};
  Reception Enviar{owner};
  BatchResult Retorno{owner};
  ReceiptQuery Recibo{owner};
  SituationQuery Consulta{owner};
  EventService EnvEvento{owner};
  DistributionService DistribuicaoDFe{owner};
  GenericService EnvioWebService{owner};

 private:
  [[noreturn]] void RaiseUnanswered(std::string_view failure) const;
};

}  // namespace zarvo::dfe
