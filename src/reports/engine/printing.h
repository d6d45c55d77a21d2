// Pages on paper and on the screen. Windows draws them itself; Linux hands a PDF to `lp` or to the desktop's viewer.
#pragma once

#include <functional>
#include <string>
#include <vector>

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

/// How a page goes on the paper that a printer really has.
struct Imposition {
  double scale = 1;
  std::vector<double> starts;  ///< The height on the page at which each sheet begins.
};

/// Shrinks a page that is too wide or slightly too long. A much longer one, such as a receipt, runs on over further
/// sheets, breaking where no text or code is cut; `unprintable` is the height that the printer loses on each.
Imposition Impose(const Page& page, double paper_width, double paper_height, double unprintable);

namespace native {
void Print(const Document& document, const PrintOptions& options);
void Preview(const Document& document, const PrintOptions& options);
}  // namespace native

}  // namespace zarvo::reports
