// The events of the three families as the authority answers them or as they are stored, each loaded into a batch that
// then holds it twice and is written.
#include "cte/events/ZUZeCTe.EnvEvento.h"
#include "fuzzing.h"
#include "mdfe/events/ZUZeMDFe.EnvEvento.h"
#include "nfe/events/ZUZeNFe.EnvEvento.h"

namespace zarvo::fuzz {
namespace {

/// Loading a text reads it as the family's answer, whatever its root, so each answer is read here. A second event
/// of the same text would be read the same way again; the batch takes a copy of the first instead, as a parse cost
/// half the time.
template <typename Batch>
void LoadInto(std::string_view text) {
  Batch batch;
  if (batch.LerXMLFromString(text)) batch.Evento.push_back(batch.Evento.back());
  batch.GerarXml();
}

}  // namespace
}  // namespace zarvo::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zarvo;
  using namespace zarvo::fuzz;
  ReadWithEach(Text(data, size), LoadInto<nfe::TEventoNFe>, LoadInto<cte::TEventoCTe>, LoadInto<mdfe::TEventoMDFe>);
  return 0;
}
