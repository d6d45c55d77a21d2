/*
 * Decides which notes a rule concerns, collects the lines of the rules that fail, and supplies the
 * amount and date tests used in their conditions. Findings::Check asks Covers first and calls a
 * row's condition only for a note within its scope; Add then appends the row's line. The lines are
 * the only state, so an empty text means that nothing failed.
 */
#include "nfe/rules/rule_table.h"

#include <cmath>
#include <limits>

#include <fmt/core.h>

#include "base/decimal.h"

namespace zarvo::nfe::rules {

bool Scope::Covers(const TNFe& note) const {
  if (modelo != 0 && note.Ide.modelo != modelo) return false;
  const bool from400 = note.infNFe.Versao >= kLayout400;
  if ((layouts == Layouts::kFrom400 && !from400) || (layouts == Layouts::kBelow400 && from400)) return false;
  switch (purposes) {
    case Purposes::kAny: return true;
    case Purposes::kSale: return OneOf(note.Ide.finNFe, fnNormal, fnComplementar);
    case Purposes::kReturn: return note.Ide.finNFe == fnDevolucao;
  }
  return false;
}

void Findings::Add(std::string_view line, const TProd* item) {
  lines_ += line;
  // The row's text has to bring the opening bracket itself: only the number and the closing one
  // are added.
  if (item != nullptr) lines_ += fmt::format("{}]", item->nItem);
  lines_ += "\r\n";
}

int Compare(Amount a, Amount b, double tolerance) {
  const double difference = a.value - b.value;
  // A difference of one thousandth can come out a hair above 0.001 in binary. Rounded first, it
  // still counts as equal, while 0.002 does not.
  if (RoundTo(std::fabs(difference), 9) <= tolerance) return 0;
  return difference > 0 ? 1 : -1;
}

Currency Plus(Currency a, Currency b) {
  std::int64_t units = 0;
  if (!__builtin_add_overflow(a.Units(), b.Units(), &units)) return Currency::FromUnits(units);
  // A sum overflows only when both amounts have the same sign, so the sign of `b` tells which end
  // was passed.
  return Currency::FromUnits(b.Units() > 0 ? std::numeric_limits<std::int64_t>::max()
                                           : std::numeric_limits<std::int64_t>::min());
}

Currency Minus(Currency a, Currency b) {
  std::int64_t units = 0;
  if (!__builtin_sub_overflow(a.Units(), b.Units(), &units)) return Currency::FromUnits(units);
  // The reverse of Plus: taking away a negative amount can only overflow upwards.
  return Currency::FromUnits(b.Units() < 0 ? std::numeric_limits<std::int64_t>::max()
                                           : std::numeric_limits<std::int64_t>::min());
}

// 3550308 gives 35, and 7 gives 7.
int FirstTwoDigits(int number) { return StrToIntDef(Left(std::to_string(number), 2), 0); }

bool MoreThanDaysApart(DateTime later, DateTime earlier, int days) {
  // Measured in milliseconds, not calendar days: exactly `days` times 24 hours is not yet more,
  // one millisecond longer is.
  return later.Milliseconds() - earlier.Milliseconds() > days * DateTime::kMillisecondsInDay;
}

}  // namespace zarvo::nfe::rules
