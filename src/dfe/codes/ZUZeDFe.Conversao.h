// The enumerations that the document families share, with their converters. Many have two converters from text: a
// lenient one and a strict one, as base/code_table.h explains.
#pragma once

#include "dfe/codes/event_types.h"       // IWYU pragma: export
#include "dfe/codes/general_codes.h"     // IWYU pragma: export
#include "dfe/codes/states.h"            // IWYU pragma: export
#include "dfe/codes/tax_codes.h"         // IWYU pragma: export
#include "dfe/codes/tax_reform_codes.h"  // IWYU pragma: export
