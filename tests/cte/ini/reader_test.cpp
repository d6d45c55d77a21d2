/*
 * Feeds INI texts to TCTeIniReader through CTeOfIni and checks the fields of the resulting TCTe.
 * The helper sets layout 4.00, homologation and normal emission, so a value that differs from
 * these comes from the text. Numbered sections such as [infNFe001] form lists, and longer numbers
 * nest them: [infUnidTransp001002] would be the second unit of note 1. Much of what is checked
 * concerns when such a list ends, which key guards a group and what fills a missing value. The
 * last tests cover the messages for invalid values and texts cut short.
 */
#include <functional>
#include <string>
#include <utility>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "base/exception.h"
#include "base/text.h"
#include "cte/ini/cte_text.h"

namespace zarvo::cte {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Digits 21 and 22 of a key are the model: 55 in this one and 57 in the next.
constexpr std::string_view kNoteKey = "35260334028316000103550010000000011739102848";
constexpr std::string_view kCTeKey = "35260334028316000103570010000000031739102840";

TEST(CTeIniReader, ReadsAHandWrittenCTeWithTheOldNames) {
  const TCTe cte = CTeOfIni(fmt::format(
      "; a carrier's own text\n[infCTe]\nversao=3,00\n"
      "[ide]\nnCT=9\ndhEmi=10/03/2026 14:30:00\nxDetRetira=\nmodal=01\n"
      "[toma4]\nxNome=Maria\ntoma=4\n"
      "[compl]\nTipoData=2\ndProg=12/03/2026\nTipoHora=1\nhProg=13:45:00\n"
      "[ObsCont001]\nCampo=Pedido\nTexto=4711\nxCampo=outro\n[ObsFisco001]\nxCampo=Regime\nxTexto=Especial\n"
      "[EMIT]\nCNPJ=11222333000181\nUF=SP\nCRT=3\n[rem]\nEmail=rem@example.com\n"
      "[ICMS]\nvTotTrib=10,5\ninfAdFisco=Convenio\n[ICMS20]\nCST=40\nvICMSDeson=1.5\n"
      "[infNFe001]\nchave={0}\n[infUnidTransp001001]\nidUnidTransp=ABC1D23\nqtdRat=1,5\n"
      "[DocAnt001]\nxNome=Anterior\n[idDocAnt001001]\nnDoc=778\ntpDoc=08\n[idDocAntEle001001]\nchCTe={1}\n"
      "[Rodo]\nRNTRC=12345678\n[Occ001]\nnOcc=901\n"
      "[veic001]\nRENAVAM=123\nUF=SP\ntpProp=T\nCNPJ=52998224725\nProptpProp=1\n"
      "[infCteComp01]\nchave=ignored\n"
      "[autXML01]\nCNPJCPF=12.345.678/0001-90\n[autXML03]\nCNPJCPF=52998224725\n",
      kNoteKey, kCTeKey));

  // The text's own version, written with a decimal comma, wins over the 4.00 set by CTeOfIni.
  EXPECT_EQ(cte.infCTe.versao, VersaoCTeToDbl(ve300));
  EXPECT_EQ(cte.ide.modelo, 57);
  // Neither mod nor cUF is in the text: the model falls back to 57, and 35 follows from UF=SP of
  // the issuer.
  EXPECT_EQ(cte.ide.cUF, 35);
  EXPECT_EQ(cte.ide.tpAmb, taHomologacao);
  EXPECT_EQ(cte.ide.dhEmi, DateTime(2026, 3, 10, 14, 30));
  EXPECT_EQ(cte.ide.toma4.toma, tmOutros);
  // The taker's address gets no default country here, unlike the sender's below, which becomes
  // 1058 without a key for it.
  EXPECT_EQ(cte.ide.toma4.enderToma.cPais, 0);
  const TEntrega& delivery = cte.Compl.Entrega;
  EXPECT_EQ(delivery.comData.dProg, DateTime(2026, 3, 12));
  // Only the time of day is compared, so the date part of hProg does not matter.
  EXPECT_EQ(delivery.comHora.hProg.Time(), DateTime(2026, 3, 12, 13, 45).Time());
  // Joining two fields checks both at once. The older key Campo wins over xCampo, or this would
  // begin with "outro".
  EXPECT_EQ(cte.Compl.ObsCont[0].xCampo + cte.Compl.ObsCont[0].xTexto, "Pedido4711");
  EXPECT_EQ(cte.Compl.ObsFisco[0].xCampo + cte.Compl.ObsFisco[0].xTexto, "RegimeEspecial");
  EXPECT_EQ(cte.emit.CRT, crtRegimeNormal);
  EXPECT_EQ(cte.rem.email, "rem@example.com");
  EXPECT_EQ(cte.rem.enderReme.cPais, 1058);
  // Currency counts ten-thousandths: 10,5 is 105000 units.
  EXPECT_EQ(cte.imp.vTotTrib, Currency::FromUnits(105000));
  EXPECT_EQ(cte.imp.infAdFisco, "Convenio");
  // The situation follows the CST key and not the section's name, yet vICMSDeson still lands in
  // the group of [ICMS20].
  EXPECT_EQ(cte.imp.ICMS.SituTrib, cst40);
  EXPECT_EQ(cte.imp.ICMS.ICMS20.vICMSDeson, 1.5);
  const TInfCTeNorm& norm = cte.infCTeNorm;
  ASSERT_EQ(norm.infDoc.infNFe.size(), 1U);
  EXPECT_EQ(norm.infDoc.infNFe[0].infUnidTransp[0].qtdRat, 1.5);
  const TEmiDocAntCollectionItem& issuer = norm.docAnt.emiDocAnt.at(0);
  // The paper and the electronic document each get an entry of their own, paper first, although
  // both belong to issuer 001.
  ASSERT_EQ(issuer.idDocAnt.size(), 2U);
  EXPECT_EQ(issuer.idDocAnt[0].idDocAntPap.at(0).tpDoc, daDTA);
  EXPECT_EQ(issuer.idDocAnt[1].idDocAntEle.at(0).chCTe, kCTeKey);
  EXPECT_EQ(norm.rodo.occ.at(0).nOcc, 901);
  const TVeicCollectionItem& vehicle = norm.rodo.veic.at(0);
  EXPECT_EQ(vehicle.tpProp, tpTerceiro);
  // The owner's document is accepted under the key CNPJ even with the 11 digits of a CPF. The
  // owner has no state in the text, so the vehicle's SP is used, and the owner's type has the key
  // ProptpProp because tpProp is the vehicle's.
  EXPECT_EQ(vehicle.Prop.CNPJCPF, "52998224725");
  EXPECT_EQ(vehicle.Prop.UF, "SP");
  EXPECT_EQ(vehicle.Prop.tpProp, tpTACIndependente);
  EXPECT_THAT(cte.infCteComp10, IsEmpty());  // Read only for a complement.
  // Section 02 is missing, so reading stops after 01 and never gets to 03. The number that was
  // read loses its punctuation.
  ASSERT_EQ(cte.autXML.size(), 1U);
  EXPECT_EQ(cte.autXML[0].CNPJCPF, "12345678000190");
}

TEST(CTeIniReader, ReadsTheGroupsOfEachForm) {
  const TCTe os = CTeOfIni(
      "[ide]\nmod=67\ntpCTe=0\n[toma]\nCNPJCPF=1\ntoma=3\n[infPercurso001]\nUFPer=PR\n"
      "[infDocRef001]\nnDoc=\nchBPe=K1\n[infDocRef002]\nnDoc=123\nchBPe=\n[infDocRef003]\nnDoc=FIM\n"
      "[seg001]\nrespSeg=4\nnAver=A1\nvCarga=10\n[RodoOS]\nTAF=T1\n[veic001]\nplaca=AAA1111\nUF=PR\n"
      "[veic002]\nplaca=BBB2222\nUF=SC\n[infGTVe001]\nchCTe=G\n[infGTVeComp001001]\nvComp=0\n");
  // Equal to "1" only if xPais is empty, so the country code gets a default and the country name
  // does not.
  EXPECT_EQ(os.toma.CNPJCPF + os.toma.enderToma.xPais, "1");
  EXPECT_EQ(os.toma.enderToma.cPais, 1058);
  EXPECT_EQ(os.ide.infPercurso.at(0).UFPer, "PR");
  const TInfCTeNorm& norm = os.infCTeNorm;
  // An empty nDoc does not end this list while chBPe is filled; the nDoc of FIM in the third
  // section does.
  ASSERT_EQ(norm.infDocRef.size(), 2U);
  EXPECT_EQ(norm.infDocRef[0].chBPe + norm.infDocRef[0].nDoc, "K1");
  EXPECT_EQ(norm.infDocRef[1].nDoc, "123");
  EXPECT_EQ(norm.seg.at(0).respSeg, rsEmitenteCTe);
  EXPECT_EQ(norm.seg[0].nAver, "A1");
  EXPECT_EQ(norm.seg[0].vCarga, 10);
  // This form holds a single vehicle, so [veic002] overwrites what [veic001] gave.
  EXPECT_EQ(norm.rodoOS.veic.placa, "BBB2222");
  EXPECT_EQ(norm.rodoOS.veic.prop.UF, "SC");
  // A component worth 0 still counts as an entry.
  EXPECT_EQ(norm.infGTVe.at(0).Comp.size(), 1U);

  const TCTe simplified = CTeOfIni(
      "[ide]\nmod=57\ntpCTe=5\n[det001]\ncMunIni=1\n[Comp001001]\nxNome=Frete\n[infNFe001001]\nchNFe=N1\n"
      "[infUnidTransp001001001]\nidUnidTransp=V1\n[infDocAnt001001]\nchCTe=C1\n"
      "[infNFeTranspParcial001001002]\nchNFe=skipped\n[det002]\ncMunIni=\n[Comp002001]\nxNome=none\n");
  // The empty cMunIni of [det002] ends the list, and [Comp002001] is dropped with it.
  ASSERT_EQ(simplified.det.size(), 1U);
  const TdetCollectionItem& leg = simplified.det[0];
  EXPECT_EQ(leg.Comp.size(), 1U);
  EXPECT_EQ(leg.infNFe.at(0).chave, "N1");
  EXPECT_EQ(leg.infNFe[0].infUnidTransp.at(0).idUnidTransp, "V1");
  // The only section for this list is numbered 002, and without a 001 the reader does not get that
  // far.
  EXPECT_THAT(leg.infdocAnt.at(0).infNFeTranspParcial, IsEmpty());

  const TCTe gtv = CTeOfIni("[ide]\nmod=64\n[locEnt]\nxNome=Cofre\n[infEspecie001]\nvEspecie=1,5\n");
  // For model 64 the place of delivery is stored under dest, though its section has no [dest]
  // around it.
  EXPECT_EQ(gtv.dest.locEnt.xNome, "Cofre");
  EXPECT_EQ(gtv.detGTV.infEspecie.at(0).vEspecie, 1.5);
  // The text gives no tpEspecie, so the kind falls back to teNumerario.
  EXPECT_EQ(gtv.detGTV.infEspecie[0].tpEspecie, teNumerario);
}

TEST(CTeIniReader, AppendsToListsAndGivesCoveredValuablesToTheirOwnEntry) {
  TCTe before;
  // With one entry already there, section 001 of the text lands at index 1. Its components must
  // follow it there and not go to index 0, where the section number alone would put them.
  before.infCTeNorm.infGTVe.resize(1);
  const TCTe os = CTeOfIni("[ide]\nmod=67\n[infGTVe001]\nchCTe=G\n[infGTVeComp001001]\nvComp=5\n", before);
  ASSERT_EQ(os.infCTeNorm.infGTVe.size(), 2U);
  EXPECT_THAT(os.infCTeNorm.infGTVe[0].Comp, IsEmpty());
  EXPECT_EQ(os.infCTeNorm.infGTVe[1].Comp.at(0).vComp, 5);
}

/// The railway's keys follow the layout of the text, not the reader's setting.
TEST(CTeIniReader, ReadsTheRailwayByTheLayoutOfTheText) {
  const std::string rail =
      "[ide]\nmodal=04\n[ferrov]\ntpTraf=1\nidTrem=T9\nchCTeFerroOrigem=K\n[detVag001]\nnVag=7\ncap=60,5\n";
  // At 2.00 the train and the wagons are read and the key chCTeFerroOrigem is passed over; at 4.00
  // below it is the other way round.
  const TFerrov older = CTeOfIni("[infCTe]\nversao=2.00\n" + rail).infCTeNorm.ferrov;
  EXPECT_EQ(older.idTrem, "T9");
  EXPECT_EQ(older.trafMut.chCTeFerroOrigem, "");
  ASSERT_EQ(older.detVag.size(), 1U);
  EXPECT_EQ(older.detVag[0].cap, Currency::FromUnits(605000));
  const TFerrov newer = CTeOfIni(rail).infCTeNorm.ferrov;
  // The sum is "K" only if idTrem stayed empty.
  EXPECT_EQ(newer.idTrem + newer.trafMut.chCTeFerroOrigem, "K");
  EXPECT_THAT(newer.detVag, IsEmpty());
}

TEST(CTeIniReader, ReadsTheAirModalsCodesAndDangerousGoods) {
  const TAereo aereo = CTeOfIni(
                           "[aereo]\nCL=G\ncInfManu001=1\ncInfManu002=99\ncInfManu003=\ncInfManu004=02\n"
                           "[peri001]\nnONU=1263\nqTotEmb=2 caixas\nqTotProd=ignored\n[infTotAP001]\nqTotProd=12,5\n"
                           "uniAP=3\n[peri002]\nnONU=1993\nqTotProd=4\n")
                           .infCTeNorm.aereo;
  // The empty third code ends the list, so 02 is not read. The first code counts although it lacks
  // its leading zero.
  ASSERT_EQ(aereo.natCarga.cinfManu.size(), 2U);
  EXPECT_EQ(aereo.natCarga.cinfManu[0].nInfManu, imCEEAV);
  EXPECT_EQ(aereo.natCarga.cinfManu[1].nInfManu, imOUTRO);
  ASSERT_EQ(aereo.peri.size(), 2U);
  EXPECT_EQ(aereo.peri[0].qTotEmb, "2 caixas");
  // [infTotAP001] takes precedence over the quantity in [peri001], and the value stays text, comma
  // included. The second item has no such section and keeps its own 4.
  EXPECT_EQ(aereo.peri[0].qTotProd, "12,5");
  EXPECT_EQ(aereo.peri[0].uniAP, umLitros);
  EXPECT_EQ(aereo.peri[1].qTotProd, "4");
}

TEST(CTeIniReader, PassesOverAGroupWhoseGuardFails) {
  // Each text lacks the key that opens a group, or leaves it empty or zero, and fills something
  // inside. The function beside it looks at a field that would change if the group were read after
  // all.
  const std::pair<std::string, std::function<bool(const TCTe&)>> kCases[] = {
      {"[toma4]\nCNPJCPF=1\nxNome=", [](const TCTe& c) { return c.ide.toma4.CNPJCPF.empty(); }},
      {"[Rodo]\nRNTRC=\n[Occ001]\nnOcc=1", [](const TCTe& c) { return c.infCTeNorm.rodo.occ.empty(); }},
      {"[aereo]\nnMinu=5\n[peri001]\nnONU=1", [](const TCTe& c) { return c.infCTeNorm.aereo.peri.empty(); }},
      {"[aquav]\nnViag=1\n[balsa001]\nxBalsa=B", [](const TCTe& c) { return c.infCTeNorm.aquav.balsa.empty(); }},
      {"[ferrov]\nfluxo=1\n[ferroEnv001]\nCNPJ=1", [](const TCTe& c) { return c.infCTeNorm.ferrov.ferroEnv.empty(); }},
      {"[duto]\nclassDuto=9", [](const TCTe& c) { return c.infCTeNorm.duto.classDuto == tcdNenhum; }},
      {"[infCteSub]\n[tomaICMS]\nrefNFe=1",
       [](const TCTe& c) { return c.infCTeNorm.infCteSub.tomaICMS.refNFe.empty(); }},
      {"[ICMS00]\nCST=\nvBC=5", [](const TCTe& c) { return c.imp.ICMS.ICMS00.vBC == 0; }},
      {"[ICMSSN]\nindSN=0", [](const TCTe& c) { return c.imp.ICMS.SituTrib == cst00; }},
      {"[gIBSCBS]\nvBC=5", [](const TCTe& c) { return c.imp.IBSCBS.gIBSCBS.vBC == 0; }},
      {"[compl]\ntpPer=3\ndProg=x", [](const TCTe& c) { return c.Compl.Entrega.comData.tpPer == tdSemData; }},
      {"[infCteAnu]\nchCte=\ndEmi=x", [](const TCTe& c) { return c.infCteAnu.dEmi.IsZero(); }}};
  // Some texts hold values that cannot be converted, such as dProg=x, so an exception here would
  // also show that a closed group was read.
  for (const auto& [text, untouched] : kCases) EXPECT_TRUE(untouched(CTeOfIni(text))) << text;
}

TEST(CTeIniReader, TakesTheIcmsSituationFromTheLastSectionThatGivesOne) {
  const TICMS icms = CTeOfIni("[ICMS00]\nCST=00\nvBC=1\n[ICMS90]\nCST=90\n[ICMSOutraUF]\nCST=90\n").imp.ICMS;
  // All three sections are read and keep their values, but one situation must win. The CST of 90
  // in [ICMSOutraUF] means cstICMSOutraUF, not cst90.
  EXPECT_EQ(icms.SituTrib, cstICMSOutraUF);
  EXPECT_EQ(icms.ICMS00.vBC, 1);
  EXPECT_EQ(icms.ICMS90.CST, cst90);
  EXPECT_EQ(CTeOfIni("[ICMS45]\nCST=41\n[ICMSSN]\nindSN=1").imp.ICMS.SituTrib, cstICMSSN);
  // An unknown ICMS code becomes cstVazio without an exception, unlike an unknown CST in [IBSCBS],
  // which throws.
  EXPECT_EQ(CTeOfIni("[ICMS45]\nCST=7").imp.ICMS.SituTrib, cstVazio);

  // Sections without a CST or a class still get 000 and 000001.
  const TIBSCBS reform = CTeOfIni("[IBSCBS]\n[gIBSCBS]\nvBC=2\n[gTribRegular]\n").imp.IBSCBS;
  EXPECT_EQ(reform.CST, cst000);
  EXPECT_EQ(reform.cClassTrib, "000001");
  EXPECT_EQ(reform.gIBSCBS.gTribRegular.CSTReg, cst000);
}

TEST(CTeIniReader, SaysWhatIsWrongWithABrokenText) {
  // The first two texts are no INI at all, and the third is taken for a file name. Where a guard
  // or layout decides whether a group is read, the text satisfies it: with dIni present,
  // classDuto=9 throws, while the same value alone is passed over in the test of the guards.
  const std::pair<std::string, const char*> kCases[] = {
      {"", "String INI informada não é válida."},
      {"<CTe/>", "String INI informada não é válida."},
      {"cte.ini", "Arquivo: cte.ini não encontrado."},
      {"[ide]\ndhEmi=31/02/2026", "'31/02/2026' is not a valid date and time"},
      {"[ide]\npRedutor=1,5\ntpEnteGov=7", "Valor string inválido para TtpEnteGov: 7"},
      {"[infNF001]\nmod=55", "Valor string inválido para TcteModeloNF: 55"},
      {"[duto]\ndIni=01/03/2026\nclassDuto=9", "Valor string inválido para TclassDuto: 9"},
      {"[duto]\ndIni=01/03/2026\ntpContratacao=x", "Valor string inválido para TtpContratacao: x"},
      {"[infCTe]\nversao=2.00\n[ferrov]\ntpTraf=1\n[detVag001]\nnVag=12A", "'12A' is not a valid integer value"},
      {"[compl]\nTipoHora=1\nhProg=", "'' is not a valid time"},
      {"[IBSCBS]\nCST=999", "Valor string inválido para TCSTIBSCBS: 999"},
      {"[IBSCBS]\n[gIBSCBS]\n[gTribRegular]\nCSTReg=1", "Valor string inválido para TCSTIBSCBS: 1"}};
  for (const auto& [text, message] : kCases) {
    // Compares the whole message, and conversion errors must derive from EZUZeException to match.
    EXPECT_THAT([&] { CTeOfIni(text); }, testing::ThrowsMessage<EZUZeException>(message)) << text;
  }
}

TEST(CTeIniReader, SurvivesATextCutAnywhere) {
  for (const TVersaoCTe versao : {ve200, ve400}) {
    for (const test::SampleCTe& sample : test::EverySampleCTe(versao)) {
      const std::string text = IniOf(sample.document);
      // Cuts at 20, 117, 214 and so on, so the end falls in headers, keys and values alike without
      // trying every length.
      for (std::size_t length = 20; length < text.size(); length += 97) {
        try {
          CTeOfIni(text.substr(0, length));
        } catch (const EZUZeException& error) {
          // A cut may leave half a date or code, so these two kinds of message are accepted. An
          // exception of another type is not caught and fails the test.
          EXPECT_THAT(error.what(), testing::ContainsRegex("is not a valid|Valor string")) << sample.name;
        }
      }
    }
  }
}

}  // namespace
}  // namespace zarvo::cte
