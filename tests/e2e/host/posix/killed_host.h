// A host killed at random moments while it sends and saves documents, and started again, for any family.
#pragma once

#include <algorithm>
#include <array>
#include <chrono>
#include <exception>
#include <map>
#include <random>
#include <set>
#include <string>
#include <string_view>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "base/base64.h"
#include "base/gzip.h"
#include "base/text.h"
#include "e2e/host/file_faults.h"
#include "e2e/host/posix/killed_child.h"
#include "platform/environment.h"
#include "platform/files.h"
#include "support/authority.h"

namespace zarvo::test {

/// What tells a family's documents apart on the disk.
struct DocumentFiles {
  std::string folder;           ///< Of the family, such as "NFe"; the authority knows the family by it too.
  std::string suffix;           ///< Of a document's name, such as "-nfe.xml".
  std::string protocol;         ///< The start of the protocol's group, such as "<protNFe".
  std::string signed_element;   ///< Such as "infNFe".
  std::string document_schema;  ///< Such as "NFe/nfe_v4.00.xsd".
  std::string record_schema;    ///< Such as "NFe/procNFe_v4.00.xsd".
};

/// The rounds of a drill: `ZARVO_DRILL_ROUNDS`, else `usual`.
inline int DrillRounds(int usual) {
  const std::string rounds = platform::EnvironmentVariable("ZARVO_DRILL_ROUNDS");
  return rounds.empty() ? usual : std::stoi(rounds);
}

template <typename Host>
class KilledHost : public Host {
 protected:
  /// Issues one document, which may fail, and goes on with it as a host does: asks for its situation, and registers
  /// an event for some. Says before each export what it does.
  virtual void Issue(int number) const = 0;
  /// In a host started again: brings the document of a file that has no protocol to its record, or fails the test.
  virtual void Recover(const std::string& file, const std::string& document) const = 0;

