// What outside programs read in the PDF files of the shipped templates. Set ZARVO_KEEP_PAGES to look at the pages.

#include <gmock/gmock.h>

#include "dfe/validation/access_key.h"
#include "mdfe/ZUZeMDFe.h"
#include "mdfe/sample_manifests.h"
#include "platform/files.h"
#include "reports/damdfe_template/ZUZeMDFeDAMDFEFR.h"
#include "reports/page_checks.h"
#include "reports/pdf_judges.h"
#include "reports/sample_logo.h"
#include "support/published.h"
#include "support/temp_folder.h"

namespace zarvo::reports {
namespace {

using namespace test;
using namespace mdfe;
using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Gives a manifest the sample key and a protocol but leaves its environment as it was, so a full
// sample still prints the homologation notice.
TMDFe Authorised(TMDFe manifest) {
  manifest.infMDFe.Id = "MDFe" + SampleManifestKey();
  manifest.procMDFe.nProt = std::string(kManifestProtocol);
  manifest.procMDFe.cStat = 100;
  manifest.procMDFe.dhRecbto = {2026, 3, 5, 8, 31, 7};
  return manifest;
}

/// Every text as long as the schema allows, and more documents than a page holds.
TMDFe Longest() {
  TMDFe manifest = Authorised(FullMDFe());
  // An unbroken run of W gives the layout wide text with no space to break at.
  const auto fill = [](std::string& text, std::size_t length) { text = std::string(length, 'W'); };
  fill(manifest.emit.xNome, 60);
  fill(manifest.emit.enderEmit.xLgr, 60);
  fill(manifest.emit.enderEmit.xCpl, 60);
  fill(manifest.emit.enderEmit.xBairro, 60);
  fill(manifest.emit.enderEmit.xMun, 60);
  fill(manifest.emit.enderEmit.email, 60);
  fill(manifest.infAdic.infCpl, 5000);
  TinfMunDescargaCollectionItem& town = manifest.infDoc.infMunDescarga.front();
  fill(town.xMunDescarga, 60);
  // The 80 NF-e get different keys, from numbers 10 to 89, and each adds a transport unit and a
  // cargo unit with long names. They go after the sample's own NF-e, so the last one made is also
  // back().
  for (int number = 0; number < 80; ++number) {
    town.infNFe.push_back({.chNFe = GerarChaveAcesso(35, {2026, 3, 1}, kManifestIssuerCnpj, 1, number + 10, 1, 1, 55),
                           .infUnidTransp = {{.idUnidTransp = std::string(20, 'T'),
                                              .infUnidCarga = {{.idUnidCarga = std::string(20, 'C')}}}}});
  }
  for (int driver = 0; driver < 9; ++driver) {
    manifest.rodo.veicTracao.condutor.push_back({std::string(60, 'N'), "52998224725"});
  }
  return manifest;
}

// Prints with the templates and the logo from the source tree and keeps the PDF files in a
// temporary folder. Tests pass a manifest to Pdf and look for texts and codes in the file it
// returns. Settings such as Encerrado stay on the printer from one call to the next within a test.
class ShippedTemplates : public testing::Test {
 protected:
  ShippedTemplates() {
    component_.SetDAMDFE(&printer_);
    printer_.SetPathPDF(folder_.Path());
    printer_.FastFile = SourcePath("resources/Report/DAMDFe_Retrato.fr3");
    printer_.FastFileEvento = SourcePath("resources/Report/DAMDFe_Evento.fr3");
    printer_.Logo = SampleLogo();
    printer_.Usuario = "Operador";
  }

  std::string Pdf(const TMDFe& manifest, const std::string& name) {
    printer_.ImprimirDAMDFePDF(&manifest);
    // The prepared pages and ArquivoPDF describe the latest print, so both are read straight after
    // it. EXPECT is used because ASSERT needs a function that returns void.
    EXPECT_THAT(LayoutFaults(printer_.PreparedReport()->pages), IsEmpty()) << name;
    std::string pdf = platform::ReadFile(printer_.ArquivoPDF());
    KeepPages(pdf, "damdfe-template-" + name);
    return pdf;
  }

