// The INI texts of a host: notes, CT-e, manifests and the events of the three families. Only texts that read as INI
// text are given, so that no input names a file to open.
#include "base/text.h"
#include "cte/events/ZUZeCTe.EnvEvento.h"
#include "cte/ini/ZUZeCTe.IniReader.h"
#include "fuzzing.h"
#include "mdfe/events/ZUZeMDFe.EnvEvento.h"
#include "mdfe/ini/ZUZeMDFe.IniReader.h"
#include "nfe/events/ZUZeNFe.EnvEvento.h"
#include "nfe/ini/ZUZeNFe.IniReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zarvo;
  const std::string_view text = fuzz::Text(data, size);
  if (!Contains(text, "[") || !Contains(text, "]") || !Contains(text, "=")) return 0;
  fuzz::ReadWithEach(
      text,
      [](std::string_view ini) {
        nfe::TNFe note;
        nfe::TNFeIniReader(note).LerIni(ini);
      },
      [](std::string_view ini) {
        cte::TCTe document;
        cte::TCTeIniReader(document).LerIni(ini);
      },
      [](std::string_view ini) {
        mdfe::TMDFe manifest;
        mdfe::TMDFeIniReader(manifest).LerIni(ini);
      },
      [](std::string_view ini) { nfe::TEventoNFe().LerFromIni(ini); },
      [](std::string_view ini) { nfe::TEventoNFe().LerFromIni(ini, /*CCe=*/true); },
      [](std::string_view ini) { cte::TEventoCTe().LerFromIni(ini); },
      [](std::string_view ini) { mdfe::TEventoMDFe().LerFromIni(ini); });
  return 0;
}
