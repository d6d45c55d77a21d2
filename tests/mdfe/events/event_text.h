// From an event to its request, in one call.
#pragma once

#include <string>

#include "mdfe/events/ZUZeMDFe.EnvEvento.h"

namespace zarvo::mdfe {

inline std::string Request(const TInfEvento& event, const TSignature& signature = {},
                           const std::string& versao = "3.00") {
  TEventoMDFe batch;
  batch.Versao = versao;
  batch.Evento.push_back({event, signature});
  batch.GerarXml();
  return batch.XmlEnvio;
}

}  // namespace zarvo::mdfe
