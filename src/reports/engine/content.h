// The blocks that show something: texts, pictures and barcodes. None of them is ever clipped.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "reports/engine/block.h"

namespace zarvo::reports {

enum class Align { kLeft, kCenter, kRight };
using enum Align;

// Texts break at CR and LF. An empty one is still a line high. Held to less height than it needs, a text shrinks.

/// Wraps, and grows with its lines.
Block Memo(std::string text, const Font& font, Align align = kLeft);
/// Shrinks to stay on one line; wraps only when three quarters of the size are still too wide.
Block Label(std::string text, const Font& font, Align align = kLeft);
/// One line that reads upwards, centred in its area. It asks for no height, and shrinks to the one it gets.
Block Sideways(std::string text, const Font& font);
/// One line across the middle of its area, turned counter-clockwise by `angle` degrees and shrunk to fit. It asks for
/// no height, and is meant as the first of `Layers` or as a page's backdrop.
Block Watermark(std::string text, const Font& font, double angle = 0);

enum class Fit {
  kScale,    ///< As large as fits, in proportion.
  kStretch,  ///< Fills the area.
  kNatural,  ///< A design unit a pixel; smaller only where that does not fit.
};

/// Centred in its area. It asks for no height, except with `Fit::kNatural`. Hidden without an image.
Block Picture(std::shared_ptr<const Image> image, Fit fit = Fit::kScale);
/// A picture for the back of `Layers`: scaled, and paled so that text over it stays readable.
Block Watermark(const std::shared_ptr<const Image>& image);

// Codes keep their quiet zones inside their area. They are hidden when their text is empty.

/// As wide as its area allows.
Block Barcode(std::string_view text, double height, Symbology symbology = Symbology::kCode128);
/// Asks for a height of `side`, and is the largest square in the middle of its area.
Block QrCode(std::string_view text, double side);

}  // namespace zarvo::reports
