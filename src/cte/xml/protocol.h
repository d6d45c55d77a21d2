// The `protCTe` element of a document that is written or read inside its wrapper.
#pragma once

#include <string_view>

#include "cte/model/codes.h"
#include "cte/model/protocol.h"
#include "dfe/xml/ZUZeXmlWriter.h"

namespace zarvo::cte {

/// Fills an empty `protCTe`. A time of receipt that remembers no UTC offset gets that of the state `cUF`.
void WriteProtocol(TZUZeXmlWriter& writer, TZUZeXmlNode protCTe, TProcCTe& protocol, std::string_view versao, int cUF);

/// Leaves `protocol` alone when the element is missing.
void ReadProtocol(TZUZeXmlNode protCTe, TProcCTe& protocol);

}  // namespace zarvo::cte
