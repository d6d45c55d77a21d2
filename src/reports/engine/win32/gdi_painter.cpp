/*
 * Draws a page on a Windows device context. `PaintPage` sets the device's modes, then visits the
 * shapes in order with a `Painter`, which skips those outside the clipping region. `X`, `Y` and
 * `Pixels` are the one way from design units to pixels, by the origin and scale of the
 * `Placement`. Texts are spaced by the engine's own measuring, so that line breaks and alignment
 * hold on the device.
 */
#include "reports/engine/win32/gdi_painter.h"

#include <algorithm>
#include <cmath>

#include "platform/win32/wide_text.h"

namespace zarvo::reports {
namespace {

int Round(double value) { return static_cast<int>(std::lround(value)); }

COLORREF Native(Color color) { return RGB(color.red, color.green, color.blue); }

const wchar_t* FaceName(Typeface face) {
  switch (face) {
    case Typeface::kTimes: return L"Times New Roman";
    case Typeface::kCourier: return L"Courier New";
    case Typeface::kHelvetica: break;
  }
  return L"Arial";
}

/// Bottom row first, blue first, and rows padded to four bytes.
std::vector<BYTE> DibBits(const Image& image) {
  const auto width = static_cast<std::size_t>(image.width);
  // Rounds the row up to a multiple of four: 5 pixels are 15 bytes, stored as 16.
  const std::size_t stride = (width * 3 + 3) / 4 * 4;
  std::vector<BYTE> bits(stride * image.height);
  auto pixel = image.pixels.begin();
  // The source runs from the top row down, so the target starts at the last row. The reversed copy
  // turns red, green, blue into blue, green, red.
  for (std::size_t row = image.height; row-- > 0;) {
    for (std::size_t x = 0; x < width; ++x, pixel += 3)
      std::reverse_copy(pixel, pixel + 3, &bits[row * stride + x * 3]);
  }
  return bits;
}

class Painter {
 public:
  Painter(HDC device, const Placement& placement) : device_(device), placement_(placement) {}

  bool Shows(const Shape& shape) const {
    RECT bounds = Pixels(BoundsOf(shape));
    // The bounds leave out the pen's width, and those of a level or upright line have no area at
    // all. The margin of about one unit and a pixel keeps such shapes from being skipped.
    InflateRect(&bounds, Round(placement_.scale.x) + 1, Round(placement_.scale.y) + 1);
    return RectVisible(device_, &bounds) != 0;
  }

  /// Each character goes where the layout measured it, whatever the device's own font would do.
  void operator()(const TextShape& text) const {
    const Font& font = text.font;
    // GDI counts angles in tenths of a degree, counter-clockwise like the shape's own.
    const int tenths = Round(text.angle * 10);
    // A negative height asks for the size of the characters and not of the whole cell. It is at
    // least one pixel, because 0 would mean a default size.
    const Selected selected(
        device_, CreateFontW(-std::max(Round(font.size * placement_.scale.y), 1), 0, tenths, tenths,
                             font.bold ? FW_BOLD : FW_NORMAL, font.italic, FALSE, FALSE, ANSI_CHARSET, OUT_TT_PRECIS,
                             CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY, DEFAULT_PITCH, FaceName(font.face)));
    const std::wstring characters = platform::ToWide(text.text);
    std::vector<int> advances;
    double x = 0;
    for (const wchar_t& character : characters) {
      const double next = x + TextWidth(platform::FromWide({&character, 1}), font) * placement_.scale.x;
      // The difference of rounded positions, not a rounded width, so that errors do not add up:
      // characters of 2.4 pixels end at 2, 5 and 7 and advance by 2, 3 and 2.
      advances.push_back(Round(next) - Round(x));
      x = next;
    }
    SetTextColor(device_, Native(font.color));
    ExtTextOutW(device_, X(text.origin.x), Y(text.origin.y), 0, nullptr, characters.c_str(), characters.size(),
                advances.data());
  }

  void operator()(const LineShape& line) const { Stroke({line.from, line.to}, line.pen); }

