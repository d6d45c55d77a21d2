// The INI texts of a host: notes, CT-e, manifests and the events of the three families. The first byte picks the
// reader (`IniReader`), as the seeds' first bytes do; only texts that read as INI text are given, so that no input
// names a file to open.
#include <array>

#include "cte/events/ZUZeCTe.EnvEvento.h"
#include "cte/ini/ZUZeCTe.IniReader.h"
#include "dfe/ini/loader.h"
#include "fuzzing.h"
#include "mdfe/events/ZUZeMDFe.EnvEvento.h"
#include "mdfe/ini/ZUZeMDFe.IniReader.h"
#include "nfe/events/ZUZeNFe.EnvEvento.h"
#include "nfe/ini/ZUZeNFe.IniReader.h"

namespace zarvo::fuzz {
namespace {

using Reader = void (*)(std::string_view);

// In the order of `IniReader`.
constexpr std::array<Reader, kIniReaders> kReaders = {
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
    [](std::string_view ini) { mdfe::TEventoMDFe().LerFromIni(ini); },
};

}  // namespace
}  // namespace zarvo::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zarvo;
  if (size == 0) return 0;
  const std::string_view text = fuzz::Text(data + 1, size - 1);
  if (!dfe::IsIniText(text)) return 0;
  fuzz::ReadWithEach(text, fuzz::kReaders[data[0] % fuzz::kReaders.size()]);
  return 0;
}
