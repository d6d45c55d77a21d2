/*
 * Words the standing of a manifest and a few smaller texts for its printed forms. The status texts
 * all read the protocol in `procMDFe`: its `cStat` picks the wording, and its `nProt` and
 * `dhRecbto` fill the authorisation line. What the printer knows (a protocol, a cancelled or a
 * closed flag) comes in as arguments and can override or add to what the manifest carries.
 * ManifestSituation leans on ManifestDenied and ShowsCancelled, so forms that call those directly
 * agree with it.
 */
#include "reports/forms/manifest_texts.h"

#include <fmt/core.h>

#include "base/code_page.h"
#include "base/code_table.h"
#include "base/text.h"
#include "dfe/validation/formatting.h"
#include "platform/locale.h"
#include "reports/forms/printed_text.h"

namespace zarvo::reports {
namespace {

// The answers that ManifestSituation words for itself; any other positive `cStat` prints the
// authority's own `xMotivo`.
constexpr int kAuthorised = 100;
constexpr int kCancelled = 101;
constexpr int kDenied = 110;

/// What each accented letter folds to.
constexpr std::pair<std::u32string_view, char> kFoldings[] = {
    {U"ÀÁÂÃÄÅàáâãäå", 'A'}, {U"Çç", 'C'},         {U"ÈÉÊËèéêë", 'E'}, {U"ÌÍÎÏìíîï", 'I'},
    {U"Ññ", 'N'},           {U"ÒÓÔÕÖòóôõö", 'O'}, {U"ÙÚÛÜùúûü", 'U'}, {U"Ýýÿ", 'Y'},
};

}  // namespace

std::string ManifestProtocolText(const mdfe::TMDFe& manifest, std::string_view printer_protocol) {
  const dfe::TProcDFe& protocol = manifest.procMDFe;
  // The contingency notice needs both protocols empty, so a manifest issued in contingency and
  // authorised since then prints its protocol like any other.
  if (manifest.Ide.tpEmis != dfe::teNormal && printer_protocol.empty() && protocol.nProt.empty()) {
    return "Impressão em contingência. Obrigatória a autorização em 168 horas após esta impressão (" +
           MomentText(manifest.Ide.dhEmi) + ")";
  }
  if (!printer_protocol.empty()) return std::string(printer_protocol);
  if (!protocol.nProt.empty()) {
    // With no moment of receipt the number still keeps its three trailing blanks.
    return protocol.nProt + "   " + (protocol.dhRecbto.IsZero() ? "" : platform::DateTimeToStr(protocol.dhRecbto));
  }
  return "MDFe sem Autorização de Uso da SEFAZ";
}

bool ManifestDenied(const mdfe::TMDFe& manifest) { return manifest.procMDFe.cStat == kDenied; }

std::string ManifestSituation(const mdfe::TMDFe& manifest, bool cancelled, bool closed) {
  const dfe::TProcDFe& protocol = manifest.procMDFe;
  // Zero means that no answer has come yet, so this goes before the test for unknown codes, which
  // would print an empty reason.
  if (protocol.cStat <= 0) return "MDF-E NÃO ENVIADO PARA SEFAZ";
  if (!OneOf(protocol.cStat, kAuthorised, kCancelled, kDenied)) return protocol.xMotivo;
  if (ManifestDenied(manifest)) return "MDF-e DENEGADO";
  if (ShowsCancelled(manifest, cancelled, closed)) return "MDF-e CANCELADO";
  // Only a closed, authorised manifest gets a text here; a `closed` flag has no effect on other
  // codes.
  return protocol.cStat == kAuthorised && closed ? "MDF-e ENCERRADO" : "";
}

bool ShowsCancelled(const mdfe::TMDFe& manifest, bool cancelled, bool closed) {
  // With status 100, `cancelled` and `closed` both set give false; status 101 gives true whatever
  // `closed` says.
  const int status = manifest.procMDFe.cStat;
  // A closed manifest reads as closed even when the printer also says cancelled.
  return (status == kCancelled || cancelled) && !(status == kAuthorised && closed);
}

std::string WeightCaption(dfe::TUnidMed unit) { return unit == dfe::uTON ? "PESO TOTAL (Ton)" : "PESO TOTAL (Kg)"; }

std::string CollateBr(std::string_view text) {
  std::string folded;
  // NextCharacter moves `position` past the character it reads, which may take several bytes, so
  // the loop has no step of its own.
  for (std::size_t position = 0; position < text.size();) {
    const char32_t character = NextCharacter(text, position);
    if (character > 127) {
      char replacement = ' ';
      for (const auto& [letters, letter] : kFoldings) {
        if (letters.find(character) != std::u32string_view::npos) replacement = letter;
      }
      folded += replacement;
    } else if (const char c = static_cast<char>(character); IsLetter(c) || IsDigit(c) || c == ' ' || c == '-') {
      // Other ASCII characters add nothing, not even a blank: "São João, 1.5" becomes "SAO JOAO
      // 15".
      folded += UpperCase(std::string(1, c));
    }
  }
  return folded;
}

std::string PaperDocumentText(std::string_view CNPJCPF, int serie, std::string_view number) {
  return fmt::format("{}        {}-{}", dfe::FormatarCNPJouCPF(CNPJCPF), serie, number);
}

}  // namespace zarvo::reports
