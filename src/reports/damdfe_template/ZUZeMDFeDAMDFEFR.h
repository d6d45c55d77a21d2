// The DAMDFE and the MDF-e event report as report templates lay them out: the printer fills its data sets from the
// manifest or the events, and the template, read anew for every print, decides what the pages show.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/exception.h"
#include "mdfe/ZUZeMDFeDAMDFeClass.h"
#include "reports/damdfe_template/report_data.h"
#include "reports/damdfe_template/report_template.h"
#include "reports/engine/page.h"

namespace zarvo::reports {

class EZUZeMDFeDAMDFEFR : public EZUZeException {
 public:
  using EZUZeException::EZUZeException;
};

/// A template setting is a path ending in ".fr3", in any case, or else the template's text itself. The operations that
/// print all manifests, and the event reports, need the linked component.
class TZUZeMDFeDAMDFEFR : public mdfe::TZUZeMDFeDAMDFeClass {
 public:
  using TMDFe = mdfe::TMDFe;

  std::string FastFile;
  std::string FastFileEvento;

  // Kept for the hosts that set them; nothing reads them.
  int EspessuraBorda = 1;
  bool SelecionaImpressora = false;
  double TamanhoCanhoto = 0;
  double AlturaEstampaFiscal = 0;

  /// Without a manifest, all of the component's make one job.
  void ImprimirDAMDFe(const TMDFe* AMDFe = nullptr) override;
  /// Without a manifest, a file for each of the component's; `ArquivoPDF` names the last one written.
  void ImprimirDAMDFePDF(const TMDFe* AMDFe = nullptr) override;
  /// Without a manifest, one PDF of all of the component's. Nothing is written when there are none.
  void ImprimirDAMDFePDF(std::string& stream, const TMDFe* AMDFe = nullptr) override;

  // The report of the component's events; the manifest is not used.
  void ImprimirEVENTO(const TMDFe* AMDFe = nullptr) override;
  void ImprimirEVENTOPDF(const TMDFe* AMDFe = nullptr) override;
  void ImprimirEVENTOPDF(std::string& stream, const TMDFe* AMDFe = nullptr) override;

  /// Reads the template and lays out the pages of `AMDFe`, or of all of the component's manifests. False when there
  /// were none.
  bool PrepareReport(const TMDFe* AMDFe = nullptr);
  bool PrepareReportEvento();
  /// The pages of the last preparation that gave some.
  const Document* PreparedReport() const { return prepared_ ? &*prepared_ : nullptr; }

  /// The manifest whose data were loaded last; null when there is none.
  const TMDFe* MDFe() const { return manifest_; }
  const damdfe_template::ReportData& Dados() const { return data_; }
  /// The template's variables as the last preparation left them.
  const damdfe_template::Variables& Variaveis() const { return variables_; }

  void LimpaDados() { damdfe_template::LimpaDados(data_); }
  void CarregaDados(const TMDFe& manifest);
  void CarregaDadosEventos();

  /// "CANCELADO", "ENCERRADO", "PREVISAO" and "SITUACAO", the banded form's notice of what became of the manifest;
  /// none for other names.
  std::optional<damdfe_template::Value> frxReportGetValue(std::string_view VarName) const;

 private:
  mdfe::TZUZeMDFe& Source() const;
  damdfe_template::ReportTemplate LoadTemplate(const std::string& setting, std::string_view word);
  /// The pages of the loaded data, with the printer's margins over the template's.
  std::vector<Page> LayOutPages(const damdfe_template::ReportTemplate& report);
  std::string FileName(const std::string& identifier, const char* suffix) const;
  Document Job(std::string name, std::string subject, std::vector<Page> pages) const;

  const TMDFe* manifest_ = nullptr;
  damdfe_template::ReportData data_;
  damdfe_template::Variables variables_;
  std::optional<Document> prepared_;
};

}  // namespace zarvo::reports
