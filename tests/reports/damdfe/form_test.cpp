/*
 * Lays manifests out as DAMDFE pages and checks the shapes on them, without printing anything. A
 * test takes a sample manifest, changes its fields or the settings of printer_, and has Pages lay
 * it out on A4; the result is read as text in reading order, or shape by shape where position,
 * colour or size matters. Captions and values follow each other on separate lines of that text, so
 * one expected string checks both a value and its place. Settings on printer_ last until the end
 * of a test, and several tests build on what they set earlier.
 */
#include <functional>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "base/text.h"
#include "cte/sample_documents.h"
#include "dfe/validation/access_key.h"
#include "reports/damdfe/forms.h"
#include "reports/damdfe/sample_damdfes.h"
#include "reports/damdfe/texts.h"
#include "reports/engine/ZUZeDFeReportFortes.h"
#include "reports/page_checks.h"
#include "reports/sample_logo.h"
#include "support/fake_clock.h"

namespace zarvo::reports::damdfe {
namespace {

using namespace test;
using testing::AllOf;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

class DamdfeForm : public testing::Test {
 protected:
  // The settings of printer_ are read on every call, so a test can change one between two layouts
  // of the same manifest.
  std::vector<Page> Pages(const TMDFe& manifest) const {
    return LayOutDamdfe(manifest, printer_, SheetFor(kA4, printer_));
  }
  /// A caption is followed by its value on the next line.
  std::string Text(const TMDFe& manifest) const { return TextOf(Pages(manifest)); }

