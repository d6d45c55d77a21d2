// The receipt printer's pictures: images within the text, and the logos that it keeps in its memory.
#include <optional>

#include "base/base64.h"
#include "base/text.h"
#include "escpos/ZUZePosPrinter.h"
#include "platform/files.h"

namespace zarvo::escpos {

// Turns a block's text into a print command without sending it. The forms are tried in order: rows
// of 0 and 1, Base64 of an image, and finally a file path. A blank block gives an empty command.
std::string TZUZePosPrinter::ComandoImagemBloco(const std::string& bloco) {
  const std::string conteudo = Trim(bloco);
  if (conteudo.empty()) return {};
  const std::string first = conteudo.substr(0, 10);
  // Ten characters decide, and a line break among them fails the test, so the first row must be at
  // least ten dots wide. A shorter one is tried as Base64 or a path.
  if (first.size() == 10 && first.find_first_not_of("01") == std::string::npos) {
    Raster raster;
    std::vector<std::string> rows;
    for (const std::string& line : SplitLines(conteudo)) {
      const std::string row = Trim(line);
      if (!row.empty()) rows.push_back(row);
    }
    // Rows may differ in length: the longest sets the width and the others are filled with zero
    // bits on the right.
    for (const std::string& row : rows) raster.width = std::max(raster.width, static_cast<int>(row.size()));
    raster.height = static_cast<int>(rows.size());
    // Rounds up to whole bytes: 12 dots need (12 + 7) / 8 = 2 bytes.
    const int row_bytes = (raster.width + 7) / 8;
    for (const std::string& row : rows) {
      std::string bytes(static_cast<std::size_t>(row_bytes), '\0');
      for (std::size_t x = 0; x < row.size(); ++x) {
        // The leftmost dot is the highest bit: x = 10 falls in byte 1 with mask 0x80 >> 2 = 0x20.
        // Characters other than '1' leave the bit at zero.
        if (row[x] == '1') bytes[x / 8] = static_cast<char>(bytes[x / 8] | (0x80 >> (x % 8)));
      }
      raster.bytes += bytes;
    }
    // The width must agree with the padded bytes, so 12 dots become 16.
    raster.width = row_bytes * 8;
    return raster.width >= 1 && raster.height >= 1 ? dialect_->ComandoImprimirImagemRasterStr(raster) : std::string();
  }
  // Requires groups of four, the Base64 alphabet, and '=' only in the last two places. Without '='
  // both searches give npos, which passes. A path with a dot, colon or backslash fails on the
  // alphabet.
  const bool base64 = conteudo.size() % 4 == 0 &&
                      conteudo.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=") ==
                          std::string::npos &&
                      conteudo.find('=') >= conteudo.size() - 2 &&
                      conteudo.find_first_not_of('=', conteudo.find('=')) == std::string::npos;
  if (base64) {
    // Text that looks like Base64 but does not decode goes on to be tried as a path.
    if (const std::optional<std::string> bytes = TryDecodeBase64(conteudo))
      return dialect_->ComandoImprimirImagemStream(*bytes);
  }
  // The path as the caller wrote it: it is never passed through the printer's code page.
  return dialect_->ComandoImprimirImagemArquivo(conteudo);
}

void TZUZePosPrinter::ImprimirImagemStream(std::string_view bmp) {
  GravarLog("ImprimirImagemStream( " + std::to_string(bmp.size()) + " bytes )");
  ImprimirCmd(dialect_->ComandoImprimirImagemStream(bmp));
}

void TZUZePosPrinter::ImprimirImagemArquivo(const std::string& arquivo_bmp) {
  // An unsuitable file is logged and skipped; the caller gets no exception.
  if (!ValidaLogoBmp(arquivo_bmp)) {
    GravarLog("ImprimirImagemArquivo( " + arquivo_bmp + " ) é inválido");
    return;
  }
  GravarLog("ImprimirImagemArquivo( " + arquivo_bmp + " )");
  ImprimirCmd(dialect_->ComandoImprimirImagemArquivo(arquivo_bmp));
}

void TZUZePosPrinter::ImprimirImagemRasterStr(const Raster& raster) {
  GravarLog("ImprimirImagemRasterStr( " + std::to_string(raster.bytes.size()) + " bytes, " +
            std::to_string(raster.width) + ", " + std::to_string(raster.height) + " )");
  ImprimirCmd(dialect_->ComandoImprimirImagemRasterStr(raster));
}

bool TZUZePosPrinter::ValidaLogoBmp(const std::string& path_logo) {
  const std::string path = Trim(path_logo);
  if (path.empty() || !platform::FileExists(path)) return false;
  std::string bytes;
  try {
    bytes = platform::ReadFile(path);
  } catch (const platform::EFileError&) {
    // A file that exists but cannot be read counts as invalid.
    return false;
  }
  // Low byte first, as BMP stores numbers: the bytes 01 00 give 1.
  const auto u16 = [&](std::size_t at) {
    return static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1]) << 8;
  };
  // The size test comes first because u16(28) reads up to byte 29. In a BMP header offset 26 holds
  // the planes and 28 the bits per pixel, so only monochrome pictures pass.
  return bytes.size() >= 30 && bytes.starts_with("BM") && u16(26) == 1 && u16(28) == 1;
}

