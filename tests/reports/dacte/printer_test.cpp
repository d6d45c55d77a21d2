/*
 * Drives the DACTE printer through its public calls and checks the jobs, pages, files and streams
 * that come out. Documents go into the component's collection and events into its event list, and
 * the printer reads them from there because SetDACTE has tied the two together. Prints to paper
 * are caught as jobs whose pages can be read as text, while PDFs land in a temporary folder or in
 * a string. Most tests print several times on the same fixture, so jobs, files and settings add up
 * and later expectations depend on the earlier calls.
 */
#include "reports/dacte/ZUZeCTeDACTeRLClass.h"

#include <gmock/gmock.h>

#include "base/text.h"
#include "cte/ZUZeCTe.h"
#include "reports/dacte/sample_dactes.h"
#include "reports/dacte/texts.h"
#include "reports/engine/error.h"
#include "reports/page_checks.h"
#include "support/fake_clock.h"
#include "support/temp_folder.h"

namespace zarvo::reports::dacte {
namespace {

using namespace test;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;
using testing::StartsWith;

// The clock, the folder and the catcher of prints are declared ahead of the component and the
// printer, so they are in place before either is built and outlive both.
class DactePrinter : public testing::Test {
 protected:
  DactePrinter() {
    // Printing the collection checks each protocol against its document, which takes a signer.
    component_.Configuracoes.Geral.SetSSLLib(libOpenSSL);
    component_.SetDACTE(&printer_);
    printer_.SetPathPDF(folder_.Path());
  }

  // The number has to be set before Authorised, which builds the key from it; that is what gives
  // Load(1) and Load(2) different keys and file names. The reference returned is to the document
  // held by the collection, not to the local copy.
  const TCTe& Load(int number) {
    TCTe cte = MinimalCTe();
    cte.ide.nCT = number;
    return component_.Conhecimentos.Add().CTe = Authorised(cte);
  }

  // Ids count up from "ID1", and the names of the event files are built from them. The default key
  // has the number 9, which no test loads, so such an event matches nothing in the collection.
  TInfEvento& AddEvent(TdfeTpEvento type, std::string key = SampleAccessKey(57, 9)) {
    TInfEvento& event = component_.EventoCTe.Evento.emplace_back().InfEvento;
    event.Id = "ID" + std::to_string(component_.EventoCTe.Evento.size());
    event.tpEvento = type;
    event.chDFe = std::move(key);
    event.nSeqEvento = 1;
    return event;
  }

  // Needs at least one caught job, as back() on an empty list is undefined.
  const std::vector<Page>& LastPages() const { return prints_.jobs.back().document.pages; }

