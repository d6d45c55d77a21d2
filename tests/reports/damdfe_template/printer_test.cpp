/*
 * Checks the template printer through tiny templates whose labels show the values it computes. The
 * fixture links printer and component, Load and AddEvent fill the component's collections, and a
 * print lands in prints_ as a captured job instead of on paper. PDF output goes to a temporary
 * folder or a string and adds no job, so those tests look at ArquivoPDF, PreparedReport or the
 * bytes written. The last test uses a copy of a shipped template to see when the file is read.
 */
#include "reports/damdfe_template/ZUZeMDFeDAMDFEFR.h"

#include <gmock/gmock.h>

#include "base/text.h"
#include "mdfe/ZUZeMDFe.h"
#include "mdfe/sample_manifests.h"
#include "platform/files.h"
#include "reports/engine/error.h"
#include "reports/page_checks.h"
#include "support/published.h"
#include "support/temp_folder.h"

namespace zarvo::reports {
namespace {

using namespace test;
using namespace mdfe;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;
using testing::ThrowsMessage;

/// A template that shows what the tests look for.
constexpr const char* kSmallTemplate = R"(<zarvo-report version="1" margins="10 10 10 10">
  <variable name="MUNDESCARGA" value="false"/>
  <band><label>[Identificacao.nMDF] [Identificacao.Protocolo]</label>
  <label>C=[CANCELADO] E=[ENCERRADO] P=[PREVISAO] M=[MUNDESCARGA]</label></band>
</zarvo-report>)";

// The band is bound to Eventos and repeats for each event, while the issuer comes from the
// manifest found for them. HOMOLOGACAO is declared false, so a "true" on the page was put there by
// the printer.
constexpr const char* kEventTemplate = R"(<zarvo-report version="1">
  <variable name="HOMOLOGACAO" value="false"/>
  <band dataset="Eventos"><label>[Eventos.TipoEvento] H=[HOMOLOGACAO] [Emitente.xNome]</label></band>
</zarvo-report>)";

// Both template settings hold the template's text itself instead of a path, which the printer
// accepts, so most tests need no template file.
class TemplatePrinter : public testing::Test {
 protected:
  TemplatePrinter() {
    component_.SetDAMDFE(&printer_);
    printer_.SetPathPDF(folder_.Path());
    printer_.FastFile = kSmallTemplate;
    printer_.FastFileEvento = kEventTemplate;
  }

  TMDFe& Load(int number) {
    // Adds an item, fills it and keeps a reference to the copy inside the collection, so later
    // changes by a test reach the printer.
    TMDFe& manifest = component_.Manifestos.Add().MDFe = FullMDFe();
    manifest.Ide.nMDF = number;
    // The first 34 digits of the sample key and the number padded to ten digits keep the key 44
    // long. Number 1 ends in 0000000001, so manifests differ in key and thus in file name.
    manifest.infMDFe.Id = "MDFe" + SampleManifestKey().substr(0, 34) + IntToStrZero(number, 10);
    return manifest;
  }

  TInfEventoCollectionItem& AddEvent(TdfeTpEvento type) {
    TInfEventoCollectionItem& item = component_.EventoMDFe.Evento.emplace_back();
    item.InfEvento = SampleManifestEvent(type);
    return item;
  }

  // Needs at least one captured job, because back() on an empty list is undefined.
  const std::vector<Page>& LastPages() const { return prints_.jobs.back().document.pages; }

  TempFolder folder_;
  CapturedPrints prints_;
  TZUZeMDFe component_;
  TZUZeMDFeDAMDFEFR printer_;
};

