// What issuing and printing a document costs us, beside the least that the same work can cost (floor.h). After Google
// Benchmark's own lines comes a table of each work against its limit; the program fails when one is over.
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "cte/sample_documents.h"
#include "floor.h"
#include "host.h"
#include "mdfe/sample_manifests.h"
#include "nfe/sample_notes.h"
#include "reports/dacte/ZUZeCTeDACTeRLClass.h"
#include "reports/dacte/sample_dactes.h"
#include "reports/damdfe/ZUZeMDFeDAMDFeRLClass.h"
#include "reports/damdfe/sample_damdfes.h"
#include "reports/nfce/ZUZeNFeDANFCeFortes.h"
#include "reports/nfce/sample_sale.h"
#include "workbench.h"

namespace zarvo::bench {
namespace {

/// The machine is shared: each work is timed in several rounds, and the quickest round stands for it. The rounds of all
/// the works run in a shuffled order, so that a work and its floor meet the same drift of the machine, and neither the
/// one measured first nor the one measured last is favoured.
constexpr int kRepetitions = 20;
constexpr double kSecondsARound = 0.125;

/// The counters of a work timed in a pair with its floor, in milliseconds a document.
constexpr const char* kOurs = "ours";
constexpr const char* kFloor = "floor";

double Least(const std::vector<double>& times) { return *std::ranges::min_element(times); }

/// Keeps the least time of each work, in milliseconds, for the table.
class Reporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    std::vector<Run> shown;
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Iteration) {
        KeepQuickerPair(run);
        continue;
      }
      shown.push_back(run);
      if (run.aggregate_name == "least" && !run.error_occurred && !run.counters.contains(kOurs))
        milliseconds[run.run_name.function_name] =
            run.real_accumulated_time * 1e3 / static_cast<double>(run.iterations);
    }
    if (!shown.empty()) ConsoleReporter::ReportRuns(shown);
  }

  std::map<std::string, double> milliseconds;

 private:
  /// A round of a pair stands for both works when the two took less in it than in any other round.
  void KeepQuickerPair(const Run& run) {
    const auto ours = run.counters.find(kOurs);
    const auto floor = run.counters.find(kFloor);
    if (run.error_occurred || ours == run.counters.end() || floor == run.counters.end()) return;
    const std::string& work = run.run_name.function_name;
    const auto [kept_ours, first] = milliseconds.try_emplace(work + "/ours", ours->second);
    double& kept_floor = milliseconds[work + "/floor"];
    if (first || ours->second + floor->second < kept_ours->second + kept_floor) {
      kept_ours->second = ours->second;
      kept_floor = floor->second;
    }
  }
};

/// The rounds in which every work is timed.
benchmark::internal::Benchmark* InRounds(benchmark::internal::Benchmark* work) {
  return work->Unit(benchmark::kMillisecond)
      ->Repetitions(kRepetitions)
      ->MinTime(kSecondsARound)
      ->ComputeStatistics("least", Least);
}

void Measure(const std::string& name, std::function<void()> work) {
  InRounds(benchmark::RegisterBenchmark(name.c_str(), [work = std::move(work)](benchmark::State& state) {
    for (auto _ : state) work();
  }))->ReportAggregatesOnly(true);
}

/// A work that forces files to the disk meets the disk's drift, which is slower and wider than the processor's: rounds
/// of the work and of its floor, however shuffled, may meet different weather. So the two are timed in pairs: each
/// iteration runs both, in an order that alternates, and the round in which the pair took least stands for both.
void TimeInPairs(benchmark::State& state, const std::function<void()>& ours, const std::function<void()>& floor) {
  using Clock = std::chrono::steady_clock;
  Clock::duration ours_took{};
  Clock::duration floor_took{};
  const auto timed = [](const std::function<void()>& run, Clock::duration& took) {
    const Clock::time_point start = Clock::now();
    run();
    took += Clock::now() - start;
  };
  bool ours_first = true;
  for (auto _ : state) {
    if (ours_first) timed(ours, ours_took);
    timed(floor, floor_took);
    if (!ours_first) timed(ours, ours_took);
    ours_first = !ours_first;
  }
  const auto per_document = [&state](Clock::duration took) {
    return std::chrono::duration<double, std::milli>(took).count() / static_cast<double>(state.iterations());
  };
  state.counters[kOurs] = per_document(ours_took);
  state.counters[kFloor] = per_document(floor_took);
}

void MeasurePair(const std::string& work, std::function<void()> ours, std::function<void()> floor) {
  InRounds(benchmark::RegisterBenchmark(work.c_str(), TimeInPairs, std::move(ours), std::move(floor)));
}

