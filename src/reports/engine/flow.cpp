/*
 * Stacks bands down a page and starts further pages as they fill up. A page opens when its room is
 * first needed: the hooks run, the header is placed and the footer's height is set aside. Closing
 * it draws the footer, puts the backdrop behind the other shapes and scales the page. `LayOut`
 * runs the whole form again when the form asked for the page count and was given a wrong one.
 */
#include "reports/engine/flow.h"

#include <algorithm>
#include <utility>

#include "reports/engine/error.h"

namespace zarvo::reports {
namespace {

/// PDF allows 200 inches; a longer roll goes on in a further page.
constexpr double kLongestPage = Millimetres(5000);
constexpr double kLeastRoom = 16;
constexpr double kSlack = 1e-6;
/// Left above the first line of a continuation, so that it does not touch its frame.
constexpr double kContinuationGap = 2;
/// A page count that changes the layout could swing for ever.
constexpr int kMostPasses = 4;

[[noreturn]] void NoRoom() {
  throw EReportError("Não foi possível preparar o relatório: o conteúdo não cabe no papel com as margens definidas");
}

double PaperHeight(const Paper& paper) { return paper.endless ? kLongestPage : Millimetres(paper.height); }

Block BandOf(const std::function<Block()>& hook) { return hook ? hook() : Block(); }

/// The part of a frame, a fill or an upright line between two heights; other shapes cannot be divided.
std::optional<Shape> Slice(Shape shape, double top, double bottom) {
  if (auto* box = std::get_if<BoxShape>(&shape)) {
    top = std::max(top, box->area.y);
    box->area = {box->area.x, top, box->area.width, std::min(bottom, box->area.Bottom()) - top};
    if (box->area.height <= kSlack) return {};
  } else if (auto* line = std::get_if<LineShape>(&shape)) {
    line->from.y = std::clamp(line->from.y, top, bottom);
    line->to.y = std::clamp(line->to.y, top, bottom);
    if (BoundsOf(shape).height <= kSlack) return {};
  }
  return shape;
}

// A horizontal rule does not count, so it goes whole to one side of the cut, like a text.
bool Divisible(const Shape& shape) {
  const auto* line = std::get_if<LineShape>(&shape);
  return std::holds_alternative<BoxShape>(shape) || (line != nullptr && line->from.x == line->to.x);
}

/// A band that was drawn from height 0, and is being dealt out to pages.
struct Strip {
  Shapes shapes;
  double height = 0;

