/*
 * Paints a two-page sample document into a bitmap in memory, writes it as PDF, and opens it in the
 * real preview window. The bitmap test walks the page's own shapes and reads pixels where each
 * shape says it lies, so layout and painter must agree. The preview tests need a timer: Print
 * blocks while the window is open, so a callback finds the window, operates it, leaves its
 * findings in a global and closes it. The test reads that global once Print has returned.
 */
#include "reports/engine/printing.h"

#include <gmock/gmock.h>
#include <windows.h>

#include "platform/win32/wide_text.h"
#include "reports/engine/error.h"
#include "reports/engine/flow.h"
#include "reports/engine/pdf.h"
#include "reports/engine/ruled_form.h"
#include "reports/engine/win32/gdi_painter.h"
#include "reports/sample_logo.h"

namespace zarvo::reports {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

/// A form, and a second page that is red all over.
Document TwoPages() {
  return {
      .name = "Visualização de teste",
      .pages = LayOut({}, [](Flow& flow) {
        constexpr RuledForm kForm{.value = Arial(12).Bold()};
        flow.Add(Row({Picture(DecodeImage(test::SampleLogo())).Width(120), Sideways("EMITENTE", Times(12)).Width(20),
                      Column({kForm.Cell("NOME", "Conceição & Irmãos").Filled(kLightGrey),
                              Barcode("0123456789", 40).Padded(4).Framed()}),
                      QrCode("https://exemplo.gov.br", 80).Width(80)}));
        flow.Add(Rule(12, {.dashed = true}));
        flow.NewPage();
        flow.AddFilling(Space().Filled(kRed));
      })};
}

TEST(Gdi, PaintsPicturesTextsAndCodesWhereThePageHasThem) {
  // The canvas comes before the bitmap because C++ destroys locals in reverse order: the selection
  // ends while its device context still exists.
  const DeviceContext canvas(CreateCompatibleDC(nullptr), &DeleteDC);
  // At the scale of 2 used below, 1600 by 300 pixels hold 800 by 150 design units. Content further
  // down the page would fall outside.
  const BITMAPINFO format{.bmiHeader = {sizeof(BITMAPINFOHEADER), 1600, 300, 1, 32, BI_RGB}};
  const Selected bitmap(canvas.get(), CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, nullptr, nullptr, 0));
  // The paper has to start white: the check beside the barcode expects white, and the text check
  // counts dark pixels.
  PatBlt(canvas.get(), 0, 0, 1600, 300, WHITENESS);
  const Page page = TwoPages().pages[0];
  PaintPage(canvas.get(), page, {.scale = {2, 2}});

  const auto pixel = [&](double x, double y) { return GetPixel(canvas.get(), int(x * 2), int(y * 2)); };
  for (const Shape& shape : page.shapes) {
    const Rect area = BoundsOf(shape);
    if (std::holds_alternative<ImageShape>(shape)) {
      // The sample logo differs between top and bottom, so a picture painted upside down fails
      // here.
      EXPECT_EQ(pixel(area.x + 5, area.y + 5), RGB(0xE0, 0x20, 0x20));
      EXPECT_EQ(pixel(area.x + 5, area.Bottom() - 5), RGB(0x20, 0x40, 0xC0));
    } else if (std::holds_alternative<BarcodeShape>(shape)) {
      EXPECT_EQ(pixel(area.x + 1, area.y + 1), RGB(0, 0, 0));
      // The 4 units of padding keep the frame's line clear of this point, 2 units left of the
      // first bar.
      EXPECT_EQ(pixel(area.x - 2, area.y + 1), RGB(255, 255, 255));
    } else if (const auto* text = std::get_if<TextShape>(&shape)) {
      int ink = 0;
      for (int step = 0; step < 200; ++step) {
        // Samples 200 points down the diagonal of the text's box and counts the dark ones. Outside
        // the bitmap GetPixel gives CLR_INVALID, whose red part is 255, so text painted off the
        // canvas yields no ink.
        ink += GetRValue(pixel(area.x + area.width * step / 200, area.y + area.height * step / 200)) < 128 ? 1 : 0;
      }
      EXPECT_GT(ink, 0) << text->text;
    }
  }
}

