/*
 * Writes pages to a PDF in memory through libharu. A `PdfWriter` takes the document's properties,
 * then `Write` for each page in order, then `Finish` for the bytes. Shapes are drawn in design
 * units: a matrix on each page scales them to points, and `Y` turns the axis round. libharu
 * reports failures by a state kept in the document, which `Check` turns into an `EReportError`.
 * `fill_` and `font_` mirror what the current page has set, and `images_` is shared by all pages.
 */
#include "reports/engine/pdf.h"

#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <utility>

#include <fmt/core.h>

#include "reports/engine/error.h"
#include "reports/engine/haru.h"

namespace zarvo::reports {
namespace {

// A4 is about 793.7 units wide, which gives 595.3 points.
constexpr double kPointsInUnit = 72.0 / 96;

HPDF_REAL Real(double value) { return static_cast<HPDF_REAL>(value); }
HPDF_REAL Level(std::uint8_t level) { return Real(level / 255.0); }

class PdfWriter {
 public:
  explicit PdfWriter(const DocumentInfo& info) {
    HPDF_SetCompressionMode(pdf_.get(), HPDF_COMP_ALL);
    Describe(HPDF_INFO_TITLE, info.title);
    Describe(HPDF_INFO_SUBJECT, info.subject);
    Describe(HPDF_INFO_KEYWORDS, info.keywords);
    Describe(HPDF_INFO_AUTHOR, info.author);
    Describe(HPDF_INFO_CREATOR, info.creator);
    Describe(HPDF_INFO_PRODUCER, info.producer);
  }

  void Write(const Page& page) {
    page_ = HPDF_AddPage(pdf_.get());
    // `Y` depends on this height, so it must be set before anything is drawn.
    height_ = page.height;
    // A new page starts with black fill and no font, whatever the last one used; without these
    // resets `UseFill` and `UseFont` would skip settings that this page lacks.
    fill_ = kBlack;
    font_.reset();
    HPDF_Page_SetWidth(page_, Real(page.width * kPointsInUnit));
    HPDF_Page_SetHeight(page_, Real(page.height * kPointsInUnit));
    // From here on positions, pen widths and font sizes are given in design units; only the page's
    // own size is converted by hand.
    HPDF_Page_Concat(page_, Real(kPointsInUnit), 0, 0, Real(kPointsInUnit), 0, 0);
    // Also catches a failure that the constructor left behind, since it does not check by itself.
    Check();
    for (const Shape& shape : page.shapes) {
      std::visit([this](const auto& one) { Draw(one); }, shape);
      Check();
    }
  }

  std::string Finish() {
    // The file goes to a stream inside the document first, so that its size is known before the
    // buffer is made.
    HPDF_SaveToStream(pdf_.get());
    Check();
    HPDF_UINT32 size = HPDF_GetStreamSize(pdf_.get());
    std::string bytes(size, '\0');
    HPDF_ReadFromStream(pdf_.get(), reinterpret_cast<HPDF_BYTE*>(bytes.data()), &size);
    return bytes;
  }

 private:
  void Check() const {
    if (const HPDF_STATUS error = HPDF_GetError(pdf_.get()); error != HPDF_OK) {
      throw EReportError(fmt::format("Erro ao gerar PDF. Código {:04X}", error));
    }
  }

  void Describe(HPDF_InfoType property, const std::string& text) {
    // An empty property is left out of the file rather than written as an empty text.
    if (!text.empty()) HPDF_SetInfoAttr(pdf_.get(), property, ToGlyphs(text).c_str());
  }

  /// PDF counts from the bottom.
  HPDF_REAL Y(double y) const { return Real(height_ - y); }

  void UseFill(Color color) {
    // Stores the new colour and compares the old one, so a repeated colour writes nothing. Every
    // change of fill must come through here, or `fill_` would no longer match the page.
    if (std::exchange(fill_, color) == color) return;
    HPDF_Page_SetRGBFill(page_, Level(color.red), Level(color.green), Level(color.blue));
  }

  void UsePen(const Pen& pen) {
    constexpr std::array<HPDF_UINT16, 2> kDashes = {3, 3};
    HPDF_Page_SetLineWidth(page_, Real(pen.width));
    HPDF_Page_SetRGBStroke(page_, Level(pen.color.red), Level(pen.color.green), Level(pen.color.blue));
    // Set for every pen, since a dash pattern stays in force: a count of 0 brings back the solid
    // line after a dashed one.
    HPDF_Page_SetDash(page_, kDashes.data(), pen.dashed ? kDashes.size() : 0, 0);
  }

  void UseFont(const Font& font) {
    // Must come before the early return: a box may have changed the fill since the last text, even
    // if the font is the same.
    UseFill(font.color);
    if (std::exchange(font_, font) == font) return;
    HPDF_Page_SetFontAndSize(page_, HPDF_GetFont(pdf_.get(), PostScriptName(font), kHaruEncoding), Real(font.size));
  }