  void operator()(const BoxShape& box) const {
    const Rect& a = box.area;
    if (box.fill) {
      // `PatBlt` in `Fill` paints with the device's current brush, so this one must stay selected
      // until then.
      const Selected brush(device_, CreateSolidBrush(Native(*box.fill)));
      Fill(a);
    }
    if (box.pen)
      Stroke({{a.x, a.y}, {a.Right(), a.y}, {a.Right(), a.Bottom()}, {a.x, a.Bottom()}, {a.x, a.y}}, *box.pen);
  }

  void operator()(const ImageShape& picture) const {
    const Image& image = *picture.image;
    // A positive height tells GDI that the bottom row comes first, which is how `DibBits` lays
    // them out.
    const BITMAPINFO info{.bmiHeader = {sizeof(BITMAPINFOHEADER), image.width, image.height, 1, 24, BI_RGB}};
    const RECT area = Pixels(picture.area);
    StretchDIBits(device_, area.left, area.top, area.right - area.left, area.bottom - area.top, 0, 0, image.width,
                  image.height, DibBits(image).data(), &info, DIB_RGB_COLORS, SRCCOPY);
  }

  void operator()(const BarcodeShape& code) const {
    const Selected brush(device_, CreateSolidBrush(Native(kBlack)));
    const double width = code.area.width / code.symbol->columns;
    const double height = code.area.height / code.symbol->rows;
    for (const Symbol::Bar& bar : code.symbol->bars) {
      // Neighbouring bars compute the same edge and round it alike, so usually neither a gap nor
      // an overlap shows between them.
      Fill({code.area.x + bar.column * width, code.area.y + bar.row * height, bar.columns * width, bar.rows * height});
    }
  }

 private:
  int X(double x) const { return Round(placement_.origin.x + x * placement_.scale.x); }
  int Y(double y) const { return Round(placement_.origin.y + y * placement_.scale.y); }
  // Rounds the edges and not the size; a width in pixels may therefore differ by one with the
  // position.
  RECT Pixels(const Rect& area) const { return {X(area.x), Y(area.y), X(area.Right()), Y(area.Bottom())}; }

  void Fill(const Rect& area) const {
    const RECT pixels = Pixels(area);
    PatBlt(device_, pixels.left, pixels.top, pixels.right - pixels.left, pixels.bottom - pixels.top, PATCOPY);
  }

  void Stroke(std::initializer_list<Point> path, const Pen& pen) const {
    const LOGBRUSH brush{BS_SOLID, Native(pen.color)};
    const DWORD style = PS_GEOMETRIC | PS_ENDCAP_FLAT | PS_JOIN_MITER | (pen.dashed ? PS_DASH : PS_SOLID);
    // A thin pen on a coarse device would round to 0, so it gets at least one pixel. The
    // horizontal scale sets the width for lines in every direction.
    const Selected selected(
        device_, ExtCreatePen(style, std::max(Round(pen.width * placement_.scale.x), 1), &brush, 0, nullptr));
    std::vector<POINT> points;
    for (const Point& point : path) points.push_back({X(point.x), Y(point.y)});
    // `Polyline` does not close a path, which is why a box passes its first corner again at the
    // end.
    Polyline(device_, points.data(), static_cast<int>(points.size()));
  }

  HDC device_;
  Placement placement_;
};

}  // namespace

void PaintPage(HDC device, const Page& page, const Placement& placement) {
  SetBkMode(device, TRANSPARENT);
  // Text shapes give the start of their baseline, so the device has to take positions that way as
  // well.
  SetTextAlign(device, TA_LEFT | TA_BASELINE);
  SetStretchBltMode(device, HALFTONE);
  // Windows asks for the brush origin to be set again after the switch to `HALFTONE`; otherwise
  // the patterns of scaled images may be misaligned.
  SetBrushOrgEx(device, 0, 0, nullptr);
  const Painter painter(device, placement);
  for (const Shape& shape : page.shapes) {
    // The order of the list is kept, as later shapes cover earlier ones.
    if (painter.Shows(shape)) std::visit(painter, shape);
  }
}

}  // namespace zarvo::reports
