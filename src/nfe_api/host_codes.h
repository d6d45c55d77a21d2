// The codes in which the host names enumerated values. Most are the layout's; these tables hold the others.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <fmt/core.h>

#include "base/code_table.h"
#include "nfe_api/library.h"

namespace zarvo::nfe_api {

inline constexpr auto kHostIntermediary = Codes<TindIntermed>(
    "TindIntermed", {{iiSemOperacao, "0"}, {iiOperacaoSemIntermediador, "1"}, {iiOperacaoComIntermediador, "2"}});

inline constexpr auto kHostTaxRegime = Codes<TdfeCRT>(
    "TdfeCRT", {{crtSimplesNacional, "01"}, {crtSimplesExcessoReceita, "02"}, {crtRegimeNormal, "03"}, {crtMEI, "04"}});

/// "61" is for fuels alone; on other goods it has always meant "60".
inline constexpr auto kHostIcmsSituation = Codes<TCSTIcms>("TCSTIcms", {{cst00, "000"},
                                                                        {cst10, "010"},
                                                                        {cst20, "020"},
                                                                        {cst30, "030"},
                                                                        {cst40, "040"},
                                                                        {cst41, "041"},
                                                                        {cst50, "050"},
                                                                        {cst51, "051"},
                                                                        {cst60, "060"},
                                                                        {cst60, "61"},
                                                                        {cst60, "061"},
                                                                        {cst70, "070"},
                                                                        {cst90, "090"},
                                                                        {cstPart10, "P10"},
                                                                        {cstPart90, "P90"},
                                                                        {cstRep41, "S41"}});

inline constexpr auto kHostMeansOfPayment = Codes<TdfeFormaPagamento>(
    "TdfeFormaPagamento",
    {{fpDinheiro, "1"}, {fpCheque, "2"}, {fpCartaoCredito, "3"}, {fpCartaoDebito, "4"}, {fpCreditoLoja, "5"}});

/// Hosts send "05" for the other brands, although the layout has since given that code to one of them.
inline constexpr auto kHostCardBrand = Codes<TdfeBandeiraCartao>("TdfeBandeiraCartao", {{bcVisa, "1"},
                                                                                        {bcMasterCard, "2"},
                                                                                        {bcAmericanExpress, "3"},
                                                                                        {bcSorocred, "4"},
                                                                                        {bcOutros, "5"},
                                                                                        {bcOutros, "05"}});

inline constexpr auto kHostTransitDocument = Codes<TtpGuia>("TtpGuia", {{tpgNenhum, "0"}});

constexpr TdfeIndicadorPagamento PaymentIndicator(std::int32_t code) {
  switch (code) {
    case 0: return ipVista;
    case 1: return ipPrazo;
    case 9: return ipNenhum;
    default: return ipOutras;
  }
}

/// The value that the first of the tables to list `code` gives it.
template <typename Enum, std::size_t... N>
std::optional<Enum> Decode(std::string_view code, const CodeTable<Enum, N>&... tables) {
  std::optional<Enum> value;
  ((value = value ? value : Strict(tables).Find(code)), ...);
  return value;
}

/// Stores that value in the field called `name`. A blank code leaves the field as it is; an unlisted one raises.
template <typename Enum, std::size_t... N>
void SetCode(Enum& field, std::string_view name, std::string_view code, const CodeTable<Enum, N>&... tables) {
  if (IsBlank(code)) return;
  const std::optional<Enum> value = Decode(code, tables...);
  if (!value) throw EConvertError(fmt::format("Código inválido para {}: \"{}\".", name, code));
  field = *value;
}

template <typename Enum, std::size_t... N>
void SetCode(Enum& field, std::string_view name, std::int32_t code, const CodeTable<Enum, N>&... tables) {
  SetCode(field, name, std::to_string(code), tables...);
}

}  // namespace zarvo::nfe_api
