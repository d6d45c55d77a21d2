// The host's arguments as our own types. What cannot be converted raises EConvertError.
#pragma once

#include <string>

#include "base/currency.h"
#include "base/date_time.h"

namespace zarvo::abi {

/// A null pointer is an empty text. The host's 8-bit text: see platform::FromAnsi.
std::string Text(const char* argument);

/// An XML text, which says its own encoding: read as its declaration says, and as UTF-8 when it declares none, whatever
/// the host's code page. A null pointer is an empty text.
std::string Xml(const char* argument);

/// Whether there is more than blanks.
bool IsGiven(const char* argument);

/// A whole number that comes as text.
int Number(const char* argument);
/// A whole number that people write with separators, as a postal code ("01001-000"): its digits, once it has nothing
/// but digits, hyphens, dots and blanks. Any other text raises as Number does.
int Digits(const char* argument);

/// A state's abbreviation, which hosts write in any case.
std::string State(const char* argument);

/// A date, with or without a time, in the regional format.
DateTime Moment(const char* argument);

/// Refuses the infinities and "not a number".
double Finite(double argument);

/// Ten thousand times the argument, rounded to the nearest integer, ties to even.
Currency Amount(double argument);

}  // namespace zarvo::abi
