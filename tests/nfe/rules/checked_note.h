// Notes that fail no business rule, and the findings that a change to one of them draws.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/date_time.h"
#include "nfe/rules/ZUZeNFe.ValidarRegrasdeNegocio.h"

namespace zarvo::test {

inline constexpr const char* kOtherCNPJ = "11444777000161";
inline constexpr const char* kInvalidCNPJ = "11444777000162";
inline constexpr const char* kInvalidCPF = "12345678900";
inline constexpr int kRio = 3304557;
/// São Paulo's code with another check digit.
inline constexpr int kWrongDigit = 3550307;

/// The samples of one item, with an access key and the GTINs that layout 4.00 asks for.
nfe::TNFe SoundNFe();
nfe::TNFe SoundNFCe();

/// An hour after the samples' emission.
DateTime Agora();

/// Set up for the samples: São Paulo's authority in homologation, normal emission.
nfe::TNFeValidarRegras ValidatorFor(const nfe::TNFe& note);

/// The lines of the findings, without their header.
std::vector<std::string> Findings(nfe::TNFeValidarRegras& validator, DateTime agora = Agora());
std::vector<std::string> Findings(const nfe::TNFe& note, DateTime agora = Agora());

/// A sound note, what is changed in it, and the lines that the change draws.
struct Change {
  nfe::TNFe (*base)();
  std::function<void(nfe::TNFe&)> change;
  std::vector<std::string> lines;
};

void ExpectLines(const std::vector<Change>& changes);

}  // namespace zarvo::test
