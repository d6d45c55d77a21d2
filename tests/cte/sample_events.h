// A CT-e event for tests, of any type, with every field that some type has.
#pragma once

#include <string>

#include "cte/events/ZUZeCTe.EventoClass.h"

namespace zarvo::test {

/// The key of a document of that model, issued by the carrier of the sample documents.
std::string SampleEventKey(int model = 57);
/// Has every field of every type, so that a body that writes too much fails its schema. It is of the document of
/// `SampleEventKey()`.
cte::TInfEvento SampleCTeEvent(cte::TdfeTpEvento type);

}  // namespace zarvo::test