  FakeClock clock_;
  TempFolder folder_;
  CapturedPrints prints_;
  TZUZeCTe component_;
  TZUZeCTeDACTeRL printer_;
};

TEST_F(DactePrinter, DoesNothingWithoutDocumentsAndRaisesWithoutAComponent) {
  std::string stream;
  printer_.ImprimirDACTe();
  printer_.ImprimirDACTePDF();
  printer_.ImprimirDACTePDF(stream);
  printer_.ImprimirEVENTO();
  printer_.ImprimirEVENTOPDF();
  printer_.ImprimirEVENTOPDF(stream);
  EXPECT_THAT(prints_.jobs, IsEmpty());
  EXPECT_THAT(folder_.Files(), IsEmpty());
  // Joining the two strings checks at once that the stream was left alone and that no path was
  // recorded.
  EXPECT_EQ(stream + printer_.ArquivoPDF(), "");
  // A printer that was not given to a component raises even though there is nothing to print.
  EXPECT_THROW(TZUZeCTeDACTeRL().ImprimirDACTe(), EZUZeCTeException);
}

TEST_F(DactePrinter, TheCollectionIsOneJobOnTheChosenPaper) {
  Load(1);
  Load(2);
  printer_.TamanhoPapel = tpA5;
  component_.Conhecimentos.Imprimir();
  ASSERT_THAT(prints_.jobs, SizeIs(1));
  EXPECT_TRUE(prints_.jobs[0].options.preview);
  // The job takes its name from the first document, though it holds both.
  EXPECT_EQ(prints_.jobs[0].document.name, "CT-e: 000.000.001");
  EXPECT_EQ(prints_.jobs[0].document.caption, "DACT-e ");
  ASSERT_THAT(LastPages(), SizeIs(2));
  // Sheets are counted per document: the second page of the job is still 01/01 of document 2.
  EXPECT_THAT(TextOf(LastPages()[1]), HasSubstr("000.000.002\nFOLHA\n01/01"));
  EXPECT_NEAR(LastPages()[1].height, Millimetres(148), 0.01);
}

TEST_F(DactePrinter, EachDocumentGetsAFileUnderItsKey) {
  const std::string first = KeyOf(Load(1)) + "-cte.pdf";
  const std::string second = KeyOf(Load(2)) + "-cte.pdf";
  printer_.ImprimirDACTePDF();
  EXPECT_THAT(folder_.Files(), ElementsAre(first, second));
  EXPECT_EQ(component_.Conhecimentos[0].NomeArqPDF, folder_.Path(first));
  // After several files, ArquivoPDF names the last one, while each document keeps its own path in
  // NomeArqPDF.
  EXPECT_EQ(printer_.ArquivoPDF(), folder_.Path(second));

  printer_.SetNomeDocumento("frete");
  printer_.ImprimirDACTePDF(&component_.Conhecimentos[0].CTe);
  EXPECT_EQ(printer_.ArquivoPDF(), folder_.Path("frete.pdf"));

  // The old content must go: the stream has to start with the PDF header and hold both documents
  // in a single PDF.
  std::string stream = "old";
  printer_.ImprimirDACTePDF(stream);
  EXPECT_THAT(stream, StartsWith("%PDF-"));
  EXPECT_EQ(PdfCount(stream), 1);

  // A folder cannot be made below an ordinary file, so the print fails. The path of the earlier
  // success must not survive the failure.
  printer_.SetPathPDF(folder_.Write("file", "") + "/below/");
  EXPECT_THROW(printer_.ImprimirDACTePDF(), EReportError);
  EXPECT_EQ(printer_.ArquivoPDF(), "");
}

TEST_F(DactePrinter, EventsFindTheirDocuments) {
  const TCTe other = Authorised();
  AddEvent(teCancelamento);
  // With an empty collection the document passed is used, although its key is not the one in the
  // event.
  printer_.ImprimirEVENTO(&other);
  EXPECT_THAT(TextOf(LastPages()), HasSubstr("000.000.123"));

  Load(1);
  const TCTe& second = Load(2);
  AddEvent(teCCe, KeyOf(second));
  // Now that the collection has documents, the events are looked up there by key and `other` is
  // left aside. The first event finds nothing and prints without an issuer; the second finds
  // document 2. With the job from above that makes 1 + 2 = 3.
  printer_.ImprimirEVENTO(&other);
  ASSERT_THAT(prints_.jobs, SizeIs(3));
  EXPECT_THAT(TextOf(prints_.jobs[1].document.pages), Not(HasSubstr("EMITENTE")));
  EXPECT_THAT(TextOf(LastPages()), AllOf(HasSubstr("000.000.002"), HasSubstr("SOCIAL\nIndustria Remetente SA")));
  EXPECT_EQ(prints_.jobs[2].document.name, "Evento: 000.000.001");

  printer_.ImprimirEVENTOPDF();
  EXPECT_EQ(printer_.ArquivoPDF(), folder_.Path("1-procEventoCTe.pdf") + "\r\n" + folder_.Path("2-procEventoCTe.pdf"));

  std::string stream;
  printer_.ImprimirEVENTOPDF(stream);
  EXPECT_EQ(PdfCount(stream), 2);
  // Event PDFs are added to what the stream holds: the two from before stay and this call brings
  // one more.
  printer_.ImprimirEVENTOPDF(stream, &second);
  EXPECT_EQ(PdfCount(stream), 3);
}

TEST_F(DactePrinter, EachTypeOfEventHasItsTitleAndDetails) {
  TInfEvento& event = AddEvent(teCCe);
  // Every field is filled once for all the types, so that tpEvento alone decides what is printed.
  // The three protocols differ (135, 246, 357) to show which of them a title picks up. The
  // longitude is left out and must print as 0,000000.
  event.detEvento = {.nProt = "135",
                     .xJust = "Erro de digitação",
                     .nDoc = "77",
                     .latitude = -23.5,
                     .infCorrecao = {{"rem", "xNome", "Novo nome", 2}},
                     .vICMS = 1234.5_cur,
                     .xRegistro = "Transbordo",
                     .xOBS = "Não contratado",
                     .infGTV = {{"1", "A"}, {"2", "B"}},
                     .nProtCE = "246",
                     .tpMotivo = tmRecusa,
                     .nProtIE = "357"};
  struct Case {
    TdfeTpEvento type;
    std::string title, details;
  };
  for (const Case& c : std::vector<Case>{
           {teCCe, "CARTA DE CORREÇÃO ELETRÔNICA",
            "de saída.\nCORREÇÃO\nITEM\nGRUPO\nCAMPO\nVALOR\n2\nrem\nxNome\nNovo"},
           {teCancelamento, "CANCELAMENTO", "Cancelado: 135\nMotivo do Cancelamento    : Erro de digitação\n"},
           {teEPEC, "EVENTO PRÉVIO DE EMISSÃO EM CONTINGÊNCIA - EPEC", "Valor do ICMS      : 1234,50\n"},
           {teMultiModal, "REGISTROS DO MULTIMODAL", "Registro : Transbordo\nDocumento: 77\n"},
           {tePrestDesacordo, "PRESTAÇÃO DE SERVIÇO EM DESACORDO", "JUSTIFICATIVA\nNão contratado\n"},
           {teCancPrestDesacordo, "CANCELAMENTO PRESTAÇÃO DE SERVIÇO EM DESACORDO", "Prestação Cancelado: 135\n"},
           {teGTV, "INFORMAÇÕES DA GTV", "DO GTV\nDocumento    : 1\nIdentificador: A\nDATA"},
           {teComprEntrega, "COMPROVANTE DE ENTREGA", "Latitude : -23,500000\nLongitude: 0,000000\n"},
           {teCancComprEntrega, "CANCELAMENTO DO COMPROVANTE DE ENTREGA", "Evento de Cancelamento: 246\n"},
           {teInsucessoEntregaCTe, "INSUCESSO NA ENTREGA", "Motivo   : Recusa\n"},
           {teCancInsucessoEntregaCTe, "CANCELAMENTO DO INSUCESSO NA ENTREGA", "Evento de Cancelamento: 357\n"},
           {teManifDestCiencia, "CIENCIA DA OPERACAO", "ORGÃO\n35\n"},
           {teNaoMapeado, "EVENTO", "STATUS\n0 -\nN° PROTOCOLO\nDATA E HORA DA IMPRESSÃO"}}) {
    // `event` refers to the entry inside the component, so changing its type changes what the next
    // print shows.
    event.tpEvento = c.type;
    printer_.ImprimirEVENTO();
    // The line break after the title matters: without it "CANCELAMENTO" would also accept the
    // longer titles that begin with that word.
    EXPECT_THAT(TextOf(LastPages()), AllOf(StartsWith(c.title + '\n'), HasSubstr(c.details)));
    EXPECT_THAT(LayoutFaults(LastPages()), IsEmpty());
  }

  event.tpAmb = taHomologacao;
  printer_.ImprimirEVENTO();
  EXPECT_THAT(TextOf(LastPages()), HasSubstr("CONDIÇÕES DE USO\nAMBIENTE DE HOMOLOGAÇÃO - SEM VALOR FISCAL\nDATA"));
}

TEST_F(DactePrinter, ALongCorrectionLetterRunsOverPages) {
  const TCTe cte = WithLongestTexts(Authorised());
  TDetEvento& detail = AddEvent(teCCe).detEvento;
  for (int item = 1; item <= 20; ++item) {
    // Twenty corrections of up to 500 characters come to about 10,000, more than a page holds.
    // Finding campo20 shows that the last one was reached.
    detail.infCorrecao.push_back(
        {std::string(20, 'G'), "campo" + std::to_string(item), Left(cte.Compl.xObs, 500), item});
  }
  printer_.ImprimirEVENTO(&cte);
  EXPECT_GT(LastPages().size(), 1);
  EXPECT_THAT(TextOf(LastPages()), HasSubstr("campo20"));
  EXPECT_THAT(LayoutFaults(LastPages()), IsEmpty());
}

TEST_F(DactePrinter, TheVoidingReportShowsTheAnswer) {
  TinutCTe& request = component_.InutCTe;
  request.ID = "ID3511";
  request.RetInut = {{taHomologacao, 35, 26, "", 57, 1, 10, 15, "Falha no sistema\nde numeração"}};
  request.RetInut.cStat = 102;
  request.RetInut.xMotivo = "Inutilização homologada";
  // With no system name of its own, the report must fall back to a line with "Desenvolvido por".
  printer_.Sistema.clear();
  component_.ImprimirInutilizacao();
  EXPECT_THAT(TextOf(LastPages()), AllOf(HasSubstr("AMBIENTE\nPRODUÇÃO\nANO\n26\nMODELO\n57\nSÉRIE\n1\n"),
                                         HasSubstr("NÚMERAÇÃO INUTILIZADA\n10 a 15\nSTATUS\n102 - Inutilização"),
                                         HasSubstr("Falha no sistema\nde numeração\n"), HasSubstr("Desenvolvido por")));
  EXPECT_THAT(LayoutFaults(LastPages()), IsEmpty());

  component_.ImprimirInutilizacaoPDF();
  // The file is named after the ID without its letters: ID3511 becomes 3511.
  EXPECT_THAT(folder_.Files(), ElementsAre("3511-procInutCTe.pdf"));
}

}  // namespace
}  // namespace zarvo::reports::dacte
