// What outside programs read in the PDF files. Set ZARVO_KEEP_PAGES to look at the pages.

#include <gmock/gmock.h>

#include "cte/ZUZeCTe.h"
#include "dfe/validation/access_key.h"
#include "platform/files.h"
#include "reports/dacte/ZUZeCTeDACTeRLClass.h"
#include "reports/dacte/sample_dactes.h"
#include "reports/dacte/texts.h"
#include "reports/page_checks.h"
#include "reports/pdf_judges.h"
#include "reports/sample_logo.h"
#include "support/published.h"
#include "support/temp_folder.h"

namespace zarvo::reports::dacte {
namespace {

using namespace test;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;
using testing::UnorderedElementsAre;

// SetDACTE ties the printer to the component, so loaded documents and events are within its reach,
// and the PDF files go to a temporary folder. GoogleTest builds the fixture anew for each test, so
// printer settings do not pass from one test to the next.
class DactePdf : public testing::Test {
 protected:
  DactePdf() {
    component_.SetDACTE(&printer_);
    printer_.SetPathPDF(folder_.Path());
  }

  // ArquivoPDF holds the path of the latest print, so this has to be called before anything else
  // is printed. The name goes to KeepPages and does not choose the file that is read.
  std::string Written(const std::string& name) const {
    std::string pdf = platform::ReadFile(printer_.ArquivoPDF());
    KeepPages(pdf, "dacte-" + name);
    return pdf;
  }

  // The paper stays set on printer_ after the call; the test of the published documents counts on
  // this when it prints the same document again as a job.
  std::string Pdf(const TCTe& cte, TdfeTamanhoPapel paper, const std::string& name) {
    printer_.TamanhoPapel = paper;
    printer_.ImprimirDACTePDF(&cte);
    return Written(name + (paper == tpA5 ? "-a5" : "-a4"));
  }

