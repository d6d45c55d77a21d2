// Pages on paper and on the screen. Windows draws them itself; Linux hands a PDF to `lp` or to the desktop's viewer.
#pragma once

#include <functional>
#include <string>

#include "platform/replaceable.h"
#include "reports/engine/page.h"

namespace zarvo::reports {

struct PrintOptions {
  std::string printer;  ///< Empty for the default one.
  int copies = 1;
  bool single_sided = false;  ///< Otherwise as the printer is set.
  bool dialog = false;        ///< Lets the user choose, or give up, first; where the system has such a dialog.
  bool preview = false;       ///< Shows the pages; printing them is then up to the user.
};

/// Raises EReportError when there is no such printer, or no screen for a preview.
void Print(const Document& document, const PrintOptions& options);

/// While one of these lives, print jobs and previews go to its function instead.
using ScopedPrinter = platform::Replacement<std::function<void(const Document&, const PrintOptions&)>>;

namespace native {
void Print(const Document& document, const PrintOptions& options);
void Preview(const Document& document, const PrintOptions& options);
}  // namespace native

}  // namespace zarvo::reports
