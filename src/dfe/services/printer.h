// What the printer interfaces of the three families share: the link to a component, and the PDF's folder.
#pragma once

#include <string>
#include <string_view>

#include "dfe/ZUZeDFeReport.h"

namespace zarvo::dfe {

class Component;
class Document;

/// A component has at most one printer and a printer one component; neither owns the other, and the link ends with
/// either of them.
class Printer : public TZUZeDFeReport {
 public:
  Printer(const Printer&) = delete;
  Printer& operator=(const Printer&) = delete;
  ~Printer() override;

  /// What stands for a line break in the documents' free texts.
  std::string CaractereQuebraDeLinha() const;
  /// Which of the component's documents names the folders of the next PDF.
  void SetIndexImpressaoIndividual(int index) { IndexImpressaoIndividual = index; }

 protected:
  Printer() = default;

  Component* LinkedComponent() const { return component_; }
  /// Null ends the link.
  void LinkTo(Component* component);
  std::string GetSeparadorPathPDF(const std::string& aInitialPath) const override;
  /// The model's name in those folders; empty for the configured model's.
  virtual std::string ModelFolder(const Document& document) const;

 private:
  friend class Component;

  Component* component_ = nullptr;
};

}  // namespace zarvo::dfe
