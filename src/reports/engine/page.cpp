/*
 * Finds the bounds of shapes and moves or enlarges them. Both work by visiting the variant: texts
 * and lines have overloads of their own, and the generic ones serve the shapes that are placed by
 * an `area`, so a new kind with such a member needs no code here.
 */
#include "reports/engine/page.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>

namespace zarvo::reports {
namespace {

// Turns the four corners of the line's box around the origin and takes their extremes. As y grows
// downwards, a counter-clockwise turn subtracts the sine from y: at 90 degrees the text runs
// upwards, from y = 0 to -width.
Rect Bounds(const TextShape& text) {
  const double width = TextWidth(text.text, text.font);
  const double top = -text.font.Ascent();
  const double bottom = top + text.font.LineHeight();
  const double sine = std::sin(text.angle * std::numbers::pi / 180);
  const double cosine = std::cos(text.angle * std::numbers::pi / 180);
  const auto [left, right] =
      std::minmax({top * sine, bottom * sine, width * cosine + top * sine, width * cosine + bottom * sine});
  const auto [high, low] =
      std::minmax({top * cosine, bottom * cosine, top * cosine - width * sine, bottom * cosine - width * sine});
  return {text.origin.x + left, text.origin.y + high, right - left, low - high};
}

Rect Bounds(const LineShape& line) {
  return {std::min(line.from.x, line.to.x), std::min(line.from.y, line.to.y), std::abs(line.to.x - line.from.x),
          std::abs(line.to.y - line.from.y)};
}

Rect Bounds(const auto& shape) { return shape.area; }

struct Mover {
  Point offset;
  double scale;

  // The offset counts before scaling: x = 10 with an offset of 5 and a scale of 2 becomes 30.
  void Move(Point& point) const { point = {(point.x + offset.x) * scale, (point.y + offset.y) * scale}; }

  void operator()(TextShape& text) const {
    Move(text.origin);
    // The size is what measuring and drawing go by, so the text's width and height follow it.
    text.font.size *= scale;
  }
  void operator()(LineShape& line) const {
    Move(line.from);
    Move(line.to);
  }
  void operator()(auto& shape) const {
    Point corner{shape.area.x, shape.area.y};
    Move(corner);
    shape.area = {corner.x, corner.y, shape.area.width * scale, shape.area.height * scale};
  }
};

}  // namespace

Rect BoundsOf(const Shape& shape) {
  return std::visit([](const auto& one) { return Bounds(one); }, shape);
}

void Transform(Shape& shape, Point offset, double scale) { std::visit(Mover{offset, scale}, shape); }

void Document::Append(std::vector<Page> more) { std::ranges::move(more, std::back_inserter(pages)); }

}  // namespace zarvo::reports
