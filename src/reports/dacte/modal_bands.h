// What the DACTE shows of the mode of transport. Rail, pipeline and multimodal transport have no band of their own.
#pragma once

#include "reports/dacte/texts.h"

namespace zarvo::reports::dacte {

// Each is hidden for a CT-e of another modal, and for a kind of CT-e that has no such data.

/// Below layout 3.00, a full load adds its vehicles, toll vouchers, driver and seals.
Block ModRodoviario(const TCTe& cte);
Block ModAereo(const TCTe& cte);
Block ModAquaviario(const TCTe& cte);

}  // namespace zarvo::reports::dacte
