// What the library keeps of the MDF-e from one call to the next.
#pragma once

#include <optional>

#include "dfe_api/entry.h"
#include "mdfe/ZUZeMDFe.h"

namespace zarvo::dfe_api {

struct MDFeState {
  /// Made by the first `MDFe_Init`, and never replaced.
  std::optional<mdfe::TZUZeMDFe> component;
};

inline MDFeState& TheMDFeState() { return abi::Lasting<MDFeState>(); }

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
