/*
 * Gives a test a host's folder in a known state, loads a library there and judges the files that
 * it leaves. The constructor installs the schemas once, clears both homes, lays out reports and
 * service tables, and then loads the library through Restart. Path, Read and Files work with names
 * relative to home_, while TakeSnapshot and Damage compare the whole program folder before and
 * after a step. When a test ends, TearDown checks the authorised records on disk, whatever the
 * test itself looked at.
 */
#include "e2e/host/host.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <iterator>
#include <regex>
#include <stdexcept>
#include <utility>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "base/run_then.h"
#include "base/text.h"
#include "e2e/host/file_faults.h"
#include "platform/files.h"
#include "platform/native_files.h"

namespace zarvo::test {
namespace {

namespace fs = std::filesystem;
using platform::JoinPath;
using platform::ProgramFolder;
using platform::native::ToPath;

void CopyFiles(const std::string& from, const std::string& to) {
  platform::CreateFolders(to);
  for (const std::string& name : platform::ListFiles(from)) {
    // The bytes are appended, so a file that was already there would otherwise end up holding both
    // contents.
    platform::RemoveFile(JoinPath(to, name));
    platform::AppendToFile(JoinPath(to, name), platform::ReadFile(JoinPath(from, name)));
  }
}

/// Leaves the program itself, and the folders of `kept`.
void Empty(const std::string& folder, const std::vector<fs::path>& kept) {
  // The paths are gathered before anything is removed, because what a directory_iterator yields is
  // unspecified for entries removed during its walk.
  std::vector<fs::path> doomed;
  for (const fs::directory_entry& entry : fs::directory_iterator(ToPath(folder))) {
    const bool keep = entry.path() == platform::native::ProgramPath() ||
                      std::ranges::find(kept, entry.path().filename()) != kept.end();
    if (!keep) doomed.push_back(entry.path());
  }
  // Given an error code, remove_all does not throw: a file that cannot be deleted, such as a
  // library still loaded, stays without failing the test.
  std::error_code still_loaded;
  for (const fs::path& path : doomed) fs::remove_all(path, still_loaded);
}

/// Whether an XML file ends before its markup does. Packed data messages are saved as they travelled, after a
/// declaration, and are no markup; an answer that held no data message is saved empty.
bool CutShort(std::string_view bytes) {
  if (bytes.starts_with("<?xml")) {
    const std::size_t declared = bytes.find("?>");
    if (declared == std::string_view::npos) return true;
    // The declaration begins with '<' itself. Once it is off, packed data behind it no longer
    // looks like markup and is not asked to end in '>'.
    bytes.remove_prefix(declared + 2);
  }
  const std::size_t last = bytes.find_last_not_of(" \t\r\n");
  // Empty bytes fail the first condition, so `last` is never used as an index when nothing was
  // found. `<a><b` ends in 'b' and is cut short; `<a></a>` with a line break after it is whole.
  return bytes.starts_with('<') && bytes[last] != '>';
}

/// Once a program: the schemas are hundreds of files. Both homes have them, as a host may load both libraries.
void Install(const Authority& authority, const std::string& working_folder) {
  // Guards the deletion below. With a trailing delimiter, as in `build/e2e/cte/`, the first
  // parent_path only drops the delimiter and the second reaches `build/e2e`.
  if (ToPath(ProgramFolder()).parent_path().parent_path().filename() != "e2e") {
    throw std::runtime_error("This program empties its folder: run it where it was built");
  }
  // Nothing is kept, so the schemas of an earlier run go too, those in the working folder below
  // included.
  Empty(ProgramFolder(), {});
  for (const std::string& home : {ProgramFolder(), working_folder}) {
    for (const std::string family : {"NFe", "CTe", "MDFe"}) {
      CopyFiles(authority.SchemaFolder(family), JoinPath(JoinPath(home, "Schemas"), family));
    }
  }
}

/// What each family's record holds: its protocol's group, the element that the protocol authorises, the names of the
/// document element, and the key's element.
struct RecordKind {
  std::string_view protocol;
  std::string_view element;
  std::string_view documents;  ///< A pattern of the names.
  std::string_view key;
};
constexpr std::array<RecordKind, 3> kRecordKinds = {{{"protNFe", "infNFe", "NFe", "chNFe"},
                                                     {"protCTe", "infCte", "CTe|CTeOS|GTVe|CTeSimp", "chCTe"},
                                                     {"protMDFe", "infMDFe", "MDFe", "chMDFe"}}};

/// The text of the first `element` at or after `from`; empty when there is none.
std::string_view TextOf(std::string_view xml, std::string_view element, std::size_t from = 0) {
  const std::string opening = fmt::format("<{}>", element);
  const std::size_t start = xml.find(opening, from);
  if (start == std::string_view::npos) return {};
  // The next closing tag of any name ends the text, so this suits elements that hold no other
  // element.
  const std::size_t end = xml.find("</", start);
  return xml.substr(start + opening.size(), end - start - opening.size());
}

/// The innermost `procEvento<family>` element of `text` that holds `<nProt>protocol</nProt>`; empty when there is none.
std::string_view ProofIn(std::string_view text, std::string_view family, std::string_view protocol) {
  // The result is as the authority wrote it, whatever prefix it gave its elements.
  std::cmatch number;
  const std::regex number_pattern(fmt::format(R"(<([A-Za-z0-9_]+:)?nProt>{}</([A-Za-z0-9_]+:)?nProt>)", protocol));
  if (!std::regex_search(text.data(), text.data() + text.size(), number, number_pattern)) return {};
  const auto at = static_cast<std::size_t>(number.position(0));
  // Left without its '>' so that a start tag with attributes matches.
  const std::string opening = fmt::format("<procEvento{}", family);
  const std::string closing = fmt::format("</procEvento{}>", family);
  // Searching backwards from the number and then forwards finds the nearest wrapper on each side.
  // In a file with several events, this picks the one around this protocol.
  const std::size_t start = text.rfind(opening, at);
  const std::size_t end = text.find(closing, at);
  if (start == std::string_view::npos || end == std::string_view::npos) return {};
  return text.substr(start, end + closing.size() - start);
}

/// How many start tags of those names, with any prefix, the text holds.
std::ptrdiff_t StartTags(const std::string& xml, std::string_view names) {
  // The character after the name must end it: `<CTe xmlns=`, `<ds:CTe>` and `<CTe/>` count, while
  // `<CTeOS>` and `</CTe>` do not.
  const std::regex tag(fmt::format(R"(<([A-Za-z0-9_]+:)?({})[\s/>])", names));
  return std::distance(std::sregex_iterator(xml.begin(), xml.end(), tag), std::sregex_iterator());
}

/// What is wrong with a record in what the readers take from it: one document element and in it one signature, and
/// beside it one protocol of the document's key and environment. A signature of the authority's on the protocol is
/// the protocol's own.
std::vector<std::string> Confusions(const std::string& record, const RecordKind& kind) {
  std::vector<std::string> confusions;
  // The record must hold the protocol's group, as TearDown makes sure before it calls: with no
  // position found, substr would throw.
  const std::size_t protocol_at = record.find(fmt::format("<{}", kind.protocol));
  const std::size_t protocol_end = record.find(fmt::format("</{}>", kind.protocol), protocol_at);
  const std::string protocol = record.substr(protocol_at, protocol_end - protocol_at);
  // With the protocol cut out, its own signature, key and environment cannot be taken for the
  // document's. Its closing tag stays behind, which StartTags does not count.
  const std::string document = std::string(record).erase(protocol_at, protocol.size());
  if (StartTags(record, kind.protocol) != 1) confusions.push_back("more than one protocol");
  if (StartTags(document, kind.documents) != 1) confusions.push_back("more than one document element");
  // The events that a file of the document with its events holds have signatures of their own.
  std::smatch start;
  const std::regex start_pattern(fmt::format(R"(<(([A-Za-z0-9_]+:)?({}))[\s>])", kind.documents));
  std::string signed_document;
  if (std::regex_search(document, start, start_pattern)) {
    const auto begin = static_cast<std::size_t>(start.position(0));
    // The first group holds the name with its prefix, so `<ds:CTe>` is closed by `</ds:CTe>` and
    // not by a tag with another prefix.
    const std::size_t end = document.find(fmt::format("</{}>", start[1].str()), begin);
    signed_document = document.substr(begin, end == std::string::npos ? end : end - begin);
  }
  if (StartTags(signed_document, "Signature") != 1) confusions.push_back("more than one signature");
  std::smatch id;
  // The doubled braces are fmt's way to write single ones, so the expression asks for 44
  // characters. In an Id of `NFe` and a key, the letters are skipped and the key is captured;
  // `[^>]*` keeps the search inside the start tag.
  const std::regex id_pattern(fmt::format(R"(<{}[^>]*\sId\s*=\s*["'][A-Za-z]*([0-9A-Z]{{44}})["'])", kind.element));
  const std::string key = std::regex_search(document, id, id_pattern) ? id[1].str() : "";
  if (TextOf(protocol, kind.key) != key) confusions.push_back("the protocol is of another key");
  if (TextOf(protocol, "tpAmb") != TextOf(document, "tpAmb"))
    confusions.push_back("the protocol is of another environment");
  return confusions;
}

}  // namespace

void HostTest::ExpectEveryRegisteredEventKept(std::string_view family, const std::vector<std::string>& answers) const {
  for (const Authority::Registered& event : authority_.Events(family)) {
    std::vector<std::string> places = answers;
    for (const std::string& name : Files(family)) {
      // For key K of the CTe family, the name must end in `/K-CTeDFe.xml`; the slash makes K the
      // start of the file's name.
      if (name.ends_with(fmt::format("/{}-{}DFe.xml", event.key, family))) places.push_back(Read(name));
    }
    // A view into `places`, which must not change once a proof is found. The answers come first
    // there, so a proof in an answer is preferred to one in a file.
    std::string_view proof;
    for (const std::string& place : places) {
      if (proof.empty()) proof = ProofIn(place, family, event.nProt);
    }
    const std::string what = fmt::format("event {} {} of {}", event.type, event.sequence, event.key);
    if (proof.empty()) {
      ADD_FAILURE() << what << ": its proof is neither in an answer nor filed with its document";
      continue;
    }
    EXPECT_THAT(std::string(proof),
                testing::AllOf(testing::HasSubstr(fmt::format("<ch{}>{}</ch{}>", family, event.key, family)),
                               testing::HasSubstr(fmt::format("<tpEvento>{}</tpEvento>", event.type))))
        << what;
    const std::string schema = family == "NFe"   ? "NFe/procEventoNFe_v1.00.xsd"
                               : family == "CTe" ? "CTe/procEventoCTe_v4.00.xsd"
                                                 : "MDFe/procEventoMDFe_v3.00.xsd";
    EXPECT_EQ(Flaws(proof, schema, "infEvento"), "") << what;
  }
}

HostTest::HostTest(std::string_view library, Home home, std::string_view tax_id)
    : taxpayer_(tax_id.empty() ? authority_.Taxpayer() : authority_.InstalledTaxpayer(tax_id)), library_name_(library) {
  const std::string working_folder = JoinPath(ProgramFolder(), "work");
  home_ = home == Home::kWorkingFolder ? working_folder : ProgramFolder();
  // Being static, this runs for the first test of the process only. It must come before the
  // working folder is made and entered, because it removes everything in the program folder, that
  // folder included.
  [[maybe_unused]] static const bool kInstalled = (Install(authority_, working_folder), true);

  platform::CreateFolders(working_folder);
  fs::current_path(ToPath(working_folder));
  Empty(working_folder, {"Schemas"});
  // `work` was cleared just above and is now the current folder, and `libraries` is where Restart
  // loads from. The schemas must survive since they are copied only once.
  Empty(ProgramFolder(), {"Schemas", "work", "libraries"});

  CopyFiles(DistPath("Report"), JoinPath(ProgramFolder(), "Report"));
  for (const std::string_view family : {"NFe", "CTe", "MDFe"}) {
    // The clearing above has removed the last test's tables, so appending starts a new file each
    // time.
    platform::AppendToFile(JoinPath(ProgramFolder(), fmt::format("ZUZe{}Servicos.ini", family)),
                           authority_.ServiceTable(family));
  }
  // Loaded last, so that the library finds the reports and the service tables in place.
  Restart();
}

void HostTest::TearDown() {
  for (const auto& [name, bytes] : TakeSnapshot()) {
    // A write that a kill cut short leaves its temporary file, which no reader takes for a document.
    if (!Contains(name, "Autorizados/") || IsTemporary(name)) continue;
    // The first protocol group found decides the kind; a file with none of the three is passed
    // over.
    for (const RecordKind& kind : kRecordKinds) {
      const std::size_t at = bytes.find(fmt::format("<{}", kind.protocol));
      if (at == std::string::npos) continue;
      // The protocol's digest is sought from the protocol on, the signature's from the start of
      // the file. Both must be the same text, which ties the protocol to the document beside it.
      const std::string_view digVal = TextOf(bytes, "digVal", at);
      const std::string_view signed_digest = TextOf(bytes, "DigestValue");
      EXPECT_EQ(authority_.SignatureError(bytes, kind.element), "") << name << ": the signature does not hold";
      // Asked separately, because two missing digests would be equal in the next check.
      EXPECT_FALSE(digVal.empty()) << name << ": the protocol gives no digest";
      EXPECT_EQ(digVal, signed_digest) << name << ": the protocol is about another document";
      EXPECT_THAT(Confusions(bytes, kind), testing::IsEmpty()) << name;
      break;
    }
  }
}

void HostTest::Restart() { library_.emplace(library_name_, JoinPath(ProgramFolder(), "libraries")); }

void HostTest::WithReplacedKey(const std::function<void(const std::string& serial)>& body) const {
  const Authority::Certificate replaced = authority_.InstalledTaxpayer(taxpayer_.tax_id, "replaced-key");
  // The second step installs the taxpayer's usual certificate again, so that later calls do not
  // meet the replaced key.
  RunThen([&] { body(replaced.serial); }, [&] { authority_.InstalledTaxpayer(taxpayer_.tax_id); });
}

std::string HostTest::Path(std::string_view name) const {
  std::string path = JoinPath(home_, name);
  std::ranges::replace(path, '/', platform::kPathDelimiter);
  return path;
}

std::string HostTest::Read(std::string_view name) const { return platform::ReadFile(Path(name)); }

std::vector<std::string> HostTest::Files(std::string_view folder) const {
  std::vector<std::string> names;
  // A folder that was never made gives an empty list, where the iterator would throw.
  if (!platform::FolderExists(Path(folder))) return names;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(ToPath(Path(folder)))) {
    if (!entry.is_regular_file()) continue;
    // Path() with no name is the home itself. Cutting off its length leaves a name such as
    // `CTe/Docs/x.xml`, which Read takes as it is.
    names.push_back(platform::native::ToUtf8(entry.path()).substr(Path().size()));
    std::ranges::replace(names.back(), platform::kPathDelimiter, '/');
  }
  // Folders are walked in no specified order; sorting makes the lists comparable.
  std::ranges::sort(names);
  return names;
}

