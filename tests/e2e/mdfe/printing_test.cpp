// The DAMDFE through the built library: as a PDF laid out by the template beside the program, and in a preview, which
// Windows shows and from which no printer is found here. Linux has no screen for it.

#include <gmock/gmock.h>

#include "base/text.h"
#include "e2e/mdfe/mdfe_host.h"
#include "platform/files.h"

namespace zarvo::test {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

constexpr std::string_view kTemplate = "Report/DAMDFe_Retrato.fr3";
constexpr std::string_view kHeading = "DAMDFE - Documento Auxiliar de Manifesto Eletrônico de Documentos Fiscais";

class MDFePrinting : public MDFeHost {
 protected:
  /// MDFe_ImprimirPdf into pdf/, which must write the manifest's file and nothing else; gives its text.
  std::string PdfOf(const HostText& xml, const std::string& key) const {
    EXPECT_EQ(Call<MDFe_ImprimirPdf>(Path("pdf"), xml), "OK");
    EXPECT_THAT(Files("pdf"), ElementsAre("pdf/" + key + "-mdfe.pdf"));
    return authority_.PdfText(Read("pdf/" + key + "-mdfe.pdf"));
  }
};

TEST_F(MDFePrinting, WritesThePdfOfAnAuthorisedManifestAndMakesItCurrent) {
  const std::vector<std::string> protocol = Authorise(1);
  const std::string& key = protocol[4];
  const std::string record = Record();

  Start();
  const std::string text = PdfOf(record, key);
  EXPECT_THAT(text, AllOf(HasSubstr(kHeading), HasSubstr(InGroupsOfFour(key)), HasSubstr(protocol[2]),
                          HasSubstr("Transportes Sao Joao Ltda"), HasSubstr("ABC-1D23 / SP"),
                          HasSubstr("AMBIENTE DE HOMOLOGAÇÃO - SEM VALOR FISCAL")));
  EXPECT_THAT(authority_.PdfBarcodes(Read("pdf/" + key + "-mdfe.pdf")), Contains(HasSubstr(key)));

  // The manifest that was printed is the current one now.
  EXPECT_THAT(FieldsOf(Call<MDFe_DadosRetorno>()), ElementsAre("100", protocol[1], protocol[2], protocol[3], key, ""));
  EXPECT_EQ(Call<MDFe_ImprimirPdf>(Path("pdf"), "<semMDFe/>"), "List index out of bounds (0)");
  EXPECT_THAT(Call<MDFe_ImprimirPdf>(Path("pdf"), record.substr(0, 200)), StartsWith("Não foi possível ler o XML: "));
  EXPECT_EQ(Call<MDFe_DadosRetorno>(), "-1|Nenhum MDF-e ativo.||||");
}

// A host started again prints its saved file and queries it, as the manual says: the file's own UTF-8 bytes, whatever
// the host's code page is.
TEST_F(MDFePrinting, AHostStartedAgainReadsTheSavedFileAsItsDeclarationSays) {
  Start();
  Fill(1);
  ASSERT_EQ(Call<MDFe_infAdic>("Regime especial 12/2026", "Galpão nº 3, Conceição"), "OK");
  // As the library writes every text, without the accents.
  const std::string remark = "Galpao nº 3, Conceicao";
  ASSERT_EQ(Call<MDFe_Gerar>(), "");
  ASSERT_EQ(Call<MDFe_Enviar>(), "OK");
  const std::string key = FieldsOf(Call<MDFe_DadosRetorno>()).at(4);
  const std::string record = Record();
  ASSERT_THAT(record, HasSubstr("<infCpl>" + remark + "</infCpl>"));

  Restart();
  Start();
  EXPECT_THAT(PdfOf(Bytes{record}, key), HasSubstr(remark));
  const std::string situation = Call<MDFe_Consulta>("");
  EXPECT_THAT(situation, AllOf(HasSubstr("<infCpl>" + remark + "</infCpl>"), EndsWith("|OK")));

  // A text that a host put into the XML itself keeps its accents: a byte of Windows-1252 amid the UTF-8 is read as
  // what it was written for, and what a browser pastes prints as it shows.
  for (const std::string& written : {std::string("Galpão n\xBA 3, Conceição"),
                                     std::string("Galpa\u0303o\u00A0nº 3,\u200E Conc\u202Aeic\u0327a\u0303o\u202C")}) {
    SCOPED_TRACE(ToHex(written));
    EXPECT_THAT(PdfOf(Bytes{ReplaceAll(record, remark, written)}, key), HasSubstr("Galpão nº 3, Conceição"));
  }
}

// A folder stays for the PDFs that follow; a file named with the path is that call's alone.
TEST_F(MDFePrinting, AFileNamedByThePathIsThatPdfsAlone) {
  const std::string key = Authorise(5)[4];
  const std::string record = Record();
  ASSERT_EQ(Call<MDFe_ImprimirPdf>(Path("pdf"), record), "OK");
  platform::RemoveFile(Path("pdf/" + key + "-mdfe.pdf"));

  EXPECT_EQ(Call<MDFe_ImprimirPdf>(Path("named/primeiro.pdf"), record), "OK");
  EXPECT_EQ(Call<MDFe_ImprimirPdf>("", record), "OK");
  EXPECT_EQ(Call<MDFe_ImprimirPdf>(Path("other"), record), "OK");
  EXPECT_EQ(Call<MDFe_ImprimirPdf>(Path("Notas.Fiscais"), record), "OK");
  EXPECT_THAT(Files("named"), ElementsAre("named/primeiro.pdf"));
  EXPECT_THAT(Files("pdf"), ElementsAre("pdf/" + key + "-mdfe.pdf"));
  EXPECT_THAT(Files("other"), ElementsAre("other/" + key + "-mdfe.pdf"));
  EXPECT_THAT(Files("Notas.Fiscais"), ElementsAre("Notas.Fiscais/" + key + "-mdfe.pdf"));
}

TEST_F(MDFePrinting, FollowsTheTemplateBesideTheProgramAndNamesItWhenItIsMissing) {
  const std::vector<std::string> protocol = Authorise(2);
  const std::string record = Record();

  // Read anew for every PDF, so an edit shows at the next one.
  std::string layout = Read(kTemplate);
  ASSERT_THAT(layout, HasSubstr(kHeading));
  layout = ReplaceAll(layout, kHeading, "MANIFESTO DA FILIAL CURITIBA");
  platform::RemoveFile(Path(kTemplate));
  platform::AppendToFile(Path(kTemplate), layout);
  EXPECT_THAT(PdfOf(record, protocol[4]),
              AllOf(HasSubstr("MANIFESTO DA FILIAL CURITIBA"), Not(HasSubstr(kHeading)), HasSubstr(protocol[2])));

  platform::RemoveFile(Path(kTemplate));
  EXPECT_EQ(Call<MDFe_ImprimirPdf>(Path("other"), record),
            "Caminho do arquivo de impressão do DAMDFe \"" + Path(kTemplate) + "\" inválido.");
  EXPECT_THAT(Files("other"), testing::IsEmpty());
}

TEST_F(MDFePrinting, PrintsTheCurrentOrTheGivenManifestThroughThePreview) {
  Authorise(3);
  const std::string record = Record();
  const std::string expected =
      platform::kPathDelimiter == '/' ? "Erro ao visualizar. Não há ambiente gráfico (DISPLAY)" : "OK";
  previews_.PrintFirst();
  EXPECT_EQ(Call<MDFe_Imprimir>(ZarvoFlag{0}), expected);
  EXPECT_EQ(Call<MDFe_ImprimirXML>(record, ZarvoFlag{1}), expected);
  if (expected == "OK") {
    EXPECT_THAT(previews_.Closed(), ElementsAre(StartsWith("Manifesto"), StartsWith("Manifesto")));
    // The system says each time that there is no printer, and the user gives up.
    EXPECT_THAT(previews_.Notices(), ElementsAre(HasSubstr("install a printer"), HasSubstr("install a printer")));
  }
  EXPECT_THAT(Call<MDFe_DadosRetorno>(), StartsWith("100|"));

  EXPECT_EQ(Call<MDFe_ImprimirXML>("", ZarvoFlag{0}), "Não foi possível ler o XML: O XML está vazio.");
  EXPECT_THAT(Call<MDFe_Imprimir>(ZarvoFlag{0}), HasSubstr("Nenhum MDF-e ativo"));
}

TEST_F(MDFePrinting, PrintsEveryLineOfLongRemarksThroughBothForms) {
  std::vector<std::string> lines;
  // The manifest is written without accents.
  for (int i = 1; i <= 120; ++i) lines.push_back("Linha " + std::to_string(i) + " da observacao");
  Start();
  Fill(4);
  ASSERT_EQ(Call<MDFe_infAdic>("", Join(lines, "|")), "OK");
  ASSERT_EQ(Call<MDFe_Enviar>(), "OK");
  const std::string key = FieldsOf(Call<MDFe_DadosRetorno>()).at(4);
  const std::string record = Record();

  const std::string text = PdfOf(record, key);
  std::vector<std::string> missing;
  for (const std::string& line : lines) {
    if (!zarvo::Contains(text, line + '\n')) missing.push_back(line);
  }
  EXPECT_THAT(missing, testing::IsEmpty());
  EXPECT_THAT(authority_.PdfBarcodes(Read("pdf/" + key + "-mdfe.pdf")), Contains(HasSubstr(key)));

  // The banded form is laid out whole before the preview, which Linux has no screen for.
  const std::string expected =
      platform::kPathDelimiter == '/' ? "Erro ao visualizar. Não há ambiente gráfico (DISPLAY)" : "OK";
  previews_.PrintFirst();
  EXPECT_EQ(Call<MDFe_Imprimir>(ZarvoFlag{0}), expected);
  EXPECT_EQ(Call<MDFe_ImprimirXML>(record, ZarvoFlag{0}), expected);
}

}  // namespace
}  // namespace zarvo::test
