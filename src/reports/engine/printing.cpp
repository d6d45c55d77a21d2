/*
 * Decides how a page is spread over sheets of paper, and sends print jobs to a scoped replacement
 * or to the system's own printing or preview.
 */
#include "reports/engine/printing.h"

#include <algorithm>

#include "reports/engine/error.h"

namespace zarvo::reports {
namespace {

/// Enough for A4 on Letter.
constexpr double kSlightlyLonger = 1.15;

/// The bounds of what must not be cut, from the lowest top upwards.
std::vector<Rect> SolidParts(const Page& page) {
  std::vector<Rect> parts;
  for (const Shape& shape : page.shapes) {
    if (!std::holds_alternative<BoxShape>(shape) && !std::holds_alternative<LineShape>(shape)) {
      parts.push_back(BoundsOf(shape));
    }
  }
  // Going upwards lets `Impose` settle a cut in one pass: raising it to the top of one part can
  // only run into parts that begin higher, and those are still to come. Boxes and lines are left
  // out, so a frame may run across sheets.
  std::ranges::sort(parts, std::greater(), &Rect::y);
  return parts;
}

}  // namespace

Imposition Impose(const Page& page, double paper_width, double paper_height, double unprintable) {
  const double scale = std::min(1.0, paper_width / page.width);
  // A page 1123 high on paper of 1056 is below 1056 * 1.15 = 1214.4, so it shrinks to 0.94 on one
  // sheet. Paper without any printable height is treated likewise, since the loop below could not
  // advance on it.
  if (page.height * scale <= paper_height * kSlightlyLonger || paper_height <= unprintable) {
    return {std::min(scale, paper_height / page.height), {0}};
  }
  const std::vector<Rect> parts = SolidParts(page);
  Imposition imposition{scale, {0}};
  while (true) {
    const double start = imposition.starts.back();
    // The printable height in the page's own units, before scaling.
    const double end = start + (paper_height - unprintable) / scale;
    if (std::ranges::none_of(parts, [end](const Rect& part) { return part.Bottom() > end; })) return imposition;
    double cut = end;
    for (const Rect& part : parts) {
      // With the end at 1000, a part from 980 to 1020 raises the cut to 980, and one from 970 to
      // 990 then raises it to 970. The 0.01 lets a part that just touches the cut stay above it.
      if (part.y < cut && part.Bottom() > cut + 0.01) cut = part.y;
    }
    // A part that is higher than the sheet would pull the cut back to the start and the loop would
    // not advance, so such a part is cut at the sheet's end.
    imposition.starts.push_back(cut > start + 1 ? cut : end);
  }
}

void Print(const Document& document, const PrintOptions& options) {
  if (document.pages.empty()) throw EReportError("Erro ao imprimir. O relatório não tem páginas");
  // A replacement gets previews too, with the options unchanged; a document without pages has been
  // refused before.
  if (const auto* print = ScopedPrinter::Current()) return (*print)(document, options);
  (options.preview ? native::Preview : native::Print)(document, options);
}

}  // namespace zarvo::reports
