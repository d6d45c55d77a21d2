/*
 * Decides from the length of a number whether it is written as a CPF or a CNPJ, then pads it and
 * collects alerts on the result.
 */
#include "dfe/xml/party_number.h"

#include <utility>

#include <fmt/core.h>

#include "base/text.h"
#include "dfe/validation/document_number.h"

namespace zarvo::dfe {
namespace {

constexpr std::size_t kCpfLength = 11;
constexpr std::size_t kCnpjLength = 14;

}  // namespace

PartyNumber::PartyNumber(std::string_view cnpj_id, std::string_view cpf_id, std::string number, Occurrence occurrence,
                         bool zero_fill)
    : text(std::move(number)) {
  // An empty number counts as a CNPJ.
  const bool is_cpf = !text.empty() && text.size() <= kCpfLength;
  const std::size_t length = is_cpf ? kCpfLength : kCnpjLength;
  row = {is_cpf ? cpf_id : cnpj_id, is_cpf ? "CPF" : "CNPJ", tcStr, {0, static_cast<int>(length)}, occurrence};
  // "1234567890" becomes the CPF "01234567890". An empty optional number stays empty, while a
  // required one becomes 14 zeros and is checked below.
  if (zero_fill && (occurrence == kRequired || !text.empty())) text = PadLeft(text, length, '0');

  if (text.empty()) return;
  if (!(is_cpf ? IsValidCPF(text) : IsValidCNPJ(text))) alerts.push_back({std::string(row.id), row.tag, row.tag});
  if (text.size() != length) alerts.push_back({fmt::format("{}-{}", cnpj_id, cpf_id), "CNPJ-CPF", "CNPJ/CPF"});
}

}  // namespace zarvo::dfe
