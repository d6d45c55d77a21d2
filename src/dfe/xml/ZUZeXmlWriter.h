// Writes a layout's fields into a tree. A problem with a value never stops it: each becomes one alert line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "dfe/codes/states.h"
#include "dfe/xml/ZUZeXmlDocument.h"
#include "dfe/xml/field.h"

namespace zarvo::dfe {

struct TZUZeXmlWriterOptions {
  char DecimalChar = '.';
  /// Check and alert, but write no field.
  bool SomenteValidar = false;
  bool RetirarEspacos = true;
  bool RetirarAcentos = true;
  bool IdentarXML = false;
  bool SuprimirDecimais = false;
  std::string FormatoAlerta{kFormatoAlertaPadrao};
  std::string QuebraLinha = ";";
};

/// A row of a layout's table.
struct FieldRow {
  std::string_view id;
  std::string_view tag;
  TZUZeTipoCampo kind;
  FieldSize size;
  Occurrence occurrence;
  std::string_view description;
  /// Whether the text passes through FiltrarTextoXML.
  bool ParseTextoXML = true;
};

/// A row's value as its element holds it. The text of a row that filters its text is filtered first, so that its size
/// is checked as it is written.
FormattedField FormatRow(const FieldRow& row, const FieldValue& value, const TZUZeXmlWriterOptions& options,
                         int least_length_to_alert);

class TZUZeXmlWriter {
 public:
  /// With the default options.
  TZUZeXmlWriter();
  /// `options` must outlive the writer; a derived writer passes its own member, which is not read here. (Defined here,
  /// so that the compiler sees that, too.)
  explicit TZUZeXmlWriter(const TZUZeXmlWriterOptions* options) : options_(*options) {
    Document.SaveOptions = kCompactXml;
  }
  TZUZeXmlWriter(const TZUZeXmlWriter&) = delete;
  TZUZeXmlWriter& operator=(const TZUZeXmlWriter&) = delete;

  /// Begins a generation: a new tree with this root, and no alerts.
  TZUZeXmlNode Start(std::string_view root_name, std::string_view uri = {});

  // Each of these appends to `parent` and returns the new element, or a missing one when it wrote nothing.

  TZUZeXmlNode CreateElement(TZUZeXmlNode parent, std::string_view name) const;
  TZUZeXmlNode AddNode(TZUZeXmlNode parent, const FieldRow& row, const FieldValue& value);
  /// Writes CPF for 1 to 11 letters and digits, else CNPJ.
  TZUZeXmlNode AddNodeCNPJCPF(TZUZeXmlNode parent, std::string_view cnpj_id, std::string_view cpf_id,
                              std::string_view number, Occurrence occurrence, bool PreencheZeros);
  /// Writes an empty CNPJ for a country other than Brazil.
  TZUZeXmlNode AddNodeCNPJ(TZUZeXmlNode parent, std::string_view id, std::string_view number, int cPais,
                           Occurrence occurrence);

  /// About a field of `group`, whose path fills "%TAGNIVEL%". A blank message adds nothing.
  void wAlerta(TZUZeXmlNode group, std::string_view id, std::string_view tag, std::string_view description,
               std::string_view message);

  TZUZeXmlDocument Document;
  std::vector<std::string> ListaDeAlertas;
  std::string PrefixoPadrao;

 private:
  std::string Prefixed(std::string_view name) const;

  const TZUZeXmlWriterOptions& options_;
};

}  // namespace zarvo::dfe
