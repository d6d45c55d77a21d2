/*
 * Turns the fields of a manifest into the strings and lists that a printed form shows, without
 * placing anything on a page. The functions keep no state and may be called in any order; what
 * they share is the manifest, and for some the printer's settings. AwaitsAuthorisation governs
 * whether ProtocolText has anything to say. For the list of documents, DocumentsOf makes entries,
 * SideBySide pairs them and EntryText turns a single entry into text.
 */
#include "reports/damdfe/texts.h"

#include "base/number_mask.h"
#include "base/text.h"
#include "dfe/validation/access_key.h"
#include "dfe/validation/document_number.h"
#include "dfe/validation/formatting.h"
#include "platform/locale.h"
#include "reports/forms/manifest_texts.h"
#include "reports/forms/printed_text.h"

namespace zarvo::reports::damdfe {
namespace {

// Must stay above the length of the longest type that DocumentsOf writes, "MDF-e" with 5
// characters, or the type would run into the identification.
constexpr std::size_t kTypeWidth = 14;

// The one source of ModalTitle's texts, so a new modal needs an entry here.
constexpr auto kModalTitle = Codes<TModalMDFe>("TModalMDFe", {{moRodoviario, "MODAL RODOVIÁRIO DE CARGA"},
                                                              {moAereo, "MODAL AÉREO DE CARGA"},
                                                              {moAquaviario, "MODAL AQUAVIÁRIO DE CARGA"},
                                                              {moFerroviario, "MODAL FERROVIÁRIO DE CARGA"}});

std::string PlateText(const Vehicle& vehicle) { return FormatarPlaca(vehicle.placa) + " - " + vehicle.UF; }

// The series goes before the number: series 1 and number 250 end in "1-250". The number is text
// because a paper CT holds it so; for a paper NF the caller converts it.
std::string PaperDocumentText(std::string_view issuer, int series, std::string_view number) {
  return FormatarCNPJouCPF(issuer) + " - " + std::to_string(series) + "-" + std::string(number);
}

}  // namespace

std::string KeyOf(const TMDFe& manifest) { return KeyCharacters(manifest.infMDFe.Id); }

// Gives five lines, or six when there is a district, so a caller cannot rely on a fixed position
// for what follows the street.
std::vector<std::string> IssuerLines(const TMDFe& manifest, const TZUZeMDFeDAMDFeClass& printer) {
  const Temit& emit = manifest.emit;
  const TenderEmit& address = emit.enderEmit;
  std::string street = address.xLgr;
  // The complement goes before the number: "Rua A", "Sala 2" and "10" become "Rua A, Sala 2, 10".
  // A number of "0" counts as none and is left out.
  if (!address.xCpl.empty()) street += ", " + address.xCpl;
  if (address.nro != "0") street += ", " + address.nro;

  std::vector<std::string> lines = {street};
  if (!address.xBairro.empty()) lines.push_back(address.xBairro);
  lines.push_back(TownText(address) + "   CEP: " + FormatarCEP(address.CEP));
  // A CNPJ has 14 characters and a CPF 11, so the length picks the label. An empty registration
  // falls on the CPF side.
  lines.push_back((CNPJCPFCharacters(emit.CNPJCPF).size() > 11 ? "CNPJ: " : "CPF: ") + FormatarCNPJouCPF(emit.CNPJCPF) +
                  "   IE: " + emit.IE);
  lines.push_back("TEL.: " + FormatarFone(address.fone));
  lines.push_back(printer.Site + "  " + printer.Email);
  return lines;
}

std::string ModalTitle(TModalMDFe modal) { return ToCode(kModalTitle)(modal); }

// In the mask the comma asks for grouping by thousands and the point marks the decimals; the
// characters printed come from kBrazilianSeparators.
std::string WeightText(const Ttot& total) { return FormatFloat(",#0.0000", total.qCarga, kBrazilianSeparators); }

// Both conditions are needed: a manifest of normal emission without a protocol does not count as
// waiting, and one in contingency stops waiting once nProt is filled.
bool AwaitsAuthorisation(const TMDFe& manifest) {
  return manifest.Ide.tpEmis != teNormal && manifest.procMDFe.nProt.empty();
}

// The order of the tests matters. The contingency test comes first, so the printer's own text
// cannot hide a missing authorisation. That text then replaces the protocol for normal emission
// alone; a contingency manifest authorised later shows the protocol it received.
std::string ProtocolText(const TMDFe& manifest, const TZUZeMDFeDAMDFeClass& printer) {
  if (AwaitsAuthorisation(manifest)) return {};
  if (manifest.Ide.tpEmis == teNormal && !printer.Protocolo.empty()) return printer.Protocolo;
  const TProcDFe& protocol = manifest.procMDFe;
  // A zero date is left out instead of being printed as a date.
  return protocol.nProt + "   " + (protocol.dhRecbto.IsZero() ? "" : platform::DateTimeToStr(protocol.dhRecbto));
}

std::string ContingencyNotice(const TMDFe& manifest) {
  // In this mask "nn" stands for minutes, since "mm" is the month. The time shown is that of
  // emission; the end of the 168 hours is not worked out.
  return "EMISSÃO EM CONTINGÊNCIA. Obrigatória a autorização em 168 horas após esta Emissão (" +
         FormatDateTime("dd/mm/yyyy hh:nn", manifest.Ide.dhEmi) + ")";
}

std::vector<std::string> PlateLines(const Trodo& road) {
  std::vector<std::string> lines = {PlateText(road.veicTracao)};
  for (const TveicReboqueCollectionItem& trailer : road.veicReboque) lines.push_back(PlateText(trailer));
  return lines;
}

// Walks the vehicles in the same order as PlateLines, so line n of one belongs to line n of the
// other. Change both together.
std::vector<std::string> RntrcLines(const TMDFe& manifest) {
  const Trodo& road = manifest.rodo;
  // Layouts before 3.00 hold the carrier's number in the road data itself, later ones in infANTT.
  const std::string& carrier = manifest.infMDFe.versao < kLayout300 ? road.RNTRC : road.infANTT.RNTRC;
  const auto of = [&](const Vehicle& vehicle) { return vehicle.prop.RNTRC.empty() ? carrier : vehicle.prop.RNTRC; };
  std::vector<std::string> lines = {of(road.veicTracao)};
  for (const TveicReboqueCollectionItem& trailer : road.veicReboque) lines.push_back(of(trailer));
  return lines;
}

// Returns a reference into `road`, which must outlive its use. The choice rests on which list is
// filled, not on the layout version; with both empty the result is the empty list of infANTT.
const std::vector<TdispCollectionItem>& TollVouchers(const Trodo& road) {
  return road.valePed.disp.empty() ? road.infANTT.valePed.disp : road.valePed.disp;
}

std::string InsuranceCaption(const TMDFe& manifest) {
  const std::string caption = "Responsável pelo Seguro - ";
  // Only the first insurance entry is named. The test for empty must come first, as front() on an
  // empty vector is undefined.
  return manifest.seg.empty() ? caption : caption + RspSeguroMDFeToStrText(manifest.seg.front().respSeg);
}

std::vector<DocumentEntry> DocumentsOf(const TinfMunDescargaCollectionItem& town, const TMDFe& manifest) {
  std::vector<DocumentEntry> entries;
  for (const TinfCTeCollectionItem& cte : town.infCTe) entries.push_back({"CT-e", FormatarChaveAcesso(cte.chCTe)});
  for (const TinfCTCollectionItem& ct : town.infCT) {
    // A paper CT names no issuer of its own: it is the manifest's.
    entries.push_back({"CT", PaperDocumentText(manifest.emit.CNPJCPF, ct.serie, ct.nCT)});
  }
  for (const TinfNFeCollectionItem& nfe : town.infNFe) entries.push_back({"NF-e", FormatarChaveAcesso(nfe.chNFe)});
  for (const TinfNFCollectionItem& nf : town.infNF) {
    // Unlike a paper CT, a paper NF carries its issuer's CNPJ.
    entries.push_back({"NF", PaperDocumentText(nf.CNPJ, nf.serie, std::to_string(nf.nNF))});
  }
  for (const TinfMDFeTranspCollectionItem& carried : town.infMDFeTransp) {
    entries.push_back({"MDF-e", FormatarChaveAcesso(carried.chMDFe)});
  }
  return entries;
}

// "CT-e" is followed by 10 spaces, so identifications start at the fifteenth character whatever
// the type.
std::string EntryText(const DocumentEntry& entry) { return PadRight(entry.type, kTypeWidth) + entry.identification; }

std::vector<std::pair<DocumentEntry, DocumentEntry>> SideBySide(const std::vector<DocumentEntry>& entries) {
  std::vector<std::pair<DocumentEntry, DocumentEntry>> lines;
  for (std::size_t i = 0; i < entries.size(); i += 2) {
    // Five entries give three lines: 0 and 1, 2 and 3, then 4 beside an empty entry. The bound is
    // checked before the right side is read.
    lines.emplace_back(entries[i], i + 1 < entries.size() ? entries[i + 1] : DocumentEntry());
  }
  return lines;
}

// The place of the situation depends on cStat: with 0 it is the first text and the second is
// empty. With 100 it moves to the second, and the first is left for the homologation notice or is
// empty.
std::pair<std::string, std::string> Notices(const TMDFe& manifest, const TZUZeMDFeDAMDFeClass& printer) {
  std::string situation = ManifestSituation(manifest, printer.Cancelada, printer.Encerrado);
  // A manifest never sent has no environment to speak of yet.
  if (manifest.procMDFe.cStat <= 0) return {std::move(situation), ""};
  return {manifest.Ide.tpAmb == taHomologacao ? kHomologationNotice : "", std::move(situation)};
}

std::string RemarksText(const TMDFe& manifest, const TZUZeMDFeDAMDFeClass& printer) {
  return WithLineBreaks(manifest.infAdic.infCpl, printer.CaractereQuebraDeLinha());
}

}  // namespace zarvo::reports::damdfe
