#include "dfe/validation/document_number.h"

#include "base/text.h"
#include "dfe/validation/ZUZeValidador.h"

namespace zarvo::dfe {

std::string CNPJCPFCharacters(std::string_view number) { return UpperCase(OnlyAlphaNum(number)); }

std::string ValidarCPF(std::string_view number) { return ValidarDocumento(docCPF, number); }

std::string ValidarCNPJ(std::string_view number) { return ValidarDocumento(docCNPJ, number); }

std::string ValidarCNPJouCPF(std::string_view number) {
  // A CNPJ with letters may have fewer digits than a CPF.
  const bool company = OnlyNumber(number).size() >= 12 || CNPJCPFCharacters(number).size() == 14;
  return company ? ValidarCNPJ(number) : ValidarCPF(number);
}

std::string ValidarIE(std::string_view number, std::string_view UF) { return ValidarDocumento(docInscEst, number, UF); }

std::string ValidarGTIN(std::string_view number) { return ValidarDocumento(docGTIN, number); }

std::string ValidarPrefixoGTIN(std::string_view number) { return ValidarDocumento(docPrefixoGTIN, number); }

}  // namespace zarvo::dfe