TEST(WindowsPrinting, AMissingPrinterIsAClearFailure) {
  EXPECT_THAT([] { Print(TwoPages(), {.printer = "Térmica 9"}); },
              ThrowsMessage<EReportError>(HasSubstr("Impressora \"Térmica 9\" não encontrada")));
}

TEST(WindowsPrinting, PdfIsWrittenHereToo) { EXPECT_THAT(ToPdf(TwoPages()), testing::StartsWith("%PDF-")); }

// A global, because a timer callback has no parameter for the caller's data.
std::vector<COLORREF> seen;

/// Pages back and forth as a user would, noting the colour of the paper each time, and leaves.
void CALLBACK LeafThrough(HWND, UINT, UINT_PTR timer, DWORD) {
  HWND frame = FindWindowW(L"ZarvoPreview", platform::ToWide("Visualização de teste").c_str());
  // The timer stays alive, so the next tick looks again.
  if (frame == nullptr) return;
  KillTimer(nullptr, timer);
  HWND view = FindWindowExW(frame, nullptr, L"ZarvoPreview", nullptr);
  // With two pages, the first key has nowhere to go back to and the third nowhere to go on to. The
  // pages seen are therefore 1, 2, 2, 1.
  for (const WPARAM key : {VK_PRIOR, VK_NEXT, VK_NEXT, VK_PRIOR}) {
    SendMessageW(frame, WM_KEYDOWN, key, 0);
    // Paints at once, so that GetPixel doesn't read the page shown before the key.
    RedrawWindow(frame, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    HDC screen = GetDC(view);
    seen.push_back(GetPixel(screen, 300, 250));
    ReleaseDC(view, screen);
  }
  // Posted rather than sent, so the callback can return before the window handles the key.
  PostMessageW(frame, WM_KEYDOWN, VK_ESCAPE, 0);
}

TEST(Preview, ShowsEachPageAndCloses) {
  // Without a window, the timer reaches its callback only through this thread's message loop,
  // which runs inside Print.
  SetTimer(nullptr, 0, 500, &LeafThrough);
  Print(TwoPages(), {.preview = true});

  constexpr COLORREF kPaper = RGB(255, 255, 255);
  EXPECT_THAT(seen, testing::ElementsAre(kPaper, RGB(255, 0, 0), RGB(255, 0, 0), kPaper));
  EXPECT_EQ(FindWindowW(L"ZarvoPreview", nullptr), nullptr);
}

bool captioned = false;

/// Closes the preview that its form named.
void CALLBACK CloseTheCaptioned(HWND, UINT, UINT_PTR timer, DWORD) {
  HWND frame = FindWindowW(L"ZarvoPreview", L"DACT-e ");
  // Falls back on any preview, so that a wrong caption fails the test instead of leaving Print
  // waiting for good.
  if (frame == nullptr) frame = FindWindowW(L"ZarvoPreview", nullptr);
  if (frame == nullptr) return;
  KillTimer(nullptr, timer);
  wchar_t caption[64] = {};
  GetWindowTextW(frame, caption, 64);
  // The comparison includes the trailing blank, so a trimmed caption fails too.
  captioned = std::wstring(caption) == L"DACT-e ";
  PostMessageW(frame, WM_KEYDOWN, VK_ESCAPE, 0);
}

TEST(Preview, TakesTheCaptionThatItsFormGives) {
  Document document = TwoPages();
  document.caption = "DACT-e ";
  SetTimer(nullptr, 0, 500, &CloseTheCaptioned);
  Print(document, {.preview = true});
  EXPECT_TRUE(captioned);
}

}  // namespace
}  // namespace zarvo::reports
