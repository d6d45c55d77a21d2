// The holder's number among a certificate's ICP-Brasil alternative names, read the same way for every back-end.
#pragma once

#include <string>
#include <string_view>

namespace zarvo::dfe {

/// The CNPJ, else the CPF, of the certificate `der`; empty when it has neither.
std::string GetTaxIDFromExtensions(std::string_view der);

}  // namespace zarvo::dfe