  /// Rounds of a host that issues documents one after another until it is killed, each at a moment drawn from a
  /// seeded source: anywhere, or at the chosen reaching of a step that saves, signs or asks. After each, what is on
  /// the disk and at the authority, and what a host started again makes of it. Ends with the figures on a line that
  /// begins with "drill".
  void Drill(const DocumentFiles& family) {
    static constexpr std::array kMoments = {Moment::kAny, Moment::kWritingRecord, Moment::kSigning, Moment::kPolling,
                                            Moment::kSavingEvent};
    std::mt19937 random(20261228);
    std::uniform_int_distribution<int> moment(0, 800);
    std::uniform_int_distribution<int> occurrence(1, 4);
    std::map<Moment, int> kills;
    int lost = 0;
    int torn = 0;
    int twice = 0;
    std::set<std::string> unrecorded;  // Each counted once, in the round that finds it.
    std::set<std::string> doubled;
    const int rounds = DrillRounds(10);
    for (int round = 1; round <= rounds; ++round) {
      const Moment aimed = kMoments[(round - 1) % kMoments.size()];
      const Aim aim = aimed == Moment::kAny
                          ? Aim{.delay = std::chrono::milliseconds(moment(random))}
                          : Aim{.moment = aimed, .occurrence = occurrence(random), .delay = std::chrono::seconds(60)};
      SCOPED_TRACE(
          fmt::format("round {}, killed {} ({}, {} ms)", round, NameOf(aim.moment), aim.occurrence, aim.delay.count()));
      std::map<std::string, std::string> authorised = Documents(family);
      std::erase_if(authorised, [&](const auto& file) { return !Contains(file.second, family.protocol); });

      const auto issue = [&] {
        for (int number = 1000 * round;; ++number) Issue(number);
      };
      const Killed killed = KilledWhileRunning(issue, aim);
      EXPECT_NE(killed, Killed::kNot) << "the host ended by itself";
      if (killed != Killed::kNot) ++kills[killed == Killed::kAtMoment ? aim.moment : Moment::kAny];

      // Every file under a document's name is whole, and every record is as it was.
      for (const std::string& file : this->Files(family.folder)) {
        if (!IsTemporary(file) && !IsRecordLock(file) && !IsWhole(this->Read(file))) {
          ++torn;
          ADD_FAILURE() << file << " is torn";
        }
      }
      const std::map<std::string, std::string> documents = Documents(family);
      for (const auto& [file, record] : authorised) {
        const auto kept = documents.find(file);
        if (kept == documents.end() || kept->second != record) {
          ++lost;
          ADD_FAILURE() << file << " is lost or changed";
        }
      }
      for (const auto& [file, document] : documents) {
        if (!authorised.contains(file)) {
          EXPECT_EQ(Flaws(family, document), "") << file;
        }
      }

      this->Restart();
      for (const auto& [file, document] : documents) {
        if (!Contains(document, family.protocol)) Recover(file, document);
      }
      const std::map<std::string, std::string> recovered = Documents(family);
      for (const auto& [file, document] : recovered) {
        if (authorised.contains(file)) continue;
        EXPECT_THAT(document, testing::HasSubstr(family.protocol)) << file;
        EXPECT_EQ(Flaws(family, document), "") << file;
      }

      // What the authority authorised is on the disk with the protocol that it gave, and no number twice.
      std::map<std::string, int> numbers;
      for (const Authority::Authorised& document : this->authority_.Documents(family.folder)) {
        const auto file = std::ranges::find_if(recovered, [&](const auto& saved) {
          return platform::FileNameOf(saved.first) == document.key + family.suffix;
        });
        const bool recorded = file != recovered.end() && Contains(file->second, "<nProt>" + document.nProt + "</");
        if (!recorded && unrecorded.insert(document.key).second) {
          ++lost;
          ADD_FAILURE() << document.key << ", authorised as " << document.nProt << ", has no record";
        }
        // Issuer, model, series and number.
        if (++numbers[document.key.substr(6, 28)] == 2 && doubled.insert(document.key).second) {
          ++twice;
          ADD_FAILURE() << document.key << " is a number authorised twice";
        }
      }
    }

    int all = 0;
    std::string moments;
    for (const Moment aimed : kMoments) {
      all += kills[aimed];
      moments += fmt::format("{}{} {}", moments.empty() ? "" : ", ", kills[aimed], NameOf(aimed));
    }
    fmt::print("drill {}: {} kills, {} records lost, {} torn files, {} numbers authorised twice; {}\n", family.folder,
               all, lost, torn, twice, moments);
    EXPECT_EQ(all, rounds);
    for (const Moment aimed : kMoments) EXPECT_GT(kills[aimed], 0) << "no kill " << NameOf(aimed);
  }

 private:
  /// Whether a saved text ends as XML does; a data message that travelled packed must unpack, and so too.
  static bool IsWhole(std::string_view text) {
    std::string xml = TrimRight(text);
    if (const std::size_t end = xml.find("?>"); xml.starts_with("<?xml") && xml.substr(end + 2).starts_with("H4sI")) {
      try {
        xml = TrimRight(UnZip(DecodeBase64(xml.substr(end + 2))));
      } catch (const std::exception&) {
        return false;
      }
    }
    return xml.ends_with('>');
  }

  /// The documents below the family's Autorizados, by file name.
  std::map<std::string, std::string> Documents(const DocumentFiles& family) const {
    std::map<std::string, std::string> documents;
    for (const std::string& file : this->Files(family.folder + "/Autorizados")) {
      if (file.ends_with(family.suffix)) documents.emplace(file, this->Read(file));
    }
    return documents;
  }

  /// Empty when the document is whole: signed, and valid with its protocol when it has one.
  std::string Flaws(const DocumentFiles& family, std::string_view xml) const {
    const bool record = Contains(xml, family.protocol);
    return this->authority_.SchemaError(xml, record ? family.record_schema : family.document_schema) +
           this->authority_.SignatureError(xml, family.signed_element);
  }
};

}  // namespace zarvo::test
