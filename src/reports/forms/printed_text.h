// How the forms of the transport documents spell numbers, moments, addresses and the authority's answers.
#pragma once

#include <string>
#include <string_view>

#include "base/currency.h"
#include "base/date_time.h"
#include "dfe/ZUZeDFeReport.h"
#include "dfe/codes/general_codes.h"

namespace zarvo::reports {

inline constexpr const char* kHomologationNotice = "AMBIENTE DE HOMOLOGAÇÃO - SEM VALOR FISCAL";
inline constexpr const char* kPrintTimeCaption = "DATA E HORA DA IMPRESSÃO: ";

// Always the Brazilian way

/// "1.234,50"
std::string AmountText(Currency amount);
/// "31/12/2025"
std::string DateText(DateTime date);
/// "31/12/2025 14:30:00"
std::string MomentText(DateTime moment);

// With the user's separators

/// By a mask of `FormatFloat`.
std::string RegionalText(std::string_view mask, double value);
std::string RegionalText(std::string_view mask, Currency value);
/// "000.001.234"
std::string DocumentNumberText(int number);

/// "PRODUÇÃO", or a warning.
std::string EnvironmentText(dfe::TZUZeTipoAmbiente environment);
/// "100 - Autorizado o uso"
std::string StatusText(int cStat, std::string_view xMotivo);
/// The printer's `Sistema` and `Usuario`, with a dash between them whether they are set or not.
std::string CreditsText(const dfe::TZUZeDFeReport& settings);

/// Turns the marker "<BR>" in any letter case, also with its brackets escaped, and `line_break` into line feeds.
std::string WithLineBreaks(std::string_view text, std::string_view line_break);

/// Of any family's address.
std::string StreetText(const auto& address) { return address.xLgr + ", " + address.nro; }
std::string TownText(const auto& address) { return address.xMun + " - " + address.UF; }

}  // namespace zarvo::reports
