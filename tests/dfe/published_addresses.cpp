#include "dfe/published_addresses.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "base/exception.h"
#include "base/ini_file.h"
#include "base/text.h"
#include "dfe/config/service_table.h"
#include "platform/files.h"
#include "support/published.h"

namespace zarvo::test {
namespace {

using dfe::LayoutVersion;
using Row = std::map<std::string, std::string, std::less<>>;

/// The rows of a list with tab-separated columns, each by the names of its first line.
std::vector<Row> ReadList(std::string_view name) {
  const std::vector<std::string> lines = SplitLines(platform::ReadFile(PublishedAddresses(name)));
  std::vector<Row> rows;
  if (lines.empty()) return rows;
  const std::vector<std::string> columns = Split(lines.front(), '\t');
  for (std::size_t line = 1; line < lines.size(); ++line) {
    if (IsBlank(lines[line])) continue;
    const std::vector<std::string> fields = Split(lines[line], '\t');
    Row& row = rows.emplace_back();
    for (std::size_t column = 0; column < columns.size(); ++column) {
      row[columns[column]] = column < fields.size() ? fields[column] : std::string();
    }
  }
  return rows;
}

class Comparison {
 public:
  explicit Comparison(const ServiceTableFamily& family)
      : family_(family), table_(family.table, std::string(family.name)), ini_(family.table) {
    for (const Row& row : ReadList("authorisers.tsv")) {
      served_[{row.at("model"), row.at("authority")}].push_back(row.at("state"));
      states_[row.at("model")].push_back(row.at("state"));
    }
  }

  std::vector<std::string> Departures() {
    for (const Row& row : ReadList("services.tsv")) CompareService(row);
    for (const Row& row : ReadList("pages.tsv")) ComparePage(row);
    CompareTheTableWithAllPublished();
    return std::move(departures_);
  }

 private:
  void CompareService(const Row& row) {
    const std::string& url = *published_.insert(row.at("url")).first;
    const auto prefixes = family_.prefixes.find(row.at("model"));
    if (prefixes == family_.prefixes.end()) return;  // Another family's.
    const auto key = family_.keys.find(row.at("service"));
    if (key == family_.keys.end()) {
      departures_.push_back(fmt::format("{} {}: the published service {} has no key", row.at("model"),
                                        row.at("authority"), row.at("service")));
      return;
    }
    if (key->second.empty()) return;
    const LayoutVersion version = LayoutVersion::Parse(row.at("version")).value_or(LayoutVersion());
    for (const std::string& prefix : prefixes->second) {
      const std::string& environment = row.at("environment");
      for (const std::string& place : PlacesOf(row.at("model"), row.at("authority"), prefix, environment)) {
        Expect(SectionOf(prefix, place, environment), key->second, version, url);
      }
    }
  }

  void ComparePage(const Row& row) {
    const std::string& url = *published_.insert(row.at("url")).first;
    const std::string& model = row.at("model");
    const auto prefixes = family_.prefixes.find(model);
    if (prefixes == family_.prefixes.end()) return;
    const std::string& kind = row.at("kind");
    const std::string key = kind == "qrcode" ? "URL-QRCode" : kind == "key-query" ? "URL-Consulta" + model : "";
    if (key.empty()) {
      departures_.push_back(fmt::format("{} {}: the published page {} has no key", model, row.at("state"), kind));
      return;
    }
    const std::vector<std::string> states = row.at("state") == "*" ? states_[model] : std::vector{row.at("state")};
    for (const std::string& prefix : prefixes->second) {
      for (const std::string& state : states) Expect(SectionOf(prefix, state, row.at("environment")), key, {}, url);
    }
  }

  /// Nothing in the table that no authority publishes.
  void CompareTheTableWithAllPublished() {
    for (const TMemIniFile::Section& section : ini_.Sections()) {
      for (const TMemIniFile::Entry& entry : section.entries) {
        if (SameText(entry.key, "Usar") || family_.unlisted_keys.contains(entry.key.substr(0, entry.key.find('_')))) {
          continue;
        }
        if (!published_.contains(entry.value)) {
          departures_.push_back(fmt::format("[{}] {}={}: published nowhere", section.name, entry.key, entry.value));
        }
      }
    }
  }

  /// The states that the authoriser serves, the authorisers that use its addresses, and itself where the table has it.
  std::set<std::string> PlacesOf(const std::string& model, const std::string& authority, const std::string& prefix,
                                 const std::string& environment) {
    std::set<std::string> places;
    if (const auto states = served_.find({model, authority}); states != served_.end()) {
      places.insert(states->second.begin(), states->second.end());
    }
    if (const auto aliases = family_.aliases.find(authority); aliases != family_.aliases.end()) {
      places.insert(aliases->second.begin(), aliases->second.end());
    }
    if (ini_.SectionExists(SectionOf(prefix, authority, environment))) places.insert(authority);
    if (places.empty()) {
      departures_.push_back(fmt::format("{}: nothing of the table stands for {} of {}", prefix, authority, model));
    }
    return places;
  }

  static std::string SectionOf(std::string_view prefix, std::string_view place, std::string_view environment) {
    return fmt::format("{}_{}_{}", prefix, place, environment);
  }

  /// A page has no version; a service must be found under the published one.
  void Expect(const std::string& section, const std::string& key, LayoutVersion version, const std::string& url) {
    try {
      const dfe::ServiceAddress found = table_.Find(section, key, version);
      if (found.URL != url || found.Versao != version) {
        const auto with_version = [](LayoutVersion of, const std::string& address) {
          return of == LayoutVersion() ? address : of.ToString() + " " + address;
        };
        departures_.push_back(fmt::format("[{}] {}: {}, published {}", section, key,
                                          with_version(found.Versao, found.URL), with_version(version, url)));
      }
    } catch (const EZUZeException& failure) {
      departures_.push_back(fmt::format("[{}] {}: {}, published {}", section, key, failure.what(), url));
    }
  }

  const ServiceTableFamily& family_;
  const dfe::ServiceTable table_;
  const TMemIniFile ini_;
  /// By model and authoriser.
  std::map<std::pair<std::string, std::string>, std::vector<std::string>> served_;
  /// Of each model.
  std::map<std::string, std::vector<std::string>, std::less<>> states_;
  std::set<std::string, std::less<>> published_;
  std::vector<std::string> departures_;
};

}  // namespace

std::vector<std::string> DeparturesFromPublished(const ServiceTableFamily& family) {
  return Comparison(family).Departures();
}

void ExpectThePublishedAddresses(const ServiceTableFamily& family) {
  const std::vector<std::string> departures = DeparturesFromPublished(family);
  EXPECT_TRUE(departures.empty()) << family.name << " departs from " << PublishedAddresses() << " in "
                                  << departures.size() << " places:\n"
                                  << Join(departures, "\n");
}

}  // namespace zarvo::test
