// The rejection rules as ordered tables: each row gives the authority's code, the notes that it concerns, the
// condition under which the authority rejects the note, and the authority's text. Also the tests that the rows share.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "base/currency.h"
#include "base/date_time.h"
#include "base/text.h"
#include "nfe/ZUZeNFe.Classes.h"

namespace zarvo::nfe::rules {

enum class Layouts { kAny, kBelow400, kFrom400 };
enum class Purposes {
  kAny,
  kSale,    ///< A normal or a complementary note.
  kReturn,  ///< A note of returned goods.
};

/// Which notes a rule concerns.
struct Scope {
  int modelo = 0;  ///< kModeloNFe or kModeloNFCe; 0 for every model.
  Layouts layouts = Layouts::kAny;
  Purposes purposes = Purposes::kAny;

  bool Covers(const TNFe& note) const;
};

inline constexpr Scope kAll{};
inline constexpr Scope kNFe{.modelo = kModeloNFe};
inline constexpr Scope kNFCe{.modelo = kModeloNFCe};
inline constexpr Scope kFrom400{.layouts = Layouts::kFrom400};

/// A rule about a `Subject`: the note, or one of its items or entries with the note.
template <typename Subject>
struct Rule {
  int code;
  Scope scope;
  bool (*broken)(const Subject&);
  /// The line of a failure as the authority words it, blanks and repetitions included. That of an item rule is
  /// completed by the item's number.
  std::string_view line;
};

/// Each line begins with its rule's code and a hyphen.
template <typename Subject, std::size_t Count>
consteval bool LinesBeginWithTheirCodes(const Rule<Subject> (&rules)[Count]) {
  for (const Rule<Subject>& rule : rules) {
    const std::string_view line = rule.line;
    const bool begins = line.size() > 4 && line[0] == '0' + rule.code / 100 && line[1] == '0' + rule.code / 10 % 10 &&
                        line[2] == '0' + rule.code % 10 && line[3] == '-';
    if (!begins) return false;
  }
  return true;
}

/// The note, and where it is to be sent.
struct Context {
  const TNFe& note;
  DateTime agora;  ///< Against which every rule on time is measured.
  TZUZeTipoAmbiente Ambiente;
  int tpEmis;  ///< The configured emission type as its layout code.
  int CodigoUF;
};

/// The lines of the failed rules, in the order of evaluation.
class Findings {
 public:
  /// Adds a line for each row of `rules` that concerns the note and whose condition holds for `subject`. An item's
  /// lines end with its number.
  template <typename Subject, std::size_t Count>
  void Check(const Rule<Subject> (&rules)[Count], const Subject& subject, const TNFe& note,
             const TProd* item = nullptr) {
    for (const Rule<Subject>& rule : rules) {
      if (rule.scope.Covers(note) && rule.broken(subject)) Add(rule.line, item);
    }
  }

  const std::string& Lines() const { return lines_; }

 private:
  void Add(std::string_view line, const TProd* item);

  std::string lines_;
};

// Amounts. Two amounts are equal when their difference, rounded to nine decimals, is within the tolerance.

inline constexpr double kTolerance = 0.001;

/// A currency value or a computed one, taken as a floating-point number. Implicit, so that the rows read as sums.
struct Amount {
  constexpr Amount(Currency amount) : value(amount.ToDouble()) {}
  constexpr Amount(double amount) : value(amount) {}
  friend constexpr Amount operator-(Amount a, Amount b) { return a.value - b.value; }
  friend constexpr Amount operator+(Amount a, Amount b) { return a.value + b.value; }

  double value;
};

/// -1, 0 or 1.
int Compare(Amount a, Amount b, double tolerance = kTolerance);
inline bool Differs(Amount a, Amount b, double tolerance = kTolerance) { return Compare(a, b, tolerance) != 0; }
inline bool Greater(Amount a, Amount b) { return Compare(a, b) > 0; }
inline bool Less(Amount a, Amount b) { return Compare(a, b) < 0; }
template <typename... Amounts>
bool AnyAboveZero(Amounts... amounts) {
  return (Greater(amounts, 0.0) || ...);
}
template <typename... Amounts>
bool AnyDiffersFromZero(Amounts... amounts) {
  return (Differs(amounts, 0.0) || ...);
}

/// The sum in ten-thousandths. It stops at the largest amount rather than raising, so that no amount in a note makes
/// the check fail: such a sum matches no total.
Currency Plus(Currency a, Currency b);
Currency Minus(Currency a, Currency b);

// Texts and codes

/// The first two characters of the decimal text, as a number; 0 when they are none.
int FirstTwoDigits(int number);

// Dates

bool MoreThanDaysApart(DateTime later, DateTime earlier, int days);

// The rules of a check, in the order of evaluation.

/// The rules that every note meets first, those of its model, and those on its parties and places.
void CheckNote(const Context& context, Findings& findings);
/// The rules on each item, then those that compare the totals with the items' sums, and those on the payments.
void CheckItemsAndTotals(const Context& context, Findings& findings);

}  // namespace zarvo::nfe::rules
