// When an optional group of a note counts as filled in, so that the XML carries it, and the JSON too.
#pragma once

#include "nfe/model/additional.h"
#include "nfe/model/parties.h"
#include "nfe/model/transport.h"

namespace zarvo::nfe {

bool IsPresent(const TTransporta& carrier);
bool IsPresent(const TretTransp& tax);
bool IsPresent(const TveicTransp& vehicle);
bool IsPresent(const TinfIntermed& intermediary);
bool IsPresent(const TInfAdic& info);
bool IsPresent(const TCompra& purchase);
bool IsPresent(const Tcana& cane);

}  // namespace zarvo::nfe