TEST_F(TemplatePrinter, TemplateSettingsThatCannotBeUsed) {
  Load(1);
  // A setting of blanks counts as not set, while a path to a missing file is reported with the
  // path in the message.
  printer_.FastFile = " ";
  EXPECT_THAT([&] { printer_.ImprimirDAMDFe(); },
              ThrowsMessage<EZUZeMDFeDAMDFEFR>("Caminho do arquivo de impressão do DAMDFe não assinalado."));
  printer_.FastFile = folder_.Path("Report/damdfe_retrato.fr3");
  EXPECT_THAT([&] { printer_.ImprimirDAMDFe(); },
              ThrowsMessage<EZUZeMDFeDAMDFEFR>("Caminho do arquivo de impressão do DAMDFe \"" + printer_.FastFile +
                                               "\" inválido."));
  printer_.FastFileEvento.clear();
  EXPECT_THAT([&] { printer_.ImprimirEVENTO(); },
              ThrowsMessage<EZUZeMDFeDAMDFEFR>("Caminho do arquivo de impressão do EVENTO não assinalado."));
  // The extension in capitals still marks the setting as a path. Otherwise it would be taken for
  // the text of a template.
  printer_.FastFileEvento = "evento.FR3";
  EXPECT_THAT([&] { printer_.ImprimirEVENTOPDF(); },
              ThrowsMessage<EZUZeMDFeDAMDFEFR>(HasSubstr("\"evento.FR3\" inválido")));

  // The file now exists, so the error comes from reading it: another exception type, which names
  // the file and its foreign format.
  folder_.Write("Report/damdfe_retrato.fr3", "<TfrxReport><TfrxReportPage/></TfrxReport>");
  EXPECT_THAT([&] { printer_.ImprimirDAMDFe(); },
              ThrowsMessage<EReportError>(AllOf(HasSubstr(printer_.FastFile), HasSubstr("outro formato"))));
  // None of the failures above may have sent a job before it threw.
  EXPECT_THAT(prints_.jobs, IsEmpty());

  // A printer that no component was given to must refuse to print, even with usable templates.
  TZUZeMDFeDAMDFEFR alone;
  alone.FastFile = kSmallTemplate;
  alone.FastFileEvento = kEventTemplate;
  std::string stream;
  for (const auto& print :
       std::vector<std::function<void()>>{[&] { alone.ImprimirDAMDFe(); }, [&] { alone.ImprimirDAMDFePDF(); },
                                          [&] { alone.ImprimirDAMDFePDF(stream); }, [&] { alone.ImprimirEVENTO(); }}) {
    EXPECT_THAT(print, ThrowsMessage<EZUZeMDFeDAMDFEFR>("Propriedade ZUZeMDFe não assinalada."));
  }
}

TEST_F(TemplatePrinter, TheCollectionIsOneJobInItsOrder) {
  // An empty collection is not an error: nothing is sent and no report is prepared.
  printer_.ImprimirDAMDFe();
  EXPECT_THAT(prints_.jobs, IsEmpty());
  EXPECT_FALSE(printer_.PrepareReport());
  EXPECT_EQ(printer_.PreparedReport(), nullptr);

  // The numbers are out of order on purpose: pages must follow the order of adding, 3, 1, 2, and
  // not the manifest numbers.
  for (int number : {3, 1, 2}) Load(number);
  component_.Manifestos.Imprimir();
  ASSERT_THAT(prints_.jobs, SizeIs(1));
  const std::string text = TextOf(LastPages());
  EXPECT_THAT(LastPages(), SizeIs(3));
  EXPECT_LT(text.find("000.000.003"), text.find("000.000.001"));
  EXPECT_LT(text.find("000.000.001"), text.find("000.000.002"));
  EXPECT_EQ(prints_.jobs[0].document.info.subject, "Manifesto de Documento Eletrônico");
  // After the run MDFe() stays at the last manifest printed.
  EXPECT_EQ(printer_.MDFe(), &component_.Manifestos[2].MDFe);
  ASSERT_NE(printer_.PreparedReport(), nullptr);
  EXPECT_THAT(printer_.PreparedReport()->pages, SizeIs(3));
}

