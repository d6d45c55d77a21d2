/*
 * Prints manifests and their events through a component and checks the pages, the names of the
 * files and the streams that come out. A test fills the component's Manifestos and EventoMDFe,
 * calls a print method, then looks at the captured jobs, at the folder and ArquivoPDF, or at the
 * string it passed in. Jobs, manifests and events pile up during a test, so later steps count on
 * what earlier ones added, and their order matters. The central rule under test is which manifest
 * goes with an event: one given by the caller, or the one in the collection with the same key.
 */
#include "reports/damdfe/ZUZeMDFeDAMDFeRLClass.h"

#include <gmock/gmock.h>

#include "base/text.h"
#include "cte/sample_documents.h"
#include "dfe/validation/access_key.h"
#include "mdfe/ZUZeMDFe.h"
#include "reports/damdfe/sample_damdfes.h"
#include "reports/damdfe/texts.h"
#include "reports/engine/error.h"
#include "reports/page_checks.h"
#include "support/fake_clock.h"
#include "support/temp_folder.h"

namespace zarvo::reports::damdfe {
namespace {

using namespace test;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;
using testing::StartsWith;

// The clock, the folder and the captured prints are declared before the component and the printer,
// so they are in place when those two are built and outlive them.
class DamdfePrinter : public testing::Test {
 protected:
  DamdfePrinter() {
    // Printing the collection checks each protocol against its document, which takes a signer.
    component_.Configuracoes.Geral.SetSSLLib(libOpenSSL);
    component_.SetDAMDFE(&printer_);
    printer_.SetPathPDF(folder_.Path());
  }

  // Adds an authorised manifest whose number is in both nMDF and the access key, so that manifests
  // loaded with different numbers can be told apart by page text, by file name and by the key of
  // an event. The result refers to the copy in the collection; a caller that clears the collection
  // must keep its own.
  const TMDFe& Load(int number) {
    TMDFe manifest = Authorised();
    manifest.Ide.nMDF = number;
    manifest.infMDFe.Id = "MDFe" + SampleAccessKey(58, number);
    return component_.Manifestos.Add().MDFe = manifest;
  }

  // Adds an event already registered with status 135. Without a key it belongs to the sample
  // manifest.
  TInfEventoCollectionItem& AddEvent(TdfeTpEvento type, std::string key = SampleManifestKey()) {
    TInfEventoCollectionItem& item = component_.EventoMDFe.Evento.emplace_back();
    item.InfEvento = SampleManifestEvent(type);
    // The item is already in the list when it is counted, so the first event gets "ID1" and its
    // file is 1-procEventoMDFe.pdf.
    item.InfEvento.Id = "ID" + std::to_string(component_.EventoMDFe.Evento.size());
    item.InfEvento.chDFe = std::move(key);
    // The key was moved into the event just above, so the answer takes it from there and not from
    // the parameter, which may be empty by now.
    item.RetInfEvento = {.cStat = 135,
                         .xMotivo = "Evento registrado e vinculado a MDF-e",
                         .chDFe = item.InfEvento.chDFe,
                         .nSeqEvento = 1,
                         .dhRegEvento = {2026, 3, 6, 14, 8, 1},
                         .nProt = "935260000054321"};
    return item;
  }

  // Needs at least one captured job, since it takes the last without checking.
  const std::vector<Page>& LastPages() const { return prints_.jobs.back().document.pages; }

