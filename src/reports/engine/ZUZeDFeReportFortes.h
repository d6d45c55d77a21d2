// Between a printer component's settings and the engine: margins, logo, texts fitted to a width, and the way out.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "dfe/ZUZeDFeReport.h"
#include "reports/engine/content.h"
#include "reports/engine/flow.h"
#include "reports/engine/printing.h"

namespace zarvo::reports {

using namespace dfe;

struct TDFeReportFortes {
  /// With `NumCopias` 0 the system's printer prints once, as it is set.
  static PrintOptions AjustarReport(const TZUZeDFeReport& AConfig);

  static void AjustarMargem(Sheet& FReport, const TZUZeDFeReport& AConfig);
  static void AjustarEscala(Sheet& FReport, const TZUZeDFeReport& AConfig);

  /// The file to write: a bare name goes beside the host program; a missing folder is created.
  static std::string AjustarFiltroPDF(std::string_view AFile);

  /// `ALogo` is a file's name or an image's bytes. Null when it is neither; a file that is no image raises.
  static std::shared_ptr<const Image> CarregarLogo(std::string_view ALogo);
  /// An image's bytes, also after they were taken for Windows-1252 text; null when they are none.
  static std::shared_ptr<const Image> DecodificarLogo(std::string_view ABytes);
  /// An expanded logo, filling the area that it is given unless the settings place it there themselves.
  static Block AjustarLogo(std::shared_ptr<const Image> ALogoImage,
                           const TExpandeLogoMarcaConfig& APropExpandeLogoMarca);

  /// Goes down a point at a time, to `TamanhoMinimo` points at the least, until the text fits on one line.
  static Font DiminuirFonteSeNecessario(std::string_view text, Font font, double width, int TamanhoMinimo);
  /// Turns each "|" into blanks, as many as keep the text narrower than `AWidth`, but at least one.
  static std::string EspacejarTextoGrafico(std::string_view AText, double AWidth, const Font& AFonte);
};

/// The paper with the component's margins and scale.
Sheet SheetFor(const Paper& paper, const TZUZeDFeReport& settings);

/// A printer's file: `chosen` (its `NomeDocumento`), or else `fallback`, in `folder` unless it names its own.
std::string DefinirNomeArquivo(std::string_view folder, std::string_view fallback, std::string_view chosen);

/// The printer or the preview, as the settings say.
struct ToPaper {};
struct ToFile {
  std::string path;
};
/// Gets the PDF's bytes after those it has.
struct ToStream {
  std::string& stream;
};
using Destination = std::variant<ToPaper, ToFile, ToStream>;

/// Gives the name of the file that was written, if any. Every failure raises.
std::string Deliver(const Document& document, const TZUZeDFeReport& settings, const Destination& destination);

}  // namespace zarvo::reports
