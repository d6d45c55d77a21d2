// Writes a starting corpus for each fuzzing target into the folder given, from the documents and events that the
// tests use, and for the exports' targets the calls by which a host issues a document: `seeds <folder>` gives
// <folder>/documents, <folder>/ini, <folder>/json, <folder>/events and <folder>/<family>_exports.
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "cte/ini/ZUZeCTe.IniWriter.h"
#include "cte/sample_documents.h"
#include "fuzz/fuzzing.h"
#include "fuzz/seeds/calls.h"
#include "mdfe/events/ZUZeMDFe.EnvEvento.h"
#include "mdfe/ini/ZUZeMDFe.IniWriter.h"
#include "mdfe/sample_manifests.h"
#include "mdfe/xml/ZUZeMDFe.XmlReader.h"
#include "mdfe/xml/ZUZeMDFe.XmlWriter.h"
#include "nfe/events/ZUZeNFe.EnvEvento.h"
#include "nfe/ini/ZUZeNFe.IniWriter.h"
#include "nfe/json/ZUZeNFe.JSONWriter.h"
#include "nfe/sample_events.h"
#include "nfe/sample_notes.h"
#include "platform/files.h"

namespace zarvo::fuzz {
namespace {

/// The longest input of the INI and JSON targets: a whole note of 34 kB runs at a few hundred a second under the
/// sanitisers, a group of it at more than a thousand.
constexpr std::size_t kLongestText = 4096;

class Corpus {
 public:
  explicit Corpus(std::string folder) : folder_(std::move(folder)) {}

  void Add(std::string_view target, std::string_view name, std::string_view text) const {
    const std::string folder = platform::JoinPath(folder_, target);
    platform::CreateFolders(folder);
    platform::WriteFile(platform::JoinPath(folder, std::string(name)), text);
  }

  /// An INI text, after the byte that picks its reader: whole when it is short, else as many sections at a time as
  /// `kLongestText` allows.
  void AddIni(IniReader reader, std::string_view name, std::string_view text) const {
    const std::string first(1, static_cast<char>(reader));
    std::vector<std::string> parts{first};
    for (std::size_t start = 0; start < text.size();) {
      std::size_t end = text.find("\n[", start);
      end = end == std::string_view::npos ? text.size() : end + 1;
      const std::string_view section = text.substr(start, end - start);
      if (parts.back().size() > 1 && parts.back().size() + section.size() > kLongestText) parts.push_back(first);
      parts.back() += section;
      start = end;
    }
    AddParts("ini", name, parts);
  }

  /// A note's JSON text: whole when it is short, else a note a group of "infNFe" (or an item) at a time.
  void AddJson(std::string_view name, std::string_view text) const {
    const nlohmann::ordered_json whole = nlohmann::ordered_json::parse(text);
    std::vector<std::string> parts;
    if (text.size() <= kLongestText) {
      parts.emplace_back(text);
    } else {
      const nlohmann::ordered_json& info = whole["NFe"]["infNFe"];
      const auto add = [&](const std::string& key, const nlohmann::ordered_json& value) {
        nlohmann::ordered_json part = {{"Id", info["Id"]}, {"versao", info["versao"]}, {key, value}};
        parts.push_back(nlohmann::ordered_json{{"NFe", {{"infNFe", part}}}}.dump());
      };
      for (const auto& [key, value] : info.items()) {
        if (key == "Id" || key == "versao") continue;
        if (!value.is_array() || value.dump().size() <= kLongestText) {
          add(key, value);
        } else {
          for (const nlohmann::ordered_json& element : value) add(key, nlohmann::ordered_json::array({element}));
        }
      }
    }
    AddParts("json", name, parts);
  }

 private:
  /// The texts of one seed, named as it is when it is one, else numbered.
  void AddParts(std::string_view target, std::string_view name, const std::vector<std::string>& parts) const {
    const std::string stem = platform::WithExtension(name, "");
    const std::string extension = platform::ExtensionOf(name);
    for (std::size_t i = 0; i < parts.size(); ++i) {
      Add(target, parts.size() == 1 ? std::string(name) : fmt::format("{}-{}{}", stem, i + 1, extension), parts[i]);
    }
  }