/// Our issue of `document` and the floor of the bytes that it gives.
template <typename Document>
void MeasureIssue(const std::string& work, Document& document, Floor floor, std::string_view signed_element) {
  const std::string xml = Issue(document);
  Measure(work + "/ours", [&document] { benchmark::DoNotOptimize(Issue(document)); });
  Measure(work + "/floor", [xml, signed_element, floor = std::make_shared<Floor>(std::move(floor))] {
    floor->Run(xml, signed_element);
  });
}

const std::string kHostWork = "NF-e, 1 item, by a C host's Gerar and Assinar, saved";
const std::string kCTeHostWork = "CT-e, by a C host's CTe_Enviar up to the send, saved";
const std::string kMDFeHostWork = "MDF-e, by a C host's Gerar and Enviar up to the send, saved";

/// A carrier's issue, and the floor of the document that it saves, of the record that it goes out, and of the request
/// that it logs.
void MeasureTransportHost(const std::string& work, const TransportHost& host, Floor floor,
                          std::string_view signed_element) {
  // As long as the one that our library keeps beside the request.
  const std::string sent_record = fmt::format(
      R"(<?xml version="1.0" encoding="UTF-8"?><enviado><arquivo>{}</arquivo><DigestValue>{}</DigestValue></enviado>)",
      host.SavedFile(), std::string(28, 'A'));
  MeasurePair(
      work, [&host] { host.Issue(); },
      [saved = host.SavedBytes(), file = host.SavedFile() + ".floor", request = host.LoggedBytes(),
       log = host.LoggedFile() + ".floor", mark = host.LoggedFile() + ".sent.floor", sent_record,
       port = host.RefusingPort(), signed_element, floor = std::make_shared<Floor>(std::move(floor))] {
        floor->Run(saved, signed_element);
        ForceToDisk(file, saved);
        // Before any of it leaves: the authority may have it from then on.
        ForceToDisk(mark, sent_record);
        WriteCached(log, request);
        benchmark::DoNotOptimize(Packed(saved));
        AttemptConnection(port);
        // None of it left.
        std::remove(mark.c_str());
      });
}

std::string NoteWork(int items) { return fmt::format("NF-e, {} item{}", items, items == 1 ? "" : "s"); }

std::string Schema(std::string_view name) {
  const std::string_view family = name.substr(0, name.find('/'));
  return Workbench::SchemaFolder(family) + std::string(name.substr(family.size() + 1));
}

struct Limit {
  std::string work;
  std::string ours;     ///< A benchmark's name.
  std::string against;  ///< Another's: the floor, mostly.
  double most;
  /// In place of the names, where a figure is computed from several.
  std::function<double(const std::map<std::string, double>&)> ours_of = {};
  std::function<double(const std::map<std::string, double>&)> against_of = {};
};

/// The table; false when a work is over its limit.
bool PrintTable(const std::map<std::string, double>& figures, const std::vector<Limit>& limits) {
  bool within = true;
  fmt::print("\n{:<60} {:>10} {:>12} {:>7} {:>7}\n", "Work", "Ours (ms)", "Against (ms)", "Ratio", "Limit");
  for (const Limit& limit : limits) {
    const auto figure = [&](const std::string& name) {
      const auto found = figures.find(name);
      return found == figures.end() ? -1.0 : found->second;
    };
    const double ours = limit.ours_of ? limit.ours_of(figures) : figure(limit.ours);
    const double against = limit.against_of ? limit.against_of(figures) : figure(limit.against);
    if (ours < 0 || against <= 0) continue;
    const double ratio = ours / against;
    within = within && ratio <= limit.most;
    fmt::print("{:<60} {:>10.3f} {:>12.3f} {:>7.2f} {:>7.1f}{}\n", limit.work, ours, against, ratio, limit.most,
               ratio <= limit.most ? "" : "  over");
  }
  return within;
}

}  // namespace

