// The documents of the CT-e component.
#pragma once

#include <string>
#include <string_view>

#include "cte/ZUZeCTe.Classes.h"
#include "dfe/services/collection.h"

namespace zarvo::cte {

class TZUZeCTe;
class TZUZeCTeDACTEClass;

class Conhecimento : public Document {
 public:
  /// A normal document of the configured model, layout, environment and emission type.
  explicit Conhecimento(TZUZeCTe& owner);

  TCTe CTe;
  /// For the caller's own use.
  std::string NomeArqPDF;

  DocumentSummary Summary() const override;
  using Document::Protocol;
  TProcDFe& Protocol() override { return CTe.procCTe; }

  /// Reads an INI text or file into the document, takes the configured model from it, and generates its XML.
  bool LerArqIni(std::string_view text_or_path);
  /// Raises for a document that has no access key yet.
  std::string GerarIni();
  std::string GerarCTeIni() { return GerarIni(); }

  /// A few of the authority's rejections, found before sending; their lines are left in `ErroRegrasdeNegocios`.
  bool ValidarRegrasdeNegocios();

  void Imprimir() override;
  void ImprimirPDF() override;
  /// Replaces the content of `stream` by the PDF.
  void ImprimirPDF(std::string& stream);

 private:
  TSignature& Signature() override { return CTe.signature; }
  Generated Write() override;
  void Read(const std::string& xml) override;
  std::string Rewritten(const std::string& xml) override { return RewrittenAs<Conhecimento>(owner_, xml); }
  bool AddSupplement() override;
  std::vector<std::string> WriteSupplement(TZUZeXmlNode document) override;
  std::string SchemaFile() const override;
  bool ValidatesModal() const override;
  std::string ModalSchemaFile(std::string_view modal) const override;

  TZUZeCTe& owner_;
};

class TConhecimentos : public Collection<Conhecimento, TZUZeCTe> {
 public:
  explicit TConhecimentos(TZUZeCTe& owner);

  void GerarCTe() { GerarXML(); }

  // Each has the linked printer print all documents.
  void Imprimir();
  void ImprimirPDF();
  void ImprimirPDF(std::string& stream);

 private:
  /// The linked printer, once every document holds only its own protocol.
  TZUZeCTeDACTEClass& PrinterOfAll();
};

}  // namespace zarvo::cte
