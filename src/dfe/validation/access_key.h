// The 44 characters that name a fiscal document: state (2), year and month (4), issuer (14), model (2), series (3),
// number (9), emission type (1), numeric code (8) and check digit (1). All are digits but the first twelve of a CNPJ,
// which may be letters; each character counts in the check digit as its code less that of "0" ("A" is 17).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/date_time.h"

namespace zarvo::dfe {

/// A numeric code of 7 or 8 digits that is neither the document's number nor one of the easily guessed ones.
bool ValidarCodigoDFe(int code, int document_number, int digits = 8);
/// Draws such a code.
int GerarCodigoDFe(int document_number, int digits = 8);

/// The key within a text, as it is written: its letters and digits from the first digit on. An identifier's prefix
/// ("NFe", "CTe", "MDFe", "ID") and the blanks and dots of a printed key fall away; the letters of a CNPJ stay.
std::string KeyCharacters(std::string_view text);

/// A `code` of 0 or -1 is drawn at random, and one below -1 is written as zeros. A `site` other than -1 takes the first
/// of the code's eight places. A field that is too long keeps its leftmost digits.
std::string GerarChaveAcesso(int cUF, DateTime emission, std::string_view CNPJ, int series, int number, int tpEmis,
                             int code, int model = 55, int site = -1);

/// The check digit of a key's first 43 characters; none for any other count.
std::optional<int> GerarDigito(std::string_view key);

/// Length, the places of letters, check digit, state, month and issuer. Here and below, the key is read from the text
/// by `KeyCharacters`.
bool ValidarChave(std::string_view key);
bool ValidarAAMM(std::string_view AAMM);

/// In groups of four.
std::string FormatarChaveAcesso(std::string_view key);

// A field that is missing gives 0 or the empty text.

/// Unlike the others, counts every character of the key.
std::string ExtrairModeloChaveAcesso(std::string_view key);
int ExtrairUFChaveAcesso(std::string_view key);
/// Eleven characters where model, series and emission type say that the issuer is a person, else fourteen.
std::string ExtrairCNPJCPFChaveAcesso(std::string_view key);
int ExtrairSerieChaveAcesso(std::string_view key);
int ExtrairTipoEmissaoChaveAcesso(std::string_view key);
int ExtrairCodigoChaveAcesso(std::string_view key);
int ExtrairDigitoChaveAcesso(std::string_view key);

/// `hashCSRT`, with which the technical responsible vouches for a key: Base64 of the SHA-1 of both texts.
std::string CalcularHashCSRT(std::string_view CSRT, std::string_view key);

/// The check digit of the 35 characters of the key that a form printed in contingency carries: digits, but for the
/// party's CNPJ in the 4th to 17th, whose first twelve may be letters. None for any other text.
std::optional<int> ContingencyDigit(std::string_view characters);
/// Those characters followed by their check digit. Raises EConvertError where there is none.
std::string WithContingencyDigit(const std::string& characters);

}  // namespace zarvo::dfe
