// Every enumeration of the NF-e and the NFC-e with its converters, and those that all families share.
#pragma once

#include "dfe/codes/ZUZeDFe.Conversao.h"  // IWYU pragma: export
#include "nfe/model/document_codes.h"     // IWYU pragma: export
#include "nfe/model/event_codes.h"        // IWYU pragma: export
#include "nfe/model/item_codes.h"         // IWYU pragma: export
#include "nfe/model/service_codes.h"      // IWYU pragma: export
