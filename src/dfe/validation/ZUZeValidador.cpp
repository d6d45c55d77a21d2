/*
 * Validates and formats document numbers by looking their kind up in a table of check and format
 * functions. SetDocumento stores the text and a cleaned copy, Validar runs the check and records
 * number, digits and message, and Formatar punctuates the cleaned number. The kind and the options
 * are public fields, to be set before these calls.
 */
#include "dfe/validation/ZUZeValidador.h"

#include <algorithm>

#include "base/exception.h"
#include "base/text.h"
#include "dfe/validation/formatting.h"
#include "dfe/validation/number_rules.h"

namespace zarvo::dfe {
namespace {

// A check may change the candidate it is given. A null format means that the kind has no
// punctuation of its own.
struct Kind {
  TZUZeValTipoDocto kind;
  std::string_view name;
  Verdict (*check)(Candidate&);
  std::string (*format)(std::string_view) = nullptr;
};

// The state registration has no format here because its punctuation also needs the state; Formatar
// handles it apart.
constexpr Kind kKinds[] = {
    {docCPF, "CPF", CheckCPF, FormatarCPF},
    {docCNPJ, "CNPJ", CheckCNPJ, FormatarCNPJ},
    {docUF, "UF", CheckUF},
    {docInscEst, "Inscrição Estadual", CheckStateRegistration},
    {docNumCheque, "Número de Cheque", CheckCheque, FormatarCheque},
    {docPIS, "PIS", CheckPIS, FormatarPIS},
    {docCEP, "CEP", CheckCEP, FormatarCEP},
    {docCartaoCredito, "Número de Cartão", CheckCreditCard},
    {docSuframa, "SUFRAMA", CheckSuframa, FormatarSUFRAMA},
    {docGTIN, "GTIN", CheckGTIN},
    {docRenavam, "Renavam", CheckRenavam},
    {docEmail, "E-Mail", CheckEmail},
    {docCNH, "Carteira Nacional de Habilitação", CheckDrivingLicence},
    {docPrefixoGTIN, "Prefixo do Código GTIN", CheckGTINPrefix},
    {docCAEPF, "CAEPF", CheckCAEPF, FormatarCAEPF},
    {docPlacaMercosul, "Placa", CheckPlate, FormatarPlaca},
    {docCNS, "Número Cartão Nacional do SUS", CheckHealthCard},
};

// Has the signature of a check so that Describe can return it like one. It throws when the check
// runs, so an empty document of an unknown kind gets the message about being empty instead.
Verdict RefuseUnknownKind(Candidate&) { throw EZUZeException("Tipo de documento informado inválido!"); }

Kind Describe(TZUZeValTipoDocto kind) {
  const auto* found = std::ranges::find(kKinds, kind, &Kind::kind);
  return found == std::end(kKinds) ? Kind{kind, "Documento", RefuseUnknownKind} : *found;
}

}  // namespace

void TZUZeValidador::SetDocumento(std::string_view document) {
  if (document == document_) return;
  document_ = document;
  cleaned_ = LimpaDocto(document_);
  message_ = "Função Validar não foi chamada";
  digits_.clear();
}

std::string TZUZeValidador::LimpaDocto(std::string_view document) const {
  // An e-mail keeps its case and its dots, which the cleaning below would remove. Other kinds turn
  // "123.456-78" into "12345678" and "sp" into "SP".
  if (TipoDocto == docEmail) return Trim(document);
  std::string kept(document);
  std::erase_if(kept, [this](char c) { return IgnorarChar.find(c) != std::string::npos; });
  return Trim(UpperCase(kept));
}

bool TZUZeValidador::Validar() {
  const Kind kind = Describe(TipoDocto);
  // Cleans the original text again, so options changed since SetDocumento take effect.
  Candidate candidate{LimpaDocto(document_), document_, Complemento, AjustarTamanho};
  Verdict verdict;
  if (!candidate.number.empty()) {
    verdict = kind.check(candidate);
  } else if (!PermiteVazio) {
    verdict.problem = std::string(kind.name) + " não pode ser vazio.";
  }
  // Taken back from the candidate, since the check may have adjusted its length.
  cleaned_ = candidate.number;
  digits_ = verdict.digits;
  message_ = verdict.problem;
  if (message_.empty()) return true;

  // The message is complete and stored before the callback and the exception, so both give the
  // same text as MsgErro.
  if (ExibeDigitoCorreto && !verdict.digits_label.empty()) message_.append(verdict.digits_label).append(digits_);
  if (OnMsgErro) OnMsgErro(message_);
  if (RaiseExcept) throw EZUZeException(message_);
  return false;
}

std::string TZUZeValidador::Formatar() const {
  if (TipoDocto == docInscEst) return FormatarIE(cleaned_, Complemento);
  const auto format = Describe(TipoDocto).format;
  return format ? format(cleaned_) : cleaned_;
}

std::string ValidarDocumento(TZUZeValTipoDocto kind, std::string_view document, std::string_view complement) {
  TZUZeValidador validator;
  validator.TipoDocto = kind;
  validator.Complemento = complement;
  validator.SetDocumento(document);
  // The result can be ignored: RaiseExcept is false by default, and an invalid document leaves its
  // reason in the message.
  validator.Validar();
  return validator.MsgErro();
}

}  // namespace zarvo::dfe
