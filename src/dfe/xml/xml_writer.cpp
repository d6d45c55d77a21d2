#include "dfe/xml/ZUZeXmlWriter.h"

#include <fmt/core.h>

#include "base/text.h"
#include "dfe/validation/document_number.h"
#include "dfe/xml/party_number.h"
#include "dfe/xml/xml_text.h"

namespace zarvo::dfe {
namespace {

const TZUZeXmlWriterOptions* DefaultOptions() {
  static const TZUZeXmlWriterOptions options;
  return &options;
}

/// The start tags from the root down to `group`, as the text generator keeps those of its open groups.
std::string PathOf(TZUZeXmlNode group) {
  std::string path;
  for (; group; group = group.Parent()) {
    std::string tag(group.Name());
    for (const auto& [name, value] : group.Attributes()) tag += fmt::format(R"( {}="{}")", name, value);
    path.insert(0, fmt::format("<{}>", tag));
  }
  return path;
}

}  // namespace

FormattedField FormatRow(const FieldRow& row, const FieldValue& value, const TZUZeXmlWriterOptions& options,
                         int least_length_to_alert) {
  const FieldStyle style{options.DecimalChar, options.SuprimirDecimais, least_length_to_alert};
  // Numbers and moments are formatted as the layouts want them, with nothing to filter.
  const auto* text = std::get_if<std::string_view>(&value);
  if (!row.ParseTextoXML || !text) return FormatField(row.kind, value, row.size, row.occurrence, style);
  const std::string filtered = FiltrarTextoXML(options.RetirarEspacos, *text, options.RetirarAcentos,
                                               /*SubstituirQuebrasLinha=*/true, options.QuebraLinha);
  return FormatField(row.kind, filtered, row.size, row.occurrence, style);
}

TZUZeXmlWriter::TZUZeXmlWriter() : TZUZeXmlWriter(DefaultOptions()) {}

TZUZeXmlNode TZUZeXmlWriter::Start(std::string_view root_name, std::string_view uri) {
  ListaDeAlertas.clear();
  return Document.CreateRoot(Prefixed(root_name), uri, PrefixoPadrao);
}

TZUZeXmlNode TZUZeXmlWriter::CreateElement(TZUZeXmlNode parent, std::string_view name) const {
  return PrefixoPadrao.empty() ? parent.AddChild(name) : parent.AddChild(Prefixed(name));
}

TZUZeXmlNode TZUZeXmlWriter::AddNode(TZUZeXmlNode parent, const FieldRow& row, const FieldValue& value) {
  if (row.occurrence == kNever) return {};

  const FormattedField field = FormatRow(row, value, options_, /*least_length_to_alert=*/2);
  if (field.invalid) wAlerta(parent, row.id, row.tag, row.description, kConteudoInvalido);
  wAlerta(parent, row.id, row.tag, row.description, field.alert);
  if (!field.empty) wAlerta(parent, row.id, row.tag, row.description, CharacterAlert(field.text));
  if (options_.SomenteValidar || (field.empty && row.occurrence == kOptional)) return {};

  const TZUZeXmlNode element = CreateElement(parent, row.tag);
  if (!field.empty) element.SetContent(field.text);
  return element;
}

TZUZeXmlNode TZUZeXmlWriter::AddNodeCNPJCPF(TZUZeXmlNode parent, std::string_view cnpj_id, std::string_view cpf_id,
                                            std::string_view number, Occurrence occurrence, bool PreencheZeros) {
  if (occurrence == kNever) return {};

  const PartyNumber party(cnpj_id, cpf_id, CNPJCPFCharacters(number), occurrence, PreencheZeros);
  const TZUZeXmlNode element = AddNode(parent, party.row, party.text);
  for (const FieldAlert& alert : party.alerts) {
    wAlerta(parent, alert.id, alert.tag, alert.description, kConteudoInvalido);
  }
  return element;
}

TZUZeXmlNode TZUZeXmlWriter::AddNodeCNPJ(TZUZeXmlNode parent, std::string_view id, std::string_view number, int cPais,
                                         Occurrence occurrence) {
  if (occurrence == kNever) return {};
  if (cPais != kBrazil) return AddNode(parent, {id, "CNPJ", tcStr, {0, 0}, kRequired}, "");

  // Not `tcEsp`, whose digits alone would refuse a CNPJ with letters.
  const std::string text = CNPJCPFCharacters(number);
  const TZUZeXmlNode element = AddNode(parent, {id, "CNPJ", tcStr, {14, 14}, occurrence, "CNPJ(MF)"}, text);
  if (!ValidarCNPJ(text).empty()) wAlerta(parent, id, "CNPJ", "CNPJ(MF)", kConteudoInvalido);
  return element;
}

void TZUZeXmlWriter::wAlerta(TZUZeXmlNode group, std::string_view id, std::string_view tag,
                             std::string_view description, std::string_view message) {
  if (IsBlank(message)) return;
  const std::string& pattern = options_.FormatoAlerta;
  ListaDeAlertas.push_back(
      FormatAlert(Contains(pattern, kTagNivel) ? ReplaceAll(pattern, kTagNivel, PathOf(group)) : pattern, id, tag,
                  description, message));
}

std::string TZUZeXmlWriter::Prefixed(std::string_view name) const {
  return PrefixoPadrao.empty() ? std::string(name) : fmt::format("{}:{}", PrefixoPadrao, name);
}

}  // namespace zarvo::dfe
