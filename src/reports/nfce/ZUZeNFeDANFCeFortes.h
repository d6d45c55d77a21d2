// Prints the NFC-e receipt, and that of its cancellation, as pages as wide as the roll: on a printer, in a preview or
// as PDF. Notes of model 55 get the same layout.
#pragma once

#include <string>

#include "nfe/ZUZeNFeDANFCEClass.h"
#include "reports/engine/ZUZeDFeReportFortes.h"

namespace zarvo::reports {

/// Without a note, an operation prints the first one of the linked component; only `ImprimirDANFEPDF` to files takes
/// all.
class TZUZeNFeDANFCeFortes : public nfe::TZUZeNFeDANFCEClass {
 public:
  using TNFe = nfe::TNFe;

  TZUZeNFeDANFCeFortes() : TZUZeNFeDANFCEClass("TZUZeNFeDANFCeFortes") {}

  Font FonteLinhaItem = {TypefaceNamed("Lucida Console"), Points(7)};
  int TamanhoLogoHeight = 50;
  int TamanhoLogoWidth = 77;

  void ImprimirDANFE(const TNFe* ANFe = nullptr) override;
  /// A file for each note; `NomeDocumento` names it only when there is just one.
  void ImprimirDANFEPDF(const TNFe* ANFe = nullptr) override;
  void ImprimirDANFEPDF(std::string& stream, const TNFe* ANFe = nullptr) override;

  /// Without the items.
  void ImprimirDANFEResumido(const TNFe* ANFe = nullptr) override;
  void ImprimirDANFEResumidoPDF(const TNFe* ANFe = nullptr) override;
  void ImprimirDANFEResumidoPDF(std::string& stream, const TNFe* ANFe = nullptr) override;

  /// The cancellation receipt, which serves for any event. It leaves `Cancelada` to the caller.
  void ImprimirDANFECancelado(const TNFe* ANFe = nullptr) override;
  void ImprimirEVENTO(const TNFe* ANFe = nullptr) override;
  void ImprimirEVENTOPDF(const TNFe* ANFe = nullptr) override;
  void ImprimirEVENTOPDF(std::string& stream, const TNFe* ANFe = nullptr) override;

 private:
  enum class Form { kSale, kSaleWithoutItems, kCancellation };

  const TNFe& Selected(const TNFe* note) const;
  Document Prepare(Form form, const TNFe& note) const;
  void Send(Form form, const TNFe* note, const Destination& destination) const;
  void Save(Form form, const TNFe& note, std::string_view chosen_name);
};

}  // namespace zarvo::reports
