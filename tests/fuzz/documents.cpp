// The readers of the three document families, each followed by writing back what it read.
#include <algorithm>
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

/// Whether a reader that starts from one of `names` could get past its first look at `text`. Each reader parses
/// the text whole and then refuses at once a document that holds none of its names, so giving it such a text again
/// only parses it once more: two thirds of the time went so. Names in ASCII stand as they are in any text that
/// libxml2 reads as ASCII's superset; a text with NUL bytes, an EBCDIC start or a declared encoding may spell them
/// otherwise, and is read by every reader.
bool MayHold(std::string_view text, const std::vector<std::string>& names) {
  if (text.find('\0') != std::string_view::npos || text.find("encoding") != std::string_view::npos ||
      text.starts_with("\x4C\x6F\xA7\x94")) {
    return true;
  }
  return std::ranges::any_of(names, [&](const std::string& name) { return text.find(name) != std::string_view::npos; });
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
  static const std::vector<std::string> kCTeNames = fuzz::CTeNames();
  static const std::vector<std::string> kMDFeNames = {"infMDFe", "mdfeProc", "MDFeProc"};
  // The note's reader has every text, so that texts of no family, and those libxml2 refuses, are read too.
  fuzz::ReadWithEach(
      fuzz::Text(data, size),
      [](std::string_view text) {
        nfe::TNFe note;
        fuzz::ReadThenWrite<nfe::TNFeXmlReader, nfe::TNFeXmlWriter>(text, note);
      },
      [](std::string_view text) {
        if (!fuzz::MayHold(text, kCTeNames)) return;
        cte::TCTe document;
        fuzz::ReadThenWrite<cte::TCTeXmlReader, cte::TCTeXmlWriter>(text, document);
      },
      [](std::string_view text) {
        if (!fuzz::MayHold(text, kMDFeNames)) return;
        mdfe::TMDFe manifest;
        mdfe::TMDFeXmlReader reader(&manifest);
        reader.Arquivo = text;
        reader.LerXml();
        mdfe::TMDFeXmlWriter writer(manifest);
        writer.GerarXml();
      });
  return 0;
}
