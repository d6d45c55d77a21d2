// The INI argument of a document or an event batch, which is the text itself or the name of a file that holds it, and
// the tests by which the JSON argument is told from a file name too.
#pragma once

#include <string>
#include <string_view>

#include "base/ini_file.h"

namespace zarvo::dfe {

/// An argument with "[", "]" and "=" is INI text, in which "\x" and two hexadecimal digits stand for that byte of the
/// host's code page. A file has no such escapes but "\x5Cx", by which our writers protect a value's own "\x". Raises
/// EZUZeException for a missing file and for an argument that can be neither.
TMemIniFile LerIniArquivoOuString(std::string_view text_or_path);

/// Holds "[", "]" and "=", and so is INI text rather than the name of a file.
bool IsIniText(std::string_view text);
/// Trimmed, begins with "{" and ends with "}", or begins with "[" and ends with "]".
bool IsJsonText(std::string_view text);
/// Whether an argument that is no INI text may name a file: it is not empty, is shorter than 255 characters, and looks
/// like neither XML nor JSON.
bool CanBeFileName(std::string_view text);

/// Writes the backslash of whatever would be read as an escape as "\x5C", so that the value comes back as it is.
std::string ProtectEscapes(std::string_view value);

}  // namespace zarvo::dfe
