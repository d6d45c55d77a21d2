// The dialects that differ from ESC/POS in a few commands, and the three older ones written on the interface itself.
#pragma once

#include "escpos/dialects/epson.h"

namespace zarvo::escpos {

/// Dot-matrix ESC/P: no barcodes, pictures, drawer or status.
class TZUZeEscEpsonP2 : public TZUZePosPrinterClass {
 public:
  // A dialect that overrides nothing: apart from what the constructor sets up, every command gives
  // the answer of the common base class.
  explicit TZUZeEscEpsonP2(TZUZePosPrinter& printer);
};

// Built on the common interface and not on TZUZeEscPosEpson, so a command left out here gets the
// base class's answer, not Epson's. Epson behaviour comes in only where a method calls epson_ for
// it. TZUZeEscElgin inherits from this class, so a change here reaches those printers too.
class TZUZeEscBematech : public TZUZePosPrinterClass {
 public:
  explicit TZUZeEscBematech(TZUZePosPrinter& printer);

  std::string ComandoCodBarras(const std::string& tag, const std::string& codigo) override;
  std::string ComandoQrCode(const std::string& codigo) override;
  std::string ComandoPaginaCodigo(TZUZePosPaginaCodigo pagina) override;
  std::string ComandoGaveta(int num_gaveta) override;
  std::string ComandoInicializa() override;
  // The result is a set passed by reference, so one call can report several conditions together,
  // such as stPoucoPapel with stTampaAberta.
  void LerStatus(TZUZePosPrinterStatus& status) override;
  std::string LerInfo() override;
  std::string ComandoImprimirImagemRasterStr(const Raster& raster) override;
  std::string ComandoLogo() override;
  std::string ComandoGravarLogoRasterStr(const Raster& raster) override;
  std::string ComandoApagarLogo() override;

 protected:
  /// The Epson helpers that this family shares: Code 128 without subsets, pictures in columns, FS q logos.
  TZUZeEscPosEpson epson_;
};

// Shares Bematech's barcodes, code pages, initialization, identification, pictures and logos,
// along with its epson_ helper. Just the three overrides below part from it.
class TZUZeEscElgin : public TZUZeEscBematech {
 public:
  explicit TZUZeEscElgin(TZUZePosPrinter& printer);

  std::string ComandoQrCode(const std::string& codigo) override;
  std::string ComandoGaveta(int num_gaveta) override;
  void LerStatus(TZUZePosPrinterStatus& status) override;
};

// Pictures, code pages and the storing and erasing of logos are not overridden, so for those the
// base class decides.
class TZUZeEscDaruma : public TZUZePosPrinterClass {
 public:
  explicit TZUZeEscDaruma(TZUZePosPrinter& printer);

  std::string ComandoCodBarras(const std::string& tag, const std::string& codigo) override;
  std::string ComandoQrCode(const std::string& codigo) override;
  std::string ComandoGaveta(int num_gaveta) override;
  std::string ComandoInicializa() override;
  void Configurar() override;
  void LerStatus(TZUZePosPrinterStatus& status) override;
  std::string LerInfo() override;
  std::string ComandoLogo() override;

 private:
  // Being const, it can build the text for a mode but cannot touch configurada_; a non-const
  // method has to keep that flag.
  std::string ComandoConfiguracao(char modo) const;

  // Belongs to the dialect object, so a newly made dialect starts again from false.
  bool configurada_ = false;
};

// Inherits Epson's commands, so a change in TZUZeEscPosEpson also changes whatever is not
// overridden here.
class TZUZeEscDiebold : public TZUZeEscPosEpson {
 public:
  explicit TZUZeEscDiebold(TZUZePosPrinter& printer);

  std::string ComandoCodBarras(const std::string& tag, const std::string& codigo) override;
  std::string ComandoQrCode(const std::string& codigo) override;
  std::string LerInfo() override;
  std::string ComandoLogo() override;
};

class TZUZeEscCustomPos : public TZUZeEscPosEpson {
 public:
  explicit TZUZeEscCustomPos(TZUZePosPrinter& printer);

  std::string ComandoFonte(TZUZePosTipoFonte tipo, bool ligar) override;
  std::string ComandoQrCode(const std::string& codigo) override;
  // Gives no bytes, whatever the page mode settings hold, so joining it to other commands adds
  // nothing.
  std::string ComandoConfiguraModoPagina() override { return {}; }
  std::string LerInfo() override;
  std::string ComandoImprimirImagemRasterStr(const Raster& raster) override;
  std::string ComandoGravarLogoRasterStr(const Raster& raster) override;
  std::string ComandoApagarLogo() override;
  void VerificarKeyCodes() override;
};

// Logos and QR codes stay with the Epson class, while a single picture within the text has its own
// raster command here.
class TZUZeEscPosStar : public TZUZeEscPosEpson {
 public:
  explicit TZUZeEscPosStar(TZUZePosPrinter& printer);

  std::string ComandoPaginaCodigo(TZUZePosPaginaCodigo pagina) override;
  std::string ComandoGaveta(int num_gaveta) override;
  void LerStatus(TZUZePosPrinterStatus& status) override;
  std::string ComandoImprimirImagemRasterStr(const Raster& raster) override;
};

class TZUZeEscZJiang : public TZUZeEscPosEpson {
 public:
  explicit TZUZeEscZJiang(TZUZePosPrinter& printer);

  std::string ComandoQrCode(const std::string& codigo) override;
  void VerificarKeyCodes() override;
};

// Overrides no command, so it can differ from Epson only through what its constructor sets.
class TZUZeEscGPrinter : public TZUZeEscPosEpson {
 public:
  explicit TZUZeEscGPrinter(TZUZePosPrinter& printer);
};

class TZUZeEscDatecs : public TZUZeEscPosEpson {
 public:
  explicit TZUZeEscDatecs(TZUZePosPrinter& printer);

  std::string ComandoQrCode(const std::string& codigo) override;
  std::string LerInfo() override;
  void VerificarKeyCodes() override;
};

// Pictures within the text are supported through its own raster command, but the logo commands
// below are switched off.
class TZUZeEscSunmi : public TZUZeEscPosEpson {
 public:
  explicit TZUZeEscSunmi(TZUZePosPrinter& printer);

  std::string ComandoFonte(TZUZePosTipoFonte tipo, bool ligar) override;
  std::string ComandoPaginaCodigo(TZUZePosPaginaCodigo pagina) override;
  std::string ComandoQrCode(const std::string& codigo) override;
  std::string LerInfo() override;
  std::string ComandoImprimirImagemRasterStr(const Raster& raster) override;
  // An empty command makes TZUZePosPrinter::ImprimirLogo hand an empty string to ImprimirCmd,
  // after the key codes and factors have still been stored.
  std::string ComandoLogo() override { return {}; }
  // Just the raster step is emptied; the stream and file forms that TZUZePosPrinter calls are
  // still the inherited ones.
  std::string ComandoGravarLogoRasterStr(const Raster& /*raster*/) override { return {}; }
  std::string ComandoApagarLogo() override { return {}; }
};

}  // namespace zarvo::escpos
