// The printer of the CT-e: the DACTE on A4 or A5, and the reports on events and on voided numbers.
#pragma once

#include <string>

#include "cte/ZUZeCTeDACTEClass.h"

namespace zarvo::reports {

/// A file is named by the digits of its key or identifier, unless `NomeDocumento` names it. An operation that needs
/// the linked component raises when there is none.
class TZUZeCTeDACTeRL : public cte::TZUZeCTeDACTEClass {
 public:
  /// Without effect: the printer's dialog follows `MostraSetup`.
  bool PrintDialog = true;
  /// An image file, shown pale behind the parties.
  std::string MarcadAgua;

  /// Several documents make one job.
  void ImprimirDACTe(const cte::TCTe* ACTe = nullptr) override;
  /// A file each; `ArquivoPDF` names the last.
  void ImprimirDACTePDF(const cte::TCTe* ACTe = nullptr) override;
  /// Always on A4. Replaces what the stream holds, so that of several documents the last one stays.
  void ImprimirDACTePDF(std::string& stream, const cte::TCTe* ACTe = nullptr) override;

  /// A job each. `ACTe` stands in only while the component has no documents.
  void ImprimirEVENTO(const cte::TCTe* ACTe = nullptr) override;
  /// A file each; `ArquivoPDF` has their names, a line each.
  void ImprimirEVENTOPDF(const cte::TCTe* ACTe = nullptr) override;
  /// Appends a PDF for each event when the component's documents go with them; otherwise only one: that of the first
  /// event of `ACTe`, or else of the first event.
  void ImprimirEVENTOPDF(std::string& stream, const cte::TCTe* ACTe = nullptr) override;

  /// `ACTe` only gives the PDF its title and keywords.
  void ImprimirINUTILIZACAO(const cte::TCTe* ACTe = nullptr) override;
  void ImprimirINUTILIZACAOPDF(const cte::TCTe* ACTe = nullptr) override;

 private:
  cte::TZUZeCTe& Source() const;
  std::string FileName(const std::string& identifier, const char* suffix) const;
};

}  // namespace zarvo::reports
