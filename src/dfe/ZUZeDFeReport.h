// What every printer of a document shares: the choice of printer, margins, logo, footer texts, the PDF's place, and the
// formats of quantities, unit values and rates.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "base/run_then.h"

namespace zarvo::dfe {

enum class TDetFormato { tdetInteger, tdetMascara };
using enum TDetFormato;

/// Numbers are written with so many decimals or, with `tdetMascara`, by a mask of `FormatFloat`.
class TCasasDecimais {
 public:
  TDetFormato Formato = tdetInteger;
  std::string MaskqCom = ",0.00";
  std::string MaskvUnCom = ",0.00";
  std::string MaskAliquota = ",0.00";

  int qCom() const { return quantity_; }
  void SetqCom(int decimals) { quantity_ = std::clamp(decimals, 0, 4); }
  int vUnCom() const { return unit_value_; }
  void SetvUnCom(int decimals) { unit_value_ = std::clamp(decimals, 0, 10); }
  int Aliquota() const { return rate_; }
  void SetAliquota(int decimals) { rate_ = std::clamp(decimals, 0, 4); }

 private:
  int quantity_ = 2;
  int unit_value_ = 2;
  int rate_ = 2;
};

/// Where an expanded logo goes, and how it is scaled.
struct TExpandeLogoMarcaConfig {
  int Altura = 0;
  int Esquerda = 0;
  int Topo = 0;
  int Largura = 0;
  bool Dimensionar = false;
  bool Esticar = true;
};

class TZUZeDFeReport {
 public:
  virtual ~TZUZeDFeReport() = default;

  std::string Impressora;  ///< Empty for the default printer.
  bool FormularioContinuo = false;
  bool MostraSetup = false;
  bool MostraPreview = true;
  bool MostraStatus = true;
  bool AlterarEscalaPadrao = false;
  int NovaEscala = 96;

  /// Millimetres.
  double MargemInferior = 8;
  double MargemSuperior = 8;
  double MargemEsquerda = 6;
  double MargemDireita = 5.1;

  std::string Logo;
  bool ExpandeLogoMarca = false;
  TExpandeLogoMarcaConfig ExpandeLogoMarcaConfig;

  std::string Sistema = "Zarvo";
  std::string Usuario;
  std::string Site;
  std::string Email;

  TCasasDecimais CasasDecimais;
  bool UsaSeparadorPathPDF = false;  ///< Adds the family's sub-folders to `PathPDF`.

  int NumCopias() const { return copies_; }
  /// Ignores a negative number.
  void SetNumCopias(int copies) { copies_ = copies < 0 ? copies_ : copies; }

  /// Ends in a delimiter; by default "pdf" beside the host program.
  std::string PathPDF() const;
  /// A path ending in ".pdf" names the file too; any other is a folder. The empty text changes nothing.
  void SetPathPDF(std::string_view path);
  /// Runs `print` with the PDF's place set by `path`, as `SetPathPDF` sets it. A folder stays for the prints that
  /// follow; a path that names a file is this print's alone, and the place kept before comes back after it.
  template <typename Print>
  void WithPathPDF(std::string_view path, const Print& print);
  const std::string& NomeDocumento() const { return document_name_; }
  /// A name with a folder sets `PathPDF` too; one without extension gets ".pdf". The empty text changes nothing.
  void SetNomeDocumento(std::string_view path);
  /// The last PDF file that was written.
  const std::string& ArquivoPDF() const { return pdf_file_; }

  /// Without `dForcarDecimais`, a whole quantity has neither decimals nor thousands.
  virtual std::string FormatarQuantidade(double dValor, bool dForcarDecimais = true) const;
  virtual std::string FormatarValorUnitario(double dValor) const;
  virtual std::string FormatarAliquota(double dValor) const;

 protected:
  virtual std::string GetSeparadorPathPDF(const std::string& aInitialPath) const { return aInitialPath; }

  std::string pdf_file_;  ///< For the printers to set.
  /// Which of a collection's documents or events is being printed to a file of its own.
  int IndexImpressaoIndividual = 0;
  int IndexImpressaoEventosIndividual = 0;

 private:
  static bool NamesFile(std::string_view path);
  std::string Format(double value, int decimals, std::string_view mask) const;

  int copies_ = 1;
  std::string pdf_folder_;
  std::string document_name_;
};

template <typename Print>
void TZUZeDFeReport::WithPathPDF(std::string_view path, const Print& print) {
  if (!NamesFile(path)) {
    SetPathPDF(path);
    print();
    return;
  }
  const std::string folder = pdf_folder_;
  const std::string name = document_name_;
  SetNomeDocumento(path);
  RunThen([&] { print(); },
          [&] {
            pdf_folder_ = folder;
            document_name_ = name;
          });
}

}  // namespace zarvo::dfe
