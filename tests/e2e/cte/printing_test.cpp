// The DACTE through the built library: as a PDF of an authorised CT-e, in a preview, and after a send or a letter.

#include <gmock/gmock.h>

#include "base/text.h"
#include "e2e/cte/cte_host.h"
#include "e2e/host/message_windows.h"
#include "platform/files.h"

namespace zarvo::test {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

using CTePrinting = CTeHost;

TEST_F(CTePrinting, WritesThePdfOfAnAuthorisedCTeAndDiscardsIt) {
  const std::vector<std::string> protocol = Authorise(Form::kRoad, 1);
  const std::string& key = protocol[4];
  const std::string record = Record();

  EXPECT_EQ(Call<CTe_ImprimirPdf>(record, Path("pdf"), ZarvoFlag{0}), "OK");
  EXPECT_THAT(Files("pdf"), ElementsAre("pdf/" + key + "-cte.pdf"));
  const std::string text = authority_.PdfText(Read("pdf/" + key + "-cte.pdf"));
  EXPECT_THAT(
      text, AllOf(HasSubstr(InGroupsOfFour(key)), HasSubstr(protocol[2]), HasSubstr("Transportes Sao Joao Ltda"),
                  HasSubstr("CNPJ/CPF 11.444.777/0001-61"), HasSubstr("VALOR A RECEBER\n 1.500,00"),
                  HasSubstr("CT-e SEM VALOR FISCAL - AMBIENTE DE HOMOLOGAÇÃO"), HasSubstr("DATA / HORA DA IMPRESSÃO")));
  EXPECT_THAT(authority_.PdfBarcodes(Read("pdf/" + key + "-cte.pdf")), testing::Contains(key));

  // The CT-e that was printed is not the current one: there is none.
  EXPECT_THAT(Call<CTe_Compl>("", "", "", "Outra"), HasSubstr("Nenhum CT-e ativo"));
  EXPECT_EQ(Call<CTe_ImprimirPdf>("<semCTe/>", Path("pdf"), ZarvoFlag{0}), "List index out of bounds (0)");
  EXPECT_THAT(Call<CTe_ImprimirPdf>(record.substr(0, 200), Path("pdf"), ZarvoFlag{0}),
              StartsWith("Não foi possível ler o XML: "));

  platform::AppendToFile(Path("blocked"), "not a folder");
  EXPECT_THAT(Call<CTe_ImprimirPdf>(record, Path("blocked/pdf"), ZarvoFlag{0}),
              AllOf(StartsWith("Erro ao gerar PDF"), HasSubstr("não pode ser criado")));
}

// As the example host passes it: the XML that ends CTe_Enviar's answer, in the UTF-8 that it declares, whatever the
// host's code page is.
TEST_F(CTePrinting, PrintsTheXmlOfTheAnswerAsItsDeclarationSays) {
  Start();
  Fill(Form::kRoad, 1, "12345678");
  ASSERT_EQ(Call<CTe_Compl>("", "", "Operador 7", "Pedido: Nº 123, Conceição"), "OK");
  // As the library writes every text, without the accents.
  const std::string remark = "Pedido: Nº 123, Conceicao";
  const std::string answer = Call<CTe_Enviar>(1);
  ASSERT_THAT(answer, StartsWith("100|"));
  const std::string xml = answer.substr(answer.find("|<") + 1);
  ASSERT_THAT(xml, HasSubstr("<xObs>" + remark + "</xObs>"));

  // A text that a host put into the XML itself keeps its accents: a byte of Windows-1252 amid the UTF-8 is read as
  // what it was written for, and what a browser pastes prints as it shows.
  const std::string accented = "Pedido: Nº 123, Conceição";
  const struct {
    const char* name;
    std::string xml;
    std::string printed;
  } cases[] = {
      {"as answered", xml, remark},
      {"with one byte of Windows-1252", ReplaceAll(xml, remark, "Pedido: N\xBA 123, Conceição"), accented},
      {"decomposed, with invisible characters",
       ReplaceAll(xml, remark, "Pedido:\u00A0Nº 123,\u200F Conc\u200Beic\u0327a\u0303o\u2069"), accented},
  };
  for (const auto& [name, bytes, printed] : cases) {
    SCOPED_TRACE(name);
    const std::string folder = std::string("pdf/") + name;
    ASSERT_EQ(Call<CTe_ImprimirPdf>(Bytes{bytes}, Path(folder), ZarvoFlag{0}), "OK");
    const std::vector<std::string> pdf = Files(folder);
    ASSERT_THAT(pdf, testing::SizeIs(1));
    EXPECT_THAT(authority_.PdfText(Read(pdf.front())), HasSubstr(printed));
  }
}

// A folder stays for the PDFs that follow; a file named with the path is that call's alone.
TEST_F(CTePrinting, AFileNamedByThePathIsThatPdfsAlone) {
  const std::string key = Authorise(Form::kRoad, 4)[4];
  const std::string record = Record();
  ASSERT_EQ(Call<CTe_ImprimirPdf>(record, Path("pdf"), ZarvoFlag{0}), "OK");
  platform::RemoveFile(Path("pdf/" + key + "-cte.pdf"));

  EXPECT_EQ(Call<CTe_ImprimirPdf>(record, Path("named/primeiro.pdf"), ZarvoFlag{0}), "OK");
  EXPECT_EQ(Call<CTe_ImprimirPdf>(record, "", ZarvoFlag{0}), "OK");
  EXPECT_EQ(Call<CTe_ImprimirPdf>(record, Path("other"), ZarvoFlag{0}), "OK");
  EXPECT_EQ(Call<CTe_ImprimirPdf>(record, Path("Notas.2026"), ZarvoFlag{0}), "OK");
  EXPECT_THAT(Files("Notas.2026"), ElementsAre("Notas.2026/" + key + "-cte.pdf"));
  EXPECT_THAT(Files("named"), ElementsAre("named/primeiro.pdf"));
  EXPECT_THAT(Files("pdf"), ElementsAre("pdf/" + key + "-cte.pdf"));
  EXPECT_THAT(Files("other"), ElementsAre("other/" + key + "-cte.pdf"));
}

// After a PDF export the printer prints without a preview, and here there is no printer: the send and the letter
// answer as they would have without printing.
TEST_F(CTePrinting, AFailingPrintAfterTheAuthorisationLeavesItsAnswer) {
  const std::vector<std::string> first = Authorise(Form::kRoad, 2);
  EXPECT_EQ(Call<CTe_ImprimirPdf>(Record(), Path("pdf"), ZarvoFlag{0}), "OK");
  const std::size_t previews = previews_.Closed().size();

  const std::vector<std::string> second = Authorise(Form::kRoad, 3);
  EXPECT_THAT(second[2], IsDigits(15));
  EXPECT_THAT(second[5], HasSubstr("<nProt>" + second[2] + "</nProt>"));
  EXPECT_THAT(Files("CTe/Autorizados"), testing::SizeIs(2));

  ASSERT_EQ(Call<CTe_CrtCorrecao>(second[4], cnpj_, "10/03/2026 15:00:00", 1, 2), "OK");
  ASSERT_EQ(Call<CTe_CrtCorrecaoItem>("compl", "xObs", "Entregar na doca 4", 0), "OK");
  const std::vector<std::string> letter = FieldsOf(Call<CTe_CrtCorrecaoEnviar>());
  ASSERT_EQ(letter.size(), 6U);
  EXPECT_EQ(letter[0], "135") << letter[1];

  EXPECT_THAT(Files("pdf"), ElementsAre("pdf/" + first[4] + "-cte.pdf"));
  EXPECT_EQ(previews_.Closed().size(), previews);
  ExpectEveryRegisteredEventKept("CTe");
}

// Windows shows the preview, whose print button finds no printer here; Linux has no screen for it.
TEST_F(CTePrinting, PrintsThroughThePreview) {
  Authorise(Form::kRoad, 6);
  const std::string record = Record();
  previews_.PrintFirst();
  std::string answer;
  const std::vector<std::string> shown = MessagesShownBy([&] { answer = Call<CTe_Imprimir>(record, ZarvoFlag{1}); });
  if (platform::kPathDelimiter == '/') {
    EXPECT_EQ(answer, "Erro ao visualizar. Não há ambiente gráfico (DISPLAY)");
    EXPECT_THAT(shown, IsEmpty());
  } else {
    EXPECT_EQ(answer, "OK");
    // The system says that there is no printer, and the user gives up.
    EXPECT_THAT(previews_.Notices(), ElementsAre(HasSubstr("install a printer")));
    EXPECT_THAT(shown, IsEmpty());
    // That of the send, and that of the export.
    EXPECT_THAT(previews_.Closed(), ElementsAre("DACT-e ", "DACT-e "));
  }
  EXPECT_THAT(Call<CTe_Compl>("", "", "", "Outra"), HasSubstr("Nenhum CT-e ativo"));
  EXPECT_EQ(Call<CTe_Imprimir>("", ZarvoFlag{0}), "Não foi possível ler o XML: O XML está vazio.");
}

}  // namespace
}  // namespace zarvo::test
