// What outside programs read in the PDF files. Set ZARVO_KEEP_PAGES to look at the pages.

#include <gmock/gmock.h>

#include "base/text.h"
#include "dfe/validation/access_key.h"
#include "mdfe/ZUZeMDFe.h"
#include "platform/files.h"
#include "reports/damdfe/ZUZeMDFeDAMDFeRLClass.h"
#include "reports/damdfe/sample_damdfes.h"
#include "reports/damdfe/texts.h"
#include "reports/page_checks.h"
#include "reports/pdf_judges.h"
#include "reports/sample_logo.h"
#include "support/published.h"
#include "support/temp_folder.h"

namespace zarvo::reports::damdfe {
namespace {

using namespace test;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Joins a printer to a component, as the printer raises an error when it has none, and sends its
// files to a temporary folder. Each test gets a fresh set of all three, so flags such as Cancelada
// do not leak from one test into another.
class DamdfePdf : public testing::Test {
 protected:
  DamdfePdf() {
    component_.SetDAMDFE(&printer_);
    printer_.SetPathPDF(folder_.Path());
  }

  // Reads back the file the printer wrote last. This needs ArquivoPDF to hold a single path; after
  // a print of several events it holds one path per event, and those must be split first.
  std::string Written(const std::string& name) const {
    std::string pdf = platform::ReadFile(printer_.ArquivoPDF());
    KeepPages(pdf, name);
    return pdf;
  }

  // Passes the manifest itself to the printer, so the component's collection may stay empty. The
  // name serves only to label the kept pages and has no part in the name of the file.
  std::string Pdf(const TMDFe& manifest, const std::string& name) {
    printer_.ImprimirDAMDFePDF(&manifest);
    return Written("damdfe-" + name);
  }

