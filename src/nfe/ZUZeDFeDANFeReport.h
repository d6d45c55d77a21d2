// What the NF-e component asks of anything that prints a note, an event or a voided range.
#pragma once

#include <string>
#include <string_view>

#include "dfe/services/printer.h"
#include "nfe/ZUZeNFe.Classes.h"

namespace zarvo::nfe {

class TZUZeNFe;

/// A printer overrides the operations that it supports; the others raise EZUZeNFeException. Without a note, an
/// operation prints those of the linked component. A `stream` receives the PDF's bytes.
class TZUZeDFeDANFeReport : public Printer {
 public:
  TZUZeNFe* ZUZeNFe() const;
  /// Links both ways; null ends the link.
  void SetZUZeNFe(TZUZeNFe* component);

  TZUZeTipoImpressao TipoDANFE() const { return layout_; }
  virtual void SetTipoDANFE(TZUZeTipoImpressao layout) { layout_ = layout; }
  /// Prints the note as cancelled.
  bool Cancelada = false;

  virtual void ImprimirDANFE(const TNFe* ANFe = nullptr);
  virtual void ImprimirDANFECancelado(const TNFe* ANFe = nullptr);
  virtual void ImprimirDANFEResumido(const TNFe* ANFe = nullptr);
  virtual void ImprimirDANFEPDF(const TNFe* ANFe = nullptr);
  virtual void ImprimirDANFEPDF(std::string& stream, const TNFe* ANFe = nullptr);
  virtual void ImprimirDANFEResumidoPDF(const TNFe* ANFe = nullptr);
  virtual void ImprimirDANFEResumidoPDF(std::string& stream, const TNFe* ANFe = nullptr);
  virtual void ImprimirEVENTO(const TNFe* ANFe = nullptr);
  virtual void ImprimirEVENTOPDF(const TNFe* ANFe = nullptr);
  virtual void ImprimirEVENTOPDF(std::string& stream, const TNFe* ANFe = nullptr);
  virtual void ImprimirINUTILIZACAO(const TNFe* ANFe = nullptr);
  virtual void ImprimirINUTILIZACAOPDF(const TNFe* ANFe = nullptr);
  virtual void ImprimirINUTILIZACAOPDF(std::string& stream, const TNFe* ANFe = nullptr);
  virtual void ImprimirCupomVerde(std::string_view QRCode, std::string_view MsgRodape, const TNFe* ANFe = nullptr);

 protected:
  /// `class_name` is what messages call the printer.
  explicit TZUZeDFeDANFeReport(std::string_view class_name) : class_name_(class_name) {}

 private:
  [[noreturn]] void RaiseNotImplemented(std::string_view operation) const;

  std::string class_name_;
  TZUZeTipoImpressao layout_ = tiRetrato;
};

}  // namespace zarvo::nfe
