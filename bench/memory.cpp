// The resident memory that issuing takes: at its highest for a note of 990 items, generated, signed, validated and
// printed; and its growth over 10,000 documents issued one after another in one process, as a till or a host does.
// After them, the memory and the time that reading hostile answers takes: a packed document of an element with
// 100,000 attributes, and an answer as long as the transports take, of four million tags. Fails when any figure is over
// its limit.
#include <fmt/core.h>

#include <chrono>
#include <stdexcept>
#include <string>

#include "base/base64.h"
#include "base/gzip.h"
#include "cte/sample_documents.h"
#include "dfe/services/messages/distribution.h"
#include "dfe/transport/exchange.h"
#include "mdfe/sample_manifests.h"
#include "nfe/sample_notes.h"
#include "reports/nfce/ZUZeNFeDANFCeFortes.h"
#include "workbench.h"

namespace zarvo::bench {
namespace {

constexpr long kMostKilobytes = 64 * 1024;
/// The answer of four million tags takes 16 MB as it arrives, and as much again as its reader keeps it.
constexpr long kMostHostileKilobytes = 48 * 1024;
constexpr long kMostHostileMilliseconds = 1'000;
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

bool Report(std::string_view what, long figure, long most, std::string_view unit = "kB") {
  fmt::print("{:<44} {:>9} {} {:>9} {}{}\n", what, figure, unit, most, unit, figure <= most ? "" : "  over");
  return figure <= most;
}

/// Reads the answers that a hostile server could give, each of which must be refused; gives the milliseconds taken.
long ReadHostileAnswers(dfe::TZUZeDFe& owner) {
  std::string attributes;
  for (int i = 0; i < 100'000; ++i) attributes += fmt::format(R"( a{}="")", i);
  std::string many_attributes =
      R"(<retDistDFeInt><cStat>138</cStat><loteDistDFeInt><docZip NSU="1" schema="resNFe_v1.01.xsd">)" +
      EncodeBase64(GZip("<resNFe" + attributes + "/>")) + "</docZip></loteDistDFeInt></retDistDFeInt>";
  std::string many_tags = "<retDistDFeInt>";
  many_tags.reserve(dfe::kMostAnswerBytes);
  while (many_tags.size() < dfe::kMostAnswerBytes - 20) many_tags += "<x/>";
  many_tags += "</retDistDFeInt>";

  const auto start = std::chrono::steady_clock::now();
  for (std::string* answer : {&many_attributes, &many_tags}) {
    dfe::TRetDistDFeInt read(owner, "NFe");
    read.XmlRetorno = std::move(*answer);
    if (read.LerXml()) throw std::runtime_error("A hostile answer was read as sound");
  }
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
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

  ResetPeakResident();
  const long resident = ResidentKilobytes();
  const long hostile_milliseconds = ReadHostileAnswers(bench.nfe);
  const long hostile_growth = PeakResidentKilobytes() - resident;

  fmt::print("{:<44} {:>12} {:>12}\n", "Resident memory", "Measured", "Limit");
  bool within = Report("at its highest, with a note of 990 items", peak, kMostKilobytes);
  within = Report(fmt::format("growth over {} documents", kDocuments), growth, kMostGrowthKilobytes) && within;
  within = Report("growth at its highest, reading hostile answers", hostile_growth, kMostHostileKilobytes) && within;
  fmt::print("{:<44} {:>12} {:>12}\n", "Time", "Measured", "Limit");
  within = Report("reading hostile answers", hostile_milliseconds, kMostHostileMilliseconds, "ms") && within;
  return within ? 0 : 1;
}

}  // namespace zarvo::bench

int main() { return zarvo::bench::Reporting(zarvo::bench::Main); }
