// The access key and the checks of single fields, which every document family uses. The helpers over a document's text
// are in dfe/xml/element_text.h and dfe/xml/signature_template.h.
#pragma once

#include "dfe/codes/states.h"                // IWYU pragma: export
#include "dfe/validation/access_key.h"       // IWYU pragma: export
#include "dfe/validation/document_number.h"  // IWYU pragma: export
#include "dfe/validation/field_checks.h"     // IWYU pragma: export
#include "dfe/validation/municipality.h"     // IWYU pragma: export
#include "dfe/validation/time_zone.h"        // IWYU pragma: export
