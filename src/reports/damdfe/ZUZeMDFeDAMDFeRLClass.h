// The printer of the MDF-e: the DAMDFE, and the report on an event.
#pragma once

#include <string>

#include "mdfe/ZUZeMDFeDAMDFeClass.h"

namespace zarvo::reports {

/// A file is named by the digits of its key or identifier, unless `NomeDocumento` names it. An operation that needs
/// the linked component raises when there is none.
class TZUZeMDFeDAMDFeRL : public mdfe::TZUZeMDFeDAMDFeClass {
 public:
  /// Several manifests make one job, each numbering its pages from 1.
  void ImprimirDAMDFe(const mdfe::TMDFe* AMDFe = nullptr) override;
  /// A file each; `ArquivoPDF` names the last.
  void ImprimirDAMDFePDF(const mdfe::TMDFe* AMDFe = nullptr) override;
  /// Replaces what the stream holds, so that of several manifests the last one stays.
  void ImprimirDAMDFePDF(std::string& stream, const mdfe::TMDFe* AMDFe = nullptr) override;

  /// A job each, with `AMDFe` or else with the component's manifest of the event's key.
  void ImprimirEVENTO(const mdfe::TMDFe* AMDFe = nullptr) override;
  /// A file each; `ArquivoPDF` has their names, a line each.
  void ImprimirEVENTOPDF(const mdfe::TMDFe* AMDFe = nullptr) override;
  /// Appends a PDF for each event when the component's manifests go with them; otherwise only one: that of the first
  /// event of `AMDFe`, or else of the first event.
  void ImprimirEVENTOPDF(std::string& stream, const mdfe::TMDFe* AMDFe = nullptr) override;

 private:
  mdfe::TZUZeMDFe& Source() const;
  std::string FileName(const std::string& identifier, const char* suffix) const;
};

}  // namespace zarvo::reports