  /// Takes off what fits in `room`; nothing when no line does.
  std::optional<Shapes> TakeTop(double room) {
    const auto stays = [room](const Shape& shape) { return BoundsOf(shape).Bottom() > room + kSlack; };
    double resume = room;
    bool takes_any = false;
    for (const Shape& shape : shapes) {
      if (Divisible(shape)) continue;
      if (stays(shape)) {
        // With a room of 100, a text from 95 to 107 makes the rest start at 93. It lands 2 below
        // the top of the next piece, while a frame around it is cut at 100 here and goes on from
        // 93 there.
        resume = std::min(resume, BoundsOf(shape).y - kContinuationGap);
      } else {
        takes_any = true;
      }
    }
    // A cut thus takes at least one whole shape or 16 of height, so the loop in `AddSplitting`
    // comes to an end.
    if (room < kSlack || (!takes_any && resume < kLeastRoom)) return {};
    resume = std::max(resume, 0.0);

    Shapes top;
    Shapes rest;
    for (Shape& shape : shapes) {
      if (Divisible(shape)) {
        if (auto part = Slice(shape, 0, room)) top.push_back(std::move(*part));
        if (!stays(shape)) continue;
        if (auto part = Slice(shape, resume, height)) rest.push_back(std::move(*part));
      } else {
        (stays(shape) ? rest : top).push_back(std::move(shape));
      }
    }
    for (Shape& shape : rest) Transform(shape, {0, -resume});
    shapes = std::move(rest);
    height -= resume;
    return top;
  }
};

}  // namespace

Flow::Flow(const Sheet& sheet, int page_count) : sheet_(sheet), page_count_(page_count) {
  const Insets& margins = sheet.margins;
  if (!(sheet.scale > 0)) NoRoom();
  // In the form's own units: at scale 2, the 196 mm between the default margins of A4 become 98 mm
  // to lay out in. `NewPage` multiplies them back.
  area_ = {Millimetres(margins.left) / sheet.scale, Millimetres(margins.top) / sheet.scale,
           Millimetres(sheet.paper.width - margins.left - margins.right) / sheet.scale,
           (PaperHeight(sheet.paper) - Millimetres(margins.top + margins.bottom)) / sheet.scale};
  if (!(area_.width >= kLeastRoom && area_.height >= kLeastRoom)) NoRoom();
}

void Flow::Add(const Block& band) {
  if (band.Hidden()) return;
  const double height = band.HeightAt(Width());
  // Later pages may have lower headers than this one, so only the bare area tells that a band fits none.
  if (height > Room() + kSlack && height <= area_.height && y_ > body_top_) NewPage();
  if (height <= Room() + kSlack) {
    Place(band, height);
  } else {
    AddSplitting(band);
  }
}

void Flow::AddSplitting(const Block& band, const Block& heading) {
  if (band.Hidden()) return;
  Strip strip{.height = band.HeightAt(Width())};
  // Drawn once, from height 0 but at the final x, so the pieces later move only up or down.
  band.Draw({area_.x, 0, Width(), strip.height}, strip.shapes);

  bool begun = false;
  for (bool fresh_page = false; strip.height > Room() + kSlack; fresh_page = true) {
    if (std::optional<Shapes> top = strip.TakeTop(Room())) {
      Place(std::move(*top), Room());
      begun = true;
    } else if (fresh_page) {
      NoRoom();
    }
    NewPage();
    // Opening sets the height at which the heading goes, so it must come first. A band that has
    // not begun yet gets no heading.
    OpenPage();
    if (begun) Place(heading, heading.HeightAt(Width()));
  }
  Place(std::move(strip.shapes), strip.height);
}

void Flow::AddFilling(const Block& band) {
  if (band.Hidden()) return;
  if (!Fits(band) && y_ > body_top_) NewPage();
  // A roll has no page end to stretch to. On a sheet, `Room` opens the new page if one was started
  // above.
  Add(sheet_.paper.endless ? band : band.LeastHeight(Room()));
}

// Opens the page if need be, which runs the hooks, so a form sets them before it asks for room.
double Flow::Room() {
  OpenPage();
  return body_bottom_ - y_;
}

bool Flow::Fits(const Block& band) { return band.HeightAt(Width()) <= Room() + kSlack; }

int Flow::PageCount() {
  page_count_asked_ = true;
  return page_count_;
}

void Flow::OpenPage() {
  // Marked as open before the hooks run, so that a hook that asks for room does not open the page
  // again.
  if (std::exchange(page_open_, true)) return;
  const Block page_header = BandOf(header);
  page_footer_ = BandOf(footer);
  page_backdrop_ = BandOf(backdrop);
  y_ = area_.y;
  Place(page_header, page_header.HeightAt(Width()));
  body_top_ = y_;
  body_bottom_ = area_.Bottom() - page_footer_.HeightAt(Width());
  if (body_bottom_ < body_top_ - kSlack) NoRoom();
}

void Flow::NewPage() {
  // Without an open page there is nothing to close, so two calls in a row leave no blank page.
  if (!std::exchange(page_open_, false)) return;
  if (!sheet_.paper.endless) y_ = body_bottom_;
  Place(page_footer_, page_footer_.HeightAt(Width()));

  // `y_` began at the top margin, so adding the bottom one completes the height: the paper's own
  // for a sheet, and for a roll just what its bands took.
  Page page{.width = Millimetres(sheet_.paper.width), .height = y_ * sheet_.scale + Millimetres(sheet_.margins.bottom)};
  page_backdrop_.Draw({area_.x, area_.y, Width(), y_ - area_.y}, page.shapes);
  std::ranges::move(std::exchange(shapes_, {}), std::back_inserter(page.shapes));
  for (Shape& shape : page.shapes) Transform(shape, {}, sheet_.scale);
  pages_.push_back(std::move(page));
}

void Flow::Place(const Block& band, double height) {
  band.Draw({area_.x, y_, Width(), height}, shapes_);
  y_ += height;
}

void Flow::Place(Shapes shapes, double height) {
  for (Shape& shape : shapes) Transform(shapes_.emplace_back(std::move(shape)), {0, y_});
  y_ += height;
}

std::vector<Page> Flow::Finish() {
  // A form without bands still gets a page, with its header and footer.
  if (pages_.empty()) OpenPage();
  NewPage();
  return std::move(pages_);
}

std::vector<Page> LayOut(const Sheet& sheet, const std::function<void(Flow&)>& form) {
  int page_count = 1;
  for (int pass = 1;; ++pass) {
    Flow flow(sheet, page_count);
    form(flow);
    std::vector<Page> pages = flow.Finish();
    // A form of three pages that asks for the count runs with 1, makes 3, and runs again with 3,
    // which holds. If the count keeps changing, the pages of the fourth pass are returned as they
    // are.
    if (!flow.page_count_asked_ || std::ssize(pages) == page_count || pass == kMostPasses) return pages;
    page_count = static_cast<int>(pages.size());
  }
}

}  // namespace zarvo::reports
