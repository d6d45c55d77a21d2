// Ownership of a libharu document.
#pragma once

#include <memory>
#include <new>
#include <type_traits>

#include <hpdf.h>

namespace zarvo::reports {

using HaruDocument = std::unique_ptr<std::remove_pointer_t<HPDF_Doc>, decltype(&HPDF_Free)>;

/// It has no error handler: libharu keeps a failure for `HPDF_GetError`.
inline HaruDocument NewHaruDocument() {
  HaruDocument document(HPDF_New(nullptr, nullptr), &HPDF_Free);
  if (!document) throw std::bad_alloc();
  return document;
}

/// The encoding of `ToGlyphs`.
inline constexpr const char* kHaruEncoding = "WinAnsiEncoding";

}  // namespace zarvo::reports
