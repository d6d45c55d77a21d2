// What the library keeps of the CT-e from one call to the next.
#pragma once

#include <optional>
#include <string>

#include "base/lasting.h"
#include "cte/ZUZeCTe.h"
#include "dfe_api/entry.h"
#include "reports/dacte/ZUZeCTeDACTeRLClass.h"

namespace zarvo::dfe_api {

struct CTeState {
  /// Made by the first `CTe_Init`, and never replaced.
  std::optional<cte::TZUZeCTe> component;
  /// Made with the component, and linked to it by every `CTe_Init`.
  std::optional<reports::TZUZeCTeDACTeRL> printer;
  /// The letters in the event list are there for a retry only: a new letter takes their place.
  bool letters_failed = false;
  /// Why the last `CTe_CrtCorrecao` could not begin its letter; the calls that would go on with it fail with it, until
  /// the next one. Empty when it could.
  std::string refused_letter;
};

inline CTeState& TheCTeState() { return Lasting<CTeState>(); }

/// Raises before `CTe_Init`.
cte::TZUZeCTe& CTeComponent();
/// The first document of the collection; raises when there is none.
cte::Conhecimento& CurrentCTe();

/// A field export: lets `fill` write into the current CT-e.
template <typename Fill>
ZarvoText FillCTe(const Fill& fill, std::string_view done = "OK") noexcept {
  return Perform([&] { fill(CurrentCTe().CTe); }, done);
}

}  // namespace zarvo::dfe_api
