/*
 * Appends XML to a string piece by piece, while the same calls can fill the records of a TXT
 * layout. Opening a group with an ID copies its layout lines into the TXT text, the fields written
 * next replace their placeholders there, and a last pass drops what stayed unused. Problems found
 * in fields go to a list of alerts, which name the path of open groups that the group calls keep
 * up to date. The signature writer at the end is built from these same calls.
 */
#include "dfe/xml/text_generator.h"

#include <algorithm>

#include <fmt/core.h>

#include "base/text.h"
#include "dfe/validation/document_number.h"
#include "dfe/xml/party_number.h"
#include "dfe/xml/xml_text.h"
#include "platform/files.h"

namespace zarvo::dfe {
namespace {

constexpr std::string_view kPlaceholderEnd = "¨";

bool StartsWithAny(std::string_view tag, const std::vector<std::string>& beginnings) {
  return std::ranges::any_of(beginnings, [tag](const std::string& beginning) { return tag.starts_with(beginning); });
}

void ReplaceFirst(std::string& text, std::string_view from, std::string_view to, std::size_t start = 0) {
  if (const std::size_t at = text.find(from, start); at != std::string::npos) text.replace(at, from.size(), to);
}

// Turns a filled template into a final record: "<B01>B|35|CNF¨" becomes "B|35|". An unfilled field
// loses its text but keeps its bar, so the fields after it stay in their positions.
std::string FinishRecord(std::string line, std::string_view id) {
  ReplaceFirst(line, "^ID^", id, 1);
  // In a line without ">", npos + 1 wraps to 0 and the whole line is kept.
  std::vector<std::string> fields = Split(Trim(line.substr(line.find('>') + 1)), '|');
  if (fields.empty()) return {};
  for (std::string& field : fields) {
    if (field.ends_with(kPlaceholderEnd)) field.clear();
  }
  // The letter that ends a record's name, as in "C02a", is lower case.
  std::string& name = fields.front();
  // "C02A" becomes "C02a", while a name of one or two characters keeps its case.
  if (name.size() > 2 && name != "NOTA FISCAL" && IsLetter(name.back()))
    name.back() = LowerCase(Right(name, 1)).front();
  return Join(fields, "|");
}

}  // namespace

void TGerador::wGrupo(std::string_view tag, std::string_view id, bool indent) {
  const bool closing = tag.starts_with('/');
  // The prefix goes after the slash of a closing tag: with "ns:", "/a" becomes "/ns:a".
  const std::string prefixed = std::string(tag).insert(closing ? 1 : 0, Prefixo);
  gtNivel(id);
  // An attribute can fill a TXT field too: its name picks the placeholder and the quoted text is
  // the value. This has to follow gtNivel, which has just added the records to be filled.
  if (Contains(prefixed, "=\"") || Contains(prefixed, "= \"")) {
    gtCampo(RetornarConteudoEntre(prefixed, " ", "="), RetornarConteudoEntre(prefixed, "\"", "\""));
  }
  if (!StartsWithAny(prefixed, IgnorarTagNivel)) TrackPath(prefixed);
  // A closing tag steps back before it is written and an opening one steps in afterwards, so the
  // two stand in the same column. The extra step for IgnorarTagIdentacao is not taken back, so it
  // also holds for the lines that follow.
  if (indent && closing) --Opcoes.NivelIdentacao;
  if (StartsWithAny(prefixed, IgnorarTagIdentacao)) --Opcoes.NivelIdentacao;
  WriteLine("<" + prefixed + ">");
  if (indent && !closing) ++Opcoes.NivelIdentacao;
}

// With "<a><b>" open, "/b" leaves "<a>". A closing tag that begins with "/det" cuts the path at
// the first "<det", along with whatever was still open after it; without such an entry the path
// stays whole.
void TGerador::TrackPath(const std::string& tag) {
  if (tag.starts_with("/det")) {
    // An item's start tag has an attribute, so its name alone would not find it.
    path_ = path_.substr(0, path_.find("<det"));
  } else if (tag.starts_with('/')) {
    ReplaceFirst(path_, "<" + tag.substr(1) + ">", "");
  } else {
    path_ += "<" + tag + ">";
  }
}

void TGerador::WriteLine(std::string_view markup) {
  if (!Opcoes.IdentarXML) return wTexto(markup);
  // With the default size of 3, level 2 gives six blanks. The level can fall below zero, and
  // without the floor the cast would turn a negative width into a huge one.
  const int width = std::max(Opcoes.TamanhoIdentacao * Opcoes.NivelIdentacao, 0);
  ArquivoFormatoXML.append(static_cast<std::size_t>(width), ' ').append(markup).append("\r\n");
}

void TGerador::wCampo(const FieldRow& row, const FieldValue& value, std::string_view attribute) {
  if (row.occurrence == kNever) return;

  const std::string tag = Prefixo + Trim(row.tag);
  const FormattedField field = FormatRow(row, value, Opcoes, /*least_length_to_alert=*/1);
  if (field.invalid) wAlerta(row.id, tag, row.description, kConteudoInvalido);
  wAlerta(row.id, tag, row.description, field.alert);
  const std::string written = field.empty ? "" : field.text;
  wAlerta(row.id, tag, row.description, CharacterAlert(written));
  // When only validating, the alerts above are recorded but neither the XML nor the TXT text
  // changes.
  if (Opcoes.SomenteValidar) return;

  // This comes before the test for an optional field: an empty one gets no XML element, but its
  // TXT placeholder is still cleared, and the record then differs from its template and is kept.
  // The TXT text receives the value before it is escaped.
  gtCampo(tag, written);
  if (field.empty && row.occurrence == kOptional) return;
  const std::string content = row.ParseTextoXML ? EscapeXml(written) : written;
  const std::string start = attribute.empty() ? tag : fmt::format("{} {}", tag, attribute);
  WriteLine(field.empty && Opcoes.TagVaziaNoFormatoResumido ? fmt::format("<{}/>", start)
                                                            : fmt::format("<{}>{}</{}>", start, content, tag));
}

void TGerador::wCampoCNPJCPF(std::string_view cnpj_id, std::string_view cpf_id, std::string_view number,
                             Occurrence occurrence, bool PreencheZeros) {
  if (occurrence == kNever) return;
  const PartyNumber party(cnpj_id, cpf_id, CNPJCPFCharacters(number), occurrence, PreencheZeros);
  wCampo(party.row, party.text);
  for (const FieldAlert& alert : party.alerts) wAlerta(alert.id, alert.tag, alert.description, kConteudoInvalido);
}

void TGerador::wCampoCNPJ(std::string_view id, std::string_view number, int cPais, Occurrence occurrence) {
  // A CNPJ may have letters, which `tcEsp` would refuse.
  WriteNumber({id, "CNPJ", tcStr, {14, 14}, occurrence, "CNPJ(MF)"}, CNPJCPFCharacters(number), cPais, IsValidCNPJ);
}

void TGerador::wCampoCPF(std::string_view id, std::string_view number, int cPais, Occurrence occurrence) {
  // A CPF is digits only.
  WriteNumber({id, "CPF", tcEsp, {11, 11}, occurrence, "CPF"}, OnlyNumber(number), cPais, IsValidCPF);
}

void TGerador::WriteNumber(const FieldRow& row, std::string_view characters, int cPais,
                           bool (*is_valid)(std::string_view)) {
  if (row.occurrence == kNever) return;
  // kRequired replaces the caller's occurrence because wCampo would leave out an empty optional
  // field. The number itself is not checked in this case.
  if (cPais != kBrazil) return wCampo({row.id, row.tag, tcStr, {0, 0}, kRequired}, "");
  wCampo(row, characters);
  if (!is_valid(characters)) wAlerta(row.id, row.tag, row.description, kConteudoInvalido);
}

void TGerador::wAlerta(std::string_view id, std::string_view tag, std::string_view description,
                       std::string_view message) {
  if (IsBlank(message)) return;
  // The path is put in now because it changes as groups open and close.
  ListaDeAlertas.push_back(
      FormatAlert(ReplaceAll(Opcoes.FormatoAlerta, kTagNivel, path_), id, tag, description, message));
}

// Fresh copies of the layout lines are added at each call, so a group that repeats gets new
// records each time. Without an ID nothing is added, and the fields that follow find no record
// until a group with an ID is opened.
void TGerador::gtNivel(std::string_view id) {
  IDNivel = UpperCase(id);
  if (IDNivel.empty()) return;
  for (const std::string& line : LayoutArquivoTXT) {
    if (Contains(UpperCase(line), "<" + IDNivel + ">")) ArquivoFormatoTXT += line + "\r";
  }
}

void TGerador::gtCampo(std::string_view tag, std::string_view value) {
  if (LayoutArquivoTXT.empty()) return;
  std::string text;
  for (std::string& line : SplitLines(ArquivoFormatoTXT)) {
    if (Contains(line, "<" + IDNivel + ">")) {
      // "|CUF¨" becomes "|35" for the value 35. The bar and the end mark keep a name from matching
      // inside a longer one, and a record whose placeholder is already filled stays as it is.
      ReplaceFirst(line, fmt::format("|{}{}", UpperCase(tag), kPlaceholderEnd), fmt::format("|{}", value));
    }
    text += line + "\r";
  }
  ArquivoFormatoTXT = text;
}

void TGerador::gtAjustarRegistros(std::string_view id) {
  if (LayoutArquivoTXT.empty()) return;
  std::string text;
  for (const std::string& line : SplitLines(ArquivoFormatoTXT)) {
    // A record counts as untouched only if it still equals a layout line and has a placeholder.
    // One made up of a name alone also equals its template, but had nothing to fill and is kept.
    const bool untouched = Contains(line, kPlaceholderEnd) && std::ranges::count(LayoutArquivoTXT, line) > 0;
    if (!untouched) text += FinishRecord(line, id) + "\r";
  }
  ArquivoFormatoTXT = text;
}

void TGerador::SalvarArquivo(const std::string& path, TdfeFormatoGravacao format) const {
  // TXT records end in a lone carriage return while in memory; the file gets the full line break.
  platform::WriteFile(path, format == fgXML ? ArquivoFormatoXML : ChangeLineBreak(ArquivoFormatoTXT, "\r\n"));
}

bool GerarSignature(TGerador& generator, const TSignature& signature) {
  const auto algorithm = [&](std::string_view tag, std::string_view uri, std::string_view id) {
    generator.wGrupo(fmt::format(R"({} Algorithm="{}"/)", tag, uri), id);
  };
  const auto value = [&](std::string_view id, std::string_view tag, std::string_view text,
                         std::string_view description) {
    // The text is escaped here and the row turns escaping off, so it happens once. The field
    // checks therefore see the escaped text.
    generator.wCampo({id, tag, tcStr, {0, 999}, kRequired, description, /*ParseTextoXML=*/false}, EscapeXml(text));
  };
  // Only the XML text is reset. The two settings below remain changed in the generator after the
  // return.
  generator.ArquivoFormatoXML.clear();
  generator.Opcoes.TagVaziaNoFormatoResumido = false;
  // wGrupo takes a self-closing tag for an opening one; the tag after each undoes that.
  generator.IgnorarTagIdentacao = {"Reference URI", "SignatureMethod",
                                   fmt::format("Transform Algorithm=\"{}", kCanonicalXmlAlgorithm), "/Transforms",
                                   "/Reference"};

  generator.wGrupo(fmt::format(R"(Signature xmlns="{}")", kSignatureNamespace), "XS01");
  generator.wGrupo("SignedInfo", "XS02");
  // Starting from level 0, this tag is written at level 2 and leaves level 3 behind;
  // SignatureMethod then steps back to 2.
  algorithm("CanonicalizationMethod", kCanonicalXmlAlgorithm, "XS03");
  algorithm("SignatureMethod", kRsaSha1Algorithm, "XS05");
  generator.wGrupo(fmt::format(R"(Reference URI="{}")", EscapeXml(signature.URI)), "XS07");
  generator.wGrupo("Transforms", "XS10");
  algorithm("Transform", kEnvelopedSignatureAlgorithm, "SX12");
  algorithm("Transform", kCanonicalXmlAlgorithm, "SX12");
  generator.wGrupo("/Transforms");
  algorithm("DigestMethod", kSha1Algorithm, "XS15");
  value("XS17", "DigestValue", signature.DigestValue, "Digest Value");
  generator.wGrupo("/Reference");
  generator.wGrupo("/SignedInfo");
  value("XS18", "SignatureValue", signature.SignatureValue, "Signature Value");
  generator.wGrupo("KeyInfo", "XS19");
  generator.wGrupo("X509Data", "XS20");
  value("XS21", "X509Certificate", signature.X509Certificate, "X509 Certificate");
  generator.wGrupo("/X509Data");
  generator.wGrupo("/KeyInfo");
  generator.wGrupo("/Signature");
  return generator.ListaDeAlertas.empty();
}

}  // namespace zarvo::dfe
