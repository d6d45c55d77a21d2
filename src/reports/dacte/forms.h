// The pages of the CT-e's printed forms. Each numbers its pages from 1.
#pragma once

#include <vector>

#include "cte/events/ZUZeCTe.EnvEvento.h"
#include "cte/services/voiding_request.h"
#include "reports/dacte/ZUZeCTeDACTeRLClass.h"
#include "reports/engine/flow.h"

namespace zarvo::reports::dacte {

std::vector<Page> LayOutA4(const cte::TCTe& cte, const TZUZeCTeDACTeRL& printer, const Sheet& sheet);
/// The compact DACTE, for `kA5Landscape`.
std::vector<Page> LayOutA5(const cte::TCTe& cte, const TZUZeCTeDACTeRL& printer, Sheet sheet);

/// Without its CT-e, the report has the event's own data alone.
std::vector<Page> LayOutEvent(const cte::TInfEventoCollectionItem& event, const cte::TCTe* cte,
                              const TZUZeCTeDACTeRL& printer, const Sheet& sheet);
std::vector<Page> LayOutVoiding(const cte::TinutCTe& request, const TZUZeCTeDACTeRL& printer, const Sheet& sheet);

}  // namespace zarvo::reports::dacte
