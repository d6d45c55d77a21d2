// A shop's program on Zarvo.NFe: it sets the library up, fills notes through the exports and reads the answers.
#pragma once

#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>

#include "e2e/host/host.h"
#include "zarvo/nfe.h"

namespace zarvo::test {

/// The security code of the NFC-e's QR code, and its number as Inicializar takes it.
inline constexpr std::string_view kCSC = "A1B2C3D4E5F6071829304A5B6C7D8E9F";
inline constexpr std::string_view kIdCSC = "1";
/// The page of São Paulo's homologation environment, as the published service tables have it.
inline constexpr std::string_view kQrCodePage = "https://www.homologacao.nfce.fazenda.sp.gov.br/qrcode";

/// Like MatchesRegex, but with ECMAScript's syntax on every platform: GoogleTest's own on Windows has no "[0-9]{6}".
MATCHER_P(MatchesPattern, pattern, "matches " + std::string(pattern)) {
  return std::regex_match(std::string(arg), std::regex(pattern));
}

enum class Model { kNFe = 55, kNFCe = 65 };

class NFeHost : public HostTest {
 protected:
  /// The taxpayer is the usual one, or one of `tax_id`.
  explicit NFeHost(std::string_view tax_id = {}) : HostTest("Zarvo.NFe", Home::kWorkingFolder, tax_id) {}

  /// Inicializar for the taxpayer in São Paulo, in homologation.
  void Start(int qr_code_version = 2) const;
  /// Fills the current note: an NF-e to a company, or an NFC-e to an unnamed consumer, of one item of 100,00 that is
  /// `product`. An emission type other than 1 (normal) is a contingency that began now.
  void Fill(Model model, int number, int emission = 1, const char* product = "Caneta azul") const;
  /// Start, Fill and Enviar, which must succeed; gives the access key.
  std::string Authorise(Model model, int number, int qr_code_version = 2) const;

  /// The fields of GetRetorno.
  std::vector<std::string> Retorno() const;
  /// The one file of `key` below NFe/Autorizados/, which must be in the folder of its issuer, model and month.
  std::string RecordOf(std::string_view key, Model model = Model::kNFe) const;

  /// Now, in Brasília, in the host's regional format.
  static std::string Now();

  const std::string cnpj_ = taxpayer_.tax_id;
};

}  // namespace zarvo::test
