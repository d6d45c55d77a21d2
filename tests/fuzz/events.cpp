// The events of the three families as the authority answers them or as they are stored: each answer alone, then as a
// batch that loads the event it carries.
#include "cte/events/ZUZeCTe.EnvEvento.h"
#include "fuzzing.h"
#include "mdfe/events/ZUZeMDFe.EnvEvento.h"
#include "nfe/events/ZUZeNFe.EnvEvento.h"

namespace zarvo::fuzz {
namespace {

template <typename Answer>
void ReadAnswer(std::string_view text) {
  Answer answer;
  answer.XmlRetorno = text;
  answer.LerXml();
}

template <typename Batch>
void LoadInto(std::string_view text) {
  Batch batch;
  batch.LerXMLFromString(text);
  batch.LerXMLFromString(text);
  batch.GerarXml();
}

}  // namespace
}  // namespace zarvo::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zarvo;
  using namespace zarvo::fuzz;
  ReadWithEach(Text(data, size), ReadAnswer<nfe::TRetEventoNFe>, ReadAnswer<cte::TRetEventoCTe>,
               ReadAnswer<mdfe::TRetEventoMDFe>, LoadInto<nfe::TEventoNFe>, LoadInto<cte::TEventoCTe>,
               LoadInto<mdfe::TEventoMDFe>);
  return 0;
}
