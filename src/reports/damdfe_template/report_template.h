// Our report templates: an XML file of bands, each a layout of cells, texts, tables, pictures and codes whose texts
// take their values from data sets and report values. There are conditions but no scripts. The format is described in
// docs/report-templates.md; the DAMDFE that we ship is resources/Report/DAMDFe_Retrato.fr3.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "reports/damdfe_template/data_set.h"
#include "reports/engine/flow.h"

namespace zarvo::reports::damdfe_template {

using Variables = std::map<std::string, Value, std::less<>>;

/// What a template reads while it is laid out.
struct Bindings {
  /// Null for a name that is no data set.
  std::function<const DataSet*(std::string_view name)> data_set;
  /// A value answered on request, such as "CANCELADO"; none for a name that is not one.
  std::function<std::optional<Value>(std::string_view name)> value;
  /// The text of the QR code drawn into the code element of that name; empty for none.
  std::function<std::string(std::string_view name)> qr_code;
  /// The template's variables, as the printer has changed them.
  Variables variables;
};

/// One element of a template, with its attributes and its text, checked against the format when it was read.
struct TemplateElement {
  std::string name;
  std::map<std::string, std::string, std::less<>> attributes;
  std::string text;
  std::vector<TemplateElement> children;

  /// Empty when it is not given.
  std::string Attribute(std::string_view key) const;
};

class ReportTemplate {
 public:
  /// `source` names the template in messages. Raises EReportError for a text that is not a template of ours.
  static ReportTemplate Parse(std::string_view text, std::string source);
  /// Raises EReportError also for a file that cannot be read.
  static ReportTemplate Load(const std::string& path);

  const std::string& Source() const { return source_; }
  /// Of the print job and of the PDF.
  std::string Title() const { return root_.Attribute("title"); }
  /// The variables that it declares, with their first values.
  Variables DeclaredVariables() const;
  /// The paper with the template's own margins.
  Sheet PageSetUp() const;

  /// At least one page. Raises EReportError for a name that the bindings do not know, or an expression that is not
  /// one, naming the template.
  std::vector<Page> LayOut(const Bindings& bindings, const Sheet& sheet) const;

 private:
  ReportTemplate(TemplateElement root, std::string source) : root_(std::move(root)), source_(std::move(source)) {}

  TemplateElement root_;
  std::string source_;
};

}  // namespace zarvo::reports::damdfe_template
