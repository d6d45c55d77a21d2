/*
 * Checks the layer that takes a report's settings and delivers a document to a printer, a file or
 * a string. Print jobs are captured and their options compared, while files go to a temporary
 * folder. The other tests cover the helpers that fit contents into a given space: loading and
 * placing a logo, spreading or shrinking text, and dividing a page over smaller sheets.
 */
#include <gmock/gmock.h>

#include "base/code_page.h"
#include "platform/files.h"
#include "reports/engine/ZUZeDFeReportFortes.h"
#include "reports/engine/error.h"
#include "reports/page_checks.h"
#include "reports/sample_logo.h"
#include "support/temp_folder.h"

namespace zarvo::reports {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::StartsWith;
using testing::ThrowsMessage;

Document OnePage() {
  return {.pages = LayOut({}, [](Flow& flow) { flow.Add(Label("x", Arial(9))); })};
}

TEST(Deliver, PrintsAsTheSettingsSay) {
  test::CapturedPrints prints;
  TZUZeDFeReport settings;
  settings.Impressora = "Caixa";
  settings.MostraSetup = true;
  settings.SetNumCopias(2);
  Deliver(OnePage(), settings, ToPaper{});
  settings.MostraPreview = false;
  settings.SetNumCopias(0);
  Deliver(OnePage(), settings, ToPaper{});

  // The setup dialog was asked for both times, but it is dropped while the preview, which is on by
  // default, is shown. A copy count of 0 becomes 1. The second job also carries no printer name
  // and is not single-sided, although those settings were not touched in between.
  EXPECT_THAT(prints.jobs.at(0).options, FieldsAre("Caixa", 2, true, /*dialog*/ false, /*preview*/ true));
  EXPECT_THAT(prints.jobs.at(1).options, FieldsAre("", 1, false, /*dialog*/ true, /*preview*/ false));
}

TEST(Deliver, WritesFilesAndStreamsOrSaysWhyNot) {
  const test::TempFolder folder;
  const auto save = [](const std::string& path) { return Deliver(OnePage(), {}, ToFile{path}); };
  // The leading blank is trimmed, the missing folders are created, and the path actually used is
  // returned.
  EXPECT_EQ(save(" " + folder.Path("a/b/c.pdf")), folder.Path("a/b/c.pdf"));
  EXPECT_THAT(folder.Read("a/b/c.pdf"), StartsWith("%PDF-"));
  // A bare file name is placed in the program's folder.
  EXPECT_EQ(TDFeReportFortes::AjustarFiltroPDF("c.pdf"), platform::ProgramFolder() + "c.pdf");
  EXPECT_THAT([&] { save(" "); }, ThrowsMessage<EReportError>("Erro ao gerar PDF. Arquivo não informado"));
  // Here c.pdf is already a file, so it cannot serve as a folder.
  EXPECT_THAT([&] { save(folder.Path("a/b/c.pdf/d.pdf")); },
              ThrowsMessage<EReportError>(HasSubstr("não pode ser criado")));
  EXPECT_THROW(Deliver({}, {}, ToFile{folder.Path("empty.pdf")}), EReportError);
  // None of the failed attempts may leave a file behind, the empty document included.
  EXPECT_THAT(folder.Files(), ElementsAre("a/b/c.pdf"));

  std::string stream = "before";
  Deliver(OnePage(), {}, ToStream{stream});
  // The PDF is appended to what the string held. The comparison also needs two deliveries of equal
  // documents to give the same bytes.
  EXPECT_EQ(stream, "before" + folder.Read("a/b/c.pdf"));
}

TEST(Logo, IsAFileOrImageDataAndOnlyABrokenFileFails) {
  const test::TempFolder folder;
  // The same picture as a path, as raw bytes, and as bytes that were taken for Windows-1252 text
  // and converted.
  for (const std::string& logo :
       {folder.Write("logo.bmp", test::SampleLogo()), test::SampleLogo(), FromWindows1252(test::SampleLogo())}) {
    EXPECT_EQ(TDFeReportFortes::CarregarLogo(logo)->pixels, DecodeImage(test::SampleLogo())->pixels);
  }
  // Blank text, a missing file and incomplete image data mean no logo, not an error. Only a file
  // that exists but cannot be decoded throws, and the message names it.
  for (const std::string& nothing : {std::string(" "), folder.Path("missing.png"), test::SampleLogo().substr(0, 99)}) {
    EXPECT_EQ(TDFeReportFortes::CarregarLogo(nothing), nullptr);
  }
  EXPECT_THAT([&] { TDFeReportFortes::CarregarLogo(folder.Write("bad.png", "\x89PNG")); },
              ThrowsMessage<EImageError>(HasSubstr("bad.png")));
}

TEST(Logo, IsStretchedScaledOrPlaced) {
  const auto area = [](const TExpandeLogoMarcaConfig& config) {
    Shapes shapes;
    TDFeReportFortes::AjustarLogo(DecodeImage(test::SampleLogo()), config).Draw({10, 10, 300, 40}, shapes);
    return BoundsOf(shapes.at(0));
  };
  EXPECT_THAT(area({}), FieldsAre(10, 10, 300, 40));
  // Scaling keeps the proportions: 60 by 40 is the largest size that fits, centred at 10 + (300 -
  // 60) / 2 = 130.
  EXPECT_THAT(area({.Dimensionar = true}), FieldsAre(130, 10, 60, 40));
  // The offsets count from the corner of the area: 10 + 1 and 10 + 2.
  EXPECT_THAT(area({.Altura = 20, .Esquerda = 1, .Topo = 2, .Largura = 50}), FieldsAre(11, 12, 50, 20));
}

TEST(FittedText, SpreadsJustShortOfTheWidthAndNeverLosesACharacter) {
  const auto spread = [](std::string_view text, double width) {
    return TDFeReportFortes::EspacejarTextoGrafico(text, width, Courier(10));
  };
  // Bars mark where blanks may go. Eight characters would fill the 48 units exactly, so the result
  // stops at seven.
  EXPECT_EQ(spread("ab|çd", 8 * 6), "ab   çd");
  // One unit more allows eight characters. The five blanks are divided 2 and 3, the later gap
  // taking the odd one.
  EXPECT_EQ(spread("a|b|c", 8 * 6 + 1), "a  b   c");
  // Without a bar the blanks go to the end.
  EXPECT_EQ(spread("abc", 5 * 6 + 1), "abc  ");
  // Nothing can be added here, but the bar still becomes one blank and the text is kept, though
  // too wide.
  EXPECT_EQ(spread("ab|cd", 12), "ab cd");
  EXPECT_EQ(spread("ab|cd", 0), "ab cd");
}

TEST(FittedText, ShrinksByPointsDownToTheLeastSize) {
  const auto size = [](double width, int least) {
    return TDFeReportFortes::DiminuirFonteSeNecessario("1234567890", Courier(13), width, least).size;
  };
  EXPECT_EQ(size(78, 5), 13);
  // Ten characters need 78 units at size 13. Once the text has to shrink, the size is a whole
  // number of points.
  EXPECT_EQ(size(65, 5), Points(8));
  // The least size wins even though the text is still too wide; a least size of 0 is treated as 1.
  EXPECT_EQ(size(1, 5), Points(5));
  EXPECT_EQ(size(1, 0), Points(1));
}

TEST(Impose, ShrinksSlightlyLargerPagesAndBreaksLongOnesAroundTheirContents) {
  // The page is 110 high and the sheet 99, so a scale of 0.9 saves a second sheet.
  EXPECT_THAT(Impose({.width = 100, .height = 110}, 200, 99, 4), FieldsAre(testing::DoubleEq(0.9), ElementsAre(0)));
  Page receipt{.width = 200, .height = 900};
  QrCode("x", 116).Draw({0, 134, 116, 116}, receipt.shapes);
  QrCode("y", 116).Draw({0, 384, 116, 116}, receipt.shapes);
  // The width sets the scale to 0.5, so a sheet shows 104 / 0.5 = 208 units. A cut at 208 would go
  // through the first code, which ends at 250, so the second sheet goes back to 150. The third
  // starts at 350, ahead of the second code, and reaches past its end; the blank rest of the 900
  // units gets no sheet.
  EXPECT_THAT(Impose(receipt, 100, 104, 4), FieldsAre(0.5, ElementsAre(0, 150, 350)));
}

}  // namespace
}  // namespace zarvo::reports
