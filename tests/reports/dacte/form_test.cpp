/*
 * Lays out the printed form of a CT-e on A4 and on A5 landscape and checks the result as text and
 * shapes, without a printer. Sample documents are altered, authorised and passed through the
 * fixture, and the tests then search the text of the pages, compare heights or look for layout
 * faults. Several tests cover the limits at which documents run on to another page. Others cover
 * which bands appear for each kind of document, and what the printer's settings change.
 */
#include <algorithm>
#include <functional>
#include <iterator>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "base/text.h"
#include "cte/ZUZeCTe.h"
#include "dfe/validation/access_key.h"
#include "reports/dacte/forms.h"
#include "reports/dacte/sample_dactes.h"
#include "reports/dacte/texts.h"
#include "reports/engine/ZUZeDFeReportFortes.h"
#include "reports/page_checks.h"
#include "reports/sample_logo.h"
#include "support/fake_clock.h"
#include "support/temp_folder.h"

namespace zarvo::reports::dacte {
namespace {

using namespace test;
using testing::AllOf;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

// A4 and A5 lay the document out afresh on each call and read printer_ at that moment. A test can
// therefore change a setting or the document between two calls and compare the results. gtest
// makes a new fixture for each test, but inside a loop a setting stays until it is set again.
class DacteForm : public testing::Test {
 protected:
  std::vector<Page> A4(const TCTe& cte) const { return LayOutA4(cte, printer_, SheetFor(kA4, printer_)); }
  std::vector<Page> A5(const TCTe& cte) const { return LayOutA5(cte, printer_, SheetFor(kA5Landscape, printer_)); }
  /// A caption is followed by its value on the next line.
  std::string A4Text(const TCTe& cte) const { return TextOf(A4(cte)); }
  std::string A5Text(const TCTe& cte) const { return TextOf(A5(cte)); }

