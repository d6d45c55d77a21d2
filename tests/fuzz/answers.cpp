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

/// The note's readers read every text; another family's reader of the same answer differs from it only where the
/// text holds `names`, and would else only parse the text again.
bool ForFamily(const Family& family, std::string_view text, const std::vector<std::string>& names) {
  return family.name == "NFe" || MayHold(text, names);
}

/// Only the names of its family, its key, protocol and events, set the situation of a CT-e or MDF-e apart.
template <typename Component>
void ReadSituation(std::string_view text) {
  static const std::vector<std::string> kNames = {std::string(Kept<Component>().Traits().name)};
  if (!ForFamily(Kept<Component>().Traits(), text, kNames)) return;
  TRetConsSitDFe answer(Kept<Component>().Traits());
  answer.XmlRetorno = text;
  answer.LerXml();
}

/// Only the documents of a batch, packed where their names cannot be seen, set the distribution of a family apart.
template <typename Component>
void ReadDistribution(std::string_view text) {
  Component& component = Kept<Component>();
  static const std::vector<std::string> kNames = {"docZip"};
  if (!ForFamily(component.Traits(), text, kNames)) return;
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
