// The JSON argument of a document or an event batch, which is the text itself or the name of a file that holds it.
#pragma once

#include <string_view>

#include "dfe/json/binder.h"

namespace zarvo::dfe::json {

/// The object at the top of the text. A short argument that is neither XML, INI nor JSON text names a file, whose
/// absence counts as an empty text. Raises EZUZeException "String JSON informada não é válida" for a text that is not
/// shaped like JSON, and "Objeto JSON incorreto ou inválido" with the parser's reason for one that does not parse or
/// holds no object.
Json ParseJsonArgument(std::string_view text_or_path);

}  // namespace zarvo::dfe::json