  TempFolder folder_;
  TZUZeMDFe component_;
  TZUZeMDFeDAMDFeRL printer_;
};

TEST_F(DamdfePdf, KeyProtocolPartiesValuesAndCodesCanBeRead) {
  printer_.Logo = SampleLogo();
  const TMDFe manifest = Authorised(FullMDFe());
  const std::string pdf = Pdf(manifest, "road");
  EXPECT_THAT(PdfText(pdf), AllOf(HasSubstr(FormatarChaveAcesso(KeyOf(manifest))), HasSubstr("935260000012345"),
                                  HasSubstr("Transportes Exemplo Ltda"), HasSubstr("11.222.333/0001-81"),
                                  HasSubstr("Maria Condutora"), HasSubstr("Seguradora Exemplo"),
                                  HasSubstr("1.250,5000"), HasSubstr("ABC-1D23")));
  // The order counts: the barcode of the key comes first, then the QR code, and a third symbol
  // would fail the test.
  EXPECT_THAT(PdfBarcodes(pdf), ElementsAre(KeyOf(manifest), manifest.infMDFeSupl.qrCodMDFe));
  EXPECT_EQ(PdfProperty(pdf, "Title"), "DAMDFe - MDFe nº 000.000.123");
  // The CNPJ is bare digits here, while the page shows it as 11.222.333/0001-81. No space follows
  // "Número:", unlike in the keywords of the event report.
  EXPECT_EQ(PdfProperty(pdf, "Keywords"), "Número:000.000.123; Data de emissão: 05/03/2026; CNPJ: 11222333000181");
  EXPECT_THAT(PdfProperty(pdf, "Page size"), HasSubstr("A4"));
}

TEST_F(DamdfePdf, ACancelledClosedDeniedOrHomologationManifestSaysSo) {
  TMDFe manifest = Authorised();
  // The status of the protocol alone makes the manifest a denied one. It goes back to 100 before
  // the next print, so that the cancelled wording can come only from the flag.
  manifest.procMDFe.cStat = 110;
  EXPECT_THAT(PdfText(Pdf(manifest, "denied")),
              AllOf(HasSubstr("MDF-e DENEGADO"), HasSubstr("Protocolo de denegação de uso")));
  manifest.procMDFe.cStat = 100;
  printer_.Cancelada = true;
  EXPECT_THAT(PdfText(Pdf(manifest, "cancelled")), HasSubstr("MDF-e CANCELADO"));
  // The flags stay on the printer from one print to the next, so this one is cleared before the
  // closed wording is looked for. Encerrado is left set for the prints that follow.
  printer_.Cancelada = false;
  printer_.Encerrado = true;
  EXPECT_THAT(PdfText(Pdf(manifest, "closed")), HasSubstr("MDF-e ENCERRADO"));
  manifest.Ide.tpAmb = taHomologacao;
  manifest.Ide.tpEmis = teContingencia;
  // An empty protocol makes the manifest count as not sent, and the type of emission adds the
  // contingency wording, so both texts are expected together.
  manifest.procMDFe = {};
  EXPECT_THAT(PdfText(Pdf(manifest, "contingency")),
              AllOf(HasSubstr("MDF-E NÃO ENVIADO PARA SEFAZ"), HasSubstr("EMISSÃO EM CONTINGÊNCIA")));
  manifest.procMDFe.cStat = 100;
  EXPECT_THAT(PdfText(Pdf(manifest, "homologation")), HasSubstr("AMBIENTE DE HOMOLOGAÇÃO - SEM VALOR FISCAL"));
}

TEST_F(DamdfePdf, EveryModalAndTheLongestTextsCanBeRead) {
  printer_.Logo = SampleLogo();
  printer_.ExibirMunicipioDescarregamento = true;
  const std::vector<std::pair<std::string, TMDFe>> samples = {
      {"air", FullMDFe(moAereo)},
      {"water", FullMDFe(moAquaviario)},
      {"rail", FullMDFe(moFerroviario)},
      {"longest-road", WithLongestTexts(Authorised(FullMDFe()))},
      {"longest-water", WithLongestTexts(Authorised(FullMDFe(moAquaviario)))},
      {"many", UnloadingInvoices(150)}};
  for (const auto& [name, sample] : samples) {
    // The samples for air, water and rail are built without Authorised and get their protocol
    // here. The longest ones were authorised before their texts were stretched and are used as
    // they are.
    const TMDFe manifest = sample.procMDFe.cStat == 0 ? Authorised(sample) : sample;
    const std::string pdf = Pdf(manifest, name);
    EXPECT_THAT(PdfText(pdf), HasSubstr(FormatarChaveAcesso(KeyOf(manifest)))) << name;
    EXPECT_THAT(PdfBarcodes(pdf), ElementsAre(KeyOf(manifest), manifest.infMDFeSupl.qrCodMDFe)) << name;
  }
}

TEST_F(DamdfePdf, LongRemarksCanBeReadOnEveryPage) {
  printer_.Logo = SampleLogo();
  TMDFe manifest = Authorised(FullMDFe());
  std::vector<std::string> lines;
  for (int i = 1; i <= 120; ++i) lines.push_back("Linha " + std::to_string(i) + " da observação");
  // A "|" in the remarks stands for a line break: the 120 pieces joined here must come out as 120
  // separate lines.
  manifest.infAdic.infCpl = Join(lines, "|");
  const std::string pdf = Pdf(manifest, "long-remarks");
  // The checks by page below make sense only with exactly two pages, so the test stops here
  // otherwise.
  ASSERT_EQ(PdfProperty(pdf, "Pages"), "2");
  const std::string text = PdfText(pdf);
  std::vector<std::string> missing;
  for (const std::string& line : lines) {
    // The line break after the text shows that the line ends there and has not run into the next
    // one. Collecting the missing lines gives one failure that names them all.
    if (!Contains(text, line + '\n')) missing.push_back(line);
  }
  EXPECT_THAT(missing, IsEmpty());
  EXPECT_THAT(PdfText(pdf, 1),
              AllOf(HasSubstr("Linha 1 da"), HasSubstr("Maria Condutora"), Not(HasSubstr("Linha 120"))));
  EXPECT_THAT(PdfText(pdf, 2), AllOf(HasSubstr("Linha 120"), HasSubstr("Relação dos Documentos")));
  EXPECT_THAT(PdfBarcodes(pdf), ElementsAre(KeyOf(manifest), manifest.infMDFeSupl.qrCodMDFe));
  // The second page repeats the QR code but not the barcode of the key.
  EXPECT_THAT(PdfBarcodes(pdf, 2), ElementsAre(manifest.infMDFeSupl.qrCodMDFe));
}

TEST_F(DamdfePdf, TheEventReportHasTheKeyInItsBarcode) {
  // The reference is to the component's own copy, the one the event print finds, as no manifest is
  // passed to it below.
  const TMDFe& manifest = component_.Manifestos.Add().MDFe = Authorised(FullMDFe());
  TInfEventoCollectionItem& event = component_.EventoMDFe.Evento.emplace_back();
  event.InfEvento = SampleManifestEvent(teInclusaoDFe);
  event.InfEvento.Id = "ID1101153526";
  event.RetInfEvento = {.cStat = 135, .chDFe = KeyOf(manifest), .nSeqEvento = 1, .dhRegEvento = {2026, 3, 6, 14, 8}};
  printer_.ImprimirEVENTOPDF();
  // The file is named after the Id of the event without its leading "ID".
  EXPECT_EQ(printer_.ArquivoPDF(), folder_.Path("1101153526-procEventoMDFe.pdf"));
  const std::string pdf = Written("event-inclusion");
  EXPECT_THAT(PdfText(pdf), AllOf(HasSubstr("INCLUSÃO DE DOCUMENTOS FISCAIS ELETRÔNICOS"),
                                  HasSubstr(event.InfEvento.detEvento.infDoc[1].chNFe + " - Niterói")));
  EXPECT_THAT(PdfBarcodes(pdf), ElementsAre(KeyOf(manifest)));
  EXPECT_EQ(PdfProperty(pdf, "Title"), "DAMDFe EVENTO - MDFe " + KeyOf(manifest));
  // These describe the event and not the manifest: the number is not the manifest's 000.000.123,
  // and the date is the day of registration, 06/03/2026, not the day of issue, 05/03/2026.
  EXPECT_EQ(PdfProperty(pdf, "Keywords"), "Número: 000.000.001; Data de emissão: 06/03/2026; CNPJ: 11222333000181");
}

TEST_F(DamdfePdf, ThePublishedDocumentsPrintClean) {
  if (!RequirePublishedFiles()) return;
  component_.Manifestos.LoadFromFile(PublishedDocument("mdfe/41190876676436000167580010000500001000437558-mdfe.xml"));
  component_.Manifestos.LoadFromFile(PublishedDocument("mdfe/pagamento-pix-mdfe.xml"));
  // Each call adds its event to those already read. The closing is read first and the inclusion
  // second, which fixes the order of the two files split further down.
  ASSERT_TRUE(component_.EventoMDFe.LerXML(PublishedDocument("mdfe/encerramento-ped-eve.xml")));
  ASSERT_TRUE(component_.EventoMDFe.LerXML(PublishedDocument("mdfe/inclusao-dfe-ped-eve.xml")));

  // Must exist before the first print that is not a PDF, since it collects those jobs. Their pages
  // can be checked for layout faults, which the PDF files are not used for here.
  const CapturedPrints prints;
  int number = 0;
  for (const TManifesto& item : component_.Manifestos) {
    const std::string pdf = Pdf(item.MDFe, "published-" + std::to_string(++number));
    // These were issued without their QR code.
    EXPECT_THAT(PdfBarcodes(pdf), ElementsAre(KeyOf(item.MDFe)));
    EXPECT_THAT(PdfText(pdf), HasSubstr(item.MDFe.emit.xNome));
    printer_.ImprimirDAMDFe(&item.MDFe);
    EXPECT_THAT(LayoutFaults(prints.jobs.back().document.pages), IsEmpty());
  }

  // The first manifest is given for both events, so the collection is not searched by key.
  printer_.ImprimirEVENTO(&component_.Manifestos[0].MDFe);
  for (const CapturedPrints::Job& job : prints.jobs) EXPECT_THAT(LayoutFaults(job.document.pages), IsEmpty());
  printer_.ImprimirEVENTOPDF(&component_.Manifestos[0].MDFe);
  // The paths are joined with "\r\n", while Split takes a single character, so the breaks are
  // reduced to "\n" first. Two events must give two paths before either is read.
  const std::vector<std::string> files = Split(ReplaceAll(printer_.ArquivoPDF(), "\r\n", "\n"), '\n');
  ASSERT_THAT(files, testing::SizeIs(2));
  const std::string closing = platform::ReadFile(files[0]);
  KeepPages(closing, "event-published-closing");
  KeepPages(platform::ReadFile(files[1]), "event-published-inclusion");
  // Not registered yet, so without the moment of its registration.
  EXPECT_THAT(PdfText(closing),
              AllOf(HasSubstr("ENCERRAMENTO"), HasSubstr("Código do Município : 4118402"), Not(HasSubstr("1899"))));
  EXPECT_THAT(PdfBarcodes(closing), ElementsAre(KeyOf(component_.Manifestos[0].MDFe)));
}

}  // namespace
}  // namespace zarvo::reports::damdfe
