// A printer dialect turns the receipt printer's requests (bold on, cut, QR code, status) into the bytes of one family
// of printers. The interface class is also the plain-text dialect, whose commands are empty.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "escpos/printer_settings.h"

namespace zarvo::escpos {

class TZUZePosPrinter;

/// The fixed commands of a dialect; a new record feeds lines with LF and pages with FF and has nothing else.
struct TZUZePosComandos {
  std::string Zera, EspacoEntreLinhas, EspacoEntreLinhasPadrao;
  std::string LigaNegrito, DesligaNegrito, LigaExpandido, DesligaExpandido, LigaAlturaDupla, DesligaAlturaDupla;
  std::string LigaSublinhado, DesligaSublinhado, LigaItalico, DesligaItalico, LigaCondensado, DesligaCondensado;
  std::string LigaInvertido, DesligaInvertido, FonteNormal, FonteA, FonteB;
  std::string AlinhadoEsquerda, AlinhadoDireita, AlinhadoCentro;
  std::string Beep, CorteTotal, CorteParcial;
  std::string PuloDeLinha = "\n";
  std::string PuloDePagina = "\f";
  std::string LigaModoPagina, DesligaModoPagina, ImprimePagina;
};

/// The divisors of the normal column count for the condensed and the expanded fonts.
struct TZUZePosRazaoColunaFonte {
  double Condensada = 0.75;
  double Expandida = 2.0;
};

/// A raster of whole bytes a row, dark pixels as 1.
struct Raster {
  std::string bytes;
  int width = 0;
  int height = 0;
};

/// Loads a monochrome picture (BMP, PNG or JPEG) as a raster; luminosity below 127 is dark.
Raster RasterOfImage(std::string_view bytes);

/// Little-endian bytes of a number.
std::string LE16(int value);
std::string LE32(std::int64_t value);

class TZUZePosPrinterClass {
 public:
  explicit TZUZePosPrinterClass(TZUZePosPrinter& printer) : PosPrinter(printer) {}
  TZUZePosPrinterClass(const TZUZePosPrinterClass&) = delete;
  TZUZePosPrinterClass& operator=(const TZUZePosPrinterClass&) = delete;
  virtual ~TZUZePosPrinterClass() = default;

  TZUZePosComandos Cmd;
  TZUZePosRazaoColunaFonte RazaoColunaFonte;
  std::vector<std::string> TagsNaoSuportadas;
  std::vector<std::string> Info;  ///< Lines of a name, "=" and a value.
  std::string ModeloStr = "Texto";
  TZUZePosPrinter& PosPrinter;

  virtual void AntesDecodificar(std::string& /*texto*/) {}
  virtual void AdicionarBlocoResposta(const std::string& /*conteudo*/) {}
  virtual void DepoisDecodificar(std::string& /*texto*/) {}
  /// False leaves the tag to the printer's own table.
  virtual bool TraduzirTag(const std::string& /*tag*/, std::string& /*traduzida*/) { return false; }
  virtual bool TraduzirTagBloco(const std::string& /*tag*/, const std::string& /*conteudo*/,
                                std::string& /*traduzido*/) {
    return false;
  }
  virtual std::string ComandoCodBarras(const std::string& tag, const std::string& codigo);
  virtual std::string ComandoQrCode(const std::string& codigo);
  virtual std::string ComandoEspacoEntreLinhas(std::uint8_t espacos);
  virtual std::string ComandoPaginaCodigo(TZUZePosPaginaCodigo pagina);
  virtual std::string ComandoGaveta(int num_gaveta);
  virtual std::string ComandoInicializa();
  virtual std::string ComandoPuloLinhas(int linhas);
  virtual std::string ComandoFonte(TZUZePosTipoFonte tipo, bool ligar);
  virtual std::string ComandoConfiguraModoPagina();
  virtual std::string ComandoPosicionaModoPagina(int x, int y);
  virtual std::string ComandoCarregaCheque(bool ler_cmc7, int segundos_espera);
  virtual std::string ComandoEjetarCheque();
  /// Called by the printer after its port is opened.
  virtual void Configurar() {}
  virtual void LerStatus(TZUZePosPrinterStatus& /*status*/) {}
  virtual std::string LerInfo();
  virtual std::string ComandoLerCMC7(int segundos_espera);
  virtual std::string LeituraCheque();
  virtual std::string ComandoImprimirImagemRasterStr(const Raster& raster);
  virtual std::string ComandoLogo();
  virtual std::string ComandoGravarLogoRasterStr(const Raster& raster);
  virtual std::string ComandoApagarLogo();

  std::string ComandoImprimirImagemArquivo(const std::string& arquivo_bmp);
  std::string ComandoImprimirImagemStream(std::string_view bmp);
  std::string ComandoGravarLogoArquivo(const std::string& arquivo_bmp);
  std::string ComandoGravarLogoStream(std::string_view bmp);
  /// An empty name gives an empty raster; a missing file raises "Arquivo: %s não encontrado".
  static Raster ArquivoImagemToRasterStr(const std::string& arquivo_imagem);

 protected:
  /// The printer's answer to `command`, read as TxRx reads it; empty when the exchange fails.
  std::string Ask(const std::string& command, int count, bool terminator, int timeout_ms = 0);
  /// At most `most` bytes of the answer, as soon as they have come; what came within the time-out otherwise.
  std::string AskUpTo(const std::string& command, int most);
  /// The one byte that answers `command`; without it, the status says stErroLeitura.
  std::optional<char> StatusByte(const std::string& command, TZUZePosPrinterStatus& status);
  /// A trimmed answer without its leading ":" or "_", kept only when there is something left.
  void AdicionarInfo(const std::string& nome, std::string_view valor);
  void AdicionarInfo(const std::string& nome, bool valor);
  std::string InfoComoTexto() const;
};

/// The dialect of a model; ppExterno has none of its own.
std::unique_ptr<TZUZePosPrinterClass> CriarDialeto(TZUZePosPrinterModelo modelo, TZUZePosPrinter& printer);

}  // namespace zarvo::escpos