  TempFolder folder_;
  TZUZeCTe component_;
  TZUZeCTeDACTeRL printer_;
};

TEST_F(DactePdf, KeyProtocolPartiesValuesAndCodesCanBeRead) {
  printer_.Logo = SampleLogo();
  const TCTe cte = Authorised(FullCTe());
  const auto contents = AllOf(HasSubstr(FormatarChaveAcesso(KeyOf(cte))), HasSubstr("135260000012345"),
                              HasSubstr("Transportadora Exemplo Ltda"), HasSubstr("Industria Remetente SA"),
                              HasSubstr("11.444.777/0001-61"), HasSubstr("25.000,00"), HasSubstr("1.500,00"));

  const std::string a4 = Pdf(cte, tpA4, "road");
  EXPECT_THAT(PdfText(a4), contents);
  // ElementsAre fixes both the number and the order of the codes: on A4 the key's barcode, then
  // the QR code. On A5, below, the key's barcode must be alone.
  EXPECT_THAT(PdfBarcodes(a4), ElementsAre(KeyOf(cte), cte.infCTeSupl.qrCodCTe));
  EXPECT_EQ(PdfProperty(a4, "Title"), "DACTE - Conhecimento nº 000.000.123");
  EXPECT_EQ(PdfProperty(a4, "Keywords"),
            "Número:000.000.123; Data de emissão: 10/03/2026; Destinatário: Comercio Destinatario Ltda; CNPJ: "
            "11444777000161");

  const std::string a5 = Pdf(cte, tpA5, "road");
  EXPECT_THAT(PdfText(a5), contents);
  EXPECT_THAT(PdfBarcodes(a5), ElementsAre(KeyOf(cte)));
  // A5 on its side, in points: 210 mm / 25.4 * 72 = 595.276 and 148 mm / 25.4 * 72 = 419.528.
  EXPECT_THAT(PdfProperty(a5, "Page size"), StartsWith("595.276 x 419.528"));

  std::string stream;
  // TamanhoPapel is still tpA5 from the print above, yet the PDF written to a stream is expected
  // to be A4.
  printer_.ImprimirDACTePDF(stream, &cte);
  EXPECT_THAT(PdfProperty(stream, "Page size"), HasSubstr("A4"));
}

TEST_F(DactePdf, AContingencyFormHasItsSecondBarcodeAndItsSignedQrCode) {
  TCTe cte = Authorised();
  cte.ide.tpEmis = teFSDA;
  cte.procCTe = {};
  // Adds 6 + 344 = 350 characters, which makes a denser QR code that must still be read back from
  // the page.
  cte.infCTeSupl.qrCodCTe += "&sign=" + std::string(344, 'q');
  // Taken after tpEmis is changed, so that the expected barcode describes the very document that
  // is printed.
  const std::string data = TZUZeCTe::GerarChaveContingencia(cte);
  printer_.PosCanhotoLayout = prlBarra;
  EXPECT_THAT(PdfBarcodes(Pdf(cte, tpA4, "contingency")),
              UnorderedElementsAre(KeyOf(cte), data, cte.infCTeSupl.qrCodCTe));
  EXPECT_THAT(PdfBarcodes(Pdf(cte, tpA5, "contingency")), UnorderedElementsAre(KeyOf(cte), data));
}

TEST_F(DactePdf, FiftyInvoicesAreAllListed) {
  printer_.Cancelada = true;
  printer_.PosCanhoto = prRodape;
  const std::string pdf = Pdf(CarryingInvoices(50), tpA4, "fifty");
  const std::string pages[] = {PdfText(pdf, 1), PdfText(pdf, 2)};
  // Invoices 1 to 20 belong on the first page and 21 to 50 on the second, so a change in the room
  // for documents on the first page moves this limit. SampleAccessKey gives the same keys here as
  // in CarryingInvoices.
  for (int number = 1; number <= 50; ++number) {
    EXPECT_THAT(pages[number <= 20 ? 0 : 1], HasSubstr(FormatarChaveAcesso(SampleAccessKey(55, number))));
  }
  EXPECT_THAT(pages[0], HasSubstr("CT-e CANCELADO"));
}

TEST_F(DactePdf, EveryModalAndFormCanBeRead) {
  const std::vector<SampleCTe> samples = {
      {"full-load", FullCTe(mdRodoviario, ve200)},    {"air", FullCTe(mdAereo)},   {"water", FullCTe(mdAquaviario)},
      {"multimodal", FullCTe(mdMultimodal)},          {"passengers", FullCTeOS()}, {"simplified", FullCTeSimp()},
      {"longest", WithLongestTexts(FullCTe(mdAereo))}};
  for (const SampleCTe& sample : samples) {
    // Authorised runs after WithLongestTexts, so the key is built from the longest number and
    // series. It also puts the short cStat and xMotivo back.
    const TCTe cte = Authorised(sample.document);
    for (const TdfeTamanhoPapel paper : {tpA4, tpA5}) {
      EXPECT_THAT(PdfText(Pdf(cte, paper, sample.name)), HasSubstr(FormatarChaveAcesso(KeyOf(cte)))) << sample.name;
    }
  }
}

TEST_F(DactePdf, ThePublishedDocumentsPrintClean) {
  if (!RequirePublishedFiles()) return;
  component_.Conhecimentos.LoadFromFile(PublishedDocument("cte/43120178408960000182570010000000041000000047-cte.xml"));
  component_.Conhecimentos.LoadFromFile(
      PublishedDocument("cte/35170799999999999999670000000000261309301440-cte-of.xml"));
  ASSERT_TRUE(component_.EventoCTe.LerXML(
      PublishedDocument("cte/cce35150107565416000104570000000012301000012300-ped-eve.xml")));

  // Catches the jobs of ImprimirDACTe, so that the shapes on the pages can be checked beside the
  // PDF of the same document and paper.
  const CapturedPrints prints;
  for (const Conhecimento& item : component_.Conhecimentos) {
    for (const TdfeTamanhoPapel paper : {tpA4, tpA5}) {
      const std::string pdf = Pdf(item.CTe, paper, "published-" + std::to_string(item.CTe.ide.modelo));
      EXPECT_THAT(PdfBarcodes(pdf), ElementsAre(KeyOf(item.CTe)));
      printer_.ImprimirDACTe(&item.CTe);
      EXPECT_THAT(LayoutFaults(prints.jobs.back().document.pages), IsEmpty());
    }
  }

  const TCTe& cte = component_.Conhecimentos[0].CTe;
  printer_.ImprimirEVENTOPDF(&cte);
  const std::string letter = Written("correction");
  EXPECT_THAT(PdfText(letter), HasSubstr("CARTA DE CORREÇÃO ELETRÔNICA"));
  // The letter has to carry the key of the document passed to the print, here the first one
  // loaded.
  EXPECT_THAT(PdfBarcodes(letter), ElementsAre(KeyOf(cte)));

  printer_.ImprimirINUTILIZACAOPDF(&cte);
  EXPECT_EQ(PdfProperty(Written("voiding"), "Title"), "Inutilização - Conhecimento nº 000.000.004");
}

}  // namespace
}  // namespace zarvo::reports::dacte
