// The host's arguments as our own types. What cannot be converted raises EConvertError.
#pragma once

#include <string>
#include <string_view>

#include "base/currency.h"
#include "base/date_time.h"

namespace zarvo::abi {

/// A null pointer is an empty text. The host's 8-bit text: see platform::FromAnsi.
std::string Text(const char* argument);

/// An XML text, which says its own encoding: read as its declaration says, and as UTF-8 when it declares none, whatever
/// the host's code page (see dfe::DecodeXml). A null pointer is an empty text; one in UTF-16, of which a C text holds
/// only the start, raises EConvertError.
std::string Xml(const char* argument);

/// Whether there is more than blanks.
bool IsGiven(const char* argument);

// What must be a number or a date raises EConvertError when it is not, with a message in Portuguese that names the
// argument, by its `name` in the C interface, and says what it takes.

/// A whole number that comes as text.
int Number(const char* argument, std::string_view name);
/// A whole number that people write with separators, as a postal code ("01001-000"): its digits, once it has nothing
/// but digits, hyphens, dots and blanks.
int Digits(const char* argument, std::string_view name);

/// A state's abbreviation, which hosts write in any case.
std::string State(const char* argument);

/// A date, with or without a time, in the regional format.
DateTime Moment(const char* argument, std::string_view name);
/// A date alone, in the regional format.
DateTime Day(const char* argument, std::string_view name);

/// An amount that comes as text, in the regional format and without grouping: "1500,50".
Currency TextAmount(const char* argument, std::string_view name);

/// Refuses the infinities and "not a number".
double Finite(double argument, std::string_view name);

/// Ten thousand times the argument, rounded to the nearest integer, ties to even.
Currency Amount(double argument, std::string_view name);

}  // namespace zarvo::abi
