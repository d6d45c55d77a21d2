// The JSON texts of a host: notes and the events of the NF-e. Only texts that begin as JSON are given, so that no input
// names a file to open.
#include "fuzzing.h"
#include "nfe/events/ZUZeNFe.EnvEvento.h"
#include "nfe/json/ZUZeNFe.JSONReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zarvo;
  const std::string_view text = fuzz::Text(data, size);
  if (text.empty() || (text.front() != '{' && text.front() != '[')) return 0;
  fuzz::ReadWithEach(
      text,
      [](std::string_view json) {
        nfe::TNFe note;
        nfe::TNFeJSONReader(note).LerJSON(json);
      },
      [](std::string_view json) {
        nfe::TEventoNFe batch;
        batch.LerFromJSON(json);
        batch.GerarXml();
      });
  return 0;
}
