/*
 * Checks the conversion of a note to INI text and back. A typical test fills a TNFe, turns it into
 * text with IniOf or TNFeIniWriter, then either inspects that text or reads it back with
 * ThroughIni or NoteOfIni. Whole notes are compared by their XML, so a field that the XML leaves
 * out could get lost there unnoticed. SectionNames and KeysOf cut the text down to the order of
 * its sections and to the lines of one section. Section names, key order and number widths are
 * expected literally, so changing one of them changes the format.
 */
#include <algorithm>
#include <ctime>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "base/ini_file.h"
#include "base/text.h"
#include "nfe/exception.h"
#include "nfe/ini/note_text.h"
#include "platform/locale.h"
#include "support/fake_clock.h"

namespace zarvo::nfe {
namespace {

using testing::HasSubstr;
using testing::Not;

std::string SectionNames(const TNFe& note) {
  const TMemIniFile text(IniOf(note));
  std::vector<std::string> names;
  for (const auto& section : text.Sections()) names.push_back(section.name);
  return Join(names, " ");
}

/// The lines of one section, joined by blanks.
std::string KeysOf(const TNFe& note, std::string_view section) {
  // The added "[" gives the last section an end mark too. Without it procNFe, which has no section
  // behind it, could not be cut out.
  const std::string lines = RetornarConteudoEntre(IniOf(note) + "[", "[" + std::string(section) + "]", "[");
  return Trim(ChangeLineBreak(lines, " "));
}

/// A tag a line, so that a failure shows the difference.
std::string XmlLines(const TNFe& note) { return ReplaceAll(test::XmlOf(note), "><", ">\n<"); }

class NFeIniWriter : public testing::Test {
  test::FakeClock clock_;
};

TEST_F(NFeIniWriter, KeepsTheXmlOfEverySampleInEveryLayout) {
  for (test::SampleNote& sample : test::SampleNotes()) {
    for (const LayoutVersion layout : {kLayout400, kLayout310, kLayout200}) {
      SCOPED_TRACE(sample.name + " " + layout.ToString());
      sample.note.infNFe.Versao = layout;
      // The text has a single key for the exit, dhSaiEnt, and none for hSaiEnt. The separate time
      // must therefore agree with the one inside dSaiEnt, or it could not come back the same.
      sample.note.Ide.hSaiEnt = sample.note.Ide.dSaiEnt.Time();
      EXPECT_EQ(XmlLines(ThroughIni(sample.note)), XmlLines(sample.note));
    }
  }
}

TEST_F(NFeIniWriter, KeepsTheXmlInARegionWithTheMonthFirstAndShortYears) {
  // The format holds until the end of the test, so writing and reading both run under it.
  const platform::ScopedRegionalFormat region(
      {.short_date = "m/d/yy", .long_time = "h:nn:ss", .twelve_hours = true, .numbers = {}});
  for (const test::SampleNote& sample : test::SampleNotes()) {
    EXPECT_EQ(XmlLines(ThroughIni(sample.note)), XmlLines(sample.note)) << sample.name;
  }
  // The year keeps four digits and the hour two, although the region asks for "yy" and "h".
  EXPECT_THAT(IniOf(test::NFeWithEveryHeaderGroup()), HasSubstr("dhCont=03/10/2026 09:00:00\r\n"));
}

// Pins the exact text of a small note. Unset dates are not left out but written as day zero,
// 30/12/1899, and unset texts as a key with nothing behind the "=".
TEST_F(NFeIniWriter, WritesThePlainNoteUnderTheKnownNames) {
  TNFe note = test::MinimalNFe();
  note.procNFe.tpAmb = taHomologacao;
  note.procNFe.dhRecbto = DateTime(2026, 3, 10, 14, 31);
  note.procNFe.nProt = "135";
  note.procNFe.cStat = 100;
  note.infRespTec.hashCSRT = "secret";

  EXPECT_EQ(SectionNames(note),
            "infNFe Identificacao Emitente Destinatario Produto001 CIDE001 encerrante001 ICMSComb001 ICMS001 "
            "ICMSUFDEST001 PIS001 COFINS001 DFeReferenciado001 Total ISSQNtot retTrib Transportador Fatura pag001 "
            "infIntermed DadosAdicionais cana infNFeSupl infRespTec procNFe");
  EXPECT_EQ(KeysOf(note, "infNFe"), "ID=NFe" + std::string(test::kSampleReferencedKey) + " Versao=4");
  EXPECT_EQ(KeysOf(note, "Identificacao"),
            "cUF=35 cNF=48291375 natOp=Venda indPag=0 Modelo=55 Serie=1 nNF=1001 dhEmi=10/03/2026 14:30:00 "
            "dhSaiEnt=30/12/1899 dPrevEntrega=30/12/1899 tpNF=1 idDest=1 cMunFG=3550308 tpAmb=2 tpImp=1 tpemis=1 "
            "finNFe=1 indFinal=0 indPres=1 indIntermed= procEmi=0 verProc=1.0 dhCont=30/12/1899 00:00:00 xJust= "
            "cMunFGIBS=0 tpNFDebito= tpNFCredito=");
  EXPECT_EQ(KeysOf(note, "procNFe"),
            "tpAmb=2 verAplic= chNFe= dhRecbto=10/03/2026 14:31:00 nProt=135 digVal= cStat=100 xMotivo=");
  // The hash must not turn up anywhere in the text, so the search covers the whole of it and not
  // only infRespTec.
  EXPECT_THAT(IniOf(note), Not(HasSubstr("secret")));
  // The protocol goes out, as procNFe shows above, but is not taken back in.
  EXPECT_EQ(ThroughIni(note).procNFe.nProt, "");
}

// Each expected run must appear unbroken, so a section that slips in between two others fails the
// test as much as a missing one.
TEST_F(NFeIniWriter, NamesAndOrdersTheNumberedSections) {
  EXPECT_THAT(SectionNames(test::NFeWithEveryHeaderGroup()),
              testing::AllOf(HasSubstr("NFRef007 Emitente Avulsa Destinatario Retirada Entrega Produto001"),
                             HasSubstr("retTrib autXML01 autXML02 Transportador Reboque001 Volume001 Lacre001001 "
                                       "Lacre001002 Fatura Duplicata001 Duplicata002 pag001 pag002 infIntermed "
                                       "DadosAdicionais InfAdic001 ObsFisco001 procRef001 Compra cana forDia001 "
                                       "forDia002 deduc001 infNFeSupl infRespTec infSolicNFF guiaTransito")));
  // A number is built from the outside in: LADI002001001 is item 002, its DI 001, and the addition
  // 001 of that. The last part has a width of its own for each list: one digit in gCred0011 (item
  // 001, entry 1), two in origComb00601 (item 006, entry 01), three in NVE001002.
  for (const char* run : {"Produto001 NVE001001 NVE001002 CIDE001", "ICMSComb001 gCred0011 ICMS001",
                          "COFINS001 obsContItem001 obsFiscoItem001 DFeReferenciado001",
                          "DI002001 LADI002001001 DI002002 LADI002002001 detExport002001", "Produto003 Veiculo003",
                          "Rastro004001 infProdNFF004 infProdEmb004 Medicamento004001", "Arma005001",
                          "Combustivel006 origComb00601 CIDE006", "Exporta cana", "defensivo01"}) {
    EXPECT_THAT(SectionNames(test::NFeWithSpecialGoods()), HasSubstr(run));
  }
  for (const char* run : {"Identificacao gPagAntecipado01",
                          "IS001 IBSCBS001 gIBSCBS001 gIBSUF001 gIBSMun001 gCBS001 gTribRegular001 gTribCompraGov001 "
                          "gEstornoCred001 gCredPresOper001 gIBSCredPres001 gCBSCredPres001 DFeReferenciado001",
                          "IBSCBS004 gIBSCBSMono004 gMonoPadrao004 gMonoReten004 gMonoRet004 gMonoDif004",
                          "IBSCBS005 gTransfCred005", "IBSCBS006 gAjusteCompet006", "IBSCBS007 gCredPresIBSZFM007",
                          "Total ISTot IBSCBSTot gIBS gIBSUFTot gIBSMunTot gCBSTot gMono gEstornoCredTot ISSQNtot"}) {
    EXPECT_THAT(SectionNames(test::TaxReformNFe()), HasSubstr(run));
  }
}

TEST_F(NFeIniWriter, RefusesANoteWithoutItsKey) {
  // One key is empty, the other has a wrong check digit. The weighted sum of its first 43 digits
  // is 487, which leaves 3 when divided by 11, so the last digit would have to be 11 - 3 = 8 and
  // not 0.
  for (const char* id : {"", "NFe35260211222333000181550010000001231123456780"}) {
    TNFe note{.infNFe = {id}};
    EXPECT_THAT([&] { TNFeIniWriter(note).GravarIni(); },
                testing::ThrowsMessage<EZUZeNFeException>("NFe Inconsistente para gerar INI. Chave Inválida."));
  }
}

TEST_F(NFeIniWriter, LetsNoValueAddAKeyOrASection) {
  TNFe note = test::NoteOf(test::XmlOf(test::MinimalNFe()));
  // Real line breaks, which written as they are would open a second payment section. Each becomes
  // one QuebradeLinha, and CR LF counts as a single break, hence "a;[pag002];tPag=01".
  note.InfAdic.infCpl = "a\r\n[pag002]\ntPag=01";
  // A raw string: backslash, x, 0 and A are four plain characters. They must come back untouched,
  // since decoding them into a line feed would start an NCM key.
  note.Det[0].Prod.xProd = R"(b\x0ANCM=1)";
  TNFeIniWriter writer(note);
  writer.QuebradeLinha = ";";

  const TNFe read = NoteOfIni(writer.GravarIni());
  EXPECT_EQ(read.InfAdic.infCpl, "a;[pag002];tPag=01");
  EXPECT_EQ(read.Det[0].Prod.xProd, R"(b\x0ANCM=1)");
  EXPECT_EQ(read.pag.size(), 1U);
}

TEST_F(NFeIniWriter, LosesNoEntryBehindAnEmptyOne) {
  const TNFe header = test::NFeWithEveryHeaderGroup();
  const TNFe goods = test::NFeWithSpecialGoods();
  // Puts one blank entry at the front of each list passed. The text must then equal that of the
  // unspoiled note, so the writer has to step over a blank entry without ending the list there and
  // without using up a number for it.
  const auto spoil = [](auto&... lists) { (lists.emplace(lists.begin()), ...); };

  TNFe note = header;
  spoil(note.Ide.NFref, note.Ide.gPagAntecipado, note.autXML, note.Transp.Reboque, note.Transp.Vol[0].Lacres,
        note.Cobr.Dup, note.InfAdic.obsCont, note.InfAdic.obsFisco, note.InfAdic.procRef, note.cana.deduc);
  EXPECT_EQ(IniOf(note), IniOf(header));

  note = goods;
  spoil(note.agropecuario.defensivo);
  // Every item is spoiled, also where a list was empty before. A list with nothing but a blank
  // entry must write no section at all.
  for (TDetCollectionItem& item : note.Det) {
    TProd& prod = item.Prod;
    spoil(prod.CredPresumido, prod.NVE, prod.rastro, prod.DI, prod.detExport, prod.med, prod.arma);
  }
  EXPECT_EQ(IniOf(note), IniOf(goods));
}

// A group must be judged by all its fields. Judged by the first alone, the two Dup entries that
// hold only vDup, or the II that holds only vIOF, would vanish from the text or be skipped in
// reading.
TEST_F(NFeIniWriter, KeepsGroupsWhoseFirstFieldIsEmpty) {
  TNFe note = test::MinimalNFe();
  note.Entrega.xLgr = "Rua da Obra";
  note.Cobr.Dup = {{.vDup = 40}, {.vDup = 60}};
  note.Total.IBSCBSTot.gIBS.gIBSMunTot.vDevTrib = 1;
  note.Total.IBSCBSTot.gCBS.vDevTrib = 2;
  note.Det[0].Prod.DI = {{.nDi = "1", .UFTerceiro = "PR"}};
  note.Det[0].Prod.detExport = {{.nRE = "123"}};
  TImposto& taxes = note.Det[0].Imposto;
  taxes.II.vIOF = 3;
  taxes.ISSQN.cListServ = "14.01";
  taxes.IBSCBS = {.CST = cst000, .cClassTrib = "000001"};
  taxes.IBSCBS.gIBSCBS.gTribRegular.CSTReg = cst200;
  // The three numbers are positional: the 10 is checked below as vCredPres and the 5 as
  // vCredPresCondSus.
  taxes.IBSCBS.gCredPresOper = {.cCredPres = cp03, .gIBSCredPres = {1, 10, 5}};

  const TNFe read = ThroughIni(note);
  EXPECT_EQ(read.Entrega.xLgr, "Rua da Obra");
  EXPECT_EQ(read.Cobr.Dup.size(), 2U);
  EXPECT_EQ(read.Total.IBSCBSTot.gIBS.gIBSMunTot.vDevTrib, 1);
  EXPECT_EQ(read.Total.IBSCBSTot.gCBS.vDevTrib, 2);
  // A lost entry makes at() throw, which fails the test instead of reading past the end of an
  // empty list.
  EXPECT_EQ(read.Det[0].Prod.DI.at(0).UFTerceiro, "PR");
  EXPECT_EQ(read.Det[0].Prod.detExport.size(), 1U);
  const TImposto& read_taxes = read.Det[0].Imposto;
  EXPECT_EQ(read_taxes.II.vIOF, 3);
  EXPECT_EQ(read_taxes.ISSQN.cListServ, "14.01");
  EXPECT_EQ(read_taxes.IBSCBS.gIBSCBS.gTribRegular.CSTReg, cst200);
  EXPECT_EQ(read_taxes.IBSCBS.gCredPresOper.gIBSCredPres.vCredPres, 10);
  EXPECT_EQ(read_taxes.IBSCBS.gCredPresOper.gIBSCredPres.vCredPresCondSus, 5);
}

TEST_F(NFeIniWriter, WritesEachICMSSituationAsOtherProgramsReadIt) {
  // The rest travel as their XML codes. Those without a code are not read back at all.
  struct Odd {
    TCSTIcms value;
    std::string written;
    TCSTIcms read;
  };
  // Each row gives the situation, the code written for it and what is read back. A share or
  // passed-on tax goes out under its plain code, so with no other field to tell it, cstPart10 is
  // written as "10" and returns as cst10.
  const Odd kOdd[] = {{cstICMSOutraUF, "90", cst90}, {cstPart10, "10", cst10}, {cstPart90, "90", cst90},
                      {cstRep41, "41", cst41},       {cstRep60, "60", cst60},  {cst01, "", cstVazio},
                      {cst12, "", cstVazio},         {cst13, "", cstVazio},    {cst14, "", cstVazio},
                      {cst21, "", cstVazio},         {cst72, "", cstVazio},    {cst73, "", cstVazio},
                      {cst74, "", cstVazio}};
  TNFe note = test::MinimalNFe();
  // A reference into the note, so each change to it shows in the next KeysOf or ThroughIni.
  TICMS& icms = note.Det[0].Imposto.ICMS;
  for (const auto& situation : kCSTIcms.entries) {
    icms.CST = situation.value;
    const auto* odd = std::ranges::find(kOdd, situation.value, &Odd::value);
    const bool plain = odd == std::end(kOdd);
    // The blank in front keeps a longer key that ends in CST from matching, and the CSOSN behind
    // it makes an empty code really empty.
    EXPECT_THAT(KeysOf(note, "ICMS001"),
                HasSubstr(" CST=" + (plain ? std::string(situation.code) : odd->written) + " CSOSN="));
    EXPECT_EQ(ThroughIni(note).Det[0].Imposto.ICMS.CST, plain ? situation.value : odd->read) << situation.code;
  }

  // A share between states says so by its state or its share, tax passed on by what the destination is owed.
  for (const TICMS& told : {TICMS{.CST = cstPart10, .UFST = "PR"}, TICMS{.CST = cstPart90, .pBCOp = -1},
                            TICMS{.CST = cstRep41, .vBCSTDest = 1}, TICMS{.CST = cstRep60, .vICMSSTDest = 2},
                            TICMS{.CST = cst20, .UFST = "PR", .vBCSTDest = 1}}) {
    icms = told;
    EXPECT_EQ(ThroughIni(note).Det[0].Imposto.ICMS.CST, told.CST) << TCSTIcmsToStr(told.CST);
  }
}

TEST_F(NFeIniWriter, WritesThePISKeysThatItsSituationCallsFor) {
  const std::pair<TCSTPis, const char*> kCases[] = {{pis02, "CST=02 vBC=1 pPIS=1,65 vPIS=3"},
                                                    {pis03, "CST=03 qBCProd=4 vAliqProd=5 vPIS=3"},
                                                    {pis09, "CST=09"},
                                                    {pis49, "CST=49 vBC=1 pPIS=1,65 qBCProd=4 vAliqProd=5 vPIS=3"}};
  TNFe note = test::MinimalNFe();
  for (const auto& [cst, keys] : kCases) {
    // All values are filled in every case, so a key that the situation does not call for would
    // show up. In order they are vBC, pPIS, vPIS, qBCProd and vAliqProd.
    note.Det[0].Imposto.PIS = {cst, 1, 1.65_cur, 3, 4, 5};
    EXPECT_EQ(KeysOf(note, "PIS001"), keys);
  }
}

TEST_F(NFeIniWriter, CarriesListsLongerThanTheirNumbersWidth) {
  TNFe note = test::MinimalNFe();
  // Each list is one past what its width can hold plus the first longer number: two digits end at
  // 99, so entries 100 and 101 need three.
  note.autXML.assign(101, {"52998224725"});
  note.Det[0].Prod.CredPresumido.assign(11, {"SP020002"});
  // The added volumes are blank, yet all must return. Unlike the lists spoiled above, blank
  // volumes are not skipped.
  note.Transp.Vol.resize(1001);

  const TNFe read = ThroughIni(note);
  EXPECT_EQ(read.autXML.size(), 101U);
  EXPECT_EQ(read.Det[0].Prod.CredPresumido.size(), 11U);
  EXPECT_EQ(read.Transp.Vol.size(), 1001U);
}

TEST_F(NFeIniWriter, TakesTimeInProportionToTheItems) {
  const auto seconds_for = [](std::size_t items) {
    TNFe note = test::MinimalNFe();
    note.Det.assign(items, test::SampleItem(1));
    // Taken after the note is built, so only writing and reading are measured, in processor time.
    const std::clock_t start = std::clock();
    EXPECT_EQ(ThroughIni(note).Det.size(), items);
    return static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
  };
  // Ten times the items would take a hundred times as long if each searched through the others.
  EXPECT_LT(seconds_for(990), 40 * seconds_for(99));
}

}  // namespace
}  // namespace zarvo::nfe
