// The NFC-e receipt, its event and voided-range receipts, on a receipt printer: lines of tagged text in the printer's
// buffer, which the printer then translates and sends.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "escpos/ZUZePosPrinter.h"
#include "nfe/ZUZeNFeDANFCEClass.h"

namespace zarvo::escpos {

using nfe::TNFe;

class TZUZeNFeDANFeESCPOS : public nfe::TZUZeNFeDANFCEClass {
 public:
  TZUZeNFeDANFeESCPOS();

  /// Not owned.
  TZUZePosPrinter* PosPrinter = nullptr;
  /// The printer has a condensed font: the receipt is as wide as that font allows.
  bool SuportaCondensado = true;

  void ImprimirDANFE(const TNFe* ANFe = nullptr) override;
  void ImprimirDANFEResumido(const TNFe* ANFe = nullptr) override;
  void ImprimirDANFECancelado(const TNFe* ANFe = nullptr) override;
  void ImprimirEVENTO(const TNFe* ANFe = nullptr) override;
  void ImprimirINUTILIZACAO(const TNFe* ANFe = nullptr) override;
  void ImprimirCupomVerde(std::string_view QRCode, std::string_view MsgRodape, const TNFe* ANFe = nullptr) override;
  /// Free lines of the caller's, whose tags count.
  void ImprimirRelatorio(const std::vector<std::string>& ATexto, int AVias = 1, bool ACortaPapel = true,
                         bool ALogo = true);

 private:
  class Builder;

  TZUZePosPrinter& Printer() const;
  /// Builds into the printer's buffer and prints; a failure takes back what it added.
  template <typename Build>
  void Print(const Build& build);
};

/// A text of a document as it must print: letter for letter, its tags not obeyed and its control bytes blanks.
std::string TextoLiteral(std::string_view text);

}  // namespace zarvo::escpos