  void Draw(const TextShape& text) {
    const HPDF_REAL sine = Real(std::sin(text.angle * std::numbers::pi / 180));
    const HPDF_REAL cosine = Real(std::cos(text.angle * std::numbers::pi / 180));
    UseFont(text.font);
    HPDF_Page_BeginText(page_);
    // The matrix turns counter-clockwise, as y points upwards in PDF. Subtracting from 0 gives a
    // plain zero for an upright text, where a negated sine would be -0.
    HPDF_Page_SetTextMatrix(page_, cosine, sine, 0 - sine, cosine, Real(text.origin.x), Y(text.origin.y));
    HPDF_Page_ShowText(page_, ToGlyphs(text.text).c_str());
    HPDF_Page_EndText(page_);
  }

  void Draw(const LineShape& line) {
    UsePen(line.pen);
    HPDF_Page_MoveTo(page_, Real(line.from.x), Y(line.from.y));
    HPDF_Page_LineTo(page_, Real(line.to.x), Y(line.to.y));
    HPDF_Page_Stroke(page_);
  }

  void Draw(const BoxShape& box) {
    const auto outline = [&] {
      // PDF places a rectangle by its lower left corner, hence the bottom edge.
      HPDF_Page_Rectangle(page_, Real(box.area.x), Y(box.area.Bottom()), Real(box.area.width), Real(box.area.height));
    };
    // The fill goes first so that it does not cover the inner half of the outline. Painting uses
    // up the path, which is why each step draws it anew.
    if (box.fill) {
      UseFill(*box.fill);
      outline();
      HPDF_Page_Fill(page_);
    }
    if (box.pen) {
      UsePen(*box.pen);
      outline();
      HPDF_Page_Stroke(page_);
    }
  }

  void Draw(const ImageShape& picture) {
    // Keyed by address, so a logo that several pages share is embedded once. The addresses stay
    // unique because the document holds the images for as long as the writer works.
    HPDF_Image& embedded = images_[picture.image.get()];
    if (embedded == nullptr) embedded = Embed(*picture.image);
    // Stops here if embedding failed, before a null image is drawn.
    Check();
    const Rect& area = picture.area;
    HPDF_Page_DrawImage(page_, embedded, Real(area.x), Y(area.Bottom()), Real(area.width), Real(area.height));
  }

  /// One path for all bars, so that no seam shows between neighbours.
  void Draw(const BarcodeShape& code) {
    const Symbol& symbol = *code.symbol;
    // Set before the state is saved; inside the saved state, the restore would undo the colour
    // while `fill_` still held it.
    UseFill(kBlack);
    HPDF_Page_GSave(page_);
    // Makes one module the unit, so bars can be drawn by column and row: 50 columns on 100 units
    // are 2 units each. The negative height lets rows count downwards from the top edge.
    HPDF_Page_Concat(page_, Real(code.area.width / symbol.columns), 0, 0, Real(-code.area.height / symbol.rows),
                     Real(code.area.x), Y(code.area.y));
    for (const Symbol::Bar& bar : symbol.bars) {
      HPDF_Page_Rectangle(page_, Real(bar.column), Real(bar.row), Real(bar.columns), Real(bar.rows));
    }
    HPDF_Page_Fill(page_);
    HPDF_Page_GRestore(page_);
  }

  HPDF_Image Embed(const Image& image) {
    if (!image.jpeg.empty()) {
      const auto* bytes = reinterpret_cast<const HPDF_BYTE*>(image.jpeg.data());
      if (HPDF_Image as_it_is = HPDF_LoadJpegImageFromMem(pdf_.get(), bytes, image.jpeg.size())) return as_it_is;
      // The failure would otherwise stay in the document, and the next `Check` would throw
      // although the pixels below can still be embedded.
      HPDF_ResetError(pdf_.get());  // libharu knows fewer kinds of JPEG than libjpeg.
    }
    return HPDF_LoadRawImageFromMem(pdf_.get(), image.pixels.data(), image.width, image.height, HPDF_CS_DEVICE_RGB, 8);
  }

  HaruDocument pdf_ = NewHaruDocument();
  std::map<const Image*, HPDF_Image> images_;
  HPDF_Page page_ = nullptr;
  double height_ = 0;
  Color fill_;
  std::optional<Font> font_;
};

}  // namespace

std::string ToPdf(const Document& document) {
  // Checked before a writer is made, so this case never reaches libharu.
  if (document.pages.empty()) throw EReportError("Erro ao gerar PDF. O relatório não tem páginas");
  PdfWriter writer(document.info);
  for (const Page& page : document.pages) writer.Write(page);
  return writer.Finish();
}

}  // namespace zarvo::reports