TEST_F(TemplatePrinter, ReportValues) {
  TMDFe& manifest = Load(1);
  // The changes pile up, because manifest and printer are the same throughout, so the rows cannot
  // be reordered. In the fourth, status 100 with both flags set gives C=false E=true; the fifth
  // puts back 101 and C turns true while E stays.
  const std::pair<std::function<void()>, const char*> cases[] = {
      {[] {}, "C=false E=false P=false M=false"},
      {[&] { manifest.procMDFe.cStat = 101; }, "C=true E=false P=false M=false"},
      {[&] {
         manifest.procMDFe.cStat = 100;
         printer_.Encerrado = true;
       },
       "C=false E=true P=false M=false"},
      // A closed manifest reads as closed, as the banded form has it; a cancelled one as cancelled.
      {[&] {
         printer_.Cancelada = true;
         printer_.ExibirMunicipioDescarregamento = true;
       },
       "C=false E=true P=false M=true"},
      {[&] { manifest.procMDFe.cStat = 101; }, "C=true E=true P=false M=true"},
  };
  for (const auto& [change, shown] : cases) {
    change();
    printer_.ImprimirDAMDFe(&manifest);
    EXPECT_THAT(TextOf(LastPages()), HasSubstr(shown));
  }
  // A protocol set on the printer replaces the manifest's own line.
  printer_.Protocolo = "PROTOCOLO DO HOST";
  printer_.ImprimirDAMDFe(&manifest);
  EXPECT_THAT(TextOf(LastPages()), HasSubstr("000.000.001 PROTOCOLO DO HOST"));
}

TEST_F(TemplatePrinter, PositiveMarginsReplaceTheTemplates) {
  // Zero keeps the template's 10 mm at the top, while 20 replaces its 10 mm on the left. The first
  // line must therefore start 20 mm in and lie a little below the 10 mm edge.
  printer_.MargemSuperior = 0;
  printer_.MargemEsquerda = 20;
  printer_.ImprimirDAMDFe(&Load(1));
  const TextShape& line = FindText(LastPages()[0], "000.000.001");
  EXPECT_NEAR(line.origin.x, Millimetres(20), 3);
  EXPECT_NEAR(line.origin.y, Millimetres(10), 15);
  EXPECT_GT(line.origin.y, Millimetres(10));
}

TEST_F(TemplatePrinter, EachManifestGetsItsOwnFile) {
  const TMDFe& first = Load(1);
  const TMDFe& second = Load(2);
  const std::string first_file = OnlyNumber(first.infMDFe.Id) + "-mdfe.pdf";
  const std::string second_file = OnlyNumber(second.infMDFe.Id) + "-mdfe.pdf";
  // The folder does not exist yet, so the printer has to create it.
  printer_.SetPathPDF(folder_.Path("novo/pdf/"));
  // With no argument one file is written for each manifest, named after the digits of its key, and
  // ArquivoPDF ends at the last.
  printer_.ImprimirDAMDFePDF();
  EXPECT_THAT(folder_.Files(), ElementsAre("novo/pdf/" + first_file, "novo/pdf/" + second_file));
  EXPECT_EQ(printer_.ArquivoPDF(), folder_.Path("novo/pdf/" + second_file));
  EXPECT_EQ(PdfCount(folder_.Read("novo/pdf/" + first_file)), 1);

  // Each file holds its own manifest alone.
  printer_.ImprimirDAMDFePDF(&second);
  EXPECT_EQ(printer_.ArquivoPDF(), folder_.Path("novo/pdf/" + second_file));
  EXPECT_THAT(printer_.PreparedReport()->pages, SizeIs(1));
  EXPECT_THAT(TextOf(printer_.PreparedReport()->pages), AllOf(HasSubstr("000.000.002"), Not(HasSubstr("000.000.001"))));

  // The name is trimmed and given its extension, and it takes the place of the key in the file
  // name.
  printer_.SetNomeDocumento("  frete  ");
  printer_.ImprimirDAMDFePDF(&first);
  EXPECT_EQ(printer_.ArquivoPDF(), folder_.Path("novo/pdf/frete.pdf"));
  EXPECT_EQ(printer_.PreparedReport()->name, "frete.pdf");

  std::string stream;
  // Printing to a string gives a single PDF with both manifests, two pages, where files would be
  // separate. An empty collection leaves the string empty.
  printer_.ImprimirDAMDFePDF(stream);
  EXPECT_EQ(PdfCount(stream), 1);
  EXPECT_THAT(printer_.PreparedReport()->pages, SizeIs(2));
  component_.Manifestos.Clear();
  stream.clear();
  printer_.ImprimirDAMDFePDF(stream);
  EXPECT_EQ(stream, "");
}

