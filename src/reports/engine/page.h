// The page model: what forms produce, and what the PDF writer, the printer and the preview draw.
// Positions are design units (1/96 inch) from the paper's top left corner.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "base/image.h"
#include "reports/engine/barcode.h"
#include "reports/engine/font.h"

namespace zarvo::reports {

/// A length in design units.
constexpr double Millimetres(double millimetres) { return millimetres * 96 / 25.4; }

struct Point {
  double x = 0;
  double y = 0;
};

struct Rect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  constexpr double Right() const { return x + width; }
  constexpr double Bottom() const { return y + height; }
  constexpr Point Center() const { return {x + width / 2, y + height / 2}; }
};

struct Pen {
  double width = 0.75;
  Color color = kBlack;
  bool dashed = false;
};

/// One line of text.
struct TextShape {
  Point origin;  ///< The start of the baseline.
  std::string text;
  Font font;
  double angle = 0;       ///< Degrees counter-clockwise around `origin`.
  bool backdrop = false;  ///< Meant to lie under other things.
};

struct LineShape {
  Point from;
  Point to;
  Pen pen;
};

struct BoxShape {
  Rect area;
  std::optional<Pen> pen;
  std::optional<Color> fill;
};

struct ImageShape {
  Rect area;
  std::shared_ptr<const Image> image;
  bool backdrop = false;
};

struct BarcodeShape {
  Rect area;  ///< Without the quiet zone.
  std::shared_ptr<const Symbol> symbol;
};

using Shape = std::variant<TextShape, LineShape, BoxShape, ImageShape, BarcodeShape>;
/// Later shapes cover earlier ones.
using Shapes = std::vector<Shape>;

/// The least upright rectangle around a shape; for a text, around its line.
Rect BoundsOf(const Shape& shape);
/// Moves the shape by `offset`, then enlarges it and its distance from the origin by `scale`.
void Transform(Shape& shape, Point offset, double scale = 1);

struct Page {
  double width = 0;
  double height = 0;
  Shapes shapes;
};

/// The properties of a PDF file.
struct DocumentInfo {
  std::string title;
  std::string subject;
  std::string keywords;
  std::string author;
  std::string creator;
  std::string producer;
};

struct Document {
  std::string name;  ///< Of the print job and the preview window.
  DocumentInfo info;
  std::vector<Page> pages;
  std::string caption;  ///< Of the preview window, where the form names it otherwise than the job.

  /// Chains a further report, which keeps its own page numbers.
  void Append(std::vector<Page> more);
};

}  // namespace zarvo::reports
