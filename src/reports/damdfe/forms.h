// The pages of the MDF-e's printed forms. Each numbers its pages from 1.
#pragma once

#include <vector>

#include "mdfe/events/ZUZeMDFe.EnvEvento.h"
#include "reports/damdfe/ZUZeMDFeDAMDFeRLClass.h"
#include "reports/engine/flow.h"

namespace zarvo::reports::damdfe {

std::vector<Page> LayOutDamdfe(const mdfe::TMDFe& manifest, const TZUZeMDFeDAMDFeRL& printer, const Sheet& sheet);

/// Without its manifest, the report has the event's own data alone.
std::vector<Page> LayOutEvent(const mdfe::TInfEventoCollectionItem& event, const mdfe::TMDFe* manifest,
                              const TZUZeMDFeDAMDFeRL& printer, const Sheet& sheet);

}  // namespace zarvo::reports::damdfe
