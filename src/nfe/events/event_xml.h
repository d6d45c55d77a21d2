// The XML of an NF-e event.
#pragma once

#include <string_view>

#include "dfe/xml/binder.h"
#include "nfe/events/ZUZeNFe.EventoClass.h"

namespace zarvo::nfe {

/// `x` stands on `infEvento`. `version` is the batch's, and serves only for writing.
void Bind(xml::Binder& x, TInfEvento& event, std::string_view version = {});

}  // namespace zarvo::nfe