  std::string folder_;
};

std::string ManifestXml(mdfe::TMDFe manifest) {
  mdfe::TMDFeXmlWriter writer(manifest);
  writer.GerarXml();
  return writer.Document.Xml();
}

void AddDocuments(const Corpus& corpus) {
  for (test::SampleNote& sample : test::SampleNotes()) {
    const std::string xml = test::XmlOf(sample.note);
    corpus.Add("documents", "nfe-" + sample.name + ".xml", xml);
    // Read back, the note has the access key that its INI text needs.
    nfe::TNFe written = test::NoteOf(xml);
    corpus.AddIni(kNFeIni, "nfe-" + sample.name + ".ini", nfe::TNFeIniWriter(written).GravarIni());
    corpus.AddJson("nfe-" + sample.name + ".json", nfe::TNFeJSONWriter(written).GerarJSON());
  }
  for (const cte::TVersaoCTe versao : {cte::ve300, cte::ve400}) {
    for (test::SampleCTe& sample : test::EverySampleCTe(versao)) {
      const std::string name = fmt::format("cte{}-{}", static_cast<int>(versao), sample.name);
      const std::string xml = test::WriteCTe(sample.document);
      corpus.Add("documents", name + ".xml", xml);
      cte::TCTe written = test::ReadCTe(xml);
      corpus.AddIni(kCTeIni, name + ".ini", cte::TCTeIniWriter(written).GravarIni());
    }
  }
  const auto add_manifest = [&](const std::string& name, const mdfe::TMDFe& manifest) {
    const std::string xml = ManifestXml(manifest);
    corpus.Add("documents", name + ".xml", xml);
    // Read back, as the notes are, for the access key.
    mdfe::TMDFe written;
    mdfe::TMDFeXmlReader reader(&written);
    reader.Arquivo = xml;
    reader.LerXml();
    try {
      corpus.AddIni(kMDFeIni, name + ".ini", mdfe::TMDFeIniWriter(written).GravarIni());
    } catch (const EZUZeException&) {
      // The INI layout cannot hold dangerous goods of documents of two kinds that share a number.
    }
  };
  add_manifest("mdfe-minimal", test::MinimalMDFe());
  for (const mdfe::TModalMDFe modal : {mdfe::moRodoviario, mdfe::moAereo, mdfe::moAquaviario, mdfe::moFerroviario}) {
    add_manifest(fmt::format("mdfe-full-{}", static_cast<int>(modal)), test::FullMDFe(modal));
  }
}

void AddEvents(const Corpus& corpus) {
  for (const dfe::TdfeTpEvento type :
       {dfe::teCCe, dfe::teCancelamento, dfe::teCancSubst, dfe::teManifDestConfirmacao, dfe::teEPECNFe,
        dfe::teComprEntregaNFe, dfe::teAtorInteressadoNFe, dfe::teInsucessoEntregaNFe}) {
    nfe::TEventoNFe batch;
    batch.Evento.emplace_back().InfEvento = test::SampleEvent(type);
    batch.GerarXml();
    corpus.Add("events", "nfe-" + dfe::TpEventoToStr(type) + ".xml", batch.XmlEnvio);
  }
  for (const dfe::TdfeTpEvento type : test::kManifestEventTypes) {
    mdfe::TEventoMDFe batch;
    batch.Evento.emplace_back().InfEvento = test::SampleManifestEvent(type);
    batch.GerarXml();
    corpus.Add("events", "mdfe-" + dfe::TpEventoToStr(type) + ".xml", batch.XmlEnvio);
  }
}

}  // namespace
}  // namespace zarvo::fuzz

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("Usage: fuzz_seeds <folder>\n", stderr);
    return 2;
  }
  const zarvo::fuzz::Corpus corpus(argv[1]);
  zarvo::fuzz::AddDocuments(corpus);
  zarvo::fuzz::AddEvents(corpus);
  for (const zarvo::fuzz::CallSeed& seed : zarvo::fuzz::CallSeeds()) corpus.Add(seed.target, seed.name, seed.bytes);
  return 0;
}
