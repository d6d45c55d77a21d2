/*
 * Overrides, while the object lives, the variables by which X11 and Wayland programs find their
 * screen.
 */
#include "e2e/host/previews.h"

namespace zarvo::test {

Previews::Previews() {
  display_.emplace("DISPLAY", "");
  wayland_display_.emplace("WAYLAND_DISPLAY", "");
}

Previews::~Previews() = default;

}  // namespace zarvo::test
