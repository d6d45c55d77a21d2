#include "escpos/dialects/ZUZePosPrinterClass.h"

#include <exception>
#include <string>

#include "base/image.h"
#include "base/text.h"
#include "escpos/ZUZePosPrinter.h"
#include "platform/files.h"

namespace zarvo::escpos {

std::string LE16(int value) { return {static_cast<char>(value & 0xFF), static_cast<char>((value >> 8) & 0xFF)}; }

std::string LE32(std::int64_t value) {
  std::string result;
  for (int shift = 0; shift < 32; shift += 8) result += static_cast<char>((value >> shift) & 0xFF);
  return result;
}

Raster RasterOfImage(std::string_view bytes) {
  const std::shared_ptr<const Image> image = DecodeImage(bytes);
  Raster raster;
  const int row_bytes = (image->width + 7) / 8;
  raster.width = row_bytes * 8;
  raster.height = image->height;
  raster.bytes.assign(static_cast<std::size_t>(row_bytes) * static_cast<std::size_t>(image->height), '\0');
  for (int y = 0; y < image->height; ++y) {
    for (int x = 0; x < image->width; ++x) {
      const std::size_t at =
          (static_cast<std::size_t>(y) * static_cast<std::size_t>(image->width) + static_cast<std::size_t>(x)) * 3;
      const int luminosity =
          (image->pixels[at] * 299 + image->pixels[at + 1] * 587 + image->pixels[at + 2] * 114) / 1000;
      if (luminosity < 127) {
        char& byte = raster.bytes[static_cast<std::size_t>(y) * static_cast<std::size_t>(row_bytes) +
                                  static_cast<std::size_t>(x / 8)];
        byte = static_cast<char>(byte | (0x80 >> (x % 8)));
      }
    }
  }
  return raster;
}

std::string TZUZePosPrinterClass::ComandoCodBarras(const std::string& /*tag*/, const std::string& codigo) {
  return codigo;
}

std::string TZUZePosPrinterClass::ComandoQrCode(const std::string& codigo) { return codigo; }

std::string TZUZePosPrinterClass::ComandoEspacoEntreLinhas(std::uint8_t espacos) {
  if (espacos == 0) return Cmd.EspacoEntreLinhasPadrao;
  return Cmd.EspacoEntreLinhas.empty() ? std::string() : Cmd.EspacoEntreLinhas + static_cast<char>(espacos);
}

std::string TZUZePosPrinterClass::ComandoPaginaCodigo(TZUZePosPaginaCodigo /*pagina*/) { return {}; }
std::string TZUZePosPrinterClass::ComandoGaveta(int /*num_gaveta*/) { return {}; }

std::string TZUZePosPrinterClass::ComandoInicializa() {
  return ComandoEspacoEntreLinhas(PosPrinter.EspacoEntreLinhas) + ComandoPaginaCodigo(PosPrinter.PaginaDeCodigo);
}

std::string TZUZePosPrinterClass::ComandoPuloLinhas(int linhas) {
  std::string result;
  for (int i = 0; i < linhas; ++i) result += " " + Cmd.PuloDeLinha;
  return result;
}

std::string TZUZePosPrinterClass::ComandoFonte(TZUZePosTipoFonte tipo, bool ligar) {
  switch (tipo) {
    case ftCondensado: return ligar ? Cmd.LigaCondensado : Cmd.DesligaCondensado;
    case ftExpandido: return ligar ? Cmd.LigaExpandido : Cmd.DesligaExpandido;
    case ftNegrito: return ligar ? Cmd.LigaNegrito : Cmd.DesligaNegrito;
    case ftSublinhado: return ligar ? Cmd.LigaSublinhado : Cmd.DesligaSublinhado;
    case ftInvertido: return ligar ? Cmd.LigaInvertido : Cmd.DesligaInvertido;
    case ftItalico: return ligar ? Cmd.LigaItalico : Cmd.DesligaItalico;
    case ftFonteB: return ligar ? Cmd.FonteB : Cmd.FonteA;
    case ftAlturaDupla: return ligar ? Cmd.LigaAlturaDupla : Cmd.DesligaAlturaDupla;
    case ftNormal: return {};
  }
  return {};
}

std::string TZUZePosPrinterClass::ComandoConfiguraModoPagina() { return {}; }
std::string TZUZePosPrinterClass::ComandoPosicionaModoPagina(int /*x*/, int /*y*/) { return {}; }
std::string TZUZePosPrinterClass::ComandoCarregaCheque(bool /*ler_cmc7*/, int /*segundos_espera*/) { return {}; }
std::string TZUZePosPrinterClass::ComandoEjetarCheque() { return {}; }
std::string TZUZePosPrinterClass::LerInfo() { return {}; }
std::string TZUZePosPrinterClass::ComandoLerCMC7(int /*segundos_espera*/) { return {}; }
std::string TZUZePosPrinterClass::LeituraCheque() { return {}; }
std::string TZUZePosPrinterClass::ComandoImprimirImagemRasterStr(const Raster& /*raster*/) { return {}; }
std::string TZUZePosPrinterClass::ComandoLogo() { return {}; }
std::string TZUZePosPrinterClass::ComandoGravarLogoRasterStr(const Raster& /*raster*/) { return {}; }
std::string TZUZePosPrinterClass::ComandoApagarLogo() { return {}; }

Raster TZUZePosPrinterClass::ArquivoImagemToRasterStr(const std::string& arquivo_imagem) {
  if (Trim(arquivo_imagem).empty()) return {};
  if (!platform::FileExists(arquivo_imagem))
    throw EPosPrinterException("Arquivo: " + arquivo_imagem + " não encontrado");
  return RasterOfImage(platform::ReadFile(arquivo_imagem));
}

std::string TZUZePosPrinterClass::ComandoImprimirImagemArquivo(const std::string& arquivo_bmp) {
  return ComandoImprimirImagemRasterStr(ArquivoImagemToRasterStr(arquivo_bmp));
}

std::string TZUZePosPrinterClass::ComandoImprimirImagemStream(std::string_view bmp) {
  return ComandoImprimirImagemRasterStr(RasterOfImage(bmp));
}

std::string TZUZePosPrinterClass::ComandoGravarLogoArquivo(const std::string& arquivo_bmp) {
  return ComandoGravarLogoRasterStr(ArquivoImagemToRasterStr(arquivo_bmp));
}

std::string TZUZePosPrinterClass::ComandoGravarLogoStream(std::string_view bmp) {
  return ComandoGravarLogoRasterStr(RasterOfImage(bmp));
}

namespace {

/// What a printer that is not there, or does not answer, says: nothing.
template <typename Exchange>
std::string AnswerOf(Exchange exchange) {
  try {
    return exchange();
  } catch (const std::exception&) {
    return {};
  }
}

}  // namespace

std::string TZUZePosPrinterClass::Ask(const std::string& command, int count, bool terminator, int timeout_ms) {
  return AnswerOf([&] { return PosPrinter.TxRx(command, count, timeout_ms, terminator); });
}

std::string TZUZePosPrinterClass::AskUpTo(const std::string& command, int most) {
  return AnswerOf([&] { return PosPrinter.TxRxUpTo(command, most); });
}

std::optional<char> TZUZePosPrinterClass::StatusByte(const std::string& command, TZUZePosPrinterStatus& status) {
  const std::string answer = Ask(command, 1, false);
  if (!answer.empty()) return answer[0];
  status.insert(stErroLeitura);
  return std::nullopt;
}

void TZUZePosPrinterClass::AdicionarInfo(const std::string& nome, std::string_view valor) {
  std::string value = Trim(valor);
  if (value.starts_with(':') || value.starts_with('_')) value.erase(0, 1);
  if (!value.empty()) Info.push_back(nome + "=" + value);
}

void TZUZePosPrinterClass::AdicionarInfo(const std::string& nome, bool valor) {
  Info.push_back(nome + "=" + (valor ? "1" : "0"));
}

std::string TZUZePosPrinterClass::InfoComoTexto() const {
  std::string result;
  for (const std::string& line : Info) result += line + "\r\n";
  return result;
}

}  // namespace zarvo::escpos
