// A carrier's program on Zarvo.DFe: it sets the CT-e up, fills documents through the exports and reads the answers.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>

#include "e2e/host/host.h"
#include "zarvo/dfe.h"

namespace zarvo::test {

/// The NF-e that a road CT-e carries, issued by its sender.
inline constexpr std::string_view kCarriedNFe = "35260334028316000103550010000001231739102840";
inline constexpr std::string_view kSender = "34028316000103";

/// A text of `count` decimal digits; GoogleTest's regular expressions differ between the platforms.
MATCHER_P(IsDigits, count, std::string(negation ? "is not " : "is ") + std::to_string(count) + " digits") {
  const std::string text(arg);
  return text.size() == static_cast<std::size_t>(count) && text.find_first_not_of("0123456789") == std::string::npos;
}

enum class Form { kRoad = 57, kOS = 67 };

class CTeHost : public HostTest {
 protected:
  /// The taxpayer is the usual one, or one of `tax_id`.
  explicit CTeHost(std::string_view tax_id = {}) : HostTest("Zarvo.DFe", Home::kProgramFolder, tax_id) {}

  /// CTe_Init for the taxpayer in São Paulo, in homologation, and CTe_NovoCTe.
  void Start() const;
  /// Fills the current CT-e through the exports, which each answer "OK": a road CT-e from São Paulo to Curitiba that
  /// carries an NF-e (or paper invoices, with their units and seals), or a CT-e OS for the charter of a bus. `modal` is
  /// the road modal's RNTRC or charter number; `emission` the form of emission, as CTe_Ide takes it.
  void Fill(Form form, int number, std::string_view modal = "12345678", bool paper = false,
            std::string_view emission = "teNormal") const;
  /// Start, Fill and CTe_Enviar, which must be authorised; gives the fields of its answer.
  std::vector<std::string> Authorise(Form form, int number) const;

  /// The one file below CTe/Autorizados/, which must be in the folder of its issuer and month.
  std::string Record() const;
  /// Started again, the host asks by the key of the CT-e that went out last, whose answer was lost: the authority's
  /// answer is the authorisation, and the record holds that CT-e. Gives the record.
  std::string ExpectLastSentRecovered();

  const std::string cnpj_ = taxpayer_.tax_id;
};

}  // namespace zarvo::test
