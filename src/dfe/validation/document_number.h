// One-line checks of document numbers, which may carry their usual punctuation.
#pragma once

#include <string>
#include <string_view>

namespace zarvo::dfe {

/// A CNPJ or CPF without its punctuation: its digits and, since a CNPJ may have them, its letters, upper-cased as
/// the authorities write them. Wherever a document, a key, a file or an event names a party, it names it so.
std::string CNPJCPFCharacters(std::string_view number);

// What is wrong with the number, in the user's words; empty when it is valid.

std::string ValidarCPF(std::string_view number);
std::string ValidarCNPJ(std::string_view number);
std::string ValidarCNPJouCPF(std::string_view number);
std::string ValidarIE(std::string_view number, std::string_view UF);
std::string ValidarGTIN(std::string_view number);
/// The GTIN's own check, then that GS1 has given out its prefix.
std::string ValidarPrefixoGTIN(std::string_view number);

// The same, for callers that have a message of their own.

inline bool IsValidCPF(std::string_view number) { return ValidarCPF(number).empty(); }
inline bool IsValidCNPJ(std::string_view number) { return ValidarCNPJ(number).empty(); }
inline bool IsValidCNPJouCPF(std::string_view number) { return ValidarCNPJouCPF(number).empty(); }
inline bool IsValidIE(std::string_view number, std::string_view UF) { return ValidarIE(number, UF).empty(); }
inline bool IsValidGTIN(std::string_view number) { return ValidarGTIN(number).empty(); }
inline bool IsValidPrefixoGTIN(std::string_view number) { return ValidarPrefixoGTIN(number).empty(); }

}  // namespace zarvo::dfe
