/*
 * Prints an authorised sample sale through the receipt component and judges the result in three
 * ways. Captured prints are compared as plain words, their shapes are checked for overlaps and
 * small type, and PDFs are read back by outside tools. The fixture gives each test a new printer,
 * note, capture and folder, so tests may alter them freely. A table of variants changes printer
 * and note, then runs the same checks on both the sale and its cancellation. The remaining tests
 * cover page breaks, notes taken from the component, file names and failures.
 */
#include <functional>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "base/text.h"
#include "nfe/ZUZeNFe.h"
#include "nfe/sample_notes.h"
#include "reports/engine/pdf.h"
#include "reports/nfce/ZUZeNFeDANFCeFortes.h"
#include "reports/nfce/sample_sale.h"
#include "reports/page_checks.h"
#include "reports/pdf_judges.h"
#include "reports/sample_logo.h"
#include "support/temp_folder.h"

namespace zarvo::reports {
namespace {

using namespace nfe;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using Danfce = TZUZeNFeDANFCeFortes;

/// The pages' texts in reading order, with one blank between any two words.
std::string Words(const std::vector<Page>& pages) {
  // Line breaks turn into blanks and repeated blanks shrink to one, so an expected passage may run
  // across wrapped lines, cells and sections. That lets a passage prove what stands next to what.
  return RemoverEspacosDuplos(ChangeLineBreak(test::TextOf(pages), " "));
}

class Receipt : public testing::Test {
 protected:
  // Needs at least one captured print. The next print may move the vector's contents, so don't
  // hold the reference across it.
  const Document& LastJob() const { return prints_.jobs.back().document; }

