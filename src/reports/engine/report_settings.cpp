/*
 * Turns a report's settings into what the engine needs: print options, margins, scale, file names,
 * logos and fitted text. `SheetFor` prepares the sheet that a form is laid out on, and `Deliver`
 * ends the path by sending the finished document to a file, a stream or the printer.
 */
#include "reports/engine/ZUZeDFeReportFortes.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/core.h>

#include "base/code_page.h"
#include "base/text.h"
#include "platform/files.h"
#include "platform/image_file.h"
#include "reports/engine/error.h"
#include "reports/engine/pdf.h"

namespace zarvo::reports {
namespace {

constexpr double kScreenDotsPerInch = 96;

}  // namespace

PrintOptions TDFeReportFortes::AjustarReport(const TZUZeDFeReport& AConfig) {
  // A preview leaves out the dialog, even if the settings ask for both.
  PrintOptions options{.dialog = AConfig.MostraSetup && !AConfig.MostraPreview, .preview = AConfig.MostraPreview};
  // Without a positive number of copies the chosen printer is ignored as well: the job is one copy
  // on the default printer, with sides as the printer is set.
  if (AConfig.NumCopias() > 0) {
    options.printer = AConfig.Impressora;
    options.copies = AConfig.NumCopias();
    options.single_sided = true;
  }
  return options;
}

void TDFeReportFortes::AjustarMargem(Sheet& FReport, const TZUZeDFeReport& AConfig) {
  FReport.margins = {AConfig.MargemEsquerda, AConfig.MargemSuperior, AConfig.MargemDireita, AConfig.MargemInferior};
}

void TDFeReportFortes::AjustarEscala(Sheet& FReport, const TZUZeDFeReport& AConfig) {
  // 96 stands for full size, so 48 halves the sheet. Without the switch the sheet keeps its own
  // scale.
  if (AConfig.AlterarEscalaPadrao) FReport.scale = AConfig.NovaEscala / kScreenDotsPerInch;
}

// Returns the path to write to. A bare name goes to the program's folder; otherwise the folder is
// created if need be, so the caller can write at once.
std::string TDFeReportFortes::AjustarFiltroPDF(std::string_view AFile) {
  std::string file = Trim(AFile);
  if (file.empty()) throw EReportError("Erro ao gerar PDF. Arquivo não informado");
  const std::string folder = platform::FolderOf(file);
  if (folder.empty()) return platform::ProgramFolder() + file;
  try {
    platform::CreateFolders(folder);
  } catch (const platform::EFileError&) {
    throw EReportError(fmt::format("Erro ao gerar PDF. Diretório: {} não pode ser criado", folder));
  }
  return file;
}

std::shared_ptr<const Image> TDFeReportFortes::CarregarLogo(std::string_view ALogo) {
  if (IsBlank(ALogo)) return nullptr;
  // The setting holds either a path or the image itself; whatever does not name an existing file
  // is decoded as bytes.
  if (platform::FileExists(ALogo)) return platform::LoadImageFile(ALogo);
  return DecodificarLogo(ALogo);
}

std::shared_ptr<const Image> TDFeReportFortes::DecodificarLogo(std::string_view ABytes) {
  // Bytes that came in as a text argument were taken for Windows-1252 on the way.
  for (const std::string& bytes : {std::string(ABytes), ToWindows1252(ABytes)}) {
    try {
      return DecodeImage(bytes);
    } catch (const EImageError&) {
      continue;
    }
  }
  return nullptr;
}

Block TDFeReportFortes::AjustarLogo(std::shared_ptr<const Image> ALogoImage,
                                    const TExpandeLogoMarcaConfig& APropExpandeLogoMarca) {
  const TExpandeLogoMarcaConfig& place = APropExpandeLogoMarca;
  // Scaling wins when both switches are on.
  const Fit fit = place.Dimensionar ? Fit::kScale : place.Esticar ? Fit::kStretch : Fit::kNatural;
  const Block logo = Picture(std::move(ALogoImage), fit);
  // One positive value is enough to place the logo; with all four at zero or below it is not
  // positioned at all.
  const bool placed = std::max({place.Altura, place.Esquerda, place.Topo, place.Largura}) > 0;
  return (placed ? logo.At(place.Esquerda, place.Topo, place.Largura, place.Altura) : logo).Height(0);
}

Font TDFeReportFortes::DiminuirFonteSeNecessario(std::string_view text, Font font, double width, int TamanhoMinimo) {
  // Tries whole points downwards: from 10 with a minimum of 8 it tests 10 and 9, then returns 8
  // even if that is still too wide. A font that fits at once keeps its exact size, and the floor
  // of 1 keeps the size from reaching zero.
  double points = std::round(font.size / Points(1));
  while (points > std::max(TamanhoMinimo, 1) && TextWidth(text, font) > width) font.size = Points(--points);
  return font;
}

std::string TDFeReportFortes::EspacejarTextoGrafico(std::string_view AText, double AWidth, const Font& AFonte) {
  const std::size_t least = Length(AText);
  const double spare = AWidth - TextWidth(PadSpace(AText, least), AFonte);
  // Counts the blanks that stay short of the width: a spare 11 with blanks of 2.5 takes 4, and a
  // spare 10 takes 3, not 4. The 1e-9 keeps a rounding error in an exact multiple from adding one
  // more.
  const double blanks = std::ceil(spare / TextWidth(" ", AFonte) - 1e-9) - 1;
  // A text that is already too wide gets no blanks. A font of size 0 makes the division infinite
  // or undefined, which must not be cast to a size.
  return PadSpace(AText, least + (blanks > 0 && std::isfinite(blanks) ? static_cast<std::size_t>(blanks) : 0));
}

Sheet SheetFor(const Paper& paper, const TZUZeDFeReport& settings) {
  Sheet sheet{.paper = paper};
  TDFeReportFortes::AjustarMargem(sheet, settings);
  TDFeReportFortes::AjustarEscala(sheet, settings);
  return sheet;
}

std::string DefinirNomeArquivo(std::string_view folder, std::string_view fallback, std::string_view chosen) {
  // The fallback is used only when the chosen name is blank. A name that has an extension keeps
  // it, and one that has a folder ignores `folder`.
  std::string name = Trim(IsBlank(chosen) ? fallback : chosen);
  if (platform::ExtensionOf(name).empty()) name += ".pdf";
  return platform::FolderOf(name).empty() ? platform::JoinPath(folder, name) : name;
}

std::string Deliver(const Document& document, const TZUZeDFeReport& settings, const Destination& destination) {
  if (const auto* file = std::get_if<ToFile>(&destination)) {
    // Made before the path is prepared, so a report that fails leaves no new folder or file
    // behind.
    const std::string pdf = ToPdf(document);
    std::string path = TDFeReportFortes::AjustarFiltroPDF(file->path);
    platform::WriteFile(path, pdf);
    return path;
  }
  if (const auto* output = std::get_if<ToStream>(&destination)) {
    // Added after whatever the stream already holds.
    output->stream += ToPdf(document);
  } else {
    Print(document, TDFeReportFortes::AjustarReport(settings));
  }
  // Only a file has a path to return; for a stream or a print job the result is empty.
  return {};
}

}  // namespace zarvo::reports
