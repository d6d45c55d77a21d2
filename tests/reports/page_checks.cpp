/*
 * Gathers from each laid-out page the areas that hold content and the lines that are drawn, then
 * compares them in pairs and describes each clash in words. It works on shapes alone, without
 * painting anything, so its verdict depends on the areas that the shapes report. The other
 * functions search or join the texts of pages, or count the PDF files in a stream.
 */
#include "reports/page_checks.h"

#include <stdexcept>

#include <fmt/core.h>

#include "base/text.h"

namespace zarvo::test {
namespace {

using namespace reports;

struct Mark {
  std::string name;
  Rect area;
};

/// Things that merely touch do not overlap.
bool Overlap(const Rect& a, const Rect& b) {
  // Areas must overlap by more than this on both axes. One that ends at 10 and another that starts
  // at 9.97 merely touch, since 9.97 + 0.05 is past 10.
  constexpr double kTouch = 0.05;
  return a.x + kTouch < b.Right() && b.x + kTouch < a.Right() && a.y + kTouch < b.Bottom() && b.y + kTouch < a.Bottom();
}

/// What a page shows, and the rules that it draws.
struct Marks {
  std::vector<Mark> contents;
  std::vector<Rect> rules;

  void operator()(const TextShape& text) {
    if (text.backdrop) return;
    Rect ink = BoundsOf(text);
    // Level text is narrowed to its likely ink, so closely set lines don't count as overlapping.
    // Size 10 at y 100 covers 92.5 to 101.5. Turned text keeps its full bounds.
    if (text.angle == 0) ink = {ink.x, text.origin.y - text.font.size * 0.75, ink.width, text.font.size * 0.9};
    contents.push_back({'"' + text.text + '"', ink});
  }
  void operator()(const ImageShape& image) {
    if (!image.backdrop) contents.push_back({"a picture", image.area});
  }
  void operator()(const BarcodeShape& code) { contents.push_back({"a barcode", code.area}); }
  void operator()(const LineShape& line) { rules.push_back(BoundsOf(line)); }
  void operator()(const BoxShape& box) {
    // A box that is only filled draws no lines.
    if (!box.pen) return;
    const Rect& a = box.area;
    // Four sides without thickness instead of one area, so that content inside a frame isn't
    // reported.
    rules.insert(rules.end(), {{a.x, a.y, a.width, 0},
                               {a.x, a.Bottom(), a.width, 0},
                               {a.x, a.y, 0, a.height},
                               {a.Right(), a.y, 0, a.height}});
  }
};

std::vector<std::string> FaultsOf(const Page& page, double least_font_size) {
  std::vector<std::string> faults;
  Marks marks;
  for (const Shape& shape : page.shapes) {
    // Collects everything before comparing, because a rule may be drawn after the text it crosses.
    std::visit(marks, shape);
    const auto* text = std::get_if<TextShape>(&shape);
    if (text != nullptr && text->font.size < least_font_size) faults.push_back('"' + text->text + "\" is too small");
  }
  for (auto mark = marks.contents.begin(); mark != marks.contents.end(); ++mark) {
    const Rect& area = mark->area;
    if (area.x < -0.01 || area.y < -0.01 || area.Right() > page.width + 0.01 || area.Bottom() > page.height + 0.01) {
      faults.push_back(mark->name + " leaves the paper");
    }
    // Looks only at earlier marks, so a pair is reported once and nothing is compared with itself.
    for (auto other = marks.contents.begin(); other != mark; ++other) {
      if (Overlap(area, other->area)) faults.push_back(mark->name + " overlaps " + other->name);
    }
    for (const Rect& rule : marks.rules) {
      if (Overlap(area, rule)) faults.push_back("a rule runs through " + mark->name);
    }
  }
  return faults;
}

}  // namespace

std::vector<std::string> LayoutFaults(const std::vector<Page>& pages, double least_font_size) {
  std::vector<std::string> faults;
  for (std::size_t i = 0; i < pages.size(); ++i) {
    for (const std::string& fault : FaultsOf(pages[i], least_font_size)) {
      faults.push_back(fmt::format("page {}: {}", i + 1, fault));
    }
  }
  return faults;
}

std::string TextOf(const Page& page) {
  std::string lines;
  for (const Shape& shape : page.shapes) {
    if (const auto* text = std::get_if<TextShape>(&shape)) lines += text->text + '\n';
  }
  return lines;
}

std::size_t PdfCount(std::string_view stream) {
  std::size_t count = 0;
  for (std::size_t at = stream.find("%PDF-"); at != stream.npos; at = stream.find("%PDF-", at + 1)) ++count;
  return count;
}

std::string TextOf(const std::vector<Page>& pages) {
  std::string lines;
  for (const Page& page : pages) lines += TextOf(page);
  return lines;
}

// The result points into `page`, which must outlive it; don't pass a temporary. The exception
// lists the page's texts to show what was there instead.
const TextShape& FindText(const Page& page, std::string_view part) {
  for (const Shape& shape : page.shapes) {
    const auto* text = std::get_if<TextShape>(&shape);
    if (text != nullptr && Contains(text->text, part)) return *text;
  }
  throw std::runtime_error(fmt::format("No \"{}\" in:\n{}", part, TextOf(page)));
}

}  // namespace zarvo::test
