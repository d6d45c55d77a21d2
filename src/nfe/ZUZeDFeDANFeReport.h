// What the NF-e component asks of anything that prints a note, an event or a voided range.
#pragma once

#include <set>
#include <string>
#include <string_view>

#include "dfe/services/printer.h"
#include "nfe/ZUZeNFe.Classes.h"

namespace zarvo::nfe {

class TZUZeNFe;

/// How the approximate taxes of law 12.741 are printed.
enum class TdfeTributos { trbNenhum, trbNormal, trbSeparadamente };
using enum TdfeTributos;

/// Where an item's additional information is printed.
enum class TinfAdcProd { infNenhum, infDescricao, infSeparadamente };
using enum TinfAdcProd;

/// What an item's net value takes into account.
enum class TValorLiquido { TVLFrete, TVLDesconto, TVLOutros, TVLSeguros };
using enum TValorLiquido;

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
  std::string Protocolo;  ///< Printed in place of the note's own.

  bool QuebraLinhaEmDetalhamentos = true;
  bool ImprimeTotalLiquido = false;
  bool ExibeICMSDesoneradoComoDesconto = false;
  bool ExibeTotalTributosItem = false;
  TinfAdcProd ExibeInforAdicProduto = infDescricao;
  bool ImprimeCodigoEan = false;
  bool ImprimeInfContr = true;
  bool ImprimeNomeFantasia = false;
  bool ImprimeXPedNItemPed = false;

  TdfeTributos ImprimeTributos = trbNormal;
  /// The approximate taxes as the caller knows them, and the table that they come from.
  Currency vTribFed;
  Currency vTribEst;
  Currency vTribMun;
  std::string FonteTributos;
  std::string ChaveTributos;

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

  // Texts that every printer writes alike (printing/danfe_texts.cpp). Items count from 0; one that does not exist has
  // no text and no value.

  virtual std::string SeparadorDetalhamentos() const;
  virtual std::string ManterCodigo(std::string_view scEAN, std::string_view scProd) const;
  virtual std::string ManterNomeImpresso(std::string_view sXNome, std::string_view sXFant) const;
  /// The taxable unit, quantity or unit value goes on a second line when there is one.
  virtual std::string ManterUnidades(std::string_view sUCom, std::string_view sUTrib) const;
  virtual std::string ManterQuantidades(double dQCom, double dQTrib) const;
  virtual std::string ManterValoresUnitarios(double dVCom, double dVTrib) const;
  virtual std::string TrataDocumento(std::string_view sCNPJCPF) const;
  virtual std::string ManterVprod(Currency dVProd, Currency dvDesc) const;
  virtual std::string ManterCst(TdfeCRT dCRT, TCSOSNIcms dCSOSN, TCSTIcms dCST) const;
  virtual std::string ManterdvTotTrib(Currency dvTotTrib) const;

  /// The description, followed by the two details below, each of which starts with its separator.
  std::string ManterXProd(const TNFe& aNFE, int inItem) const;
  virtual std::string ManterinfAdProd(const TNFe& aNFE, int inItem) const;
  virtual std::string ManterXPedNItemPed(const TNFe& aNFE, int inItem) const;

  /// The remarks, made to be joined; their lines end in `CaractereQuebraDeLinha`.
  virtual std::string ManterInfAdFisco(const TNFe& ANFe) const;
  virtual std::string ManterObsFisco(const TNFe& ANFe) const;
  virtual std::string ManterProcreferenciado(const TNFe& ANFe) const;
  virtual std::string ManterInfContr(const TNFe& ANFe) const;
  virtual std::string ManterInfCompl(const TNFe& ANFe) const;

  /// Either of `TVLFrete` and `TVLSeguros` adds both freight and insurance.
  Currency CalcularValorLiquidoItem(const TNFe& ANFE, int ANItem,
                                    const std::set<TValorLiquido>& ATipoCalculo = {TVLFrete, TVLDesconto, TVLOutros,
                                                                                   TVLSeguros}) const;
  /// With `ExibeICMSDesoneradoComoDesconto`, relieved ICMS counts as a discount.
  Currency CalcularValorDescontoItem(const TNFe& ANFE, int ANItem) const;
  Currency CalcularValorDescontoTotal(const TNFe& ANFE) const;

 protected:
  /// `class_name` is what messages call the printer.
  explicit TZUZeDFeDANFeReport(std::string_view class_name) : class_name_(class_name) {}

 private:
  [[noreturn]] void RaiseNotImplemented(std::string_view operation) const;

  std::string class_name_;
  TZUZeTipoImpressao layout_ = tiRetrato;
};

}  // namespace zarvo::nfe
