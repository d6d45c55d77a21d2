// A DAMDFE template given as text, laid out over a manifest that fills every data set. A text ending in ".fr3" would
// name a file, so it is not given.
#include "base/text.h"
#include "fuzzing.h"
#include "mdfe/sample_manifests.h"
#include "reports/damdfe_template/ZUZeMDFeDAMDFEFR.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zarvo;
  static const mdfe::TMDFe kManifest = test::FullMDFe();
  const std::string_view text = fuzz::Text(data, size);
  // As the printer looks at it, but on the bytes alone: counting the characters of a whole template cost a tenth of
  // the time, and a text whose last four bytes are not all ASCII cannot end in ".fr3".
  if (text.size() >= 4 && SameText(text.substr(text.size() - 4), ".fr3")) return 0;
  fuzz::ReadWithEach(text, [](std::string_view fr3) {
    reports::TZUZeMDFeDAMDFEFR printer;
    printer.FastFile = fr3;
    printer.PrepareReport(&kManifest);
  });
  return 0;
}
