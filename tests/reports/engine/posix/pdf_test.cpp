/*
 * Builds one sample form from many kinds of block, turns it into a PDF, and has the result read
 * back by helpers for text, barcodes and document properties. The form is drawn by a callback
 * given to LayOut, and its pages are checked for layout faults before the PDF is made. Thus a
 * fault in placing blocks is reported apart from one in writing the file.
 */
#include "reports/engine/pdf.h"

#include <gmock/gmock.h>

#include "reports/engine/flow.h"
#include "reports/engine/ruled_form.h"
#include "reports/page_checks.h"
#include "reports/pdf_judges.h"
#include "reports/sample_logo.h"

namespace zarvo::reports {
namespace {

using testing::HasSubstr;

constexpr const char* kKey = "35240112345678000195570010000012341000012345";
/// Its CNPJ has letters, which Interleaved 2 of 5 cannot hold.
constexpr const char* kLettersKey = "35240512ABC34501DE35550010000001231123456794";
constexpr const char* kAddress = "https://exemplo.gov.br/qr?p=3524|2|1|ABCDEF0123456789";

void SampleForm(Flow& flow) {
  constexpr RuledForm kForm;
  flow.backdrop = [] { return Watermark("SEM VALOR", Arial(120).Bold().Colored(kLightGrey), 55); };
  // The three outer cells have fixed widths and the column gets the rest. The name contains
  // accents, parentheses and a backslash; the last two have a meaning of their own in PDF strings
  // and must be escaped to come back unchanged.
  flow.Add(Row({Sideways("REMETENTE", Arial(9)).Framed().Width(16),
                Picture(DecodeImage(test::SampleLogo())).Padded(4).Framed().Width(120),
                Column({kForm.Heading("IDENTIFICAÇÃO").Filled(kLightGrey),
                        Row({kForm.Cell("NOME", "Conceição & Irmãos (Açúcar) \\ nº 1").Share(3),
                             kForm.Cell("UF", "SP", kCenter).Width(30)}),
                        Barcode(kKey, 40).Padded(4).Framed()}),
                QrCode(kAddress, 120).Framed().Width(120)}));
  flow.Add(Rule(20, {.dashed = true}));
  flow.Add(Barcode("0123456789", 40, Symbology::kInterleaved2Of5).Padded(200, 8));
  // Asks for a symbology that holds only digits. The key must still be readable afterwards, so the
  // block has to use another one for it.
  flow.Add(Barcode(kLettersKey, 40, Symbology::kInterleaved2Of5).Padded(100, 8));
  flow.AddFilling(kForm.Table({{"ITEM", 3}, {"VALOR", 1, kRight}}, {{"Pão", "1,00"}, {"Café", "12,50"}}));
}

TEST(Pdf, OutsideReadersFindItsTextsCodesAndProperties) {
  const Document document{.info = {.title = "Conhecimento nº 1 (ação)"}, .pages = LayOut({}, SampleForm)};
  // The watermark lies behind the whole form, but the page checks do not count watermarks as
  // overlaps.
  EXPECT_THAT(test::LayoutFaults(document.pages), testing::IsEmpty());
  const std::string pdf = ToPdf(document);
  test::KeepPages(pdf, "engine");

  EXPECT_THAT(test::PdfText(pdf), testing::AllOf(HasSubstr("Conceição & Irmãos (Açúcar) \\ nº 1"),
                                                 HasSubstr("Café 12,50"), HasSubstr("REMETENTE")));
  // Exactly these four codes must be found, the QR code's address among them, in whatever order
  // the reader meets them.
  EXPECT_THAT(test::PdfBarcodes(pdf), testing::UnorderedElementsAre("0123456789", kKey, kLettersKey, kAddress));
  EXPECT_EQ(test::PdfProperty(pdf, "Title"), document.info.title);
  // The sheet was left at its defaults, and these have to give A4.
  EXPECT_THAT(test::PdfProperty(pdf, "Page size"), HasSubstr("A4"));
}

}  // namespace
}  // namespace zarvo::reports
