/*
 * Turns texts, images and barcodes into blocks that fit themselves to the area they are given.
 * Upright text goes through `Paragraphs`, which wraps it for a width when first measured and
 * reuses the lines for drawing at the same width. Turned text, pictures and codes have a helper
 * each, for which the public functions choose the settings. Codes are encoded while the block is
 * built, so a text that the symbology cannot hold fails there and not while drawing.
 */
#include "reports/engine/content.h"

#include <algorithm>
#include <utility>

#include "base/text.h"

namespace zarvo::reports {
namespace {

constexpr double kLeastLabelScale = 0.75;
constexpr double kLeastFontSize = 1;
constexpr double kShrinkStep = 0.96;
constexpr double kSlack = 1e-6;

/// Modules on each side.
constexpr int kQrQuietZone = 4;
constexpr int kLinearQuietZone = 10;

// Takes nothing in a column without height to spare, yet draws in whatever height its place gives
// it, such as that of a taller neighbour in a row.
double NoHeight(double /*width*/) { return 0; }

Rect CenteredIn(const Rect& area, double width, double height) {
  return {area.Center().x - width / 2, area.Center().y - height / 2, width, height};
}

struct SetLines {
  Font font;
  std::vector<std::string> lines;

  double Height() const { return font.LineHeight() * static_cast<double>(lines.size()); }
};

class Paragraphs {
 public:
  Paragraphs(std::string text, const Font& font, Align align, double least_scale)
      : text_(std::move(text)), font_(font), align_(align), least_scale_(least_scale) {}

  /// A label that shrinks keeps the height of its line, so that its neighbours stay where they are.
  double HeightAt(double width) const { return std::max(SetIn(width).Height(), font_.LineHeight()); }

  void Draw(const Rect& area, Shapes& shapes) const {
    // A copy, because shrinking in place would spoil the cached lines for the next call.
    SetLines set = SetIn(area.width);
    // Wraps anew at each step, as a smaller font may need fewer lines. A text that is still too
    // high at about size 1 is drawn as it is.
    while (set.Height() > area.height + kSlack && set.font.size > kLeastFontSize) {
      set.font.size *= kShrinkStep;
      set.lines = WrapText(text_, set.font, area.width);
    }
    // Puts a shrunk single line back on the baseline of the full size, as far as spare height
    // allows: with ascents of 9 and 7, it drops by 2 when 5 are spare, and by 1 when 1 is.
    const double drop = std::clamp(area.height - set.Height(), 0.0, font_.Ascent() - set.font.Ascent());
    double baseline = area.y + set.font.Ascent() + (set.lines.size() == 1 ? drop : 0);
    for (const std::string& line : set.lines) {
      DrawLine(line, set.font, area, baseline, shapes);
      baseline += set.font.LineHeight();
    }
  }

 private:
  /// Arrangements ask several times about one width.
  const SetLines& SetIn(double width) const {
    if (!set_.lines.empty() && set_width_ == width) return set_;
    double widest = 0;
    if (least_scale_ < 1) {
      for (const std::string& line : SplitLines(text_)) widest = std::max(widest, TextWidth(line, font_));
    }
    // A longest line of 120 in a width of 100 scales to 0.83; one of 200 would need 0.5, is held
    // at 0.75 and wraps. With a least scale of 1 nothing was measured, and the size stays.
    const double scale = widest > std::max(width, 0.0) ? std::max(width / widest, least_scale_) : 1;
    set_.font = font_.Sized(font_.size * scale);
    set_.lines = WrapText(text_, set_.font, width);
    set_width_ = width;
    return set_;
  }

  // Leading spaces become an offset, and a line of spaces alone adds no shape. Alignment counts
  // them in the line's width: a line of 60 in an area of 100 moves by 20 when centred, and by 40
  // to the right.
  void DrawLine(std::string_view line, const Font& font, const Rect& area, double baseline, Shapes& shapes) const {
    const std::size_t indent = line.find_first_not_of(' ');
    if (indent == line.npos) return;
    double x = area.x + TextWidth(line.substr(0, indent), font);
    if (align_ != kLeft) x += (area.width - TextWidth(line, font)) / (align_ == kCenter ? 2 : 1);
    shapes.emplace_back(TextShape{{x, baseline}, Trim(line), font});
  }

