// The resident memory that issuing takes: at its highest for a note of 990 items, generated, signed, validated and
// printed; and its growth over 10,000 documents issued one after another in one process, as a till or a host does.
// Fails when either is over its limit.
#include <fmt/core.h>

#include <string>

#include "cte/sample_documents.h"
#include "mdfe/sample_manifests.h"
#include "nfe/sample_notes.h"
#include "reports/nfce/ZUZeNFeDANFCeFortes.h"
#include "workbench.h"

namespace zarvo::bench {
namespace {

constexpr long kMostKilobytes = 64 * 1024;
constexpr long kMostGrowthKilobytes = 2 * 1024;
constexpr int kDocuments = 10'000;
/// Documents issued before the first figure, so that caches, schemas and the key are in place.
constexpr int kWarmUp = 200;

nfe::TNFe Numbered(nfe::TNFe note, int number) {
  note.Ide.nNF = number;
  return note;
}

cte::TCTe Numbered(cte::TCTe document, int number) {
  document.ide.nCT = number;
  return document;
}

mdfe::TMDFe Numbered(mdfe::TMDFe manifest, int number) {
  manifest.Ide.nMDF = number;
  return manifest;
}

/// Issues the `number`th document: the families take turns, each document anew in an emptied collection.
void IssueOne(Workbench& bench, int number) {
  switch (number % 4) {
    case 0:
      bench.nfe.NotasFiscais.Clear();
      Issue(bench.AddNFe(Numbered(test::MinimalNFe(), number)));
      break;
    case 1:
      bench.nfce.NotasFiscais.Clear();
      Issue(bench.AddNFCe(Numbered(test::MinimalNFCe(), number)));
      break;
    case 2:
      bench.cte.Conhecimentos.Clear();
      Issue(bench.AddCTe(Numbered(test::MinimalCTe(), number)));
      break;
    default: bench.mdfe.Manifestos.Clear(); Issue(bench.AddMDFe(Numbered(test::MinimalMDFe(), number)));
  }
}

bool Report(std::string_view what, long kilobytes, long most) {
  fmt::print("{:<44} {:>9} kB {:>9} kB{}\n", what, kilobytes, most, kilobytes <= most ? "" : "  over");
  return kilobytes <= most;
}

}  // namespace

int Main() {
  Workbench bench;
  {
    nfe::NotaFiscal& note = bench.AddNFe(NoteWithItems(990));
    Issue(note);
    std::string pdf;
    reports::TZUZeNFeDANFCeFortes printer;
    bench.nfe.SetDANFE(&printer);
    printer.ImprimirDANFEPDF(pdf, &note.NFe);
    bench.nfe.SetDANFE(nullptr);
    bench.nfe.NotasFiscais.Clear();
  }
  const long peak = PeakResidentKilobytes();

  for (int number = 1; number <= kWarmUp; ++number) IssueOne(bench, number);
  const long before = ResidentKilobytes();
  for (int number = kWarmUp + 1; number <= kWarmUp + kDocuments; ++number) IssueOne(bench, number);
  const long growth = ResidentKilobytes() - before;

  fmt::print("{:<44} {:>12} {:>12}\n", "Resident memory", "Measured", "Limit");
  const bool within = Report("at its highest, with a note of 990 items", peak, kMostKilobytes);
  return within && Report(fmt::format("growth over {} documents", kDocuments), growth, kMostGrowthKilobytes) ? 0 : 1;
}

}  // namespace zarvo::bench

int main() { return zarvo::bench::Reporting(zarvo::bench::Main); }
