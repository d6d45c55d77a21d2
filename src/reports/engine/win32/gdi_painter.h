// Draws pages on a Windows device: a printer or the screen.
#pragma once

#include <memory>
#include <type_traits>

#include <windows.h>

#include "reports/engine/page.h"

namespace zarvo::reports {

using DeviceContext = std::unique_ptr<std::remove_pointer_t<HDC>, decltype(&DeleteDC)>;

/// A new pen, brush, font or bitmap, in use on a device while this lives.
class Selected {
 public:
  Selected(HDC device, HGDIOBJ object) : device_(device), object_(object), previous_(SelectObject(device, object)) {}
  Selected(const Selected&) = delete;
  Selected& operator=(const Selected&) = delete;
  ~Selected() {
    SelectObject(device_, previous_);
    DeleteObject(object_);
  }

 private:
  HDC device_;
  HGDIOBJ object_;
  HGDIOBJ previous_;
};

/// Where a page lies on a device.
struct Placement {
  Point origin;  ///< Of the page's top left corner, in pixels.
  Point scale;   ///< Pixels in a design unit, across and down.
};

/// Leaves out what the device's clipping hides.
void PaintPage(HDC device, const Page& page, const Placement& placement);

}  // namespace zarvo::reports
