// Writes a starting corpus for each fuzzing target into the folder given, from the documents and events that the
// tests use: `seeds <folder>` gives <folder>/documents, <folder>/ini, <folder>/json and <folder>/events.
#include <cstdio>
#include <string>
#include <string_view>

#include <fmt/core.h>

#include "cte/ini/ZUZeCTe.IniWriter.h"
#include "cte/sample_documents.h"
#include "fuzz/fuzzing.h"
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

class Corpus {
 public:
  explicit Corpus(std::string folder) : folder_(std::move(folder)) {}

  void Add(std::string_view target, std::string_view name, std::string_view text) const {
    const std::string folder = platform::JoinPath(folder_, target);
    platform::CreateFolders(folder);
    platform::WriteFile(platform::JoinPath(folder, std::string(name)), text);
  }

  /// An INI text, after the byte that picks its reader.
  void AddIni(IniReader reader, std::string_view name, std::string_view text) const {
    Add("ini", name, std::string(1, static_cast<char>(reader)) + std::string(text));
  }

 private:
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
    corpus.Add("json", "nfe-" + sample.name + ".json", nfe::TNFeJSONWriter(written).GerarJSON());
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
  return 0;
}
