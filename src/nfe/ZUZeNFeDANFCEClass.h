// The options that the printers of the NFC-e receipt share, whether they print pages or drive a receipt printer.
#pragma once

#include <set>
#include <string>

#include "nfe/ZUZeDFeDANFeReport.h"

namespace zarvo::nfe {

/// What is said of a payment: its kind, the card's brand, the authorisation number.
enum class TDescricaoPagamento { icaTipo, icaBandeira, icaAutorizacao };
using enum TDescricaoPagamento;

class TZUZeNFeDANFCEClass : public TZUZeDFeDANFeReport {
 public:
  int LarguraBobina = 302;  ///< The roll's width in 1/96 inch.
  int EspacoFinal = 38;     ///< Blank paper after the last line, in the same unit.
  bool ImprimeItens = true;
  bool ImprimeDescAcrescItem = true;
  bool ImprimeQRCodeLateral = false;
  bool ImprimeLogoLateral = false;
  bool FormatarNumeroDocumento = true;
  bool ViaConsumidor = false;  ///< The consumer's copy rather than the shop's.
  Currency vTroco;             ///< For a note that states no change.
  std::set<TDescricaoPagamento> DescricaoPagamentos = {icaTipo, icaBandeira};

  /// An item in just one line, or in just two; turning one on turns the other off.
  bool ImprimeEmUmaLinha() const { return lines_an_item_ == 1; }
  void SetImprimeEmUmaLinha(bool on) { SetLinesAnItem(1, on); }
  bool ImprimeEmDuasLinhas() const { return lines_an_item_ == 2; }
  void SetImprimeEmDuasLinhas(bool on) { SetLinesAnItem(2, on); }

  virtual std::string ManterDescricaoPagamentos(const TpagCollectionItem& aPagto) const;

  /// The linked component; raises "Componente ZUZeNFe não atribuído" when there is none.
  TZUZeNFe& ComponenteNFe() const;
  /// The note's own QR code text, or else what the component makes.
  std::string TextoQRCode(const TNFe& note) const;
  /// The note's own consultation address, or else the component's for its state and environment.
  std::string URLConsulta(const TNFe& note) const;

 protected:
  using TZUZeDFeDANFeReport::TZUZeDFeDANFeReport;

 private:
  void SetLinesAnItem(int lines, bool on) {
    if (on || lines_an_item_ == lines) lines_an_item_ = on ? lines : 0;
  }

  int lines_an_item_ = 0;  ///< 0 for as many as the description needs.
};

}  // namespace zarvo::nfe