  FakeClock clock_;
  TempFolder folder_;
  CapturedPrints prints_;
  TZUZeMDFe component_;
  TZUZeMDFeDAMDFeRL printer_;
};

// Counts the documents in a stream. Each "%PDF-" loses one character in the replacement, so the
// difference in length is their number: three documents make the text three characters shorter.
std::size_t PdfCount(const std::string& stream) { return stream.size() - ReplaceAll(stream, "%PDF-", "%PDF").size(); }

TEST_F(DamdfePrinter, DoesNothingWithoutManifestsAndRaisesWithoutAComponent) {
  std::string stream;
  printer_.ImprimirDAMDFe();
  printer_.ImprimirDAMDFePDF();
  printer_.ImprimirDAMDFePDF(stream);
  printer_.ImprimirEVENTO();
  printer_.ImprimirEVENTOPDF();
  printer_.ImprimirEVENTOPDF(stream);
  EXPECT_THAT(prints_.jobs, IsEmpty());
  EXPECT_THAT(folder_.Files(), IsEmpty());
  EXPECT_EQ(stream + printer_.ArquivoPDF(), "");
  // A printer that was never joined to a component raises even where the fixture's printer does
  // nothing, and a manifest passed in, as below, does not make up for the missing component.
  EXPECT_THROW(TZUZeMDFeDAMDFeRL().ImprimirDAMDFe(), EZUZeMDFeException);
  const TMDFe manifest = Authorised();
  EXPECT_THROW(TZUZeMDFeDAMDFeRL().ImprimirEVENTOPDF(&manifest), EZUZeMDFeException);
}

TEST_F(DamdfePrinter, TheCollectionIsOneJobEachNumberedFromOne) {
  Load(1);
  // 250 invoices take two pages, enough to show how the numbering goes on within one manifest.
  component_.Manifestos.Add().MDFe = UnloadingInvoices(250);
  component_.Manifestos.Imprimir();
  ASSERT_THAT(prints_.jobs, SizeIs(1));
  EXPECT_TRUE(prints_.jobs[0].options.preview);
  EXPECT_EQ(prints_.jobs[0].document.name, "Manifesto Eletrônico de Documentos Fiscais - MDF-e");
  // One page for the first manifest and two for the second, all in the same job. The numbering
  // starts again with each manifest, so the second page of the job says 1/2 and not 2/3.
  ASSERT_THAT(LastPages(), SizeIs(3));
  EXPECT_THAT(TextOf(LastPages()[0]), HasSubstr("000.000.001\nFOLHA\n1/1\n"));
  EXPECT_THAT(TextOf(LastPages()[1]), HasSubstr("000.000.123\nFOLHA\n1/2\n"));
  EXPECT_THAT(TextOf(LastPages()[2]), HasSubstr("000.000.123\nFOLHA\n2/2\n"));
}

TEST_F(DamdfePrinter, EachManifestGetsAFileUnderItsKey) {
  const std::string first = KeyOf(Load(1)) + "-mdfe.pdf";
  const std::string second = KeyOf(Load(2)) + "-mdfe.pdf";
  printer_.ImprimirDAMDFePDF();
  EXPECT_THAT(folder_.Files(), ElementsAre(first, second));
  // After several manifests only the path of the last file is kept, whereas a print of events
  // keeps the paths of all.
  EXPECT_EQ(printer_.ArquivoPDF(), folder_.Path(second));

  // A document name takes the place of the key, and the extension is added to it.
  printer_.SetNomeDocumento("manifesto");
  printer_.ImprimirDAMDFePDF(&component_.Manifestos[0].MDFe);
  EXPECT_EQ(printer_.ArquivoPDF(), folder_.Path("manifesto.pdf"));

  // A name with a full path is used as it stands: no second ".pdf" is added, and the folder
  // "outra", which the test does not create, is made on the way.
  printer_.SetNomeDocumento(folder_.Path("outra/viagem.pdf"));
  printer_.ImprimirDAMDFePDF(&component_.Manifestos[0].MDFe);
  EXPECT_EQ(printer_.ArquivoPDF(), folder_.Path("outra/viagem.pdf"));

  // The manifests replace what the stream held, and the two of them share one PDF. Events behave
  // otherwise: they are appended, one PDF each.
  std::string stream = "old";
  printer_.ImprimirDAMDFePDF(stream);
  EXPECT_THAT(stream, StartsWith("%PDF-"));
  EXPECT_EQ(PdfCount(stream), 1);

  // The name set above is a full path, so it is blanked to make the folder count again. That
  // folder lies below a regular file and cannot be created, which must surface as an error.
  printer_.SetNomeDocumento(" ");
  printer_.SetPathPDF(folder_.Write("file", "") + "/below/");
  EXPECT_THROW(printer_.ImprimirDAMDFePDF(), EReportError);
}

TEST_F(DamdfePrinter, EventsFindTheirManifests) {
  const TMDFe other = Authorised(FullMDFe());
  AddEvent(teEncerramento);
  // The collection is still empty here, so the issuer on the page can come only from the manifest
  // passed in.
  printer_.ImprimirEVENTO(&other);
  EXPECT_THAT(TextOf(LastPages()), HasSubstr("Transportes Exemplo Ltda"));
  EXPECT_EQ(prints_.jobs.back().document.name, "Evento: 000.000.001");

  Load(1);
  // A copy and not a reference, because it is still needed after the collection is cleared at the
  // end.
  const TMDFe second = Load(2);
  AddEvent(teCancelamento, KeyOf(second));
  // No manifest has the number 3, so this event finds none. The first event, with the sample key,
  // matches neither of the two loaded ones either.
  AddEvent(teEncerramento, SampleAccessKey(58, 3));
  printer_.ImprimirEVENTO();
  // One job from the print above and one for each of the three events, so jobs 1 to 3 follow the
  // order in which the events were added. Only the middle one shows an issuer.
  ASSERT_THAT(prints_.jobs, SizeIs(4));
  EXPECT_THAT(TextOf(prints_.jobs[1].document.pages), Not(HasSubstr("EMITENTE")));
  EXPECT_THAT(TextOf(prints_.jobs[2].document.pages), HasSubstr("NÚMERO\n000.000.002\n"));
  EXPECT_THAT(TextOf(prints_.jobs[3].document.pages), Not(HasSubstr("EMITENTE")));

  // A given manifest goes with every event, whatever its key.
  printer_.ImprimirEVENTO(&other);
  EXPECT_THAT(TextOf(LastPages()), HasSubstr("NÚMERO\n000.000.123\n"));

  printer_.ImprimirEVENTOPDF();
  EXPECT_EQ(printer_.ArquivoPDF(), folder_.Path("1-procEventoMDFe.pdf") + "\r\n" +
                                       folder_.Path("2-procEventoMDFe.pdf") + "\r\n" +
                                       folder_.Path("3-procEventoMDFe.pdf"));

  std::string stream = "old";
  printer_.ImprimirEVENTOPDF(stream);
  EXPECT_EQ(PdfCount(stream), 3);
  EXPECT_THAT(stream, StartsWith("old%PDF-"));

  // Without the component's manifests, only the event of the given one.
  component_.Manifestos.Clear();
  stream.clear();
  // Of the three events only the second has the key of this manifest. With the collection empty
  // the key decides, unlike above, where the given manifest went with every event. The title can
  // be searched for in the raw stream because it is written there as plain text in parentheses.
  printer_.ImprimirEVENTOPDF(stream, &second);
  EXPECT_EQ(PdfCount(stream), 1);
  EXPECT_THAT(stream, HasSubstr("(DAMDFe EVENTO - MDFe " + KeyOf(second) + ')'));
}

TEST_F(DamdfePrinter, EachTypeOfEventHasItsWording) {
  // The title opens the page, the nature ends the sentence below it, the heading stands over the
  // event's own block, and the details follow the homologation line in the description.
  struct Case {
    TdfeTpEvento type;
    std::string title, nature, heading, details;
  };
  // This one event is printed in every round with only its type changed, so the differences in
  // wording come from the type and not from the data.
  TInfEventoCollectionItem& event = AddEvent(teCancelamento);
  const std::vector<TInfDocCollectionItem>& included = event.InfEvento.detEvento.infDoc;
  const std::string key = FormatarChaveAcesso(SampleManifestKey());
  for (
      const Case& c : std::vector<Case>{
          {teCancelamento, "CANCELAMENTO", "do Cancelamento indicado abaixo.", "CANCELAMENTO",
           "Protocolo do MDFe Cancelado: 935260000012345\nMotivo do Cancelamento     : Viagem cancelada"},
          {teEncerramento, "ENCERRAMENTO", "do Encerramento indicado abaixo.", "ENCERRAMENTO",
           "Protocolo do MDFe Encerrado: 935260000012345\nData do Encerramento       : 06/03/2026\nCódigo da UF               : "
           "33\nCódigo do Município        : 3304557\n"},
          {teInclusaoCondutor, "INCLUSÃO DE CONDUTOR", "da Inclusão de Condutor indicada abaixo.",
           "INCLUSÃO DE CONDUTOR", "Dados do Motorista\nCPF : 11144477735\nNome: Maria Condutora\n"},
          {teInclusaoDFe, "INCLUSÃO DE DOCUMENTOS FISCAIS ELETRÔNICOS",
           "da Inclusão dos Documentos Fiscais Eletrônicos indicados abaixo.", "INCLUSÃO DE DF-e",
           "Chaves das NF-e - Local de Carregamento: São Paulo\n" + included[0].chNFe + " - Rio de Janeiro\n" +
               included[1].chNFe + " - Niterói\n"},
          {tePagamentoOperacao, "PAGAMENTO DA OPERAÇÃO DE TRANSPORTE",
           "do Pagamento da Operação de Transporte indicada abaixo.", "PAGAMENTO DA OPERAÇÃO DE TRANSPORTE",
           "Protocolo do MDFe Pago: 935260000012345\n"},
          {teAlteracaoPagtoServMDFe, "ALTERAÇÃO DO PAGAMENTO DA OPERAÇÃO DE TRANSPORTE",
           "da Alteração do Pag. da Operação de Transp. indicada abaixo.", "ALTERAÇÃO DO PAG. DA OPERAÇÃO DE TRANSP.",
           "Protocolo de Alteração do MDFe Pago: 935260000012345\n"},
          {teConfirmaServMDFe, "CONFIRMAÇÃO DO SERVIÇO DE TRANSPORTE",
           "da Confirmação do Serviço de Transp. indicada abaixo.", "CONFIRMAÇÃO DO SERVIÇO DE TRANSPORTE",
           "Protocolo de Confirmação do Serviço: 935260000012345\n"},
      }) {
    event.InfEvento.tpEvento = c.type;
    printer_.ImprimirEVENTO();
    const std::string text = TextOf(LastPages());
    // The search stops after "D" because the word that follows changes with the type of event.
    EXPECT_THAT(text, AllOf(StartsWith(c.title + "\nNão possui valor fiscal, simples representação " + c.nature),
                            HasSubstr("\nCONSULTE A AUTENTICIDADE D"), HasSubstr("\n" + c.heading + "\nORGÃO\n35\n"),
                            HasSubstr("\nDESCRIÇÃO\nAMBIENTE DE HOMOLOGAÇÃO - SEM VALOR FISCAL\n" + c.details)));
    EXPECT_THAT(LayoutFaults(LastPages()), IsEmpty());
  }

  // Any other type is named by its description, and has nothing to describe in production.
  event.InfEvento.tpEvento = teEncerramentoFisco;
  // The homologation line is itself part of the description. In production it goes, and as this
  // type has no details the whole block must vanish. The check looks for "DESCRIÇÃO" with a line
  // break, since "DESCRIÇÃO DO EVENTO" remains on the page.
  event.InfEvento.tpAmb = taProducao;
  printer_.Sistema.clear();
  printer_.ImprimirEVENTO();
  EXPECT_THAT(TextOf(LastPages()),
              AllOf(StartsWith("ENCERRAMENTO FISCO\nNão possui valor fiscal, simples representação do evento indicado "
                               "abaixo.\nCONSULTE A AUTENTICIDADE DO EVENTO NO SITE DA SEFAZ AUTORIZADORA.\n"),
                    HasSubstr("\nENCERRAMENTO FISCO\nORGÃO\n35\nAMBIENTE\nPRODUÇÃO\n"),
                    HasSubstr("EVENTO\n310112\nDESCRIÇÃO DO EVENTO\nEncerramento Fisco\nSEQUÊNCIA DO EVENTO\n1\n"),
                    HasSubstr("STATUS\n135 - Evento registrado e vinculado a MDF-e\nNº PROTOCOLO\n935260000054321 "
                              "06/03/2026 14:08:01\n"),
                    HasSubstr("DATA E HORA DA IMPRESSÃO: 10/03/2026\n-"), Not(HasSubstr("DESCRIÇÃO\n")),
                    Not(HasSubstr("EMITENTE")), Not(HasSubstr(key))));
  // An unmapped type has no description to take a title from, so the page falls back to plain
  // "EVENTO".
  event.InfEvento.tpEvento = teNaoMapeado;
  printer_.ImprimirEVENTO();
  EXPECT_THAT(TextOf(LastPages()), StartsWith("EVENTO\n"));
}

TEST_F(DamdfePrinter, AnEventWithItsManifestShowsTheManifestAndItsIssuer) {
  const TMDFe& manifest = component_.Manifestos.Add().MDFe = Authorised(FullMDFe());
  AddEvent(teEncerramento);
  printer_.ImprimirEVENTO();
  EXPECT_THAT(TextOf(LastPages()),
              AllOf(HasSubstr("MANIFESTO ELETRÔNICO DE DOCUMENTOS FISCAIS- MDF-e\nMODELO\n58\nSÉRIE\n1\nNÚMERO\n"
                              "000.000.123\nDATA E HORA DE EMISSÃO\n05/03/2026 08:30:00\nChave de acesso\n" +
                              FormatarChaveAcesso(KeyOf(manifest))),
                    HasSubstr("EMITENTE\nNOME / RAZÃO SOCIAL\nTransportes Exemplo Ltda\nCNPJ\n11.222.333/0001-81\n"
                              "ENDEREÇO\nAvenida das Nações, 1500\nBAIRRO\nCentro\nCEP\n01001-000\nMUNICÍPIO\nSão "
                              "Paulo - SP\nFONE / FAX\n(11)3333-4444\nINSCRIÇÃO ESTADUAL\n110042490114\n")));
  const auto barcode = std::ranges::find_if(
      LastPages()[0].shapes, [](const Shape& shape) { return std::holds_alternative<BarcodeShape>(shape); });
  // Stops the test when the page has no barcode, as the iterator is dereferenced next.
  ASSERT_NE(barcode, LastPages()[0].shapes.end());
  // The shape is judged by its encoded symbol, so the key is encoded afresh as Interleaved 2 of 5
  // and the columns of both must agree.
  EXPECT_EQ(std::get<BarcodeShape>(*barcode).symbol->columns,
            EncodeSymbol(Symbology::kInterleaved2Of5, KeyOf(manifest)).columns);
  EXPECT_THAT(LayoutFaults(LastPages()), IsEmpty());
}

}  // namespace
}  // namespace zarvo::reports::damdfe