std::vector<std::string> HostTest::SentMarks(std::string_view folder) const {
  std::vector<std::string> marks = Files(folder);
  std::erase_if(marks, [](const std::string& file) { return file.find("-enviado") == std::string::npos; });
  return marks;
}

int Occurrences(std::string_view text, std::string_view part) {
  int count = 0;
  // The search goes on one character further, so overlapping matches count: "aa" occurs twice in
  // "aaa".
  for (std::size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

std::string HostTest::FileNamed(std::string_view folder, std::string_view name) const {
  // The slash asks for the whole file name: `a.xml` does not find `ba.xml`. Among several, the
  // first in sorted order is given.
  const std::string ending = "/" + std::string(name);
  for (std::string& file : Files(folder)) {
    if (file.ends_with(ending)) return std::move(file);
  }
  return {};
}

HostTest::Snapshot HostTest::TakeSnapshot() const {
  const fs::path program = ToPath(ProgramFolder());
  Snapshot files;
  for (auto entry = fs::recursive_directory_iterator(program); entry != fs::recursive_directory_iterator(); ++entry) {
    std::string name = platform::native::ToUtf8(entry->path().lexically_relative(program));
    std::ranges::replace(name, platform::kPathDelimiter, '/');
    // These folders are listed but not entered, which spares reading hundreds of schemas for each
    // snapshot. Matching the ending covers both `Schemas` and `work/Schemas`.
    if (entry->is_directory() && (name.ends_with("Schemas") || name == "libraries")) entry.disable_recursion_pending();
    if (entry->is_regular_file() && entry->path() != platform::native::ProgramPath()) {
      files[name] = platform::ReadFile(platform::native::ToUtf8(entry->path()));
    }
  }
  return files;
}

std::vector<std::string> HostTest::Damage(const Snapshot& before, std::string_view folder) const {
  const auto is_record = [](const std::string& name) {
    return name.find("/Autorizados/") != std::string::npos || name.find("/Eventos/") != std::string::npos ||
           name.find("/Inutilizados/") != std::string::npos;
  };
  const Snapshot after = TakeSnapshot();
  // Snapshot names are relative to the program folder, so the home must be too: it becomes `work/`
  // for the working folder and empty for the program folder. Files of the CTe folder then begin
  // with `work/CTe/` or `CTe/`.
  std::string home = Path().substr(ProgramFolder().size());
  std::ranges::replace(home, platform::kPathDelimiter, '/');
  if (!home.empty() && !home.ends_with('/')) home += '/';
  std::vector<std::string> damage;
  for (const auto& [name, bytes] : before) {
    const auto now = after.find(name);
    // Only records must outlive the step unchanged; other files may change or go.
    if (is_record(name) && now == after.end()) damage.push_back(name + ": lost");
    if (is_record(name) && now != after.end() && now->second != bytes) damage.push_back(name + ": changed");
  }
  for (const auto& [name, bytes] : after) {
    const auto then = before.find(name);
    // What was there before with the same bytes is not judged, so an old leftover is not blamed on
    // this step. A new or changed file can earn several entries.
    if (then != before.end() && then->second == bytes) continue;
    if (IsTemporary(name)) damage.push_back(name + ": temporary");
    if (!name.starts_with(home + std::string(folder) + "/"))
      damage.push_back(name + ": outside " + std::string(folder));
    if (name.ends_with(".xml") && CutShort(bytes)) damage.push_back(name + ": cut short");
  }
  return damage;
}

std::string HostTest::Flaws(std::string_view xml, std::string_view schema, std::string_view element) const {
  // Empty only when both the schema and the signature have nothing to report.
  return authority_.SchemaError(xml, schema) + authority_.SignatureError(xml, element);
}

std::string HostTest::ResultSignatureFlaws(std::string_view proof, std::string_view family) const {
  const std::string name = family == "NFe" ? "retEvento" : fmt::format("retEvento{}", family);
  const std::size_t start = proof.find(fmt::format("<{} ", name));
  const std::size_t end = proof.find(fmt::format("</{}>", name), start);
  if (start == std::string_view::npos || end == std::string_view::npos) return "no " + name + " in the proof";
  // The 3 is for `</` and `>`, so the copy ends with the closing tag.
  std::string result(proof.substr(start, end + name.size() + 3 - start));
  // Out of the processed event, the result declares the namespace that it inherited there.
  if (result.substr(0, result.find('>')).find("xmlns=") == std::string::npos) {
    // The place is right after `<` and the name, giving `<retEventoCTe xmlns="..." versao=`. In
    // canonical XML the namespace in scope is part of the signed bytes, so the signature could not
    // be checked without it.
    result.insert(name.size() + 1, fmt::format(R"( xmlns="http://www.portalfiscal.inf.br/{}")", LowerCase(family)));
  }
  if (result.find("<Signature") == std::string::npos) return name + " bears no signature";
  return authority_.SignatureError(result, "infEvento");
}

std::string InGroupsOfFour(std::string_view key) {
  std::string grouped;
  for (std::size_t start = 0; start < key.size(); start += 4) {
    // The space goes before each group but the first, so none trails: "3526071234" becomes "3526
    // 0712 34", with a short last group.
    if (start > 0) grouped += ' ';
    grouped += key.substr(start, 4);
  }
  return grouped;
}

std::vector<std::string> FieldsOf(std::string_view answer) { return Split(answer, '|'); }

}  // namespace zarvo::test
