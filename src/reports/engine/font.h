// Fonts and the measuring of text. All lengths of the engine are design units, 1/96 inch.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zarvo::reports {

struct Color {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;

  bool operator==(const Color&) const = default;
};

inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kGrey{128, 128, 128};
inline constexpr Color kLightGrey{224, 224, 224};
inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kRed{255, 0, 0};

/// The three families that every PDF reader has, and whose widths Arial, Times New Roman and Courier New share.
enum class Typeface { kHelvetica, kTimes, kCourier };

/// The nearest family to a font's name, such as "Lucida Console"; Helvetica for an unknown one.
Typeface TypefaceNamed(std::string_view name);

/// A typographer's size in design units.
constexpr double Points(double points) { return points * 96 / 72; }

struct Font {
  Typeface face = Typeface::kHelvetica;
  double size = 9;  ///< Design units, not points.
  bool bold = false;
  bool italic = false;
  Color color = kBlack;

  constexpr Font Bold() const { return {face, size, true, italic, color}; }
  constexpr Font Italic() const { return {face, size, bold, true, color}; }
  constexpr Font Sized(double new_size) const { return {face, new_size, bold, italic, color}; }
  constexpr Font Colored(Color new_color) const { return {face, size, bold, italic, new_color}; }

  constexpr double LineHeight() const { return size * 1.18; }
  /// From the top of a line to its baseline; leaves room for accented capitals.
  constexpr double Ascent() const { return size * 0.95; }

  bool operator==(const Font&) const = default;
};

constexpr Font Arial(double size) { return {Typeface::kHelvetica, size}; }
constexpr Font Times(double size) { return {Typeface::kTimes, size}; }
constexpr Font Courier(double size) { return {Typeface::kCourier, size}; }

/// The font's name among PDF's standard ones.
const char* PostScriptName(const Font& font);

/// The text as the standard fonts hold it: Windows-1252, with "?" for other characters and blanks for control codes.
std::string ToGlyphs(std::string_view text);

/// The width of `text` set on one line.
double TextWidth(std::string_view text, const Font& font);

/// Breaks at CR and LF, and wherever a line would pass `width`: at a blank, or inside a word that is too long by
/// itself. Runs of blanks within a line stay. There is always at least one line.
std::vector<std::string> WrapText(std::string_view text, const Font& font, double width);

}  // namespace zarvo::reports
