/*
 * Keeps where a report's PDF goes and writes numbers as text. The place is held as a folder and a
 * document name, which the setters change separately or together; the default folder and the
 * family's sub-folders are added only when `PathPDF` is read. The number formats all end in
 * `Format`, which chooses between mask and decimals.
 */
#include "dfe/ZUZeDFeReport.h"

#include <cmath>

#include "base/number_mask.h"
#include "base/text.h"
#include "platform/files.h"
#include "platform/locale.h"

namespace zarvo::dfe {

using platform::WithTrailingDelimiter;

std::string TZUZeDFeReport::PathPDF() const {
  const std::string folder =
      WithTrailingDelimiter(pdf_folder_.empty() ? platform::ProgramFolder() + "pdf" : pdf_folder_);
  return UsaSeparadorPathPDF ? WithTrailingDelimiter(GetSeparadorPathPDF(folder)) : folder;
}

// Folders are named with dots too ("Notas.2026"), and what is written is always a PDF.
bool TZUZeDFeReport::NamesFile(std::string_view path) { return SameText(platform::ExtensionOf(Trim(path)), ".pdf"); }

void TZUZeDFeReport::SetPathPDF(std::string_view path) {
  const std::string trimmed = Trim(path);
  if (NamesFile(trimmed)) {
    SetNomeDocumento(trimmed);
  } else if (!trimmed.empty()) {
    pdf_folder_ = trimmed;
  }
}

void TZUZeDFeReport::SetNomeDocumento(std::string_view path) {
  const std::string trimmed = Trim(path);
  // Each part changes only when the path has it, so "nota" keeps the folder set before and becomes
  // "nota.pdf".
  if (const std::string folder = platform::FolderOf(trimmed); !folder.empty()) pdf_folder_ = folder;
  if (const std::string name = platform::FileNameOf(trimmed); !name.empty()) {
    document_name_ = platform::ExtensionOf(name).empty() ? name + ".pdf" : name;
  }
}

std::string TZUZeDFeReport::FormatarQuantidade(double dValor, bool dForcarDecimais) const {
  // 5.0 equals its truncated value and takes the short form; 5.25 is greater than 5 and goes on to
  // `Format`.
  if (!dForcarDecimais && dValor <= std::trunc(dValor)) return platform::FloatToStr(dValor);
  return Format(dValor, CasasDecimais.qCom(), CasasDecimais.MaskqCom);
}

std::string TZUZeDFeReport::FormatarValorUnitario(double dValor) const {
  return Format(dValor, CasasDecimais.vUnCom(), CasasDecimais.MaskvUnCom);
}

std::string TZUZeDFeReport::FormatarAliquota(double dValor) const {
  return Format(dValor, CasasDecimais.Aliquota(), CasasDecimais.MaskAliquota);
}

std::string TZUZeDFeReport::Format(double value, int decimals, std::string_view mask) const {
  // With a mask, the configured number of decimals is ignored.
  if (CasasDecimais.Formato == tdetMascara) return FormatFloat(mask, value);
  return decimals == 0 ? FormatDecimal(value, 0) : FormatDecimal(value, decimals, kBrazilianSeparators);
}

}  // namespace zarvo::dfe
