// The XML of a CT-e event.
#pragma once

#include <string_view>

#include "cte/events/ZUZeCTe.EventoClass.h"
#include "dfe/xml/binder.h"

namespace zarvo::cte {

/// `x` stands on `infEvento`. `version` is the batch's, and serves only for writing.
void Bind(xml::Binder& x, TInfEvento& event, std::string_view version = {});

}  // namespace zarvo::cte
