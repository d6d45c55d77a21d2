// The readers of the three document families, each followed by writing back what it read.
#include "cte/xml/ZUZeCTe.XmlReader.h"
#include "cte/xml/ZUZeCTe.XmlWriter.h"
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

}  // namespace
}  // namespace zarvo::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zarvo;
  fuzz::ReadWithEach(
      fuzz::Text(data, size),
      [](std::string_view text) {
        nfe::TNFe note;
        fuzz::ReadThenWrite<nfe::TNFeXmlReader, nfe::TNFeXmlWriter>(text, note);
      },
      [](std::string_view text) {
        cte::TCTe document;
        fuzz::ReadThenWrite<cte::TCTeXmlReader, cte::TCTeXmlWriter>(text, document);
      },
      [](std::string_view text) {
        mdfe::TMDFe manifest;
        mdfe::TMDFeXmlReader reader(&manifest);
        reader.Arquivo = text;
        reader.LerXml();
        mdfe::TMDFeXmlWriter writer(manifest);
        writer.GerarXml();
      });
  return 0;
}
