// A carrier's program on Zarvo.DFe: it sets the MDF-e up, fills manifests through the exports and reads the answers.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>

#include "e2e/host/host.h"
#include "zarvo/dfe.h"

namespace zarvo::test {

/// The CT-e that every manifest carries, issued by the same carrier.
inline constexpr std::string_view kCarriedCTe = "35260311222333000181570010000000011735192640";
/// The hirer, the owner of the trailer and the insurer.
inline constexpr std::string_view kPartner = "11444777000161";
inline constexpr int kSaoPauloState = 35;
inline constexpr int kRioDeJaneiroState = 33;
inline constexpr int kRioDeJaneiro = 3304557;

class MDFeHost : public HostTest {
 protected:
  /// The taxpayer is the usual one, or one of `tax_id`.
  explicit MDFeHost(std::string_view tax_id = {}) : HostTest("Zarvo.DFe", Home::kProgramFolder, tax_id) {}

  /// MDFe_Init for the taxpayer in São Paulo, in homologation.
  void Start() const;
  /// Fills the current MDF-e: a road manifest from São Paulo to Rio de Janeiro with every group of the exports, which
  /// each answer "OK".
  void Fill(int number) const;
  /// Start, Fill, MDFe_Gerar and MDFe_Enviar, which must succeed; gives the fields of MDFe_DadosRetorno.
  std::vector<std::string> Authorise(int number) const;

  /// The one file below MDFe/Autorizados/, which must be in the folder of its issuer and month.
  std::string Record() const;

  const std::string cnpj_ = taxpayer_.tax_id;
};

/// A text of `count` digits. (Google Test's regular expressions on Windows know no repetition count.)
testing::Matcher<const std::string&> Digits(std::size_t count);

}  // namespace zarvo::test