  Danfce printer_;
  TNFe note_ = test::AuthorisedSale();
  test::CapturedPrints prints_;
  test::TempFolder folder_;
};

TEST_F(Receipt, SaysEverythingInOrder) {
  printer_.ImprimirDANFE(&note_);
  EXPECT_EQ(LastJob().name, fmt::format("{}-nfe.xml", test::kSaleKey));
  // Comparing the whole text also catches additions and a changed order. The amounts follow from
  // the sample: 0,75 x 18,00 = 13,50; 2 x 24,90 - 4,80 = 45,00; 13,50 + 49,80 + 41,50 = 104,80,
  // less 4,80 is 100,00. Payments of 50,00 and 60,00 leave 10,00 of change.
  EXPECT_EQ(
      Words(LastJob().pages),
      "CNPJ: 11.222.333/0001-81 Comércio Exemplo Ltda Rua das Flores, 100 Centro - São Paulo - SP 01001-000 "
      "Fone: (11)3333-4444 I.E.: 110.042.490.114 DOCUMENTO AUXILIAR DA NOTA FISCAL DE CONSUMIDOR ELETRÔNICA "
      "# Cód Descrição Qtd Un Vl Unit. Vl Total 001 1042 Pão francês 0,75 KG X 18,00 13,50 "
      "002 2210 Café torrado e moído tradicional, pacote de 500 g 2 UN X 24,90 49,80 Desconto -4,80 "
      "Valor Líquido 45,00 003 3007 Queijo minas padrão 1 UN X 41,50 41,50 QTD. TOTAL DE ITENS 003 "
      "VALOR TOTAL R$ 104,80 Descontos R$ -4,80 VALOR A PAGAR R$ 100,00 FORMA DE PAGAMENTO Valor Pago "
      "Dinheiro 50,00 Cartão de Crédito Elo 60,00 Troco R$ 10,00 Consulte pela Chave de Acesso em "
      "https://www.nfce.fazenda.sp.gov.br/consulta 3526 0311 2223 3300 0181 6500 1000 0010 0114 8291 3753 "
      "CONSUMIDOR CPF: 529.982.247-25 Maria Souza NFC-e nº 000001001 Série 001 10/03/2026 14:30:00 "
      "Protocolo de Autorização: 135260000012345 Data de Autorização 10/03/2026 14:30:02 "
      "Obrigado pela preferência! Volte sempre Tributos Totais Incidentes(Lei Federal 12.741/12): R$ 17,35 Zarvo ");
}

TEST_F(Receipt, AnEventsSaysEverythingInOrder) {
  printer_.ImprimirEVENTO(&note_);
  EXPECT_EQ(LastJob().name, fmt::format("{}-cancelado-nfe.xml", test::kSaleKey));
  // Unlike the sale, this form shows the trade name without ImprimeNomeFantasia being set here,
  // and lists neither items nor amounts.
  EXPECT_EQ(Words(LastJob().pages),
            "Mercearia São João Comércio Exemplo Ltda CNPJ:11222333000181 IE:110042490114 Rua das Flores, 100 Centro - "
            "São Paulo - SP 01001-000 Fone: (11)3333-4444 I.E.: 110.042.490.114 DANFE NFC-e - Documento Auxiliar "
            "da Nota Fiscal Eletrônica para Consumidor Final DOCUMENTO CANCELADO "
            "AREA DE MENSAGEM DE INTERESSE DO CONTRIBUINTE Obrigado pela preferência! Volte sempre CONSUMIDOR "
            "CONSUMIDOR CPF: 529.982.247-25 Maria Souza Número 000001001 - Série 001 "
            "Emissão 10/03/2026 14:30:00 - Via Estabelecimento "
            "Consulte pela Chave de Acesso em https://www.nfce.fazenda.sp.gov.br/consulta CHAVE DE ACESSO "
            "3526 0311 2223 3300 0181 6500 1000 0010 0114 8291 3753 Consulta via leitor de QR Code "
            "Protocolo de Autorização: 135260000012345 10/03/2026 14:30:02 Zarvo ");
}

// One row of the table. Each passage is a substring to be found, and `neither_shows` is checked
// against both prints. Lists left out are empty and check nothing. The name becomes part of a test
// name, so keep it to letters and digits.
struct Variant {
  const char* name;
  std::function<void(Danfce&, TNFe&)> arrange;
  std::vector<const char*> sale_shows;
  std::vector<const char*> cancellation_shows;
  std::vector<const char*> neither_shows;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in Variant's namespace.
// PrintToStringParamName then takes the test's name from it.
void PrintTo(const Variant& variant, std::ostream* out) { *out << variant.name; }

// Strains the layout with wide letters, huge amounts and codes of 60 digits that have no blank to
// break at. The overlap and paper checks in ExpectLastJob do the judging; the texts expected are
// few.
void MakeEverythingLong(Danfce& printer, TNFe& note) {
  const std::string name = "Wwwwwwwww Mmmmmmmmm Wwwwwwwww Mmmmmmmmm Wwwwwwwww Mmmmmmmmmm";
  const TEndereco address{name, name, name, name, 0, name, "SP", 1001000, 0, "", "11333344445555"};
  printer.ImprimeNomeFantasia = true;
  printer.DescricaoPagamentos.insert(icaAutorizacao);
  note.Emit.xNome = note.Emit.xFant = note.Dest.xNome = note.procNFe.xMsg = name;
  note.Emit.EnderEmit = note.Dest.EnderDest = address;
  // Index 1 is the second item, the one with a discount, and the second payment.
  note.Det[1].Prod.cProd = note.pag[1].cAut = std::string(60, '8');
  note.Det[1].Prod.xProd = name + name;
  note.Det[1].Prod.vUnCom = 99'999'999'999.99;
  note.Det[1].Prod.vProd = note.Total.ICMSTot.vNF = note.pag[1].vPag = 9'999'999'999'999.99_cur;
  // The bar stands for a line break, which Words turns into a blank: "lote 7 validade 2027".
  note.Det[1].infAdProd = "lote 7|validade 2027";
}

// Many passages take in a neighbour to fix the place of a notice: "#" opens the item table, "3753"
// ends the access key, and 14:30:02 ends the authorisation. Rows start from the fixture's
// defaults, so they set only what differs.
const Variant kVariants[] = {
    {"Homologation",
     [](Danfce& printer, TNFe& note) {
       note.Ide.tpAmb = taHomologacao;
       note.procNFe.xMsg = "Aviso do fisco";
       printer.Cancelada = true;
     },
     {"ELETRÔNICA EMITIDA EM AMBIENTE DE HOMOLOGAÇÃO SEM VALOR FISCAL #",
      "14:30:02 NFC-e CANCELADA EMITIDA EM AMBIENTE DE HOMOLOGAÇÃO SEM VALOR FISCAL Aviso do fisco"},
     {"EMITIDA EM AMBIENTE DE HOMOLOGAÇÃO - SEM VALOR FISCAL Número", "3753 NFC-e CANCELADA Aviso do fisco"}},
    {"Contingency",
     [](Danfce& printer, TNFe& note) {
       note.Ide.tpEmis = teOffLine;
       // Clearing the protocol makes the note pending, so the notice follows the time of issue,
       // 14:30:00, instead of the authorisation's 14:30:02.
       note.procNFe = {};
       printer.ViaConsumidor = true;
     },
     {"ELETRÔNICA EMITIDA EM CONTINGÊNCIA Pendente de Autorização #", "8291 3753",
      "14:30:00 Via Consumidor EMITIDA EM CONTINGÊNCIA Pendente de Autorização"},
     {"EMITIDA EM CONTINGÊNCIA Número", "- Via Consumidor", "NFC-E NÃO ENVIADA PARA SEFAZ", "Autorização: Zarvo"}},
    {"ContingencyAuthorised",
     [](Danfce&, TNFe& note) {
       note.Ide.tpEmis = teOffLine;
       // The protocol number remains and only its time goes. The number alone is enough to stop
       // \"Pendente\", and the sale runs straight on to the message with no date label between.
       note.procNFe.dhRecbto = {};
     },
     {"135260000012345 Obrigado"},
     {"EMITIDA EM CONTINGÊNCIA", "135260000012345 Zarvo"},
     {"Pendente"}},
    {"NotSentAndAnonymous",
     [](Danfce& printer, TNFe& note) {
       // No protocol and no contingency: both prints must withhold the access key, hence "8291
       // 3753" among the absent texts.
       note.procNFe = {};
       note.Dest.CNPJCPF = note.InfAdic.infCpl = printer.Sistema = "";
       // The number then appears as 1001 instead of 000001001, while the series keeps its zeros.
       printer.FormatarNumeroDocumento = false;
     },
     {"PARA SEFAZ CONSUMIDOR NÃO IDENTIFICADO NFC-e nº 1001 Série 001 10/03/2026 14:30:00 Via Empresa", "Projeto ZUZe"},
     {"CONSUMIDOR NÃO IDENTIFICADO Número 1001", "Projeto ZUZe"},
     {"8291 3753", "Maria", "AREA DE MENSAGEM"}},
    {"Foreigner",
     [](Danfce&, TNFe& note) { note.Dest.idEstrangeiro = "AB123"; },
     {"CONSUMIDOR Id. Estrangeiro: AB123 Maria"},
     {"CONSUMIDOR ID Estrangeiro: AB123 Maria"}},
    {"Delivery",
     [](Danfce& printer, TNFe& note) {
       note.Dest = test::MinimalNFe().Dest;
       note.Entrega = {note.Dest.EnderDest, "", "Portaria"};
       // The bar inside the value breaks the line, so the text reads "Carlos Caixa 2".
       note.InfAdic.obsCont = {{"Vendedor", "Carlos|Caixa 2"}};
       printer.ImprimeTributos = trbSeparadamente;
       // The total is the sum of the parts, 1,00 + 0,00 + 2,00 = 3,00, and the state's share is
       // printed even though it is zero.
       printer.vTribFed = 1;
       printer.vTribMun = 2;
     },
     {"CONSUMIDOR CNPJ: ", "SA Avenida Paulista 100 Centro Sao Paulo NFC-e", "Vendedor: Carlos Caixa 2 Obrigado",
      "sempre INFORMAÇÕES SOBRE A ENTREGA Portaria Avenida Paulista 100 Centro Sao Paulo SP",
      "Tributos Incidentes Lei Federal 12.741/12 - Total R$ 3,00 Federal R$ 1,00 Estadual R$ 0,00 Municipal R$ 2,00"}},
    {"Additions",
     [](Danfce&, TNFe& note) {
       // Item 2 gives 49,80 - 4,80 + 2,00 = 47,00. Item 3 gives 41,50 + 2,00 + 1,00 + 0,50 =
       // 45,00, with insurance and other costs joined as one Acréscimo of 1,50. The note's vNF
       // isn't adjusted, so the last passage stops before its amount.
       note.Det[1].Prod.vFrete = note.Det[2].Prod.vFrete = 2;
       note.Det[2].Prod.vSeg = note.Total.ICMSTot.vSeg = 1;
       note.Det[2].Prod.vOutro = note.Total.ICMSTot.vOutro = 0.5_cur;
       note.Total.ICMSTot.vFrete = 4;
     },
     {"Desconto -4,80 Frete +2,00 Valor Líquido 47,00", "41,50 Frete +2,00 Acréscimo +1,50 Valor Líquido 45,00",
      "-4,80 Frete R$ +4,00 Acréscimos R$ +1,50 VALOR A PAGAR"}},
    {"OnlyRelievedIcms",
     [](Danfce& printer, TNFe& note) {
       // Moves the 4,80 from the discount to the relieved ICMS and leaves the discount at zero, so
       // the printed -4,80 can only come from the latter.
       note.Total.ICMSTot.vICMSDeson = std::exchange(note.Total.ICMSTot.vDesc, 0);
       printer.ExibeICMSDesoneradoComoDesconto = true;
     },
     {"Descontos R$ -4,80 VALOR A PAGAR R$ 100,00"}},
    {"Bare",
     [](Danfce& printer, TNFe& note) {
       note.Total.ICMSTot.vDesc = note.pag.vTroco = 0;
       // Services add to goods: 1.000,00 + 104,80 = 1.104,80. With no discount the total is
       // followed directly by the payments, and the item count stays although the items are
       // hidden.
       note.Total.ISSQNtot.vServ = 1000;
       printer.ImprimeItens = false;
       printer.ImprimeTributos = trbNenhum;
     },
     {"ELETRÔNICA QTD. TOTAL DE ITENS 003 VALOR TOTAL R$ 1.104,80 FORMA"},
     {},
     {"Troco", "Tributos"}},
    {"OneLineWithLogoAbove",
     [](Danfce& printer, TNFe& note) {
       printer.SetImprimeEmUmaLinha(true);
       // Item 2 has a discount of 4,80, yet its 49,80 must be followed at once by item 003.
       printer.ImprimeDescAcrescItem = false;
       printer.Logo = test::SampleLogo();
       // The note's own change is zero, so the 5,00 expected must come from the printer's field.
       printer.vTroco = 5;
       note.pag.vTroco = 0;
     },
     {"002 2210 Café torra 2 UN X 24,90 49,80 003", "Troco R$ 5,00"}},
    {"TwoLinesWithLogoAndCodeAtTheSide",
     [](Danfce& printer, TNFe& note) {
       // Two lines leave room for 28 characters of the description here, against 10 in the single
       // line above.
       printer.SetImprimeEmDuasLinhas(true);
       printer.ImprimeLogoLateral = printer.ImprimeQRCodeLateral = printer.ImprimeNomeFantasia = printer.Cancelada =
           true;
       printer.Logo = test::SampleLogo();
       note.Ide.tpAmb = taHomologacao;
     },
     {"Mercearia São João CNPJ", "002 2210 Café torrado e moído tradici 2 UN", "3753 NFC-e CANCELADA CONSUMIDOR CPF",
      "14:30:02 EMITIDA EM AMBIENTE DE HOMOLOGAÇÃO SEM VALOR FISCAL Obrigado"}},
    {"LongTexts", MakeEverythingLong, {"lote 7 validade 2027", "VALOR A PAGAR R$ 9.999.999.999.999,99"}},
    {"NarrowRollWithLargeLogo",
     [](Danfce& printer, TNFe&) {
       // Expects no passages: a narrow roll with a wide logo and the code at the side is judged by
       // the layout checks alone.
       printer.LarguraBobina = 219;
       printer.MargemEsquerda = printer.MargemDireita = 1;
       printer.ExpandeLogoMarca = printer.ImprimeQRCodeLateral = true;
       printer.Logo = test::SampleLogo(400, 100);
     }},
};

class ReceiptVariant : public Receipt, public testing::WithParamInterface<Variant> {
 protected:
  void ExpectLastJob(std::string_view kind, const std::vector<const char*>& shown) const {
    const std::string words = Words(LastJob().pages);
    for (const char* text : shown) EXPECT_THAT(words, HasSubstr(text));
    for (const char* text : GetParam().neither_shows) EXPECT_THAT(words, Not(HasSubstr(text)));
    // Stricter than the default of 4.
    EXPECT_THAT(test::LayoutFaults(LastJob().pages, /*least_font_size=*/5), IsEmpty());
    // KeepPages writes only when its folder is set, but ToPdf runs regardless, so each variant
    // also goes through the PDF writer. A kept name looks like "sale-Bare".
    test::KeepPages(ToPdf(LastJob()), fmt::format("{}-{}", kind, GetParam().name));
  }
};

TEST_P(ReceiptVariant, ShowsItsTextsAndNothingOverlaps) {
  // Set before `arrange`, so a variant could still override it.
  printer_.FormularioContinuo = true;
  GetParam().arrange(printer_, note_);
  printer_.ImprimirDANFE(&note_);
  ExpectLastJob("sale", GetParam().sale_shows);
  // Prints the same note with the same printer again, so whatever the first print changed in them
  // would show here.
  printer_.ImprimirDANFECancelado(&note_);
  ExpectLastJob("cancellation", GetParam().cancellation_shows);
}

// Names come out as Receipt/ReceiptVariant.ShowsItsTextsAndNothingOverlaps/Bare, which helps when
// filtering for one variant.
INSTANTIATE_TEST_SUITE_P(Receipt, ReceiptVariant, testing::ValuesIn(kVariants), testing::PrintToStringParamName());

TEST_F(Receipt, IsAnEightyMillimetrePdfThatOutsideToolsRead) {
  printer_.SetPathPDF(folder_.Path("cupons/"));
  printer_.ImprimirDANFEPDF(&note_);
  const std::string name = fmt::format("cupons/{}-nfe.pdf", test::kSaleKey);
  EXPECT_EQ(printer_.ArquivoPDF(), folder_.Path(name));
  const std::string pdf = folder_.Read(name);
  test::KeepPages(pdf, "sale");
  // In points, at 72 to the inch: 80 mm / 25.4 x 72 = 226.772, and 400 mm gives 1133.86.
  EXPECT_THAT(test::PdfProperty(pdf, "Page size"), testing::StartsWith("226.772 x 1133.86"));
  for (const char* text : {"Pão francês", "VALOR A PAGAR R$ 100,00", "3526 0311 2223", "135260000012345"}) {
    EXPECT_THAT(test::PdfText(pdf), HasSubstr(text));
  }
  EXPECT_THAT(test::PdfBarcodes(pdf), ElementsAre(note_.infNFeSupl.qrCode));

  std::string side;
  std::string event;
  // PdfBarcodes looks at page 1 unless told otherwise; a continuous form keeps the code on that
  // page.
  printer_.ImprimeQRCodeLateral = printer_.FormularioContinuo = true;
  printer_.ImprimirDANFEResumidoPDF(side, &note_);
  printer_.ImprimirEVENTOPDF(event, &note_);
  EXPECT_THAT(test::PdfText(side), Not(HasSubstr("Pão")));
  for (const std::string& other : {side, event})
    EXPECT_THAT(test::PdfBarcodes(other), ElementsAre(note_.infNFeSupl.qrCode));
}

TEST_F(Receipt, ThreeHundredItemsRunOnOverPagesOrMakeOneLongPage) {
  note_.Det.clear();
  for (int number = 1; number <= 300; ++number) note_.Det.push_back(test::SampleItem(number));
  for (const bool continuous : {false, true}) {
    printer_.FormularioContinuo = continuous;
    printer_.ImprimirDANFE(&note_);
    // One page exactly when the form is continuous, more than one otherwise.
    EXPECT_EQ(LastJob().pages.size() == 1, continuous);
    EXPECT_THAT(test::LayoutFaults(LastJob().pages), IsEmpty());
    const std::string text = test::PdfText(ToPdf(LastJob()));
    for (int number = 1; number <= 300; ++number)
      ASSERT_TRUE(Contains(text, fmt::format("{0:03} P{0} Caneta", number)));
    EXPECT_TRUE(Contains(text, "QTD. TOTAL DE ITENS 300") && Contains(text, "Zarvo"));
  }
}

TEST_F(Receipt, TheComponentGivesTheNotesAndWhatTheyLack) {
  // With no note passed, the notes come from the component, so a printer without one has to throw.
  EXPECT_THAT([&] { printer_.ImprimirDANFE(); },
              testing::ThrowsMessage<EZUZeException>("Componente ZUZeNFe não atribuído"));
  TZUZeNFe component;
  component.Configuracoes.WebServices.QuebradeLinha = ";";
  component.SetDANFE(&printer_);
  // A component whose list is empty is an error as well.
  EXPECT_THROW(printer_.ImprimirDANFE(), EZUZeException);

  // With the note's own addresses gone, the consultation address and the QR code must be those
  // that the component works out.
  note_.infNFeSupl = {};
  // The component's line break was set to ";" above, so this prints as two lines, which Words
  // joins as "um dois".
  note_.InfAdic.infCpl = "um;dois";
  component.NotasFiscais.Add().NFe = note_;
  printer_.ImprimirDANFE();
  EXPECT_THAT(Words(LastJob().pages), HasSubstr(component.GetURLConsultaNFCe(35, taProducao, kLayout400)));
  EXPECT_THAT(Words(LastJob().pages), HasSubstr("um dois"));
  EXPECT_THAT(test::PdfBarcodes(ToPdf(LastJob())), ElementsAre(component.GetURLQRCode(note_)));

  note_.Ide.modelo = kModeloNFe;
  printer_.ImprimirDANFE(&note_);
  EXPECT_THAT(Words(LastJob().pages), HasSubstr("NFC-e nº 000001001"));
}

// A single note takes the chosen name, cupom.pdf. Once the list holds two, the name would be the
// same for both, so each file is named after its note's ID without "NFe", and ArquivoPDF gives the
// last one written.
TEST_F(Receipt, EachOfSeveralNotesGetsItsOwnFileWhateverTheChosenName) {
  TZUZeNFe component;
  component.SetDANFE(&printer_);
  printer_.SetNomeDocumento(folder_.Path("cupom"));
  component.NotasFiscais.Add().NFe = note_;
  printer_.ImprimirDANFEPDF();
  note_.infNFe.ID = "NFe42";
  component.NotasFiscais.Add().NFe = note_;
  printer_.ImprimirDANFEPDF();
  EXPECT_THAT(folder_.Files(), ElementsAre(fmt::format("{}-nfe.pdf", test::kSaleKey), "42-nfe.pdf", "cupom.pdf"));
  EXPECT_EQ(printer_.ArquivoPDF(), folder_.Path("42-nfe.pdf"));
}

TEST_F(Receipt, NoFileIsNeverASuccess) {
  const std::string no_picture = folder_.Write("logo.png", "text");
  // A logo that isn't a picture, a folder path that leads through a file, and a roll without
  // width.
  const std::function<void(Danfce&)> faults[] = {
      [&](Danfce& printer) { printer.Logo = no_picture; },
      [&](Danfce& printer) { printer.SetPathPDF(no_picture + "/pdf/"); },
      [](Danfce& printer) { printer.LarguraBobina = 0; },
  };
  for (const auto& fault : faults) {
    // A new printer for each fault keeps one from hiding another. The good path is set first
    // because the second fault replaces it.
    Danfce printer;
    printer.SetPathPDF(folder_.Path());
    fault(printer);
    EXPECT_THROW(printer.ImprimirDANFEPDF(&note_), EZUZeException);
    EXPECT_EQ(printer.ArquivoPDF(), "");
  }
  // Only the logo may remain: a failed print leaves no partial PDF behind.
  EXPECT_THAT(folder_.Files(), ElementsAre("logo.png"));
}

}  // namespace
}  // namespace zarvo::reports
