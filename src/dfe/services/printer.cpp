/*
 * Links a printer to its component, and derives from the component's documents and settings the
 * folder for the PDF. Without a component, defaults apply.
 */
#include "dfe/services/printer.h"

#include <utility>

#include "dfe/services/component.h"

namespace zarvo::dfe {

// Leaves the component no pointer to a printer that is gone.
Printer::~Printer() { LinkTo(nullptr); }

// The old link ends before the new one begins. `component_` is not set here: that is left to the
// component's `Link`.
void Printer::LinkTo(Component* component) {
  if (component_) component_->Link(nullptr);
  if (component) component->Link(this);
}

std::string Printer::CaractereQuebraDeLinha() const {
  return component_ ? component_->Configuracoes.WebServices.QuebradeLinha : "|";
}

std::string Printer::GetSeparadorPathPDF(const std::string& aInitialPath) const {
  if (!component_ || component_->AllDocuments().Empty()) return aInitialPath;

  const Documents& documents = component_->AllDocuments();
  // An index past the end falls back to the first document: index 3 among 2 documents gives 0. The
  // check for an empty list above makes sure that there is a first.
  const bool exists = std::cmp_less(IndexImpressaoIndividual, documents.Count());
  const Document& document = documents.At(exists ? IndexImpressaoIndividual : 0);
  const std::string model = ModelFolder(document);
  TArquivosConf& files = component_->Configuracoes.Arquivos;
  return files.GetPath(aInitialPath, files.AdicionarLiteral ? model : "", document.Origin(), model);
}

std::string Printer::ModelFolder(const Document& document) const {
  return std::string(document.Summary().folder.value_or(component_->GetNomeModeloDFe()));
}

}  // namespace zarvo::dfe