  // Declared before the printer, the folder is destroyed after it.
  TempFolder folder_;
  TZUZeMDFe component_;
  TZUZeMDFeDAMDFEFR printer_;
};

TEST_F(ShippedTemplates, KeyProtocolPartiesValuesAndCodesCanBeRead) {
  const TMDFe manifest = Authorised(FullMDFe());
  const std::string pdf = Pdf(manifest, "road");
  EXPECT_THAT(
      PdfText(pdf),
      AllOf(HasSubstr(FormatarChaveAcesso(SampleManifestKey())), HasSubstr("935260000012345 05/03/2026 08:31:07"),
            HasSubstr("Transportes Exemplo Ltda"), HasSubstr("11.222.333/0001-81"), HasSubstr("ABC-1D23 / SP"),
            HasSubstr("João Motorista"), HasSubstr("15.000,75"), HasSubstr("1.250,5000"), HasSubstr("123456789012"),
            HasSubstr("Seguradora Exemplo"), HasSubstr("Gasolina"), HasSubstr("AMBIENTE DE HOMOLOGAÇÃO")));
  EXPECT_EQ(PdfProperty(pdf, "Title"), "Manifesto de Documento Eletrônico");
  const std::vector<std::string> codes = PdfBarcodes(pdf);
  // The key must be readable from a code on the page and not just as printed digits; the QR code
  // must carry the manifest's URL unchanged.
  EXPECT_THAT(codes, Contains(SampleManifestKey()));
  EXPECT_THAT(codes, Contains(manifest.infMDFeSupl.qrCodMDFe));
}

TEST_F(ShippedTemplates, EveryModalAndState) {
  // Each modal is recognised by a text from its own part of the manifest, so a missing band for
  // that modal fails the search.
  for (const auto& [modal, name, shown] : {std::tuple{moAereo, "air", "GRU"},
                                           {moAquaviario, "waterway", "Estrela do Mar"},
                                           {moFerroviario, "rail", "TRM0042"}}) {
    EXPECT_THAT(PdfText(Pdf(Authorised(FullMDFe(modal)), name)), HasSubstr(shown)) << name;
  }
  // Layout 3.00 names the vessel by its IRIN, and no shipping agency.
  TMDFe waterway = Authorised(FullMDFe(moAquaviario));
  waterway.aquav.CNPJAgeNav.clear();
  // The line break before PPAB ties the match to a value at the start of a line. The zeros are
  // what an empty CNPJ would look like if it were formatted anyway.
  EXPECT_THAT(PdfText(Pdf(waterway, "waterway-300")),
              AllOf(HasSubstr("IRIN DA EMBARCAÇÃO"), HasSubstr("\nPPAB "), Not(HasSubstr("AGÊNCIA")),
                    Not(HasSubstr("00.000.000/0000-00"))));
  TMDFe manifest = Authorised(MinimalMDFe());
  manifest.Ide.tpAmb = taProducao;
  EXPECT_THAT(PdfText(Pdf(manifest, "minimal")), Not(HasSubstr("HOMOLOGAÇÃO")));
  // From here one manifest is reprinted while its status and the printer's flags change, so the
  // order of the steps matters.
  manifest.procMDFe.cStat = 101;
  EXPECT_THAT(PdfText(Pdf(manifest, "cancelled")), HasSubstr("MDF-e CANCELADO"));
  manifest.procMDFe.cStat = 100;
  printer_.Encerrado = true;
  EXPECT_THAT(PdfText(Pdf(manifest, "closed")), HasSubstr("MDF-e ENCERRADO"));
  // The mark across the page and the notice say the same, whichever the printer is told.
  printer_.Cancelada = true;
  // With both flags set, the status decides: 100 reads as closed and 101 as cancelled.
  for (const auto& [status, name, shown, not_shown] :
       {std::tuple{100, "closed-and-cancelled", "ENCERRADO", "CANCELADO"},
        {101, "cancelled-and-closed", "CANCELADO", "ENCERRADO"}}) {
    manifest.procMDFe.cStat = status;
    EXPECT_THAT(PdfText(Pdf(manifest, name)), HasSubstr(std::string("MDF-e ") + shown)) << name;
    // The mark is drawn aslant, where pdftotext does not read it.
    EXPECT_THAT(TextOf(printer_.PreparedReport()->pages), AllOf(HasSubstr(shown), Not(HasSubstr(not_shown)))) << name;
  }
  // The protocol of a denial stands where an authorisation's would.
  printer_.Encerrado = printer_.Cancelada = false;
  // The reason is set for the three cases below, but only status 204 shows it. Statuses 110 and 0
  // have wording of their own.
  manifest.procMDFe.xMotivo = "Rejeicao: Duplicidade de MDF-e";
  const std::string authorisation = "PROTOCOLO DE AUTORIZAÇÃO DE USO";
  const std::string denial = "PROTOCOLO DE DENEGAÇÃO DE USO";
  for (const auto& [status, name, shown, caption, not_caption] :
       {std::tuple{110, "denied", "MDF-e DENEGADO", denial, authorisation},
        {0, "unsent", "MDF-E NÃO ENVIADO PARA SEFAZ", authorisation, denial},
        {204, "refused", "Rejeicao: Duplicidade de MDF-e", authorisation, denial}}) {
    manifest.procMDFe.cStat = status;
    EXPECT_THAT(PdfText(Pdf(manifest, name)), AllOf(HasSubstr(shown), HasSubstr(caption), Not(HasSubstr(not_caption))))
        << name;
  }
}

TEST_F(ShippedTemplates, TheLongestTextsRunOnWithoutOverlapping) {
  // Brings the 60-letter town of unloading onto the page as well.
  printer_.ExibirMunicipioDescarregamento = true;
  const TMDFe manifest = Longest();
  const std::string pdf = Pdf(manifest, "longest");
  const int pages = std::stoi(PdfProperty(pdf, "Pages"));
  EXPECT_GT(pages, 1);
  // The last NF-e added must be found, which shows that no documents are lost at the page breaks.
  // The manifest's own key must also stand on the last page.
  EXPECT_THAT(PdfText(pdf), HasSubstr(FormatarChaveAcesso(manifest.infDoc.infMunDescarga[0].infNFe.back().chNFe)));
  EXPECT_THAT(PdfText(pdf, pages), HasSubstr(FormatarChaveAcesso(SampleManifestKey())));
}

TEST_F(ShippedTemplates, PublishedManifests) {
  // Without the published files the test ends here and checks nothing.
  if (!RequirePublishedFiles()) return;
  for (const char* name :
       {"mdfe/41190876676436000167580010000500001000437558-mdfe.xml", "mdfe/pagamento-pix-mdfe.xml"}) {
    // Empties the collection so that index 0 is the manifest just loaded. A failed load stops the
    // test before that index is used.
    component_.Manifestos.Clear();
    ASSERT_TRUE(component_.Manifestos.LoadFromFile(PublishedDocument(name))) << name;
    const TMDFe& manifest = component_.Manifestos[0].MDFe;
    // The first eight digits of the key tell the kept PDF files apart.
    const std::string pdf = Pdf(manifest, OnlyNumber(manifest.infMDFe.Id).substr(0, 8));
    // Looking for the first 20 bytes leaves room for a long name that wraps onto another line.
    EXPECT_THAT(PdfText(pdf), HasSubstr(manifest.emit.xNome.substr(0, 20))) << name;
    EXPECT_THAT(PdfBarcodes(pdf), Contains(OnlyNumber(manifest.infMDFe.Id))) << name;
  }
}

TEST_F(ShippedTemplates, EventReport) {
  // Authorised gives the manifest the same key as the sample events, and this is how the issuer's
  // name gets onto their pages.
  component_.Manifestos.Add().MDFe = Authorised(FullMDFe());
  for (const TdfeTpEvento type : {teCancelamento, teEncerramento, teInclusaoCondutor}) {
    TInfEventoCollectionItem& item = component_.EventoMDFe.Evento.emplace_back();
    item.InfEvento = SampleManifestEvent(type);
    item.RetInfEvento = {.cStat = 135, .xMotivo = "Evento registrado e vinculado a MDF-e", .nProt = "935260000099999"};
  }
  printer_.ImprimirEVENTOPDF();
  EXPECT_THAT(LayoutFaults(printer_.PreparedReport()->pages), IsEmpty());
  const std::string pdf = platform::ReadFile(printer_.ArquivoPDF());
  KeepPages(pdf, "damdfe-template-events");
  // One page for each event, in the order added. The checks below ask for pages by number, so a
  // wrong count stops the test here.
  ASSERT_EQ(PdfProperty(pdf, "Pages"), "3");
  EXPECT_THAT(PdfText(pdf, 1), AllOf(HasSubstr("CANCELAMENTO DO MDF-e"), HasSubstr("Viagem cancelada pelo embarcador"),
                                     HasSubstr("935260000099999"), HasSubstr("Transportes Exemplo Ltda"),
                                     HasSubstr("AMBIENTE DE HOMOLOGAÇÃO")));
  EXPECT_THAT(PdfText(pdf, 2), AllOf(HasSubstr("ENCERRAMENTO"), HasSubstr("06/03/2026")));
  EXPECT_THAT(PdfText(pdf, 3), AllOf(HasSubstr("INCLUSAO CONDUTOR"), HasSubstr("111.444.777-35")));
  EXPECT_THAT(PdfBarcodes(pdf, 2), Contains(SampleManifestKey()));
}

}  // namespace
}  // namespace zarvo::reports