TEST_F(TemplatePrinter, EventsShowTheManifestOfTheirKey) {
  AddEvent(teEncerramento);
  // One event is in production and the other is not, and both lines below show H=true, so the
  // value belongs to the whole report.
  AddEvent(teInclusaoCondutor).InfEvento.tpAmb = taProducao;
  printer_.ImprimirEVENTO();
  // The line break straight after "true" shows that no issuer is printed while no manifest is
  // loaded.
  EXPECT_THAT(TextOf(LastPages()), AllOf(HasSubstr("110112 H=true\n"), HasSubstr("110114 H=true")));
  EXPECT_EQ(printer_.MDFe(), nullptr);

  Load(7);
  TMDFe& own = Load(8);
  // Takes over the key carried by the sample events. Manifest 7 comes first but has another key,
  // so the match goes by key and not by position.
  own.infMDFe.Id = "MDFe" + SampleManifestKey();
  own.emit.xNome = "Dona do Manifesto";
  // With both events in production HOMOLOGACAO turns false, on the page and in Variaveis.
  for (auto& item : component_.EventoMDFe.Evento) item.InfEvento.tpAmb = taProducao;
  printer_.ImprimirEVENTO();
  EXPECT_THAT(TextOf(LastPages()), HasSubstr("110112 H=false Dona do Manifesto"));
  EXPECT_EQ(printer_.MDFe(), &own);
  EXPECT_EQ(printer_.Variaveis().at("HOMOLOGACAO"), damdfe_template::Value(false));

  printer_.ImprimirEVENTOPDF();
  // The name joins event type, manifest key and a two-digit sequence, all from the first event,
  // though the file holds both events.
  const std::string file = "110112" + SampleManifestKey() + "01-procEventoMDFe.pdf";
  EXPECT_EQ(printer_.ArquivoPDF(), folder_.Path(file));
  // Still the two jobs of the earlier ImprimirEVENTO calls.
  EXPECT_EQ(prints_.jobs.size(), 2);
  std::string stream;
  printer_.ImprimirEVENTOPDF(stream);
  EXPECT_EQ(PdfCount(stream), 1);

  component_.EventoMDFe.Evento.clear();
  EXPECT_THAT([&] { printer_.ImprimirEVENTOPDF(); }, ThrowsMessage<EZUZeMDFeDAMDFEFR>("Evento não foi assinalado."));
  // The failed call has also emptied the manifest data, so nothing from the earlier report is left
  // behind.
  EXPECT_TRUE(printer_.Dados().Identificacao.Empty());
}

TEST_F(TemplatePrinter, EditingTheShippedTemplateChangesWhatIsWritten) {
  const std::string shipped = platform::ReadFile(SourcePath("resources/Report/DAMDFe_Retrato.fr3"));
  // Works on a copy, so the shipped template itself is not changed.
  printer_.FastFile = folder_.Write("Report/DAMDFe_Retrato.fr3", shipped);
  const TMDFe& manifest = Load(1);
  printer_.ImprimirDAMDFe(&manifest);
  EXPECT_THAT(TextOf(LastPages()), AllOf(HasSubstr("DAMDFE - Documento Auxiliar"), Not(HasSubstr("EDITADO"))));

  // Overwrites the file under the same path. The same printer must show the new title, so the
  // template is read again for each print and not kept from the first.
  folder_.Write("Report/DAMDFe_Retrato.fr3",
                ReplaceAll(shipped, "DAMDFE - Documento Auxiliar", "DAMDFE EDITADO - Documento Auxiliar"));
  printer_.ImprimirDAMDFe(&manifest);
  EXPECT_THAT(TextOf(LastPages()), HasSubstr("DAMDFE EDITADO - Documento Auxiliar"));

  // With the file gone the next print fails on its path, where a kept copy would have let it go
  // on.
  platform::RemoveFile(printer_.FastFile);
  EXPECT_THAT([&] { printer_.ImprimirDAMDFePDF(&manifest); },
              ThrowsMessage<EZUZeMDFeDAMDFEFR>("Caminho do arquivo de impressão do DAMDFe \"" + printer_.FastFile +
                                               "\" inválido."));
}

}  // namespace
}  // namespace zarvo::reports
