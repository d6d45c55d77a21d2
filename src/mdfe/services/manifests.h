// The manifests of the MDF-e component.
#pragma once

#include <string>
#include <string_view>

#include "dfe/services/collection.h"
#include "mdfe/ZUZeMDFe.Classes.h"

namespace zarvo::mdfe {

class TZUZeMDFe;
class TZUZeMDFeDAMDFeClass;

class TManifesto : public Document {
 public:
  /// Of the configured layout, environment and emission type.
  explicit TManifesto(TZUZeMDFe& owner);

  TMDFe MDFe;

  DocumentSummary Summary() const override;
  using Document::Protocol;
  TProcDFe& Protocol() override { return MDFe.procMDFe; }

  /// Reads an INI text or file into the document, and generates its XML.
  bool LerArqIni(std::string_view text_or_path);
  /// Raises for a document that has no access key yet.
  std::string GerarIni();
  std::string GerarMDFeIni() { return GerarIni(); }

  /// Leaves the rejections that the authority would give in `ErroRegrasdeNegocios`.
  bool ValidarRegrasdeNegocios();

  void Imprimir() override;
  void ImprimirPDF() override;
  /// Replaces the content of `stream` by the PDF.
  void ImprimirPDF(std::string& stream);

 private:
  TSignature& Signature() override { return MDFe.signature; }
  Generated Write() override;
  void Read(const std::string& xml) override;
  std::string Rewritten(const std::string& xml) override { return RewrittenAs<TManifesto>(owner_, xml); }
  bool AddSupplement() override;
  std::vector<std::string> WriteSupplement(TZUZeXmlNode document) override;
  std::string SchemaFile() const override;
  bool ValidatesModal() const override { return true; }
  std::string ModalSchemaFile(std::string_view modal) const override;

  TZUZeMDFe& owner_;
};

class TManifestos : public Collection<TManifesto, TZUZeMDFe> {
 public:
  explicit TManifestos(TZUZeMDFe& owner);

  void GerarMDFe() { GerarXML(); }

  // Each has the linked printer print all manifests.
  void Imprimir();
  void ImprimirPDF();
  void ImprimirPDF(std::string& stream);

 private:
  /// The linked printer, once every manifest holds only its own protocol.
  TZUZeMDFeDAMDFeClass& PrinterOfAll();
};

}  // namespace zarvo::mdfe
