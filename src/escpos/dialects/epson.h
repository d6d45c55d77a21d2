// ESC/POS as its inventor publishes it: the reference dialect, from which most others derive.
#pragma once

#include "escpos/dialects/ZUZePosPrinterClass.h"

namespace zarvo::escpos {

class TZUZeEscPosEpson : public TZUZePosPrinterClass {
 public:
  explicit TZUZeEscPosEpson(TZUZePosPrinter& printer);

  std::string ComandoCodBarras(const std::string& tag, const std::string& codigo) override;
  std::string ComandoQrCode(const std::string& codigo) override;
  std::string ComandoPaginaCodigo(TZUZePosPaginaCodigo pagina) override;
  std::string ComandoGaveta(int num_gaveta) override;
  std::string ComandoFonte(TZUZePosTipoFonte tipo, bool ligar) override;
  std::string ComandoConfiguraModoPagina() override;
  std::string ComandoPosicionaModoPagina(int x, int y) override;
  std::string ComandoCarregaCheque(bool ler_cmc7, int segundos_espera) override;
  std::string ComandoEjetarCheque() override;
  void LerStatus(TZUZePosPrinterStatus& status) override;
  std::string LerInfo() override;
  std::string ComandoLerCMC7(int segundos_espera) override;
  std::string LeituraCheque() override;
  std::string ComandoImprimirImagemRasterStr(const Raster& raster) override;
  std::string ComandoLogo() override;
  std::string ComandoGravarLogoRasterStr(const Raster& raster) override;
  std::string ComandoApagarLogo() override;
  /// Both key codes in 32..126, before every logo command of the NV-graphics kind.
  virtual void VerificarKeyCodes();

  /// The ESC/POS barcode command; `code128_subsets` keeps the "{B" selectors of Code 128.
  std::string ComandoCodBarrasEscPos(const std::string& tag, std::string codigo, bool code128_subsets = true) const;
  /// The picture in stripes of 24 dots, three bytes a column, each stripe ended by `fim_faixa`.
  std::string ComandoImprimirImagemColunas(const Raster& raster, const std::string& fim_faixa);
  /// Stores logo 1 by FS q; the logo is `KeyCode1` (the digit's value when it is one).
  std::string ComandoGravarLogoLegado(const Raster& raster) const;
  /// `KeyCode1` as a logo number: "1" is 1, anything else its own byte.
  int NumeroLogoLegado() const;

 protected:
  /// One ESC ! command with the whole font state after the change, then white on black while that is on. Italics
  /// take `italic_bit` when there is one, else the record's command; `fonte_b` makes font B condensed.
  std::string ComandoFonteUnico(TZUZePosTipoFonte tipo, bool ligar, int italic_bit, bool fonte_b) const;
  /// The station for cheques, waiting up to `segundos` seconds for one.
  static std::string SelecionarEstacaoCheque(int segundos);
  void LerStatusEpson(TZUZePosPrinterStatus& status);
  std::string ComandoLogoLegado() const;
};

}  // namespace zarvo::escpos