  // Holds the time still, so the printing time at the foot can be expected as 10/03/2026 14:30:00.
  FakeClock clock_;
  TZUZeMDFeDAMDFeRL printer_;
};

// Works on a copy, so one sample can serve for several variants within a test.
TMDFe Changed(TMDFe manifest, const std::function<void(TMDFe&)>& change) {
  change(manifest);
  return manifest;
}

// Measured from the top of the page downwards: a larger value is lower on the sheet.
double HeightOf(const Page& page, std::string_view text) { return FindText(page, text).origin.y; }

/// The height between the tops of two texts.
double Between(const Page& page, std::string_view upper, std::string_view lower) {
  return HeightOf(page, lower) - HeightOf(page, upper);
}

/// The large grey warnings, in their order.
std::vector<std::string> NoticesOn(const Page& page) {
  std::vector<std::string> notices;
  for (const Shape& shape : page.shapes) {
    const auto* text = std::get_if<TextShape>(&shape);
    // Colour and size together tell the warnings from other text. A long warning is broken into
    // several shapes and then gives several entries here.
    if (text != nullptr && text->font.color == kGrey && text->font.size > 18) notices.push_back(text->text);
  }
  return notices;
}

TEST_F(DamdfeForm, EveryModalIsCleanOnOnePage) {
  printer_.Logo = SampleLogo();
  for (const TMDFe& sample :
       {MinimalMDFe(), FullMDFe(moRodoviario), FullMDFe(moAereo), FullMDFe(moAquaviario), FullMDFe(moFerroviario)}) {
    SCOPED_TRACE(ModalTitle(sample.Ide.modal));
    const std::vector<Page> pages = Pages(Authorised(sample));
    EXPECT_THAT(pages, SizeIs(1));
    EXPECT_THAT(LayoutFaults(pages, 6), IsEmpty());
    EXPECT_THAT(TextOf(pages), HasSubstr(ModalTitle(sample.Ide.modal)));
  }
  // Before it is generated, a manifest has no key to encode.
  EXPECT_THAT(LayoutFaults(Pages(TMDFe())), IsEmpty());
}

TEST_F(DamdfeForm, TheLongestTextsLoseNothing) {
  printer_.Logo = SampleLogo();
  printer_.ExibirMunicipioDescarregamento = true;
  for (const TModalMDFe modal : {moRodoviario, moAquaviario}) {
    const TMDFe manifest = WithLongestTexts(Authorised(FullMDFe(modal)));
    const std::vector<Page> pages = Pages(manifest);
    EXPECT_THAT(LayoutFaults(pages), IsEmpty());
    // Wrapping splits the long reason into pieces at places the test cannot foresee. Joining the
    // pieces and keeping letters and digits on both sides makes the comparison independent of the
    // line breaks, yet a lost word still shows.
    EXPECT_EQ(OnlyAlphaNum(Join(NoticesOn(pages[0]), "")), OnlyAlphaNum(manifest.procMDFe.xMotivo));
    // The same trick for the whole text: a long remark, name or municipality is found even when it
    // runs over several lines.
    const std::string text = OnlyAlphaNum(TextOf(pages));
    for (const std::string& part :
         {manifest.infAdic.infCpl, manifest.emit.xNome, manifest.infDoc.infMunDescarga.front().xMunDescarga}) {
      EXPECT_THAT(text, HasSubstr(OnlyAlphaNum(part)));
    }
  }
  EXPECT_THAT(Text(WithLongestTexts(Authorised(FullMDFe()))),
              AllOf(HasSubstr("NÚMERO\n999.999.999\n"), HasSubstr("(Ton)\n99.999.999.999,9999\n")));
}

TEST_F(DamdfeForm, TheHeaderIdentifiesTheManifestAndItsIssuer) {
  printer_.Site = "www.exemplo.com.br";
  const TMDFe manifest = Authorised(FullMDFe());
  EXPECT_THAT(Text(manifest),
              AllOf(HasSubstr("Transportes Exemplo Ltda\nAvenida das Nações, Galpão 2, 1500\nCentro\nSão Paulo - SP   "
                              "CEP: 01001-000\nCNPJ: 11.222.333/0001-81   IE: 110042490114\nTEL.: (11)3333-4444\n"
                              "www.exemplo.com.br\n"),
                    HasSubstr("DAMDFE\nDocumento Auxiliar de Manifesto Eletrônico de Documentos Fiscais\n"),
                    HasSubstr("MODELO\n58\nSÉRIE\n001\nNÚMERO\n000.000.123\nFOLHA\n1/1\nDATA E HORA DE EMISSÃO\n"
                              "05/03/2026 08:30:00\nUF Carrega\nSP\nUF Descar.\nRJ\n"),
                    HasSubstr("Chave de acesso\n" + FormatarChaveAcesso(SampleManifestKey()) + '\n'),
                    HasSubstr("Protocolo de autorização de uso\n935260000012345   05/03/2026 08:31:05\n")));
  // A denial's protocol is captioned as what it is.
  TMDFe denied = manifest;
  // Status 110 changes the caption alone; the number and time of the protocol stay as they were.
  denied.procMDFe.cStat = 110;
  EXPECT_THAT(Text(denied), AllOf(HasSubstr("Protocolo de denegação de uso\n935260000012345   05/03/2026 08:31:05\n"),
                                  Not(HasSubstr("Protocolo de autorização"))));

  const auto codes = [&](const TMDFe& printed) {
    return std::ranges::count_if(Pages(printed)[0].shapes,
                                 [](const Shape& s) { return std::holds_alternative<BarcodeShape>(s); });
  };
  // One code for the key and one for the QR code.
  EXPECT_EQ(codes(manifest), 2);
  // A QR text of blanks counts as none, so the key's barcode is left alone.
  EXPECT_EQ(codes(Changed(manifest, [](TMDFe& m) { m.infMDFeSupl.qrCodMDFe = "  "; })), 1);

  // No number "0", no district; a person's number; and no site nor e-mail still leaves a line.
  printer_.Site.clear();
  // Three variations in one manifest: the "0" is dropped from the street line, the empty district
  // leaves no line behind, and a number of 11 digits is captioned CPF where 14 digits gave CNPJ.
  const TMDFe person = Changed(manifest, [](TMDFe& m) {
    m.emit.enderEmit.nro = "0";
    m.emit.enderEmit.xBairro.clear();
    m.emit.CNPJCPF = "52998224725";
  });
  EXPECT_THAT(Text(person), HasSubstr("Avenida das Nações, Galpão 2\nSão Paulo - SP   CEP: 01001-000\nCPF: "
                                      "529.982.247-25   IE: 110042490114\nTEL.: (11)3333-4444\nDAMDFE"));
}

TEST_F(DamdfeForm, TheTotalsFollowTheCargo) {
  TMDFe manifest = Authorised(FullMDFe(moAquaviario));
  // The waterway sample counts manifests, so the second total is captioned MDF-e and its weight is
  // in kilograms. The figure 15.000 must not show up among the totals.
  EXPECT_THAT(Text(manifest),
              AllOf(HasSubstr("MODAL AQUAVIÁRIO DE CARGA\nQTDE CT-e\n0\nQTDE MDF-e\n1\nPESO TOTAL (Kg)\n"
                              "1.250,5000\n"),
                    Not(HasSubstr("15.000"))));
  // Replacing the totals as a whole also clears the count of manifests, so the second caption
  // turns to NF-e. The unit now reads Ton, and 1234.5 prints with four decimals as 1.234,5000.
  manifest.tot = {.qCTe = 3, .qNFe = 7, .cUnid = uTON, .qCarga = 1234.5};
  EXPECT_THAT(Text(manifest), HasSubstr("QTDE CT-e\n3\nQTDE NF-e\n7\nPESO TOTAL (Ton)\n1.234,5000\n"));
}

TEST_F(DamdfeForm, ModalBandsFollowTheModal) {
  struct Case {
    TMDFe manifest;
    std::vector<std::string> shown;
    std::vector<std::string> absent;
  };
  const std::vector<Case> cases = {
      {FullMDFe(),
       {"Veículo\nPlaca\nRNTRC\nABC-1D23 - SP\n87654321\nDEF-4G56 - SP\n11223344\nGHI-7J89 -\n12345678\n",
        "Condutor\nCPF\nNome\n529.982.247-25\nJoão Motorista\n111.444.777-35\nMaria Condutora\n",
        "Vale Pedágio\nResponsável CNPJ\nFornecedor CNPJ\nN. Comprovante\n11.222.333/0001-81\n11.444.777/0001-61\n"
        "98765\n529.982.247-25\n11.444.777/0001-61\n98766\n",
        "Responsável pelo Seguro - TOMADOR SERVICO\nNome da Seguradora\nNúmero da Apólice\nSeguradora Exemplo\n"
        "AP-778899\n"},
       {"Embarcação"}},
      // Layout 1.00 keeps the carrier's number and the vouchers outside the ANTT group.
      {Changed(MinimalMDFe(),
               [](TMDFe& m) {
                 // The same data is put in both places with different receipt numbers, 555 outside
                 // the ANTT group and 666 inside it. Under this layout 555 must be printed and 666
                 // must not, which shows where the form read it.
                 m.infMDFe.versao = kLayout100;
                 m.rodo.RNTRC = "00112233";
                 m.rodo.valePed.disp = {{"11444777000161", "11222333000181", "555"}};
                 m.rodo.infANTT.valePed.disp = {{"11444777000161", "11222333000181", "666"}};
               }),
       {"ABC-1D23 -\n00112233\n", "555\n", "Responsável pelo Seguro -\nNome"},
       {"666"}},
      {FullMDFe(moAquaviario),
       {"Código da Embarcação\nNAV0001\nNome da Embarcação\nEstrela do Mar\n",
        "Código\nNome do Terminal de Carregamento\nBRSSZ001\nTerminal Um\n",
        "Código\nNome do Terminal de Descarregamento\nBRRIO002\nTerminal Dois\n"},
       {"Veículo", "Condutor"}},
      {FullMDFe(moAereo), {"MODAL AÉREO DE CARGA"}, {"Veículo", "Embarcação", "GRU"}},
      {FullMDFe(moFerroviario), {"MODAL FERROVIÁRIO DE CARGA"}, {"Veículo", "Embarcação", "TRM0042"}},
  };
  for (const Case& c : cases) {
    // Authorised is applied here, after the changes in the table, so each case is laid out as an
    // authorised manifest.
    const std::string text = Text(Authorised(c.manifest));
    for (const std::string& part : c.shown) EXPECT_THAT(text, HasSubstr(part));
    for (const std::string& part : c.absent) EXPECT_THAT(text, Not(HasSubstr(part)));
  }
}

TEST_F(DamdfeForm, TheRoadBandGrowsWithItsLists) {
  TMDFe manifest = Authorised(FullMDFe());
  // Captures the manifest by reference and lays it out anew on every call, so it measures whatever
  // the lists hold at that moment. The band runs from the vehicle caption to the title of the
  // documents.
  const auto road_height = [&] {
    const Page page = Pages(manifest).front();
    return Between(page, "Veículo", "Relação dos Documentos");
  };
  const double least = road_height();
  EXPECT_NEAR(least, 208, 1);

  std::vector<TcondutorCollectionItem>& drivers = manifest.rodo.veicTracao.condutor;
  drivers.clear();
  for (int i = 1; i <= 4; ++i) drivers.push_back({"Condutor " + std::to_string(i), "52998224725"});
  // resize keeps the vouchers the sample already has and adds copies up to four; the insurers
  // below are filled up in the same way. Four lines in each list must still fit into the least
  // height.
  manifest.rodo.infANTT.valePed.disp.resize(4, {"11444777000161", "11222333000181", "Comprovante"});
  manifest.seg.resize(4, {.xSeg = "Seguradora", .nApol = "Apólice"});
  EXPECT_NEAR(road_height(), least, 1);

  // A fifth line in any one list makes room for itself.
  const std::vector<std::function<void(TMDFe&)>> fifths = {
      [](TMDFe& m) {
        m.rodo.veicTracao.condutor.push_back({"Condutor 5", "52998224725"});
      },
      [](TMDFe& m) {
        m.rodo.infANTT.valePed.disp.push_back({"11444777000161", "11222333000181", "Quinto"});
      },
      [](TMDFe& m) { m.seg.push_back({.xSeg = "Quinta seguradora", .nApol = "Quinta apólice"}); }};
  const TMDFe four_each = manifest;
  for (const auto& add_fifth : fifths) {
    // Starting again from four in each list makes sure that one list at a time goes beyond the
    // limit, so growth can be put down to that list.
    manifest = four_each;
    add_fifth(manifest);
    EXPECT_GT(road_height(), least + 5);
    EXPECT_THAT(LayoutFaults(Pages(manifest)), IsEmpty());
  }
  // After the loop the manifest is the last variant: four drivers, four vouchers and five
  // insurers. That is why Condutor 4 is directly followed by the next caption and the fifth
  // insurer by the documents.
  EXPECT_THAT(TextOf(Pages(manifest)), HasSubstr("Condutor 4\nVale Pedágio"));
  EXPECT_THAT(TextOf(Pages(manifest)), HasSubstr("Quinta seguradora\nQuinta apólice\nRelação"));

  // Lists without a most still leave room for the documents, under the repeated header.
  manifest.rodo.infANTT.valePed.disp.resize(80, {"11444777000161", "11222333000181", "Mais um"});
  const std::vector<Page> long_lists = Pages(manifest);
  EXPECT_THAT(long_lists, SizeIs(2));
  EXPECT_THAT(TextOf(long_lists[1]), AllOf(HasSubstr("FOLHA\n2/2"), HasSubstr("Relação dos Documentos")));
  EXPECT_THAT(LayoutFaults(long_lists), IsEmpty());
}

TEST_F(DamdfeForm, TheProtocolOrTheContingencyNotice) {
  TMDFe manifest = Authorised();
  printer_.Protocolo = "Protocolo informado";
  // A protocol set on the printer takes the place of the one in the manifest.
  EXPECT_THAT(Text(manifest), HasSubstr("uso\nProtocolo informado\n"));

  // In contingency the manifest's own protocol is printed again, although printer_.Protocolo is
  // still set. Being authorised, it needs no contingency notice.
  manifest.Ide.tpEmis = teContingencia;
  EXPECT_THAT(Text(manifest), HasSubstr("uso\n935260000012345   05/03/2026 08:31:05\n"));

  // With the authorisation gone the notice appears instead of a protocol, even though
  // printer_.Protocolo still has a text.
  manifest.procMDFe = {};
  const Page page = Pages(manifest).front();
  const TextShape& notice = FindText(page, "EMISSÃO EM CONTINGÊNCIA");
  // The notice is wrapped to its box, so line breaks are turned into spaces before the sentence is
  // compared.
  EXPECT_THAT(ChangeLineBreak(TextOf(page), " "),
              HasSubstr("EMISSÃO EM CONTINGÊNCIA. Obrigatória a autorização em 168 horas após esta Emissão "
                        "(05/03/2026 08:30)"));
  EXPECT_NE(notice.font.color, kBlack);
  const bool on_black = std::ranges::any_of(page.shapes, [&](const Shape& shape) {
    const auto* box = std::get_if<BoxShape>(&shape);
    // The notice is light text on a dark ground: some black box must begin above its origin and
    // end below it, or the text could not be read.
    return box != nullptr && box->fill == kBlack && box->area.y < notice.origin.y &&
           box->area.Bottom() > notice.origin.y;
  });
  EXPECT_TRUE(on_black);
  EXPECT_THAT(LayoutFaults({page}), IsEmpty());
}

TEST_F(DamdfeForm, TheNoticesSayWhatBecameOfTheManifest) {
  struct Case {
    TZUZeTipoAmbiente environment;
    int status;
    bool cancelled, closed;
    std::vector<std::string> notices;
  };
  const std::string homologation = "AMBIENTE DE HOMOLOGAÇÃO - SEM VALOR FISCAL";
  // The order of the cases shows which rule wins. Closing beats cancellation, whether the latter
  // comes from the printer's flag or from status 101. A status without a notice of its own prints
  // the reason it came with, while 100 prints nothing. The homologation warning comes ahead of the
  // others, but status 0 in homologation leaves just the notice that the manifest was not sent.
  for (const Case& c : std::vector<Case>{
           {taProducao, 100, false, false, {}},
           {taProducao, 100, true, false, {"MDF-e CANCELADO"}},
           {taProducao, 101, false, false, {"MDF-e CANCELADO"}},
           {taProducao, 100, false, true, {"MDF-e ENCERRADO"}},
           {taProducao, 100, true, true, {"MDF-e ENCERRADO"}},
           {taProducao, 110, false, false, {"MDF-e DENEGADO"}},
           {taProducao, 135, false, false, {"Motivo"}},
           {taHomologacao, 101, false, false, {homologation, "MDF-e CANCELADO"}},
           {taHomologacao, 100, false, false, {homologation}},
           {taHomologacao, 0, true, true, {"MDF-E NÃO ENVIADO PARA SEFAZ"}},
       }) {
    TMDFe manifest = Authorised();
    manifest.Ide.tpAmb = c.environment;
    manifest.procMDFe.cStat = c.status;
    manifest.procMDFe.xMotivo = "Motivo";
    // Both flags are set for every case, because printer_ is shared and would otherwise keep those
    // of the case before.
    printer_.Cancelada = c.cancelled;
    printer_.Encerrado = c.closed;
    EXPECT_EQ(NoticesOn(Pages(manifest).front()), c.notices) << c.status;
  }
}

TEST_F(DamdfeForm, DocumentsAlternateBetweenTheColumns) {
  TMDFe manifest = Authorised();
  TinfMunDescargaCollectionItem& town = manifest.infDoc.infMunDescarga.front();
  const std::string keys[] = {SampleAccessKey(57, 1), SampleAccessKey(57, 2), SampleAccessKey(57, 3),
                              SampleAccessKey(55, 1), SampleAccessKey(55, 2)};
  // Three CT-e and two NF-e, so that the change of type falls in the middle of a row: the third
  // CT-e is on the left and the first NF-e on its right.
  town.infCTe = {{.chCTe = keys[0]}, {.chCTe = keys[1]}, {.chCTe = keys[2]}};
  town.infNFe = {{.chNFe = keys[3]}, {.chNFe = keys[4]}};
  // The second municipality has the documents without an access key. A CT is shown under the
  // issuer's CNPJ and an NF under its own, followed by series and number, as in 2-4711 and 3-88.
  manifest.infDoc.infMunDescarga.push_back({3303302,
                                            "Niterói",
                                            {},
                                            {{"4711", 2}},
                                            {},
                                            {{.CNPJ = "11444777000161", .nNF = 88, .serie = 3}},
                                            {{.chMDFe = SampleAccessKey(58, 9)}}});

  const auto key = [&](int i) { return FormatarChaveAcesso(keys[i]); };
  // Text is read row by row, so the order of the list shows up as left, right, left, and so on.
  // The second municipality starts on a new row, because the fifth key leaves the right column of
  // its row free.
  const std::string documents = "CT-e\n" + key(0) + "\nCT-e\n" + key(1) + "\nCT-e\n" + key(2) + "\nNF-e\n" + key(3) +
                                "\nNF-e\n" + key(4) +
                                "\nCT\n11.222.333/0001-81 - 2-4711\nNF\n11.444.777/0001-61 - 3-88\nMDF-e\n" +
                                FormatarChaveAcesso(SampleAccessKey(58, 9)) + "\nObservação";
  EXPECT_THAT(Text(manifest), AllOf(HasSubstr("Série/Nro. Documento\n" + documents), Not(HasSubstr("Município de"))));

  const Page page = Pages(manifest).front();
  // Equal heights mean the same row: keys 0 and 1 share the first, keys 2 and 3 the second, and
  // key 4 begins the third.
  EXPECT_EQ(HeightOf(page, key(0)), HeightOf(page, key(1)));
  EXPECT_EQ(HeightOf(page, key(2)), HeightOf(page, key(3)));
  EXPECT_GT(HeightOf(page, key(4)), HeightOf(page, key(3)));
  // Key 1 is in the right column and key 4 in the left, more than 200 points apart.
  EXPECT_GT(FindText(page, key(1)).origin.x, FindText(page, key(4)).origin.x + 200);
  // A blank line sets the municipalities apart.
  EXPECT_GT(Between(page, key(4), "11.222.333/0001-81 - 2"), Between(page, key(2), key(4)) * 1.5);

  printer_.ExibirMunicipioDescarregamento = true;
  EXPECT_THAT(Text(manifest), AllOf(HasSubstr("Documento\nMunicípio de Descarregamento: Rio de Janeiro\nCT-e\n"),
                                    HasSubstr(key(4) + "\nMunicípio de Descarregamento: Niterói\nCT\n")));

  // A list of extras that has just the total value leaves out the documents, titles and keys
  // alike.
  printer_.ImprimeDadosExtras = {deValorTotal};
  EXPECT_THAT(Text(manifest), AllOf(Not(HasSubstr("Relação dos")), Not(HasSubstr(key(0)))));
}

TEST_F(DamdfeForm, ALongListRunsOnUnderTheRepeatedHeader) {
  for (const TModalMDFe modal : {moRodoviario, moAquaviario}) {
    TMDFe manifest = UnloadingInvoices(300);
    manifest.Ide.modal = modal;
    // Set for both modals, since the manifest of invoices is switched to the waterway; the check
    // on Embarcação below shows that the road form ignores it.
    manifest.aquav = FullMDFe(moAquaviario).aquav;
    manifest.infAdic.infCpl = "Entregar pela manhã";
    const std::vector<Page> pages = Pages(manifest);
    // An assertion, because with fewer pages the checks on repetition below would prove little.
    ASSERT_GT(pages.size(), 2);
    EXPECT_THAT(LayoutFaults(pages), IsEmpty());
    for (int number = 1; number <= 300; ++number) {
      EXPECT_THAT(TextOf(pages), HasSubstr(FormatarChaveAcesso(SampleAccessKey(55, number))));
    }
    for (std::size_t i = 0; i < pages.size(); ++i) {
      const std::string text = TextOf(pages[i]);
      EXPECT_THAT(text, AllOf(HasSubstr(fmt::format("FOLHA\n{}/{}\n", i + 1, pages.size())),
                              HasSubstr("Transportes Exemplo Ltda"), HasSubstr("Relação dos Documentos")));
      // The vessel band is repeated on every sheet of a waterway manifest, whereas the vehicle
      // band further down appears on the first sheet of a road manifest alone.
      EXPECT_EQ(Contains(text, "Embarcação"), modal == moAquaviario);
      for (const char* first_page_only : {"Chave de acesso", "Entregar pela manhã", "DATA / HORA DA IMPRESSÃO"}) {
        // Key, remarks and printing time belong to the first sheet; the comparison with i == 0
        // checks both that they are there and that later sheets leave them out.
        EXPECT_EQ(Contains(text, first_page_only), i == 0) << first_page_only;
      }
      EXPECT_EQ(Contains(text, "Veículo"), i == 0 && modal == moRodoviario);
    }
  }
}

TEST_F(DamdfeForm, TheFootHasTheRemarksAndWhoPrinted) {
  TMDFe manifest = Authorised();
  // Two ways of writing a line break: an escaped br tag and a vertical bar. Both must split the
  // remarks, giving A, B and C on lines of their own.
  manifest.infAdic.infCpl = "A&lt;br&gt;B|C";
  printer_.Usuario = "Joana";
  printer_.Sistema = "Frota 2.0";
  const Page page = Pages(manifest).front();
  EXPECT_THAT(TextOf(page),
              HasSubstr("Observação\nA\nB\nC\nDATA / HORA DA IMPRESSÃO: 10/03/2026 14:30:00 - Joana\nFrota 2.0"));
  // The remarks stand in the lowest fifth of the sheet even when the rest of the page is nearly
  // empty.
  EXPECT_GT(HeightOf(page, "Observação"), page.height * 0.8);

  printer_.Usuario.clear();
  printer_.Sistema.clear();
  // Without a user the dash after the time goes as well, and no system line follows.
  EXPECT_THAT(Text(manifest), HasSubstr("\nC\nDATA / HORA DA IMPRESSÃO: 10/03/2026 14:30:00\n"));
}

TEST_F(DamdfeForm, LongRemarksRunOnWhileTheFirstPageKeepsItsBands) {
  printer_.Logo = SampleLogo();
  printer_.Cancelada = true;
  for (const TModalMDFe modal : {moRodoviario, moAquaviario}) {
    // The counts range from remarks of 40 lines to ones of 120, so that the break is tried at
    // several places. The logo and the warning set above take room from the first page too.
    for (const int count : {40, 60, 90, 120}) {
      SCOPED_TRACE(fmt::format("{} lines, {}", count, ModalTitle(modal)));
      TMDFe manifest = Authorised(FullMDFe(modal));
      std::vector<std::string> lines;
      for (int i = 1; i <= count; ++i) lines.push_back(fmt::format("Linha {:03} da observação", i));
      manifest.infAdic.infCpl = Join(lines, "|");
      const std::vector<Page> pages = Pages(manifest);
      EXPECT_THAT(LayoutFaults(pages), IsEmpty());

      // Each line once, in order, over the pages.
      std::pair<std::size_t, double> last{0, 0};
      for (const std::string& line : lines) {
        std::vector<std::pair<std::size_t, double>> places;
        for (std::size_t i = 0; i < pages.size(); ++i) {
          for (const Shape& shape : pages[i].shapes) {
            const auto* text = std::get_if<TextShape>(&shape);
            // The whole text of the shape must match, so a line that was wrapped or joined to
            // another would not be found.
            if (text != nullptr && text->text == line) places.emplace_back(i, text->origin.y);
          }
        }
        // None would mean a line lost at a page break, two a line repeated on the next page. The
        // assertion also protects places[0] below.
        ASSERT_THAT(places, SizeIs(1)) << line;
        EXPECT_GT(places[0], last) << line;
        last = places[0];
      }

      // The first page has its bands whole, and the warning.
      const std::string first = TextOf(pages[0]);
      // The warning stands between the caption and the first line of the remarks, and the sheet
      // count already includes the pages the remarks run on to.
      EXPECT_THAT(first, AllOf(HasSubstr("Chave de acesso"), HasSubstr("Observação\nMDF-e CANCELADO\nLinha 001"),
                               HasSubstr(fmt::format("FOLHA\n1/{}\n", pages.size()))));
      if (modal == moRodoviario) {
        EXPECT_THAT(first, AllOf(HasSubstr("Veículo"), HasSubstr("Responsável pelo Seguro"),
                                 HasSubstr("Seguradora Exemplo\nAP-778899\n")));
      } else {
        EXPECT_THAT(first, HasSubstr("Nome do Terminal de Descarregamento\nBRRIO002\nTerminal Dois\n"));
      }
      // The documents follow, under their titles.
      const std::string all = TextOf(pages);
      EXPECT_THAT(all, HasSubstr("Série/Nro. Documento\n"));
      // The expected entries come from DocumentsOf, so the test follows the sample's own
      // documents, whatever their types.
      for (const DocumentEntry& entry : DocumentsOf(manifest.infDoc.infMunDescarga.front(), manifest)) {
        EXPECT_THAT(all, HasSubstr(entry.identification));
      }
      // Starts at 1, the second sheet: later sheets have the header with its count, but neither
      // the key nor the warning.
      for (std::size_t i = 1; i < pages.size(); ++i) {
        EXPECT_THAT(TextOf(pages[i]), AllOf(HasSubstr(fmt::format("FOLHA\n{}/{}\n", i + 1, pages.size())),
                                            Not(HasSubstr("Chave de acesso")), Not(HasSubstr("MDF-e CANCELADO"))));
        // As with long lists, the vessel band comes back on every sheet and is absent from the
        // road form.
        EXPECT_EQ(Contains(TextOf(pages[i]), "Embarcação"), modal == moAquaviario);
      }
    }
  }
}

TEST_F(DamdfeForm, AnExpandedLogoTakesThePlaceOfTheIssuer) {
  printer_.Logo = SampleLogo();
  printer_.ExpandeLogoMarca = true;
  const std::vector<Page> pages = Pages(Authorised(FullMDFe()));
  // The street stands for the whole issuer block here, while the title beside it has to stay.
  EXPECT_THAT(TextOf(pages), AllOf(Not(HasSubstr("Avenida")), HasSubstr("DAMDFE")));
  // Shows that the logo was really drawn, as the missing address alone would also fit an empty
  // space.
  EXPECT_TRUE(
      std::ranges::any_of(pages[0].shapes, [](const Shape& s) { return std::holds_alternative<ImageShape>(s); }));
  EXPECT_THAT(LayoutFaults(pages), IsEmpty());
}

}  // namespace
}  // namespace zarvo::reports::damdfe
