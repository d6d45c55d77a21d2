// The notes of the NF-e component.
#pragma once

#include <string>
#include <string_view>

#include "dfe/services/collection.h"
#include "nfe/ZUZeNFe.Classes.h"

namespace zarvo::nfe {

class TZUZeDFeDANFeReport;
class TZUZeNFe;

class NotaFiscal : public Document {
 public:
  /// An outgoing note of the configured model, layout, environment and emission type.
  explicit NotaFiscal(TZUZeNFe& owner);

  TNFe NFe;

  DocumentSummary Summary() const override;
  using Document::Protocol;
  TProcDFe& Protocol() override { return NFe.procNFe; }

  bool Confirmada() const { return Confirmado(); }
  bool Processada() const { return Processado(); }
  bool Cancelada() const { return Cancelado(); }

  /// Leaves the rejections that the authority would give in `ErroRegrasdeNegocios`, measured against the present
  /// moment of the configured time zone.
  bool ValidarRegrasdeNegocios();

  /// Reads an INI text or file into the note, and generates its XML.
  bool LerArqIni(std::string_view text_or_path);
  /// Raises for a note that has no access key yet.
  std::string GerarIni();
  std::string GerarNFeIni() { return GerarIni(); }

  /// Reads a JSON text or file into the note, and generates its XML.
  bool LerJSON(std::string_view text_or_path);
  std::string GerarJSON();

  /// A note has no text export: saves an empty text beside where GravarXML would save, as ".txt", and names the note
  /// after that XML file.
  bool GravarTXT(std::string_view NomeArquivo = {}, std::string_view PathArquivo = {});

  void Imprimir() override;
  void ImprimirPDF() override;
  /// Replaces the content of `stream` by the PDF.
  void ImprimirPDF(std::string& stream);

 private:
  TSignature& Signature() override { return NFe.signature; }
  Generated Write() override;
  void Read(const std::string& xml) override;
  std::string Rewritten(const std::string& xml) override { return RewrittenAs<NotaFiscal>(owner_, xml); }
  bool AddSupplement() override;
  std::vector<std::string> WriteSupplement(TZUZeXmlNode document) override;
  std::string SchemaFile() const override;

  TZUZeDFeDANFeReport& RequirePrinter() const;

  TZUZeNFe& owner_;
};

class TNotasFiscais : public Collection<NotaFiscal, TZUZeNFe> {
 public:
  explicit TNotasFiscais(TZUZeNFe& owner);

  void GerarNFe() { GerarXML(); }

  /// Adds the note of a JSON text or file, with its XML generated. One that cannot be read raises and is not added.
  bool LoadFromJSON(std::string_view text_or_path);
  /// Of the first note; empty when there is none.
  std::string GerarJSON() const;
  /// There is no text export: writes nothing, and gives false.
  static bool GravarTXT(std::string_view /*PathNomeArquivo*/ = {}) { return false; }

  // Each has the linked printer print all notes.
  void Imprimir();
  void ImprimirCancelado();
  void ImprimirResumido();
  void ImprimirPDF();
  void ImprimirPDF(std::string& stream);
  void ImprimirResumidoPDF();
  void ImprimirResumidoPDF(std::string& stream);

 private:
  /// The linked printer, once every note holds only its own protocol.
  TZUZeDFeDANFeReport& PrinterOfAll();
};

}  // namespace zarvo::nfe
