// A host program as it is installed at a customer's: a library, its schemas, a certificate and a tax authority.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "e2e/host/library.h"
#include "e2e/host/previews.h"
#include "support/authority.h"

namespace zarvo::test {

/// The recipient of an NF-e, the addressee of a road CT-e and the taker of a CT-e OS.
inline constexpr std::string_view kCustomer = "11444777000161";

/// Every test starts with a library that was never called, an authority that knows no document, and no saved file.
/// The program's folder holds `Report/` and the service tables; the working folder is another, below it.
class HostTest : public testing::Test {
 protected:
  /// Where a library looks for `Schemas/` and saves its files.
  enum class Home { kWorkingFolder, kProgramFolder };

  /// The taxpayer is the usual one, or one of `tax_id`.
  HostTest(std::string_view library, Home home, std::string_view tax_id = {});

  /// See `Library::Call`.
  template <auto* Export, typename... Given>
  auto Call(const Given&... given) const {
    return library_->Call<Export>(given...);
  }

  /// As if the host had been started again; the files and the authority's books stay.
  void Restart();

  /// Runs `body` with the serial number of a certificate of the taxpayer's whose key is not the certificate's, as a
  /// store whose key was replaced holds. Wine keeps every imported key in one container, where the last import replaces
  /// the one before, so the taxpayer's own key is put back afterwards.
  void WithReplacedKey(const std::function<void(const std::string& serial)>& body) const;

  /// Fails the test for every file below an Autorizados folder whose protocol is not about the document beside it: its
  /// signature must hold by xmlsec1, the digest that it signed must be the protocol's `digVal`, the file must hold one
  /// document element with one signature and one protocol, and the protocol must have the document's key and
  /// environment.
  void TearDown() override;

  // Names are relative to the home folder, with "/" between their parts.

  std::string Path(std::string_view name = {}) const;
  std::string Read(std::string_view name) const;
  /// The sorted names of the files in a folder and below it, each beginning with `folder`.
  std::vector<std::string> Files(std::string_view folder) const;
  /// The one of those that is called `name`; empty when there is none.
  std::string FileNamed(std::string_view folder, std::string_view name) const;
  /// Those of them that mark a text as sent and unanswered, or that are kept beside such a mark.
  std::vector<std::string> SentMarks(std::string_view folder) const;

  /// The bytes of every file below the program's folder but the schemas and the libraries, by their names relative to
  /// it, with "/" between their parts.
  using Snapshot = std::map<std::string, std::string>;
  Snapshot TakeSnapshot() const;
  /// What a call may not leave behind, against `before`, each named with its file: a record (below Autorizados,
  /// Eventos or Inutilizados) lost or changed, a temporary file, an XML file cut short, a file outside the home's
  /// `folder`. Empty when there is none.
  std::vector<std::string> Damage(const Snapshot& before, std::string_view folder) const;
  /// Fails the test for every event of `family` ("NFe", "CTe", "MDFe") that the authority has registered whose proof
  /// the host has nowhere: neither in one of `answers` nor in the file of its document, "<key>-NFeDFe.xml" and its
  /// like. A proof is the processed event that names the event's protocol, valid by its schema, whose signature holds.
  void ExpectEveryRegisteredEventKept(std::string_view family, const std::vector<std::string>& answers = {}) const;
  /// Empty when the XML is valid by the schema and its signature of `element` is sound.
  std::string Flaws(std::string_view xml, std::string_view schema, std::string_view element) const;

  const Authority authority_;
  /// Closes what the library previews, as a user would.
  Previews previews_;
  const Authority::Certificate taxpayer_;
  std::optional<Library> library_;

 private:
  std::string library_name_;
  std::string home_;
};

/// As the printed forms show an access key: in groups of four digits, with a blank between them.
std::string InGroupsOfFour(std::string_view key);

/// How often `part` is in `text`.
int Occurrences(std::string_view text, std::string_view part);

/// The fields of an answer, between its "|".
std::vector<std::string> FieldsOf(std::string_view answer);

}  // namespace zarvo::test
