// Checks and punctuates a document number of any kind. document_number.h has the short forms for the usual kinds.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace zarvo::dfe {

enum class TZUZeValTipoDocto {
  docCPF,
  docCNPJ,
  docUF,
  docInscEst,
  docNumCheque,
  docPIS,
  docCEP,
  docCartaoCredito,
  docSuframa,
  docGTIN,
  docRenavam,
  docEmail,
  docCNH,
  docPrefixoGTIN,
  docCAEPF,
  docPlacaMercosul,
  docCNS
};
using enum TZUZeValTipoDocto;

using TZUZeValidadorMsg = std::function<void(const std::string& message)>;

class TZUZeValidador {
 public:
  TZUZeValTipoDocto TipoDocto = docCPF;
  std::string Complemento;          ///< The state, for a registration or a CEP.
  std::string IgnorarChar = "./-";  ///< Removed from the document before it is checked.
  bool PermiteVazio = false;
  bool AjustarTamanho = false;      ///< Fills a short number with zeros, and cuts a long one, before checking it.
  bool ExibeDigitoCorreto = false;  ///< Adds the right check digits to the message.
  bool RaiseExcept = false;         ///< A failure raises EZUZeException, after `OnMsgErro`.
  TZUZeValidadorMsg OnMsgErro;

  /// A different document discards the last result.
  void SetDocumento(std::string_view document);
  const std::string& Documento() const { return document_; }

  bool Validar();
  /// The cleaned document with the punctuation of its kind.
  std::string Formatar() const;
  std::string LimpaDocto(std::string_view document) const;

  // What the last validation found.
  const std::string& MsgErro() const { return message_; }
  const std::string& DoctoValidado() const { return cleaned_; }
  const std::string& DigitoCalculado() const { return digits_; }

 private:
  std::string document_;
  std::string cleaned_;
  std::string message_;
  std::string digits_;
};

/// What is wrong with the document; empty when it is valid.
std::string ValidarDocumento(TZUZeValTipoDocto kind, std::string_view document, std::string_view complement = {});

}  // namespace zarvo::dfe