  // Stands at 10/03/2026 14:30:00 by default, the printing time that the tests below expect.
  FakeClock clock_;
  TZUZeCTeDACTeRL printer_;
};

/// The numbers of the sample NF-e that a page lists.
std::vector<int> InvoicesOn(const Page& page) {
  std::vector<int> numbers;
  for (const std::string& line : SplitLines(TextOf(page))) {
    // The prefix takes five characters: "NF-E 000000021" gives 21. The blank in it keeps captions
    // such as "NF-e" and other kinds of document out of the list.
    if (line.starts_with("NF-E ")) numbers.push_back(StrToInt(line.substr(5)));
  }
  // The order of the texts on a page need not be that of the numbers, so only the set of numbers
  // is compared. A number listed twice still shows, since duplicates are kept.
  std::ranges::sort(numbers);
  return numbers;
}

// Both ends are included, so Range(9, 9) holds one number.
std::vector<int> Range(int first, int last) {
  std::vector<int> numbers;
  for (int number = first; number <= last; ++number) numbers.push_back(number);
  return numbers;
}

// Heights grow downwards: the greater one is lower on the page.
double HeightOf(const Page& page, std::string_view text) { return FindText(page, text).origin.y; }

TEST_F(DacteForm, EverySampleIsCleanOnBothSizesAndFitsOneA4Page) {
  printer_.Logo = SampleLogo();
  for (const TVersaoCTe versao : {ve200, ve300, ve400}) {
    for (const SampleCTe& sample : EverySampleCTe(versao)) {
      SCOPED_TRACE(sample.name + ' ' + VersaoCTeToDbl(versao).ToString());
      const TCTe cte = Authorised(sample.document);
      // Only A4 has to fit on one page; on A5 the same sample may run on.
      EXPECT_THAT(A4(cte), SizeIs(1));
      EXPECT_THAT(LayoutFaults(A4(cte), 6), IsEmpty());
      EXPECT_THAT(LayoutFaults(A5(cte), 4.5), IsEmpty());
    }
  }
}

TEST_F(DacteForm, TheLongestTextsLoseNothing) {
  printer_.Logo = SampleLogo();
  printer_.ExibeResumoCanhoto = true;
  for (const TCTe& sample : {FullCTe(mdRodoviario, ve200), FullCTe(mdAereo), FullCTe(mdAquaviario), FullCTeOS()}) {
    const TCTe cte = WithLongestTexts(Authorised(sample));
    for (const std::vector<Page>& pages : {A4(cte), A5(cte)}) {
      EXPECT_THAT(LayoutFaults(pages), IsEmpty());
      // Wrapping puts line breaks into the long remark, so both sides are reduced to letters and
      // digits before the search. A lost word would still be noticed.
      EXPECT_THAT(OnlyAlphaNum(TextOf(pages)), HasSubstr(OnlyAlphaNum(cte.Compl.xObs)));
    }
  }
}

TEST_F(DacteForm, A4ListsTwentyDocumentsOnItsFirstPageAnd118OnEachFurtherOne) {
  // Twenty is the most that the first page takes, and it must not cause an empty second one.
  EXPECT_THAT(A4(CarryingInvoices(20)), SizeIs(1));

  // 141 is 20 + 118 + 3, so the second page is full and the third one shows where the count goes
  // on.
  TCTe cte = CarryingInvoices(141);
  cte.ide.modal = mdAereo;
  const std::vector<Page> pages = A4(cte);
  ASSERT_THAT(pages, SizeIs(3));
  EXPECT_EQ(InvoicesOn(pages[0]), Range(1, 20));
  EXPECT_EQ(InvoicesOn(pages[1]), Range(21, 138));
  EXPECT_EQ(InvoicesOn(pages[2]), Range(139, 141));
  EXPECT_THAT(TextOf(pages[0]), AllOf(HasSubstr("FOLHA\n1/3\n"), HasSubstr("MODAL AÉREO"),
                                      HasSubstr("RESERVADO AO FISCO"), HasSubstr("Zarvo")));
  // Further pages repeat the header with the key, but neither the receipt stub nor the parties.
  EXPECT_THAT(TextOf(pages[2]), AllOf(HasSubstr("FOLHA\n3/3\n"), HasSubstr(FormatarChaveAcesso(KeyOf(cte))),
                                      Not(HasSubstr("DECLARO")), Not(HasSubstr("REMETENTE"))));
  EXPECT_THAT(LayoutFaults(pages), IsEmpty());
}

TEST_F(DacteForm, A4GoesOnWithTheDocumentsBelowTheBandsThatRanOnToTheSecondPage) {
  TCTe cte = CarryingInvoices(60);
  // Each | becomes a line break, so the remark has 60 lines, too many for the first page. Its rest
  // takes room on the second page that documents would otherwise have.
  for (int line = 1; line <= 60; ++line) cte.Compl.xObs += fmt::format("Observação {}|", line);
  const std::vector<Page> pages = A4(cte);
  ASSERT_THAT(pages, SizeIs(3));
  EXPECT_EQ(InvoicesOn(pages[0]), Range(1, 20));
  EXPECT_THAT(TextOf(pages[1]), HasSubstr("Observação 60"));
  // How many documents fit below the remark is left open. The second and third pages together must
  // give 21 to 60 in order, which rules out a gap, a repeat or a swap between the pages.
  std::vector<int> further = InvoicesOn(pages[1]);
  EXPECT_THAT(further, Not(IsEmpty()));
  std::ranges::copy(InvoicesOn(pages[2]), std::back_inserter(further));
  EXPECT_EQ(further, Range(21, 60));
  EXPECT_THAT(LayoutFaults(pages), IsEmpty());
}

TEST_F(DacteForm, A5ListsEightDocumentsAPage) {
  // With the stub at the foot, A5 prints no receipt declaration, as the last check of this test
  // shows.
  printer_.PosCanhoto = prRodape;
  EXPECT_THAT(A5Text(CarryingInvoices(8)), AllOf(HasSubstr("01/01"), HasSubstr("N° 000.000.123\nSÉRIE: 001"),
                                                 HasSubstr("IMPRESSÃO: 10/03/2026 14:30:00\nZarvo -")));
  // One document more than a page holds, so the second page lists just the ninth.
  const std::vector<Page> pages = A5(CarryingInvoices(9));
  ASSERT_THAT(pages, SizeIs(2));
  EXPECT_EQ(InvoicesOn(pages[0]), Range(1, 8));
  EXPECT_EQ(InvoicesOn(pages[1]), Range(9, 9));
  EXPECT_THAT(TextOf(pages[0]), HasSubstr("01/02"));
  EXPECT_THAT(TextOf(pages[1]), AllOf(HasSubstr("02/02"), HasSubstr("TP DOC.")));
  EXPECT_THAT(TextOf(pages), Not(HasSubstr("DECLARO")));
}

TEST_F(DacteForm, EveryKindOfDocumentIsListed) {
  TCTe cte = Authorised();
  const std::string receipt = SampleAccessKey(65, 77);
  TInfDoc& carried = cte.infCTeNorm.infDoc;
  carried.infNF.emplace_back().nDoc = "55";
  // The key has a blank in front that must not reach the page, and its model, 65, makes the
  // document an NFC-e. The last description has 27 characters, of which A4 keeps 25 and A5 keeps
  // 20.
  carried.infOutros = {{{}, tdNFCe, ' ' + receipt},
                       {{}, tdCFeSAT, "", "9"},
                       {{}, tdDeclaracao, "", "8"},
                       {{}, tdOutros, "123456789012345678901234567", "7"}};
  // The electronic entry carries two keys, numbered 2 and 3. The current layout prints the second,
  // and layout 2.00, set at the end of this test, prints the first.
  const TIdDocAntCollectionItem previous{{{daBL, "U", "", "6"}}, {{SampleAccessKey(57, 2), SampleAccessKey(57, 3)}}};
  cte.infCTeNorm.docAnt.emiDocAnt = {{.CNPJCPF = "52998224725", .idDocAnt = {previous}}};

  const auto entries =
      AllOf(HasSubstr("NFC-e 000000077\n" + FormatarChaveAcesso(receipt)),
            HasSubstr("CF-e SAT\n34.028.316/0001-03\nCF-e SAT.: 9"), HasSubstr("BL\n529.982.247-25\nU-6"),
            HasSubstr("CT-E\n" + FormatarChaveAcesso(SampleAccessKey(57, 3))));
  EXPECT_THAT(A4Text(cte), AllOf(entries, HasSubstr("N. Doc.: 8"), HasSubstr("\n1234567890123456789012345 Doc.: 7")));
  EXPECT_THAT(A5Text(cte),
              AllOf(entries, HasSubstr("Declaração Doc.: 8"), HasSubstr("\n12345678901234567890 Doc.: 7")));
  // On A4 each kind starts a row; on A5 the entries run on.
  EXPECT_GT(HeightOf(A4(cte)[0], "NF-E 0"), HeightOf(A4(cte)[0], "-55"));
  EXPECT_EQ(HeightOf(A5(cte)[0], "NF-E 0"), HeightOf(A5(cte)[0], "-55"));

  // The same document is printed again under the older layout, so only the choice between the two
  // keys can change.
  cte.infCTe.versao = kLayout200;
  EXPECT_THAT(A4Text(cte), HasSubstr("CT-E\n" + FormatarChaveAcesso(SampleAccessKey(57, 2))));
}

TEST_F(DacteForm, TheNoticeTellsWhyADocumentIsNotValid) {
  struct Case {
    TZUZeTipoAmbiente environment;
    int status;
    bool cancelled;
    std::string a4, a5;
  };
  const std::string homologation = "AMBIENTE DE HOMOLOGAÇÃO - SEM VALOR FISCAL";
  // The cases also fix which reason wins. A cancellation may come from the printer's setting or
  // from status 101, but a denial, status 110, prevails over it. A status without a text of its
  // own shows the reason given in the protocol, and in the test environment that environment is
  // named whatever the status.
  for (const Case& c :
       std::vector<Case>{{taProducao, 100, false, "", ""},
                         {taProducao, 100, true, "CT-e CANCELADO", "CT-e CANCELADO"},
                         {taProducao, 101, false, "CT-e CANCELADO", "CT-e CANCELADO"},
                         {taProducao, 110, true, "CT-e DENEGADO", "CT-e DENEGADO"},
                         {taProducao, 135, false, "Motivo", "Motivo"},
                         {taProducao, 0, false, "CT-e NÃO ENVIADO, SEM VALOR FISCAL", "CT-E NÃO ENVIADO PARA SEFAZ"},
                         {taHomologacao, 100, false, "CT-e SEM VALOR FISCAL - AMBIENTE DE HOMOLOGAÇÃO", homologation},
                         {taHomologacao, 0, false, "CT-e NÃO ENVIADO, SEM VALOR FISCAL - HOMOLOGAÇÃO", homologation}}) {
    TCTe cte = Authorised();
    cte.ide.tpAmb = c.environment;
    cte.procCTe.cStat = c.status;
    cte.procCTe.xMotivo = "Motivo";
    // A document that was never sent has no protocol at all, so the reason set just above goes
    // too.
    if (c.status == 0) cte.procCTe = {};
    // Set in each round, because the printer is shared and would keep the value of the previous
    // case.
    printer_.Cancelada = c.cancelled;
    // The notice is found by its look, large grey text on the first page, and not by its words. A
    // wrong wording is thus reported as such, and a page without a notice gives an empty text.
    const auto notice = [](const std::vector<Page>& pages) {
      for (const Shape& shape : pages[0].shapes) {
        const auto* text = std::get_if<TextShape>(&shape);
        if (text != nullptr && text->font.color == kGrey && text->font.size > 18) return text->text;
      }
      return std::string();
    };
    EXPECT_EQ(notice(A4(cte)), c.a4);
    EXPECT_EQ(notice(A5(cte)), c.a5);
  }
}

TEST_F(DacteForm, TheHeaderHasTheProtocolOrTheContingencyKey) {
  TCTe cte = Authorised();
  const auto authorised = HasSubstr("PROTOCOLO DE AUTORIZAÇÃO DE USO\n135260000012345   10/03/2026 14:31:05\n");
  // Once authorised, a document shows its protocol under each of these emission types, teFSDA
  // included. That type is tried again below without a protocol, where the contingency key takes
  // its place.
  for (const TZUZeTipoEmissao emission : {teNormal, teSVCRS, teSVCSP, teFSDA}) {
    cte.ide.tpEmis = emission;
    EXPECT_THAT(A4Text(cte), AllOf(authorised, HasSubstr("Consulta de autenticidade")));
    EXPECT_THAT(A5Text(cte), authorised);
  }

  // The key is computed from the document, so it is worked out on each call and follows the
  // changes made in between.
  const auto contingent = [&] {
    return HasSubstr("DADOS DO CT-E\n" + FormatarChaveAcesso(TZUZeCTe::GerarChaveContingencia(cte)));
  };
  cte.ide.tpEmis = teDPEC;
  printer_.EPECEnviado = true;
  EXPECT_THAT(A4Text(cte), AllOf(contingent(), HasSubstr("EPEC regularmente"), Not(HasSubstr("problemas técnicos"))));
  EXPECT_THAT(A5Text(cte), AllOf(HasSubstr("NÚMERO DE REGISTRO DPEC"), HasSubstr("DPEC regularmente")));

  cte.ide.tpEmis = teFSDA;
  cte.procCTe = {};
  EXPECT_THAT(A4Text(cte), AllOf(contingent(), HasSubstr(kContingencyRemark), Not(HasSubstr("Consulta de"))));
  EXPECT_THAT(A5Text(cte), AllOf(contingent(), HasSubstr(kContingencyRemark)));
}

TEST_F(DacteForm, A4BandsFollowTheDocument) {
  // A document with the texts that its A4 page must contain and those that it must not. A \n
  // inside a text ties a caption to what follows it, so a value under the wrong caption fails as
  // well.
  struct Case {
    TCTe cte;
    std::vector<std::string> shown;
    std::vector<std::string> absent;
  };
  // Works on its own copy, so one sample can be altered within the list of cases.
  const auto changed = [](TCTe cte, const std::function<void(TCTe&)>& change) {
    change(cte);
    return cte;
  };
  const std::string key = SampleAccessKey(57, 7);
  const std::vector<Case> cases = {
      {FullCTe(),
       {"GLOBALIZADO\nSIM\n", "6353 - Prestacao", "Sao Paulo - SP - 3550308", "TOMADOR DO SERVIÇO\nMaria da Silva",
        "Rua das Flores, 25 - Fundos - Centro", "1263\nTinta\n3\nII\n12.5000", "02 - Branco\n123456\n89900\n750",
        "CHAVE DO DF-e", "Pedido: 4711\nMotorista: Jose", "Convenio 25/90\nRegime: Especial 12",
        "BASE DE CÁLCULO\n1.200,00\nALÍQ. ICMS\n12,00\nVALOR ICMS\n144,00\n% RED.BC.CALC.\n20,00\n",
        "MODAL RODOVIÁRIO\nRNTRC DA EMPRESA\n12345678\nDATA PREVISTA DE ENTREGA\nESTE"},
       {"CIOT", "ICMS ST", "NÚMERO DA AVERBAÇÃO", "VALE-PEDÁGIO", "FLUXO", "SEGURO DA VIAGEM", "VALOR DO PIS"}},
      {FullCTe(mdRodoviario, ve200),
       {"TOMADOR DO SERVIÇO\nOUTROS\nFORMA DE PAGAMENTO\nA PAGAR", "Seguradora Exemplo\nEMITENTE\nAP-1", "- LOTAÇÃO\n",
        "CIOT\n123456789012\nLOTAÇÃO\nSIM\nDATA PREVISTA DE ENTREGA\n12/03/2026", "Reboque\nABC1234\nSP\n87654321",
        "34.028.316/0001-03\n556677\n11.444.777/0001-61", "529.982.247-25", "\nLR1/\n"}},
      {FullCTe(mdAereo),
       {"Aeronáutica", "PASSAGEM\nREG\nCAJ\n", "MINUTA\n0000004567", "VALOR\n8,75", "RETIRA\nSIM", "1-5544"},
       {"CARIMBO", "MODAL RODOVIÁRIO"}},
      {FullCTe(mdAereo, ve200), {"MODAL AÉREO"}, {"FLUXO"}},
      {FullCTe(mdAquaviario), {"Balsa 1/Balsa 2", "CABOTAGEM\nDIREÇÃO\nSUL", "VALOR ICMS\n180,00", "AFRMM\n120,00"}},
      {FullCTe(mdAquaviario, ve200), {"VALOR ICMS\n% RED.BC.CALC.\nICMS ST\n180,00"}},
      {FullCTe(mdFerroviario), {"TOMADOR DO SERVIÇO\nComercio Destinatario"}, {"ESPECÍFIC"}},
      {FullCTe(mdMultimodal), {"Emitente\nSeguradora Exemplo\nAP-1", "SIMPLES NACIONAL\nBASE DE CÁLCULO\nALÍQ."}},
      {FullCTeOS(),
       {"DACTE OS", "CT-E OS", "PERCURSO DO VEÍCULO\nMS - SC", "Tomador do Servico Ltda", "42,0000", "INSS\n49,50",
        "ESTADUAL\n1234567890123456789012345", "CNPJ/CPF\n52998224725"},
       {"REMETENTE", "ORIGINÁRIOS", "PRODUTO PREDOMINANTE", "LEGISLAÇÃO"}},
      {MinimalCTeOS(), {"FRETAMENTO\n123456789012", "CNPJ/CPF\n11222333000181"}, {"0,0000"}},
      {MinimalCTeSimp(), {"INÍCIO DA PRESTAÇÃO\nSP\n", "CHAVE DA NF-e", "NF-E 000000001", "EMPRESA\n12345678"}},
      {FullCTeSimp(mdAereo), {"A RECEBER\n1.880,00", "Pedagio\n120,50", "MINUTA\n0000004567"}, {"REMETENTE"}},
      {changed(MinimalCTeSimp(), [](TCTe& cte) { cte.det.clear(); }), {"SÉRIE/NRO. DOCUMENTO"}},
      {MinimalGTVe(), {"GTVe"}, {"DECLARO", "ORIGINÁRIOS", "PRODUTO PREDOMINANTE"}},
      {changed(MinimalCTe(),
               [](TCTe& cte) {
                 cte.ide.tpCTe = tcComplemento;
                 // Three keys, to show that all of them are listed and that they replace the bands
                 // about the goods and the transport.
                 cte.infCteComp10 = {{"11"}, {"22"}, {"33"}};
               }),
       {"COMPLEMENTADO\n11\n22\n33\n", "DECLARO"},
       {"PRODUTO PREDOMINANTE", "MODAL RODOVIÁRIO"}},
      {changed(MinimalCTe(ve300),
               [&](TCTe& cte) {
                 // An annulment, tried with a document of version 3.00. It names the annulled CT-e
                 // by key and carries neither a receipt stub nor a list of documents.
                 cte.ide.tpCTe = tcAnulacao;
                 cte.infCteAnu.chCTe = key;
               }),
       {"000000007\nCHAVE  CT-E  ANUALADO\n" + FormatarChaveAcesso(key)},
       {"DECLARO", "ORIGINÁRIOS"}},
      {changed(MinimalCTeOS(),
               [&](TCTe& cte) {
                 // The caption follows the model: here it speaks of a CT-E OS, not of a CT-E.
                 cte.ide.tpCTe = tcSubstituto;
                 cte.infCTeNorm.infCteSub.chCte = key;
               }),
       {"CHAVE  CT-E OS  SUBSTITUÍDO\n" + FormatarChaveAcesso(key), "CT-E OS  DE ANULAÇÃO"}},
      {changed(MinimalCTe(),
               [](TCTe& cte) {
                 // A number of 0 means none, so the street is printed alone and not as "Avenida
                 // Paulista, 0".
                 cte.emit.enderEmit.nro = "0";
                 // The payer is declared as another party, but no data is given for one, so the
                 // band keeps its captions with nothing between them.
                 cte.ide.toma03.Toma = tmOutros;
                 // Three spellings of a line break: the tag, the tag in escaped form and in mixed
                 // case, and the bar.
                 cte.Compl.xObs = "um<br>dois&LT;br&gt;tres|quatro";
               }),
       {"Ltda\nAvenida Paulista\nBela Vista\n", "TOMADOR DO SERVIÇO\nMUNICÍPIO", "um\ndois\ntres\nquatro\n"}},
  };
  for (const Case& c : cases) {
    const std::string text = A4Text(Authorised(c.cte));
    for (const std::string& part : c.shown) EXPECT_THAT(text, HasSubstr(part));
    for (const std::string& part : c.absent) EXPECT_THAT(text, Not(HasSubstr(part)));
  }
}

TEST_F(DacteForm, QuantitiesAndComponentsGoToTheirColumns) {
  TCTe cte = Authorised();
  // Units and descriptions choose the column. 1.5 tonnes become 1.500,0000 kg, descriptions match
  // without regard to case or outer blanks, a weight under any other name counts as the measured
  // one, and cubic metres need no description.
  cte.infCTeNorm.infCarga.infQ = {{uTON, " peso bruto ", 1.5_cur},
                                  {uKG, "PESO BC", 2},
                                  {uKG, "OUTRO", 3},
                                  {uM3, "", 4},
                                  {uLITROS, "LITRAGEM", 12.5_cur}};
  // The components fill three columns row by row, so the second column holds C2, C5, C8 and C11.
  // Four rows make twelve places, and C13 has none.
  for (int i = 1; i <= 14; ++i) cte.vPrest.Comp.push_back({"C" + std::to_string(i), i});
  const auto both = AllOf(HasSubstr("PESO BRUTO (Kg)\n1.500,0000\nPESO BASE CÁLC. (Kg)\n2,0000\nPESO AFERIDO (Kg)\n"
                                    "3,0000\nCUBAGEM (M3)\n4,0000\n"),
                          HasSubstr("VALOR\nC2\n2,00\nC5\n5,00\nC8\n8,00\nC11\n11,00\nNOME"), Not(HasSubstr("C13")));
  EXPECT_THAT(A4Text(cte), AllOf(both, HasSubstr("(Unid)\nLITRAGEM: 12,5000 LT\n")));
  EXPECT_THAT(A5Text(cte), AllOf(both, HasSubstr("(Unid)\nLITRAGEM\n12,5000 LT\n")));
}

TEST_F(DacteForm, A5KeepsTheRoomOfWhatItLeavesBlank) {
  TCTe cte = Authorised();
  // With no expected date, the caption is followed directly by the next text of the form.
  cte.infCTeNorm.rodo.dPrev = {};
  EXPECT_THAT(A5Text(cte), AllOf(HasSubstr("No 000.000.123"), HasSubstr("ENTREGA\nESSE"), Not(HasSubstr("EXPEDIDOR"))));
  // Taken before the type changes, to compare the place of a band that stands on the same page as
  // the blanked ones.
  const double place = HeightOf(A5(cte)[0], "VALOR A RECEBER");
  cte.ide.tpCTe = tcSubstituto;
  EXPECT_THAT(A5Text(cte), AllOf(Not(HasSubstr("DECLARO")), Not(HasSubstr("PREDOMINANTE")), Not(HasSubstr("NF-E"))));
  // The bands left out for a substitute keep their room, so what is still printed does not move.
  // This suits paper on which the form has fixed places.
  EXPECT_EQ(HeightOf(A5(cte)[0], "VALOR A RECEBER"), place);
}

TEST_F(DacteForm, TheStubGoesWhereThePrinterSays) {
  // 21 documents are one more than the first A4 page takes, which gives a second page to check for
  // a repeated stub.
  const TCTe cte = CarryingInvoices(21);
  printer_.ExibeResumoCanhoto = true;
  for (const TPosReciboLayout layout : {prlPadrao, prlBarra}) {
    for (const TPosRecibo position : {prCabecalho, prRodape, prEsquerda}) {
      printer_.PosCanhotoLayout = layout;
      printer_.PosCanhoto = position;
      const std::vector<Page> pages = A4(cte);
      // Comparing the two truth values checks both directions: the stub is below the reserved area
      // when it goes to the foot, and not below it for the other two positions.
      EXPECT_EQ(HeightOf(pages[0], "DECLARO") > HeightOf(pages[0], "RESERVADO AO FISCO"), position == prRodape);
      EXPECT_EQ(Contains(TextOf(pages[0]), "DATA DE RECEBIMENTO"), layout == prlBarra);
      // The summary wraps differently in each place, so its line breaks become blanks before the
      // search.
      EXPECT_THAT(ChangeLineBreak(TextOf(pages[0]), " "),
                  HasSubstr("EMIT: Transportadora Exemplo Ltda - EMISSÃO: 10/03/2026  -  TOMADOR: Industria Remetente "
                            "SA - VALOR A RECEBER: R$ 1.500,00"));
      EXPECT_THAT(TextOf(pages[1]), Not(HasSubstr("DECLARO")));
      EXPECT_THAT(LayoutFaults(pages), IsEmpty());
    }
  }
}

TEST_F(DacteForm, LogoWatermarkAndCreditsComeFromThePrinter) {
  const TempFolder folder;
  // Counts images of any origin on the first page, so the logo and the watermark together make 2.
  const auto pictures = [](const std::vector<Page>& pages) {
    return std::ranges::count_if(pages[0].shapes, [](const Shape& s) { return std::holds_alternative<ImageShape>(s); });
  };
  const TCTe cte = Authorised();
  // A watermark file that does not exist leaves the page without a picture, and printing goes on.
  printer_.MarcadAgua = folder.Path("missing.bmp");
  EXPECT_EQ(pictures(A4(cte)), 0);
  EXPECT_THAT(A4Text(cte), Not(HasSubstr("IMPRESSÃO")));

  // The watermark is given as a path, while the logo is set from the picture's content.
  printer_.MarcadAgua = folder.Write("mark.bmp", SampleLogo());
  printer_.Logo = SampleLogo();
  printer_.Site = "exemplo.com.br";
  printer_.Usuario = "Joana";
  // On A4 the line with the printing time needs this setting; the check above showed it absent.
  printer_.ImprimirHoraSaida = true;
  EXPECT_EQ(pictures(A4(cte)), 2);
  EXPECT_EQ(pictures(A5(cte)), 2);
  EXPECT_THAT(A4Text(cte),
              AllOf(HasSubstr("SITE: exemplo.com.br"), HasSubstr("IMPRESSÃO: 10/03/2026 14:30:00 - Joana")));

  // The enlarged logo takes the place of the issuer's name and address, so the name must appear on
  // neither size.
  printer_.ExpandeLogoMarca = true;
  EXPECT_THAT(A4Text(cte) + A5Text(cte), Not(HasSubstr("Transportadora")));
  EXPECT_THAT(LayoutFaults(A4(cte)), IsEmpty());
}

}  // namespace
}  // namespace zarvo::reports::dacte