  std::string text_;
  Font font_;
  Align align_;
  double least_scale_;
  mutable SetLines set_;
  mutable double set_width_ = 0;
};

Block TextBlock(std::string text, const Font& font, Align align, double least_scale) {
  const auto paragraphs = std::make_shared<Paragraphs>(std::move(text), font, align, least_scale);
  return {std::bind_front(&Paragraphs::HeightAt, paragraphs), std::bind_front(&Paragraphs::Draw, paragraphs)};
}

Block Turned(TextShape text) {
  return {NoHeight, [text = std::move(text)](const Rect& area, Shapes& shapes) {
            if (IsBlank(text.text)) return;
            Shape shape = text;
            const Rect bounds = BoundsOf(shape);
            // Fits the bounds of the turned text, not its length, and never enlarges it.
            const double scale = std::min({1.0, area.width / bounds.width, area.height / bounds.height});
            if (scale <= 0) return;
            Transform(shape, {-bounds.Center().x, -bounds.Center().y}, scale);
            Transform(shape, area.Center());
            shapes.push_back(std::move(shape));
          }};
}

Block PictureBlock(ImageShape picture, Fit fit) {
  if (!picture.image) return {};
  const double width = picture.image->width;
  const double height = picture.image->height;
  // An image of 200 by 100 asks for a height of 100, or of 50 where the room is 100 wide.
  const auto measure = [=](double room) { return fit == Fit::kNatural ? height * std::min(1.0, room / width) : 0; };
  return {measure, [=, picture = std::move(picture)](const Rect& area, Shapes& shapes) {
            double scale = std::min(area.width / width, area.height / height);
            if (scale <= 0) return;
            if (fit == Fit::kNatural) scale = std::min(scale, 1.0);
            const Rect place = fit == Fit::kStretch ? area : CenteredIn(area, width * scale, height * scale);
            shapes.emplace_back(ImageShape{place, picture.image, picture.backdrop});
          }};
}

Block CodeBlock(Symbology symbology, std::string_view text, double height) {
  if (text.empty()) return {};
  const auto symbol = std::make_shared<const Symbol>(EncodeSymbol(symbology, text));
  const Block code(NoHeight, [symbol, symbology](const Rect& area, Shapes& shapes) {
    const bool square = symbology == Symbology::kQrCode;
    const double room = square ? std::min(area.width, area.height) : area.width;
    // The quiet zones come out of the room: a linear code of 80 modules keeps 10 free on either
    // side, and so is drawn over 80 of every 100 units.
    const double width = room * symbol->columns / (symbol->columns + 2 * (square ? kQrQuietZone : kLinearQuietZone));
    shapes.emplace_back(BarcodeShape{CenteredIn(area, width, square ? width : area.height), symbol});
  });
  return code.Height(height);
}

}  // namespace

Block Memo(std::string text, const Font& font, Align align) { return TextBlock(std::move(text), font, align, 1); }

Block Label(std::string text, const Font& font, Align align) {
  return TextBlock(std::move(text), font, align, kLeastLabelScale);
}

Block Sideways(std::string text, const Font& font) {
  return Turned({.text = std::move(text), .font = font, .angle = 90});
}

Block Watermark(std::string text, const Font& font, double angle) {
  return Turned({.text = std::move(text), .font = font, .angle = angle, .backdrop = true});
}

Block Picture(std::shared_ptr<const Image> image, Fit fit) { return PictureBlock({.image = std::move(image)}, fit); }

Block Watermark(const std::shared_ptr<const Image>& image) {
  if (!image) return {};
  auto pale = std::make_shared<Image>(image->width, image->height);
  // Cuts the distance to 255 to a third: 0 becomes 170, 100 becomes 204, and 255 stays. The result
  // goes to a new image, as the given one is shared.
  std::ranges::transform(image->pixels, pale->pixels.begin(),
                         [](std::uint8_t level) { return static_cast<std::uint8_t>(255 - (255 - level) / 3); });
  return PictureBlock({.image = std::move(pale), .backdrop = true}, Fit::kScale);
}

Block Barcode(std::string_view text, double height, Symbology symbology) { return CodeBlock(symbology, text, height); }

Block QrCode(std::string_view text, double side) { return CodeBlock(Symbology::kQrCode, text, side); }

}  // namespace zarvo::reports
