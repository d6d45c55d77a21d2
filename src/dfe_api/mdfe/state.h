// What the library keeps of the MDF-e from one call to the next.
#pragma once

#include <optional>

#include "base/lasting.h"
#include "dfe_api/entry.h"
#include "mdfe/ZUZeMDFe.h"
#include "reports/damdfe/ZUZeMDFeDAMDFeRLClass.h"
#include "reports/damdfe_template/ZUZeMDFeDAMDFEFR.h"

namespace zarvo::dfe_api {

struct MDFeState {
  /// Made by the first `MDFe_Init`, and never replaced.
  std::optional<mdfe::TZUZeMDFe> component;
  /// Made with the component, and linked to it by every `MDFe_Init`; it writes the PDF from the template beside the
  /// host program.
  std::optional<reports::TZUZeMDFeDAMDFEFR> printer;
  /// Made with the component, and never linked to it: it prints the manifest that it is handed.
  std::optional<reports::TZUZeMDFeDAMDFeRL> banded_printer;
};

inline MDFeState& TheMDFeState() { return Lasting<MDFeState>(); }

/// Raises before `MDFe_Init`.
mdfe::TZUZeMDFe& MDFeComponent();
/// The first manifest of the collection: the one that `MDFe_Init` started, or that a print export loaded. Raises
/// when there is none.
mdfe::TManifesto& CurrentMDFe();

/// A field export: lets `fill` write into the current MDF-e.
template <typename Fill>
ZarvoText FillMDFe(const Fill& fill) noexcept {
  return Perform([&] { fill(CurrentMDFe().MDFe); });
}

}  // namespace zarvo::dfe_api
