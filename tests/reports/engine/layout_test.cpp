/*
 * Checks the layout engine from the bottom up: measuring and wrapping text, drawing single blocks,
 * and flowing blocks over pages. Block tests draw straight onto a page without margins, while flow
 * tests pass LayOut a callback that fills the flow and then examine the finished pages. A
 * fixed-pitch font lets the expected widths be found by counting characters. The checks that look
 * for overlaps and struck texts are themselves tested here, since other tests rely on them to find
 * no faults.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "base/text.h"
#include "reports/engine/content.h"
#include "reports/engine/error.h"
#include "reports/engine/flow.h"
#include "reports/page_checks.h"

namespace zarvo::reports {
namespace {

using test::FindText;
using test::LayoutFaults;
using test::TextOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

/// Every character is six units wide.
constexpr Font kMono = Courier(10);
// Millimetres: the margins leave 90 by 50 for the contents, little enough for a few short bands to
// fill a page.
constexpr Sheet kSmallSheet{.paper = {100, 60}, .margins = {5, 5, 5, 5}};

// The page is exactly as high as the block says it needs at this width, so a block that measures
// itself too low shows up as a fault or a wrong position.
Page Drawn(const Block& block, double width) {
  Page page{.width = width, .height = block.HeightAt(width)};
  block.Draw({0, 0, page.width, page.height}, page.shapes);
  return page;
}

// Each line ends in a break, as in the result of TextOf, so the same string can serve as input and
// as expected text: NumberedLines(2, "a") is "a 1\na 2\n".
std::string NumberedLines(int count, std::string_view word = "line") {
  std::string lines;
  for (int i = 1; i <= count; ++i) lines += fmt::format("{} {}\n", word, i);
  return lines;
}

TEST(Text, IsMeasuredByTheStandardFontsWidths) {
  // At size 1000 the widths are the whole numbers of the font's own table, given in thousandths of
  // the size.
  EXPECT_NEAR(TextWidth("Ação", Arial(1000)), 667 + 500 + 556 + 556, 1e-6);
  EXPECT_NEAR(TextWidth("Wi", Times(1000).Bold()), 1000 + 278, 1e-6);
  // Five characters of 6 units. The tab and the Chinese character, which the font lacks, still
  // take one character's width each.
  EXPECT_NEAR(TextWidth("nº\t€漢", kMono), 30, 1e-6);
}

TEST(Text, WrapsAtBlanksAndInsideOverlongWords) {
  // 36 units hold six characters, so "pão de" just fits, and the blank at the break is dropped.
  EXPECT_THAT(WrapText("pão de queijo", kMono, 36), ElementsAre("pão de", "queijo"));
  // A carriage return with a line feed is one break and a lone carriage return is another, hence
  // the empty line. The long word is cut after six characters, counted as letters and not as
  // bytes, and its rest shares a line with "d".
  EXPECT_THAT(WrapText("a  b\r\n\rçççççççç d", kMono, 36), ElementsAre("a  b", "", "çççççç", "çç d"));
  // A line takes at least one character even when none fits; otherwise wrapping could not advance.
  EXPECT_THAT(WrapText("ab", kMono, 0), ElementsAre("a", "b"));
  EXPECT_THAT(WrapText("", kMono, 36), ElementsAre(""));
  // Pasted text: decomposed letters, direction marks and a non-breaking space print as the reader sees them.
  EXPECT_THAT(WrapText("\u200Fpa\u0303o\u00A0de\u200B queijo", kMono, 36), ElementsAre("pão de", "queijo"));
}

TEST(Text, ALabelShrinksBeforeItWrapsAndAnyTextShrinksIntoAFixedHeight) {
  // Ten characters need 60 units at size 10; 48 are given, so the size drops to 10 * 48 / 60 = 8.
  const Page shrunk = Drawn(Label("1234567890", kMono), 48);
  EXPECT_NEAR(FindText(shrunk, "1234567890").font.size, 8, 1e-6);
  // Eleven characters would have to shrink to less than half their size to fit 30 units, so the
  // label wraps at the blank instead.
  EXPECT_EQ(TextOf(Drawn(Label("12345 67890", kMono), 30)), "12345\n67890\n");

  // Four lines in a fixed height of 30 leave 7.5 units for each, too little for size 10, so the
  // memo has to reduce its font.
  const Page squeezed = Drawn(Memo(NumberedLines(4), kMono).Height(30).Framed(), 100);
  EXPECT_EQ(TextOf(squeezed), NumberedLines(4));
  EXPECT_THAT(LayoutFaults({squeezed}), IsEmpty());
}

TEST(Blocks, ARowSharesItsWidthAndStretchesItsCellsToTheHighest) {
  // The hidden cell takes no width, in spite of its own width and padding. Of 220 units, 40 are
  // fixed and the other 180 are shared 2 to 1, so "mid" is centred in 120 units that start at 40:
  // 40 + 60, less half its width of 18. The three-line memo sets the height, which puts "mid"
  // level with "b" and "end" level with "c".
  const Page page = Drawn(Row({Memo("a\nb\nc", kMono).Width(40), Memo("hidden", kMono).If(false).Padded(9).Width(50),
                               Label("mid", kMono, kCenter).Middle().Share(2), Label("end", kMono, kRight).Bottom()}),
                          220);
  EXPECT_NEAR(FindText(page, "mid").origin.x, 40 + 60 - 9, 1e-6);
  EXPECT_NEAR(FindText(page, "mid").origin.y, FindText(page, "b").origin.y, 1e-6);
  EXPECT_NEAR(FindText(page, "end").origin.x, 220 - 18, 1e-6);
  EXPECT_NEAR(FindText(page, "end").origin.y, FindText(page, "c").origin.y, 1e-6);
}

TEST(PageChecks, FindOverlapsStruckTextsAndTextsOffThePaper) {
  const Block clash = Layers(
      {Label("one", kMono), Label("two", kMono), Rule(), Label("far", kMono).At(90, 20, 50), Watermark("fine", kMono)});
  // "far" starts at 90 and is 18 wide, so it ends at 108 on a page of 100. The watermark lies over
  // other texts and is not reported.
  EXPECT_THAT(LayoutFaults({Drawn(clash, 100)}),
              ElementsAre(HasSubstr("\"two\" overlaps \"one\""), HasSubstr("\"far\" leaves the paper")));
  EXPECT_THAT(LayoutFaults({Drawn(Layers({Label("one", kMono), Rule()}), 100)}), ElementsAre(HasSubstr("rule")));
}

TEST(Flow, RepeatsHeadersNumbersPagesAndKeepsBandsWhole) {
  const std::vector<Page> pages = LayOut(kSmallSheet, [](Flow& flow) {
    // Called for each page, so the number is that of the page being made; the total is right even
    // on the first one.
    flow.header = [&] { return Label(fmt::format("{}/{}", flow.PageNumber(), flow.PageCount()), kMono); };
    flow.footer = [&] { return Label("foot", kMono).If(flow.OnFirstPage()); };
    for (const char* word : {"a", "b", "c"}) flow.Add(Memo(NumberedLines(6, word), kMono));
    // Two requests in a row make one break: the result has three pages and no empty one.
    flow.NewPage();
    flow.NewPage();
    flow.Add(Label("last", kMono));
  });
  ASSERT_THAT(pages, SizeIs(3));
  // The third band no longer fits under the first two and moves on whole instead of being split.
  EXPECT_EQ(TextOf(pages[0]), "1/3\n" + NumberedLines(6, "a") + NumberedLines(6, "b") + "foot\n");
  EXPECT_EQ(TextOf(pages[1]), "2/3\n" + NumberedLines(6, "c"));
  EXPECT_EQ(TextOf(pages[2]), "3/3\nlast\n");
  // The footer stands on the bottom margin, 60 - 5 mm down, not right below the last band.
  EXPECT_NEAR(BoundsOf(FindText(pages[0], "foot")).Bottom(), Millimetres(55), 1e-6);
}

TEST(Flow, SplitsAFramedBandBetweenLinesAndLosesNone) {
  const Block band = Row({Memo(NumberedLines(40), kMono).Padded(2).Framed(),
                          Memo(NumberedLines(50, "small"), Arial(7)).Padded(2).Framed()});
  const std::vector<Page> pages = LayOut(kSmallSheet, [&](Flow& flow) {
    // Uses up part of the first page, so the band has to start in what is left and be cut there.
    flow.Add(Space(100));
    flow.AddSplitting(band, Label("continued", kMono));
  });
  EXPECT_THAT(LayoutFaults(pages), IsEmpty());
  EXPECT_THAT(TextOf(pages[0]), testing::StartsWith("line 1\n"));
  EXPECT_THAT(TextOf(pages[1]), testing::StartsWith("continued\n"));
  // The two cells have different line heights and are printed side by side, so their lines come
  // out mixed and only the set of lines can be compared. The continuation label is taken out first
  // because it belongs to neither cell.
  std::vector<std::string> lines = SplitLines(TextOf(pages));
  std::erase(lines, "continued");
  EXPECT_THAT(lines, testing::UnorderedElementsAreArray(SplitLines(NumberedLines(40) + NumberedLines(50, "small"))));
}

TEST(Flow, ARollIsAsLongAsItsContentsWithinWhatPdfAllows) {
  const Sheet roll{.paper = {.width = 80, .endless = true}, .margins = {0, 10, 0, 10}, .scale = 2};
  const auto pages = [&](int lines) {
    return LayOut(roll, [&](Flow& f) { f.Add(Memo(NumberedLines(lines), kMono)); });
  };
  const std::vector<Page> short_roll = pages(100);
  ASSERT_THAT(short_roll, SizeIs(1));
  // The scale doubles the contents but not the margins of 10 mm at top and bottom.
  EXPECT_NEAR(short_roll[0].height, 2 * 100 * kMono.LineHeight() + Millimetres(20), 1e-6);
  EXPECT_EQ(FindText(short_roll[0], "line 100").font.size, 20);

  // Ten times the lines would make a page longer than a PDF allows, so the roll goes on to a
  // second one without losing or reordering a line.
  const std::vector<Page> long_roll = pages(1000);
  EXPECT_THAT(long_roll, SizeIs(2));
  EXPECT_EQ(TextOf(long_roll), NumberedLines(1000));
}

TEST(Flow, RefusesWhatNoPageCanHold) {
  EXPECT_THROW(LayOut({.paper = {10, 100}}, [](Flow&) {}), EReportError);
  EXPECT_THROW(LayOut(kSmallSheet, [](Flow& flow) { flow.Add(QrCode("x", 300)); }), EReportError);
  const auto endless_header = [](Flow& flow) {
    // The header leaves no room for even one line, and a new page would begin with the same
    // header, so moving the label on could never succeed.
    flow.header = [] { return Space(185); };
    flow.Add(Label("x", kMono));
  };
  EXPECT_THROW(LayOut(kSmallSheet, endless_header), EReportError);
}

}  // namespace
}  // namespace zarvo::reports
