/*
 * Formats values for print along two paths. Amounts, dates and moments have a fixed Brazilian
 * form, while the RegionalText overloads and DocumentNumberText take their separators from the
 * platform's current regional format at each call, so their output can differ between machines.
 */
#include "reports/forms/printed_text.h"

#include <fmt/core.h>

#include "base/number_mask.h"
#include "base/text.h"
#include "platform/locale.h"

namespace zarvo::reports {

std::string AmountText(Currency amount) { return FormatDecimal(amount, 2, kBrazilianSeparators); }

std::string DateText(DateTime date) { return FormatDateTime("dd/mm/yyyy", date); }

std::string MomentText(DateTime moment) { return FormatDateTime("dd/mm/yyyy hh:nn:ss", moment); }

std::string RegionalText(std::string_view mask, double value) {
  return FormatFloat(mask, value, platform::CurrentRegionalFormat().numbers);
}

std::string RegionalText(std::string_view mask, Currency value) {
  return FormatFloat(mask, value, platform::CurrentRegionalFormat().numbers);
}

// The conversion picks the Currency overload of RegionalText; 1234 fills the mask's nine places
// with leading zeros.
std::string DocumentNumberText(int number) { return RegionalText("000,000,000", Currency(number)); }

std::string EnvironmentText(dfe::TZUZeTipoAmbiente environment) {
  return environment == dfe::taProducao ? "PRODUÇÃO" : "HOMOLOGAÇÃO - SEM VALOR FISCAL";
}

std::string StatusText(int cStat, std::string_view xMotivo) { return fmt::format("{} - {}", cStat, xMotivo); }

std::string CreditsText(const dfe::TZUZeDFeReport& settings) { return settings.Sistema + " - " + settings.Usuario; }

std::string WithLineBreaks(std::string_view text, std::string_view line_break) {
  std::string broken;
  const auto take = [&](std::string_view marker) {
    // `text` is consumed only on a match, so a failed attempt leaves it whole for the next marker.
    if (!SameText(text.substr(0, marker.size()), marker)) return false;
    text.remove_prefix(marker.size());
    return true;
  };
  while (!text.empty()) {
    if ((text[0] == '<' && take("<BR>")) || (text[0] == '&' && take("&lt;BR&gt;"))) {
      broken += '\n';
    } else {
      broken += text[0];
      text.remove_prefix(1);
    }
  }
  // The configured break is replaced last, because one such as ";" also occurs inside "&lt;BR&gt;"
  // and would spoil that marker if it went first.
  return line_break.empty() ? broken : ReplaceAll(broken, line_break, "\n");
}

}  // namespace zarvo::reports