int Main(int argc, char** argv) {
  // The shuffled order is the default; the command line may still turn it off.
  std::vector<char*> arguments(argv, argv + argc);
  std::string shuffled = "--benchmark_enable_random_interleaving=true";
  arguments.insert(arguments.begin() + 1, shuffled.data());
  int count = static_cast<int>(arguments.size());
  benchmark::Initialize(&count, arguments.data());
  if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) return 2;

  Workbench bench;
  const std::string& key = bench.taxpayer.key_file;
  for (const int items : {1, 100, 990}) {
    MeasureIssue(NoteWork(items), bench.AddNFe(NoteWithItems(items)), Floor(Schema("NFe/nfe_v4.00.xsd"), key),
                 "infNFe");
  }
  MeasureIssue("NFC-e", bench.AddNFCe(test::MinimalNFCe()), Floor(Schema("NFe/nfe_v4.00.xsd"), key), "infNFe");
  MeasureIssue("CT-e", bench.AddCTe(test::MinimalCTe()),
               Floor(Schema("CTe/cte_v4.00.xsd"), key, Schema("CTe/cteModalRodoviario_v4.00.xsd")), "infCte");
  MeasureIssue("MDF-e", bench.AddMDFe(test::MinimalMDFe()),
               Floor(Schema("MDFe/mdfe_v3.00.xsd"), key, Schema("MDFe/mdfeModalRodoviario_v3.00.xsd")), "infMDFe");

  // A host's Gerar and Assinar, which saves the signed note; the floor forces the same bytes to the disk too.
  const NFeHost host(bench);
  const std::string saved = host.SavedBytes();
  MeasurePair(
      kHostWork, [&host] { host.Issue(); },
      [saved, file = host.SavedFile() + ".floor", floor = std::make_shared<Floor>(Schema("NFe/nfe_v4.00.xsd"), key)] {
        floor->Run(saved, "infNFe");
        ForceToDisk(file, saved);
      });

  // A carrier's Enviar, up to the send; the floor forces the same document to the disk, leaves the same request to the
  // cache, as a log needs no more, packs the document as the reception takes it and is refused the connection.
  const TransportHost carriage_host(bench, TransportHost::Family::kCTe);
  const TransportHost manifest_host(bench, TransportHost::Family::kMDFe);
  MeasureTransportHost(kCTeHostWork, carriage_host,
                       Floor(Schema("CTe/cte_v4.00.xsd"), key, Schema("CTe/cteModalRodoviario_v4.00.xsd")), "infCte");
  MeasureTransportHost(kMDFeHostWork, manifest_host,
                       Floor(Schema("MDFe/mdfe_v3.00.xsd"), key, Schema("MDFe/mdfeModalRodoviario_v3.00.xsd")),
                       "infMDFe");

  reports::TZUZeNFeDANFCeFortes receipt;
  reports::TZUZeCTeDACTeRL dacte;
  reports::TZUZeMDFeDAMDFeRL damdfe;
  const nfe::TNFe sale = test::AuthorisedSale();
  const cte::TCTe carriage = test::Authorised(test::MinimalCTe());
  const mdfe::TMDFe manifest = test::Authorised(test::MinimalMDFe());
  std::string pdf;
  Measure("NFC-e receipt as PDF", [&] { receipt.ImprimirDANFEPDF(pdf, &sale); });
  Measure("DACTE as PDF", [&] { dacte.ImprimirDACTePDF(pdf, &carriage); });
  Measure("DAMDFE as PDF", [&] { damdfe.ImprimirDAMDFePDF(pdf, &manifest); });

  Reporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();

  // An item's cost is what it adds to a note of one item.
  const auto per_item = [](int items) {
    return [items](const std::map<std::string, double>& figures) {
      const auto of = [&](int count) {
        const auto found = figures.find(NoteWork(count) + "/ours");
        return found == figures.end() ? -1.0 : found->second;
      };
      return of(items) < 0 || of(1) < 0 ? -1.0 : (of(items) - of(1)) / (items - 1);
    };
  };
  const std::string one_item_floor = NoteWork(1) + "/floor";
  std::vector<Limit> limits;
  // Every document costs little more than its floor, whether it is issued from C++ or by a host.
  for (const std::string& work : {NoteWork(1), NoteWork(100), NoteWork(990), std::string("NFC-e"), std::string("CT-e"),
                                  std::string("MDF-e"), kCTeHostWork, kMDFeHostWork, kHostWork}) {
    limits.push_back({work, work + "/ours", work + "/floor", 1.3});
  }
  limits.push_back({"an item of 990, against one of 100", "", "", 1.3, per_item(990), per_item(100)});
  for (const std::string work : {"NFC-e receipt as PDF", "DACTE as PDF", "DAMDFE as PDF"}) {
    limits.push_back({work + ", against the floor of 1 item", work, one_item_floor, 25});
  }
  return PrintTable(reporter.milliseconds, limits) ? 0 : 1;
}

}  // namespace zarvo::bench

int main(int argc, char** argv) {
  return zarvo::bench::Reporting([&] { return zarvo::bench::Main(argc, argv); });
}
