// The few behaviours of the document layer in which the two libraries differ. Each library links its own copy of the
// layer, and its entry sets the profile before anything else runs.
#pragma once

#include <map>
#include <string>
#include <utility>

#include "base/code_table.h"
#include "dfe/codes/event_types.h"

namespace zarvo::dfe {

/// The defaults are those of Zarvo.NFe.
struct Profile {
  bool lenient_environment = false;   ///< `StrToTipoAmbiente` takes an unknown code for production, without raising.
  bool writes_zero_cUFAutor = false;  ///< The distribution request carries `cUFAutor` even when it is 0.
  bool accepts_tcgOutro = false;      ///< `StrTotpEnteGov` knows the code 9.
  /// By upper-case family name; filled by RegisterStrToTpEventoDFe.
  std::map<std::string, FromCode<TdfeTpEvento>> event_converters;
};

/// That of Zarvo.DFe, before its event converters are registered.
inline Profile TransportProfile() {
  return {.lenient_environment = true, .writes_zero_cUFAutor = true, .accepts_tcgOutro = true};
}

inline Profile& LibraryProfile() {
  static Profile profile;
  return profile;
}

/// Puts another profile in force while it lives.
class [[nodiscard]] ScopedProfile {
 public:
  explicit ScopedProfile(Profile profile) : previous_(std::exchange(LibraryProfile(), std::move(profile))) {}
  ScopedProfile(const ScopedProfile&) = delete;
  ScopedProfile& operator=(const ScopedProfile&) = delete;
  ~ScopedProfile() { LibraryProfile() = std::move(previous_); }

 private:
  Profile previous_;
};

}  // namespace zarvo::dfe
