// The readers of the three document families, each followed by writing back what it read.
#include <string>
#include <vector>

#include "cte/xml/ZUZeCTe.XmlReader.h"
#include "cte/xml/ZUZeCTe.XmlWriter.h"
#include "cte/xml/proc_wrapper.h"
#include "fuzzing.h"
#include "mdfe/xml/ZUZeMDFe.XmlReader.h"
#include "mdfe/xml/ZUZeMDFe.XmlWriter.h"
#include "nfe/xml/ZUZeNFe.XmlReader.h"
#include "nfe/xml/ZUZeNFe.XmlWriter.h"

namespace zarvo::fuzz {
namespace {

template <typename Reader, typename Writer, typename Document>
void ReadThenWrite(std::string_view text, Document& document) {
  Reader reader(document);
  reader.Arquivo = text;
  reader.LerXml();
  Writer writer(document);
  writer.GerarXml();
}

/// The names of a CT-e, or of its wrappers: each of those is read, its protocol with it, before the CT-e is looked for.
std::vector<std::string> CTeNames() {
  std::vector<std::string> names{"infCte"};
  for (const auto& kind : cte::kWrappedKinds) {
    names.emplace_back(kind.wrapper);
    names.push_back("proc" + std::string(kind.document));
  }
  return names;
}

}  // namespace
}  // namespace zarvo::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zarvo;
  static const std::vector<std::string> kNFeNames = {"infNFe", "nfeProc"};
  static const std::vector<std::string> kCTeNames = fuzz::CTeNames();
  static const std::vector<std::string> kMDFeNames = {"infMDFe", "mdfeProc", "MDFeProc"};
  // Each reader parses the text whole and then refuses at once a document that holds none of its names: two thirds
  // of the time went so. A text of no family, as one that libxml2 refuses, is the note reader's.
  const std::string_view text = fuzz::Text(data, size);
  const bool for_cte = fuzz::MayHold(text, kCTeNames);
  const bool for_manifest = fuzz::MayHold(text, kMDFeNames);
  const bool for_note = fuzz::MayHold(text, kNFeNames) || (!for_cte && !for_manifest);
  fuzz::ReadWithEach(
      text,
      [for_note](std::string_view read) {
        if (!for_note) return;
        nfe::TNFe note;
        fuzz::ReadThenWrite<nfe::TNFeXmlReader, nfe::TNFeXmlWriter>(read, note);
      },
      [for_cte](std::string_view read) {
        if (!for_cte) return;
        cte::TCTe document;
        fuzz::ReadThenWrite<cte::TCTeXmlReader, cte::TCTeXmlWriter>(read, document);
      },
      [for_manifest](std::string_view read) {
        if (!for_manifest) return;
        mdfe::TMDFe manifest;
        mdfe::TMDFeXmlReader reader(&manifest);
        reader.Arquivo = read;
        reader.LerXml();
        mdfe::TMDFeXmlWriter writer(manifest);
        writer.GerarXml();
      });
  return 0;
}
