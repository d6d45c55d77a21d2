// A host killed at random moments while it sends and saves documents, and started again, for any family.
#pragma once

#include <chrono>
#include <exception>
#include <map>
#include <random>
#include <string>
#include <string_view>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "base/base64.h"
#include "base/gzip.h"
#include "base/text.h"
#include "e2e/host/file_faults.h"
#include "e2e/host/posix/killed_child.h"

namespace zarvo::test {

/// What tells a family's documents apart on the disk.
struct DocumentFiles {
  std::string folder;           ///< Of the family, such as "NFe".
  std::string suffix;           ///< Of a document's name, such as "-nfe.xml".
  std::string protocol;         ///< The start of the protocol's group, such as "<protNFe".
  std::string signed_element;   ///< Such as "infNFe".
  std::string document_schema;  ///< Such as "NFe/nfe_v4.00.xsd".
  std::string record_schema;    ///< Such as "NFe/procNFe_v4.00.xsd".
};

template <typename Host>
class KilledHost : public Host {
 protected:
  /// Issues one document, which may fail.
  virtual void Issue(int number) const = 0;
  /// In a host started again: brings the document of a file that has no protocol to its record, or fails the test.
  virtual void Recover(const std::string& file, const std::string& document) const = 0;

  /// Rounds of a host that issues documents one after another until it is killed, at a moment drawn from a seeded
  /// source; after each, what is on the disk, and what a host started again makes of it.
  void Drill(const DocumentFiles& family) {
    std::mt19937 random(20261228);
    std::uniform_int_distribution<int> moment(0, 800);
    int killed = 0;
    for (int round = 1; round <= 8; ++round) {
      const int delay = moment(random);
      SCOPED_TRACE(fmt::format("round {}, killed after {} ms", round, delay));
      std::map<std::string, std::string> authorised = Documents(family);
      std::erase_if(authorised, [&](const auto& file) { return !Contains(file.second, family.protocol); });

      const auto issue = [&] {
        for (int number = 100 * round;; ++number) Issue(number);
      };
      killed += KilledWhileRunning(issue, std::chrono::milliseconds(delay));

      // Every file under a document's name is whole, and every record is as it was.
      for (const std::string& file : this->Files(family.folder)) {
        if (!IsTemporary(file)) {
          EXPECT_TRUE(IsWhole(this->Read(file))) << file;
        }
      }
      const std::map<std::string, std::string> documents = Documents(family);
      for (const auto& [file, record] : authorised) {
        const auto kept = documents.find(file);
        EXPECT_TRUE(kept != documents.end() && kept->second == record) << file << " is lost or changed";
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
      for (const auto& [file, document] : Documents(family)) {
        if (authorised.contains(file)) continue;
        EXPECT_THAT(document, testing::HasSubstr(family.protocol)) << file;
        EXPECT_EQ(Flaws(family, document), "") << file;
      }
    }
    EXPECT_GT(killed, 0);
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