void TZUZePosPrinter::ImprimirLogo(int kc1, int kc2, int fator_x, int fator_y) {
  GravarLog("ImprimirLogo( " + std::to_string(kc1) + ", " + std::to_string(kc2) + ", " + std::to_string(fator_x) +
            ", " + std::to_string(fator_y) + " )");
  // A negative argument keeps the current setting, and a given one remains for later calls. Values
  // are cut to one byte, so 288 becomes 32. This precedes ComandoLogo, which takes no arguments.
  if (kc1 >= 0) ConfigLogo.KeyCode1 = static_cast<std::uint8_t>(kc1);
  if (kc2 >= 0) ConfigLogo.KeyCode2 = static_cast<std::uint8_t>(kc2);
  if (fator_x >= 0) ConfigLogo.FatorX = static_cast<std::uint8_t>(fator_x);
  if (fator_y >= 0) ConfigLogo.FatorY = static_cast<std::uint8_t>(fator_y);
  ImprimirCmd(dialect_->ComandoLogo());
}

void TZUZePosPrinter::GravarLogoStream(std::string_view bmp, int kc1, int kc2) {
  GravarLog("GravarLogoStream( " + std::to_string(bmp.size()) + " bytes, " + std::to_string(kc1) + ", " +
            std::to_string(kc2) + " )");
  // The codes are stored before the command is built and stay set, so a later ImprimirLogo with
  // negative codes uses the same pair.
  if (kc1 >= 0) ConfigLogo.KeyCode1 = static_cast<std::uint8_t>(kc1);
  if (kc2 >= 0) ConfigLogo.KeyCode2 = static_cast<std::uint8_t>(kc2);
  ImprimirCmd(dialect_->ComandoGravarLogoStream(bmp));
}

void TZUZePosPrinter::GravarLogoArquivo(const std::string& arquivo_bmp, int kc1, int kc2) {
  GravarLog("GravarLogoArquivo( " + arquivo_bmp + ", " + std::to_string(kc1) + ", " + std::to_string(kc2) + " )");
  if (kc1 >= 0) ConfigLogo.KeyCode1 = static_cast<std::uint8_t>(kc1);
  if (kc2 >= 0) ConfigLogo.KeyCode2 = static_cast<std::uint8_t>(kc2);
  ImprimirCmd(dialect_->ComandoGravarLogoArquivo(arquivo_bmp));
}

void TZUZePosPrinter::ApagarLogo(int kc1, int kc2) {
  GravarLog("ApagarLogo( " + std::to_string(kc1) + ", " + std::to_string(kc2) + " )");
  // With negative codes, the pair left by the last logo call is the one passed on for erasing.
  if (kc1 >= 0) ConfigLogo.KeyCode1 = static_cast<std::uint8_t>(kc1);
  if (kc2 >= 0) ConfigLogo.KeyCode2 = static_cast<std::uint8_t>(kc2);
  ImprimirCmd(dialect_->ComandoApagarLogo());
}

}  // namespace zarvo::escpos
