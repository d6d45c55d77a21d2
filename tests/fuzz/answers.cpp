// The answers of the authority's services, as every family receives them, and the protocol read out of any element.
#include <fmt/core.h>

#include "cte/ZUZeCTe.h"
#include "dfe/services/messages/batch.h"
#include "dfe/services/messages/distribution.h"
#include "dfe/services/messages/registry.h"
#include "dfe/services/messages/situation.h"
#include "dfe/services/messages/status.h"
#include "dfe/services/messages/voiding.h"
#include "dfe/xml/protocol_reader.h"
#include "fuzzing.h"
#include "mdfe/ZUZeMDFe.h"
#include "nfe/ZUZeNFe.h"

namespace zarvo::fuzz {
namespace {

using namespace zarvo::dfe;

template <typename Answer>
void ReadAnswer(std::string_view text) {
  Answer answer;
  answer.XmlRetorno = text;
  answer.LerXml();
}

void ReadResults(std::string_view text) {
  for (const char* family : {"NFe", "CTe", "MDFe"}) {
    TRetConsReciDFe answer{.tagGrupoMsg = family, .XmlRetorno = std::string(text)};
    answer.LerXml();
  }
}

// A host keeps its component for every answer, and so do these: making six a text took two fifths of the time.
template <typename Component>
Component& Kept() {
  static Component component;
  return component;
}

template <typename Component>
void ReadSituation(std::string_view text) {
  TRetConsSitDFe answer(Kept<Component>().Traits());
  answer.XmlRetorno = text;
  answer.LerXml();
}

template <typename Component>
void ReadDistribution(std::string_view text) {
  Component& component = Kept<Component>();
  TRetDistDFeInt answer(component, std::string(component.Traits().name));
  answer.XmlRetorno = text;
  answer.LerXml();
}

void ReadProtocols(std::string_view text) {
  TZUZeXmlDocument document;
  document.LoadFromXml(text);
  for (const std::string_view family : {"NFe", "CTe", "MDFe"}) {
    TProtDFe protocol;
    ReadProtocol(document.Root(), family, protocol);
    if (const TZUZeXmlNode element = document.Root().FindDescendant(fmt::format("prot{}", family))) {
      ReadProtocol(element, family, protocol);
    }
  }
}

}  // namespace
}  // namespace zarvo::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zarvo;
  using namespace zarvo::fuzz;
  ReadWithEach(Text(data, size), ReadAnswer<TRetConsStatServ>, ReadAnswer<TretEnvDFe>, ReadAnswer<TRetConsCad>,
               ReadAnswer<TRetInutDFe>, ReadResults, ReadSituation<nfe::TZUZeNFe>, ReadSituation<cte::TZUZeCTe>,
               ReadSituation<mdfe::TZUZeMDFe>, ReadDistribution<nfe::TZUZeNFe>, ReadDistribution<cte::TZUZeCTe>,
               ReadDistribution<mdfe::TZUZeMDFe>, ReadProtocols);
  return 0;
}
