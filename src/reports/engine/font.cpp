/*
 * Measures and wraps text with the glyph widths of PDF's standard fonts, which libharu supplies
 * from a document that is never saved. `ToGlyphs` first turns a text into Windows-1252, so that
 * one byte is one glyph and can index a table of 256 widths. `Ruler` scales those widths to a
 * font's size; `TextWidth` adds them up, and `WrapText` cuts lines by them before turning each
 * line back from Windows-1252.
 */
#include "reports/engine/font.h"

#include <algorithm>
#include <array>

#include "base/code_page.h"
#include "base/text.h"
#include "reports/engine/haru.h"

namespace zarvo::reports {
namespace {

// `IndexOf` relies on this order: families as in `Typeface`, and within each one plain, bold,
// italic, bold italic.
constexpr std::array kFontNames = {"Helvetica",   "Helvetica-Bold", "Helvetica-Oblique", "Helvetica-BoldOblique",
                                   "Times-Roman", "Times-Bold",     "Times-Italic",      "Times-BoldItalic",
                                   "Courier",     "Courier-Bold",   "Courier-Oblique",   "Courier-BoldOblique"};

/// Absorbs rounding, so that a text fits the width that was measured for it.
constexpr double kSlack = 1e-6;

// Four styles for each family: bold italic Times is 1 * 4 + 1 + 2 = 7, "Times-BoldItalic".
std::size_t IndexOf(const Font& font) {
  return static_cast<std::size_t>(font.face) * 4 + (font.bold ? 1 : 0) + (font.italic ? 2 : 0);
}

/// Thousandths of the font's size, by glyph.
using Widths = std::array<std::uint16_t, 256>;

std::array<Widths, kFontNames.size()> LoadWidths() {
  std::array<Widths, kFontNames.size()> all{};
  const HaruDocument document = NewHaruDocument();
  for (std::size_t index = 0; index < all.size(); ++index) {
    HPDF_Font font = HPDF_GetFont(document.get(), kFontNames[index], kHaruEncoding);
    // Codes below the blank keep a width of 0; `ToGlyphs` leaves none of them in a text.
    for (std::size_t code = ' '; code < all[index].size(); ++code) {
      const auto glyph = static_cast<HPDF_BYTE>(code);
      all[index][code] = static_cast<std::uint16_t>(HPDF_Font_TextWidth(font, &glyph, 1).width);
    }
  }
  return all;
}

class Ruler {
 public:
  // Widths are thousandths of the size, so a glyph of 500 at size 9 measures 4.5 units.
  explicit Ruler(const Font& font) : widths_(WidthsOf(font)), unit_(font.size / 1000) {}

  double operator()(char glyph) const { return widths_[static_cast<unsigned char>(glyph)] * unit_; }

 private:
  static const Widths& WidthsOf(const Font& font) {
    // Loaded on first use and kept until the program ends, so the reference in each `Ruler` stays
    // valid.
    static const auto kAll = LoadWidths();
    return kAll[IndexOf(font)];
  }

  const Widths& widths_;
  double unit_;
};

/// How many of the glyphs go on a line; at least one.
std::size_t LineLength(std::string_view glyphs, const Ruler& ruler, double width) {
  std::size_t count = 0;
  for (double used = 0; count < glyphs.size(); ++count) {
    used += ruler(glyphs[count]);
    // Leaves `count` at the first glyph that no longer fits.
    if (used > width + kSlack) break;
  }
  if (count == glyphs.size()) return count;
  // The search includes the glyph that passed the width, because a blank there needs no room: if
  // only two glyphs of "ab cd" fit, the line is still "ab".
  const std::size_t blank = glyphs.rfind(' ', count);
  // Steps back over a run of blanks, so that a line that is broken at one does not end in blanks.
  // With nothing but blanks before it, the word itself is cut.
  const std::size_t last = blank == glyphs.npos ? blank : glyphs.find_last_not_of(' ', blank);
  // At least one glyph is taken even where none fits; otherwise the loop in `WrapText` would never
  // end.
  return last != glyphs.npos ? last + 1 : std::max<std::size_t>(count, 1);
}

}  // namespace

Typeface TypefaceNamed(std::string_view name) {
  const std::string lower = LowerCase(name);
  const auto names_any = [&](std::initializer_list<std::string_view> words) {
    return std::ranges::any_of(words, [&](std::string_view word) { return Contains(lower, word); });
  };
  // Tested first, so a name with words of both groups becomes Courier. "Lucida Console" matches by
  // "consol".
  if (names_any({"courier", "consol", "mono"})) return Typeface::kCourier;
  return names_any({"times", "roman", "georgia"}) ? Typeface::kTimes : Typeface::kHelvetica;
}

const char* PostScriptName(const Font& font) { return kFontNames[IndexOf(font)]; }

std::string ToGlyphs(std::string_view text) {
  // A pasted text prints the letters that it shows, a plain space for a space of any width, and nothing for what shows
  // nothing.
  std::string glyphs = IsAscii(text) ? std::string(text) : ToWindows1252(Composed(text));
  for (char& glyph : glyphs) {
    const auto code = static_cast<unsigned char>(glyph);
    // Each byte is replaced by exactly one other; a tab therefore counts as a single blank.
    if (code < ' ' || code == 0x7F) glyph = ' ';
    if (code == 0xAD) glyph = '-';
  }
  return glyphs;
}

double TextWidth(std::string_view text, const Font& font) {
  const Ruler ruler(font);
  double width = 0;
  for (const char glyph : ToGlyphs(text)) width += ruler(glyph);
  return width;
}

std::vector<std::string> WrapText(std::string_view text, const Font& font, double width) {
  const Ruler ruler(font);
  std::vector<std::string> lines;
  for (const std::string& paragraph : SplitLines(text)) {
    const std::string glyphs = ToGlyphs(paragraph);
    std::string_view rest = glyphs;
    // The body runs at least once, so that an empty paragraph still gives an empty line.
    do {
      const std::size_t length = LineLength(rest, ruler, width);
      lines.push_back(FromWindows1252(rest.substr(0, length)));
      // Drops the blanks at the break, so the next line starts with a word. When only blanks are
      // left the search finds nothing, and the minimum stops at the end of the text.
      rest.remove_prefix(std::min(rest.find_first_not_of(' ', length), rest.size()));
    } while (!rest.empty());
  }
  if (lines.empty()) lines.emplace_back();
  return lines;
}

}  // namespace zarvo::reports
