// The rule of each kind of document number. Only TZUZeValidador calls these.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zarvo::dfe {

struct Candidate {
  std::string number;  ///< Cleaned, and never empty.
  std::string_view as_given;
  std::string_view UF;
  bool adjust_length = false;

  /// Brings the number to `length` if that is allowed, and tells whether it has that length.
  bool FitTo(std::size_t length);
};

struct Verdict {
  std::string problem;            ///< Empty for a valid number.
  std::string digits;             ///< The check digits as they should be.
  std::string_view digits_label;  ///< What introduces them after the problem, where they are worth showing.
};

Verdict CheckCPF(Candidate& candidate);
Verdict CheckCNPJ(Candidate& candidate);
Verdict CheckCAEPF(Candidate& candidate);
Verdict CheckPIS(Candidate& candidate);
Verdict CheckUF(Candidate& candidate);
Verdict CheckStateRegistration(Candidate& candidate);
Verdict CheckSuframa(Candidate& candidate);
Verdict CheckCEP(Candidate& candidate);
Verdict CheckCheque(Candidate& candidate);
Verdict CheckCreditCard(Candidate& candidate);
Verdict CheckGTIN(Candidate& candidate);
Verdict CheckGTINPrefix(Candidate& candidate);
Verdict CheckRenavam(Candidate& candidate);
Verdict CheckDrivingLicence(Candidate& candidate);
Verdict CheckPlate(Candidate& candidate);
Verdict CheckHealthCard(Candidate& candidate);
Verdict CheckEmail(Candidate& candidate);

/// The verdict on a state abbreviation.
Verdict JudgeUF(std::string_view UF);

}  // namespace zarvo::dfe
