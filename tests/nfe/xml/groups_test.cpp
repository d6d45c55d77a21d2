// Which groups and fields a note gets: by layout, by model, and by its values.
#include <initializer_list>
#include <string>

#include <gmock/gmock.h>

#include "nfe/sample_notes.h"
#include "nfe/xml/written_note.h"
#include "support/temp_folder.h"

namespace zarvo::nfe {
namespace {

using test::MinimalNFe;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

// The note comes by value, so the layout is set on a copy and one note can be written in several
// layouts within a test.
WrittenNote InLayout(LayoutVersion layout, TNFe note) {
  note.infNFe.Versao = layout;
  return WrittenNote(note);
}

// One change to the minimal note and what it must give. The change is a plain function pointer, so
// a lambda that captures does not fit. The outline lists an element's content as name=value, with
// children in brackets; "absent" stands for an element that was not written.
struct GroupCase {
  void (*change)(TNFe&);
  std::string element;
  std::string outline;
};

// Each case starts from a fresh minimal note, so no change reaches the next case.
void ExpectOutlines(std::initializer_list<GroupCase> cases) {
  for (const GroupCase& each : cases) {
    TNFe note = MinimalNFe();
    // The minimal note has tpAmb=2. Production is set before the change runs, so a case that
    // replaces the whole note loses it and has to set tpAmb again if it needs it.
    note.Ide.tpAmb = taProducao;
    each.change(note);
    // The case number is the distance of the element from the start of the list. It works because
    // the loop variable is a reference; a copy would have an unrelated address.
    EXPECT_EQ(WrittenNote(note).Outline(each.element), each.outline) << "case " << &each - cases.begin();
  }
}

// The same moments are written in two ways: layout 2.00 splits them into dEmi, dSaiEnt and hSaiEnt
// without an offset, while 3.10 joins them as dhEmi and dhSaiEnt.
TEST(OlderLayouts, Identification) {
  TNFe note = MinimalNFe();
  note.Ide.dSaiEnt = DateTime(2026, 3, 11, 8, 15).WithUtcOffset(-180);
  note.Ide.hSaiEnt = note.Ide.dSaiEnt.Time();
  note.Ide.dhCont = DateTime(2026, 3, 10, 9).WithUtcOffset(-180);
  note.Ide.xJust = "Sem rede";
  // Filled so that its absence from both expected texts shows that these layouts leave it out, and
  // not that the note had no value.
  note.Ide.indIntermed = iiOperacaoSemIntermediador;
  // The short numbers are padded with zeros: "3" comes out as nECF=003 and "45" as nCOO=000045.
  note.Ide.NFref = {{.RefECF = {ECFModRef2B, "3", "45"}}};

  // The expression must match the whole outline. Its dots stand for the brackets around NFref and
  // refECF, which would otherwise need escaping, and for the check digit, which is not pinned
  // here.
  EXPECT_THAT(
      InLayout(kLayout200, note).Outline("ide"),
      testing::MatchesRegex(
          "cUF=35 cNF=48291375 natOp=Venda indPag=0 mod=55 serie=1 nNF=1001 dEmi=2026-03-10 "
          "dSaiEnt=2026-03-11 hSaiEnt=08:15:00 tpNF=1 cMunFG=3550308 NFref.refECF.mod=2B nECF=003 nCOO=000045.. "
          "tpImp=1 tpEmis=1 cDV=. tpAmb=2 finNFe=1 procEmi=0 verProc=1.0 dhCont=2026-03-10T09:00:00 xJust=Sem rede"));
  // Names alone are compared here, in their order: NFref comes last in layout 3.10, but before
  // tpImp in 2.00.
  EXPECT_EQ(
      InLayout(kLayout310, note).Children("ide"),
      "cUF cNF natOp indPag mod serie nNF dhEmi dhSaiEnt tpNF idDest cMunFG tpImp tpEmis cDV tpAmb finNFe indFinal "
      "indPres procEmi verProc dhCont xJust NFref");
}

TEST(OlderLayouts, LeaveOutTheGroupsThatCameLater) {
  const WrittenNote header = InLayout(kLayout310, test::NFeWithEveryHeaderGroup());
  EXPECT_THAT(header.Children("infNFe"), EndsWith("total transp cobr infAdic compra cana agropecuario"));
  // The amounts rise with the order of the fields, so a swapped field shows by its number. The
  // numbers 7, 10, 11 and 18 belong to none of the fields that layout 3.10 writes here.
  EXPECT_EQ(
      header.Outline("ICMSTot"),
      "vBC=1.00 vICMS=2.00 vICMSDeson=3.00 vFCPUFDest=4.00 vICMSUFDest=5.00 vICMSUFRemet=6.00 vBCST=8.00 vST=9.00 "
      "vProd=12.00 vFrete=13.00 vSeg=14.00 vDesc=15.00 vII=16.00 vIPI=17.00 vPIS=19.00 vCOFINS=20.00 vOutro=21.00 "
      "vNF=22.00 vTotTrib=23.00");
  // The same rate has four decimals in layout 3.10 and two in 3.00, where 9.6667 is rounded to
  // 9.67.
  EXPECT_EQ(header.Outline("pICMSRet"), "9.6667");
  EXPECT_EQ(InLayout(kLayout300, test::NFeWithEveryHeaderGroup()).Outline("pICMSRet"), "9.67");

  TNFe goods = test::NFeWithSpecialGoods();
  goods.exporta.UFembarq = "RJ";
  goods.exporta.xLocEmbarq = "Galeao";
  // The sixth item is the one whose comb group is examined below.
  goods.Det[5].Prod.comb.pMixGN = 12.5_cur;
  const WrittenNote oldest = InLayout(kLayout200, goods);
  EXPECT_EQ(oldest.Children("DI"), "nDI dDI xLocDesemb UFDesemb dDesemb cExportador adi");
  // In layout 2.00 the lot, its quantity and its dates stand inside med. That is why rastro,
  // checked below, must be absent.
  EXPECT_EQ(oldest.Outline("med"), "nLote=L2603 qLote=10.000 dFab=2026-03-01 dVal=2028-03-01 vPMC=19.90");
  EXPECT_THAT(oldest.Outline("comb"), StartsWith("cProdANP=210203001 pMixGN=12.5000 CODIF=12345"));
  EXPECT_EQ(oldest.Outline("exporta"), "UFEmbarq=RJ xLocEmbarq=Galeao");
  // The list ends with IE: layout 2.00 has no indIEDest.
  EXPECT_EQ(oldest.Children("dest"), "CNPJ xNome enderDest IE");
  EXPECT_THAT(oldest.Children("prod"), HasSubstr("NVE CEST tpCredPresIBSZFM EXTIPI"));
  EXPECT_EQ(oldest.Outline("rastro"), "absent");
  EXPECT_EQ(oldest.Outline("ICMS00"), "orig=0 CST=00 modBC=3 vBC=100.00 pICMS=18.00 vICMS=18.00");

  // These two changes come after the 2.00 note was written, so they affect just the two checks
  // below.
  goods.Det[5].Prod.comb.ICMS.vICMS = 2;
  goods.Det[5].Prod.comb.ICMSCons.UFcons = "SP";
  // An empty layout version counts as older than 2.00: comb then gets ICMSComb and ICMSCons, and
  // CM3 follows pot in veicProd.
  EXPECT_EQ(InLayout({}, goods).Children("comb"), "cProdANP pMixGN CODIF qTemp CIDE ICMSComb ICMSCons");
  EXPECT_THAT(InLayout({}, goods).Children("veicProd"), HasSubstr("pot CM3"));
}

// Layout 3.10 repeats pag for each payment and has neither indPag nor vTroco. The note's own
// layout has one pag with a detPag for each payment, and there the card, which has no integration
// set, is left out.
TEST(OlderLayouts, AnNFCeHasOnePagAPaymentAndItsCardNeedsNoIntegration) {
  TNFe note = test::MinimalNFCe();
  note.pag.push_back({.indPag = ipPrazo, .tPag = fpCartaoDebito, .vPag = 5, .tBand = bcVisa, .cAut = "77"});
  note.pag.vTroco = 5;
  EXPECT_THAT(
      InLayout(kLayout310, note).xml,
      EndsWith(
          "</transp><pag><tPag>01</tPag><vPag>100.00</vPag></pag>"
          "<pag><tPag>04</tPag><vPag>5.00</vPag><card><tBand>01</tBand><cAut>77</cAut></card></pag></infNFe></NFe>"));
  EXPECT_EQ(WrittenNote(note).Outline("pag"),
            "detPag(tPag=01 vPag=100.00) detPag(indPag=1 tPag=04 vPag=5.00) vTroco=5.00");
}

// Layout 2.00 adds cSitTrib to the fields that the layouts share, and leaves IPI out beside ISSQN
// even when its CST is filled. Layout 3.00 writes both groups.
TEST(OlderLayouts, Services) {
  TNFe note = test::ServiceNFe();
  note.Det[0].Imposto.ISSQN.cListServ = "1401";
  const std::string common = "vBC=100.00 vAliq=5.00 vISSQN=5.01 cMunFG=3550308 cListServ=1401";
  EXPECT_EQ(InLayout(kLayout300, note).Outline("ISSQN"), common);
  EXPECT_EQ(InLayout(kLayout300, note).Children("ISSQNtot"), "vServ vBC vISS vPIS vCOFINS");
  note.Det[0].Imposto.ISSQN.cSitTrib = ISSQNcSitTribRETIDA;
  note.Det[0].Imposto.IPI.CST = ipi53;
  EXPECT_EQ(InLayout(kLayout200, note).Outline("ISSQN"), common + " cSitTrib=R");
  EXPECT_EQ(InLayout(kLayout200, note).Children("imposto"), "ISSQN PIS COFINS");
  EXPECT_EQ(InLayout(kLayout300, note).Children("imposto"), "IPI ISSQN PIS COFINS");
}

TEST(OlderLayouts, ICMS) {
  const struct {
    LayoutVersion layout;
    TCSTIcms cst;
    std::string group;
    std::string fields;
  } cases[] = {
      {kLayout300, cst41, "ICMS40", "vICMS motDesICMS"},
      {kLayout310, cst41, "ICMS40", "vICMSDeson motDesICMS"},
      {kLayout300, cst20, "ICMS20", "modBC pRedBC vBC pICMS vICMS"},
      {kLayout300, cst70, "ICMS70",
       "modBC pRedBC vBC pICMS vICMS modBCST pMVAST pRedBCST vBCST pICMSST vICMSST vICMSDeson motDesICMS"},
      {kLayout100, cst60, "ICMS60", "vBCST vICMSST"},
      {kLayout310, cstRep60, "ICMS60", "vBCSTRet vICMSSTRet"},
  };
  for (const auto& each : cases) {
    TNFe note = MinimalNFe();
    note.Det[0].Imposto.ICMS = test::FilledICMS();
    // The CST has to be set after the filled group is assigned, since that assignment replaces the
    // whole structure.
    note.Det[0].Imposto.ICMS.CST = each.cst;
    EXPECT_EQ(InLayout(each.layout, note).Children(each.group), "orig CST " + each.fields);
  }
}

TEST(OlderLayouts, NameWhatTheirGroupOfRetainedTaxHasNoPlaceForWhenItIsPassedOn) {
  TNFe note = MinimalNFe();
  // A reference into the note: the later change of CST through it acts on the note that is written
  // again.
  TICMS& icms = note.Det[0].Imposto.ICMS;
  icms = {.CST = cstRep60, .vBCSTDest = 1, .vICMSSTDest = 2, .vBCSTRet = 3, .vICMSSTRet = 4, .vFCPSTRet = 5};
  const std::string message = ": Valor não gerado: o grupo <ICMS60> não possui esta TAG";
  // The matcher also fixes the order of the alerts: the fund's amount first, then the two amounts
  // of the destination.
  EXPECT_THAT(InLayout(kLayout310, note).alerts,
              testing::ElementsAre("N27c/vFCPSTRet" + message, "N31/vBCSTDest" + message, "N32/vICMSSTDest" + message));
  // Below layout 2.00 the group has no place for the retained base and tax either.
  EXPECT_THAT(InLayout(kLayout100, note).alerts,
              testing::ElementsAre("N27c/vFCPSTRet" + message, "N31/vBCSTDest" + message, "N32/vICMSSTDest" + message,
                                   "N26/vBCSTRet" + message, "N27/vICMSSTRet" + message));
  EXPECT_THAT(InLayout(kLayout400, note).alerts, testing::IsEmpty());
  // With the plain CST 60 the same five amounts are still filled, yet layout 3.10 draws no alert.
  // The alerts belong to cstRep60.
  icms.CST = cst60;
  EXPECT_THAT(InLayout(kLayout310, note).alerts, testing::IsEmpty());
}

TEST(Groups, AReferenceOfSeveralKindsBecomesSeveral) {
  TNFe note = MinimalNFe();
  // The first entry has three kinds of reference and becomes three NFref elements. Its refNFeSig
  // is not written beside refNFe, and the blank in "35 26" is dropped. The empty second entry is
  // not skipped but gives an empty NFref.
  note.Ide.NFref = {{.refNFe = "35 26", .refNFeSig = "99", .refCTe = "57", .RefECF = {ECFModRef2D, "1", "2"}}, {}};
  EXPECT_THAT(WrittenNote(note).Outline("ide"),
              EndsWith("NFref(refNFe=3526) NFref(refCTe=57) NFref(refECF(mod=2D nECF=001 nCOO=000002)) NFref="));
}

// The cases cover missing and foreign data. A cPais of zero drops the tag but keeps xPais; an
// issuer's cPais of 639 is still written as 1058; a delivery place with nothing but a name gives
// no group; blanks around ISENTO are trimmed.
TEST(Groups, Parties) {
  ExpectOutlines({
      {[](TNFe& n) { n.Dest.EnderDest.cPais = 0; }, "enderDest",
       "xLgr=Avenida Paulista nro=100 xBairro=Centro cMun=3550308 xMun=Sao Paulo UF=SP CEP=01001000 xPais=BRASIL"},
      {[](TNFe& n) {
         // The whole recipient is replaced, so it has no document and gets an empty idEstrangeiro.
         // With UF=EX the unset city is written as 9999999 and EXTERIOR.
         n.Dest = {.xNome = "Ann", .EnderDest = {.xLgr = "Main St", .nro = "1", .xBairro = "Soho", .UF = "EX"}};
       },
       "dest",
       "idEstrangeiro= xNome=Ann enderDest(xLgr=Main St nro=1 xBairro=Soho cMun=9999999 xMun=EXTERIOR UF=EX) indIEDest=1"},
      {[](TNFe& n) { n = test::MinimalNFCe(); }, "dest", "absent"},
      {[](TNFe& n) { n = test::MinimalNFCe(), n.Ide.tpAmb = taProducao, n.Dest.EnderDest.UF = "EX"; }, "dest",
       "idEstrangeiro= indIEDest=9"},
      {[](TNFe& n) {
         // The pickup place takes a copy of the recipient's address, so clearing the issuer's
         // country does not remove its cPais=1058. Without a document it gets an empty CNPJ tag.
         n.Emit.EnderEmit.cPais = 0, n.Retirada = {n.Dest.EnderDest, "", "", "", "ISENTO"};
       },
       "retirada",
       "CNPJ= xLgr=Avenida Paulista nro=100 xBairro=Centro cMun=3550308 xMun=Sao Paulo UF=SP CEP=01001000 cPais=1058 xPais=BRASIL IE=ISENTO"},
      {[](TNFe& n) { n.Emit.EnderEmit.cPais = 639; }, "cPais", "1058"},
      {[](TNFe& n) { n.Emit.IE = "110.042.490.114"; }, "IE", "110042490114"},
      {[](TNFe& n) { n.Emit.CNAE = "4711301"; }, "CNAE", "absent"},
      {[](TNFe& n) { n.Entrega.xNome = "Obra"; }, "entrega", "absent"},
      {[](TNFe& n) { n.Transp.Transporta.IE = " ISENTO "; }, "transporta", "IE=ISENTO"},
  });
  // Kept apart from the table because just the end of the list matters: for an exempt recipient no
  // IE follows indIEDest.
  TNFe exempt = MinimalNFe();
  exempt.Dest.indIEDest = inIsento;
  EXPECT_THAT(WrittenNote(exempt).Children("dest"), EndsWith("indIEDest"));
}

// The number " 7" becomes 007, and the missing city code is found by name in the file. "Sao Paulo"
// matches the file's "São Paulo", so accents do not count in the search.
TEST(Groups, AddressesAreAdjustedOnRequestAndCheckedAsWritten) {
  const test::TempFolder folder;
  TNFeXmlWriterOptions options;
  options.AjustarTagNro = true;
  options.NormatizarMunicipios = true;
  options.PathArquivoMunicipios = folder.Write("municipios.txt", "3550308;São Paulo\n");

  TNFe note = MinimalNFe();
  note.Entrega = {{.xLgr = "Rua A", .nro = " 7", .xBairro = "Centro", .xMun = "Sao Paulo", .UF = "SP"}, "52998224725"};
  // This code is not in the file and the name is cleared, so xMun stays empty and draws the one
  // alert expected below.
  note.Dest.EnderDest.cMun = 3509502;
  note.Dest.EnderDest.xMun.clear();
  const WrittenNote written(note, options);
  EXPECT_THAT(written.Outline("entrega"), EndsWith("nro=007 xBairro=Centro cMun=3550308 xMun=Sao Paulo UF=SP"));
  EXPECT_THAT(written.Outline("enderDest"), HasSubstr("cMun=3509502 xMun= UF=SP"));
  EXPECT_THAT(written.alerts, testing::ElementsAre("E11/xMun: Nenhum valor informado"));
}

// Returns a reference into the note, so that assigning to it replaces the first item's whole ICMS.
TICMS& IcmsOf(TNFe& note) { return note.Det[0].Imposto.ICMS; }

TEST(Groups, ZeroValuesAreForcedByOptionOrByState) {
  TNFe note = MinimalNFe();
  IcmsOf(note) = {.CST = cst60};
  TNFeXmlWriterOptions options;
  // The minimal note has tpAmb=2, so this option applies to the first check and ceases once the
  // note is set to production. The other option holds in both environments, but its fields, those
  // ending in Efet, appear when the buyer is a final consumer.
  options.ForcarGerarTagRejeicao938 = fgtSomenteHomologacao;
  options.ForcarGerarTagRejeicao906 = fgtSempre;
  EXPECT_EQ(WrittenNote(note, options).Children("ICMS60"), "orig CST vBCSTRet pST vICMSSubstituto vICMSSTRet");
  note.Ide.tpAmb = taProducao;
  note.Ide.indFinal = cfConsumidorFinal;
  EXPECT_EQ(WrittenNote(note, options).Children("ICMS60"), "orig CST pRedBCEfet vBCEfet pICMSEfet vICMSEfet");

  IcmsOf(note) = {.CST = cst51};
  // For state 33 a CST 51 without amounts still gets the full list of fields.
  note.Ide.cUF = 33;
  EXPECT_EQ(WrittenNote(note).Children("ICMS51"), "orig CST modBC pRedBC vBC pICMS vICMSOp pDif vICMSDif vICMS");

  note.Cobr.Fat.nFat = "1";
  EXPECT_EQ(WrittenNote(note).Children("fat"), "nFat vOrig vDesc vLiq");
  // By default the three amounts of fat are written even when they are zero. With this option off,
  // the number stands alone.
  options.CamposFatObrigatorios = false;
  EXPECT_EQ(WrittenNote(note, options).Children("fat"), "nFat");
}

// Several groups are written with zeros although nothing was filled: a CFOP starting with 3 brings
// II, and an NF-e without PIS gets PISAliq with CST 01. In an NFC-e the empty PIS and the IPI are
// left out.
TEST(Groups, TheOtherTaxesOfAnItem) {
  ExpectOutlines({
      {[](TNFe& n) { IcmsOf(n).CST = cst45; }, "ICMS", "ICMS(orig=0 CST=45)"},
      {[](TNFe& n) { n.Det[0].Imposto.IPI.vIPI = 10; }, "IPI",
       "cEnq=999 IPITrib(CST=00 vBC=0.00 pIPI=0.0000 vIPI=10.00)"},
      {[](TNFe& n) { n.Det[0].Imposto.IPI.vIPI = 10, n.Ide.modelo = kModeloNFCe; }, "IPI", "absent"},
      {[](TNFe& n) { n.Det[0].Prod.CFOP = "3.102"; }, "II", "vBC=0.00 vDespAdu=0.00 vII=0.00 vIOF=0.00"},
      {[](TNFe& n) { n.Det[0].Imposto.PIS = {}; }, "PIS", "PISAliq(CST=01 vBC=0.00 pPIS=0.0000 vPIS=0.00)"},
      {[](TNFe& n) { n.Det[0].Imposto.PIS = {}, n.Ide.modelo = kModeloNFCe; }, "PIS", "absent"},
      {[](TNFe& n) { n.Det[0].Imposto.COFINS = {cof99}, n.Ide.modelo = kModeloNFCe; }, "COFINS",
       "COFINSOutr(CST=99 vBC=0.00 pCOFINS=0.0000 vCOFINS=0.00)"},
      {[](TNFe& n) { n.Det[0].Imposto.PISST.vPIS = 1; }, "PISST", "absent"},
      {[](TNFe& n) {
         // Both ways of reckoning are filled: 1 and 2 for base and percentage, 3 and 4 for
         // quantity and rate. The quantity prevails, and the first pair is not written.
         n.Det[0].Imposto.PISST = {1, 2, 3, 4, 5};
       },
       "PISST", "qBCProd=3.0000 vAliqProd=4.0000 vPIS=5.00"},
      {[](TNFe& n) {
         // The values follow the CST as base, percentage and amount, written with two, four and
         // two decimals.
         n.Det[0].Imposto.COFINS = {cof02, 1, 2, 3};
       },
       "COFINSAliq", "CST=02 vBC=1.00 pCOFINS=2.0000 vCOFINS=3.00"},
      {[](TNFe& n) { n.Det[0].Imposto.vTotTrib = 1, n.Ide.finNFe = fnCredito; }, "imposto", "vTotTrib=1.00"},
  });
}

TEST(Groups, TaxReform) {
  ExpectOutlines({
      {[](TNFe& n) {
         // The values after the codes are vBCIS, pIS and pISEspec. The 5 in pISEspec does not open
         // the amounts by itself, so the codes stand alone.
         n.Det[0].Imposto.ISel = {cstis000, "000001", 0, 0, 5};
       },
       "IS", "CSTIS=000 cClassTribIS=000001"},
      {[](TNFe& n) {
         // A percentage opens the amounts, and the base and the tax then come as zeros. pIS has
         // two to four decimals: 0.1234 stays whole, while 1 is written as 1.00 in the cases
         // below.
         n.Det[0].Imposto.ISel = {cstis000, "000001", 0, 0.1234, 1.5};
       },
       "IS", "CSTIS=000 cClassTribIS=000001 vBCIS=0.00 pIS=0.1234 pISEspec=1.50 vIS=0.00"},
      // The unit and the quantity go together as they are written: blanks are no unit, and 0.00004 no quantity.
      {[](TNFe& n) { n.Det[0].Imposto.ISel = {cstis000, "000001", 10, 1, 0, "   ", 2, 0.10}; }, "IS",
       "CSTIS=000 cClassTribIS=000001 vBCIS=10.00 pIS=1.00 vIS=0.10"},
      {[](TNFe& n) { n.Det[0].Imposto.ISel = {cstis000, "000001", 10, 1, 0, "KG", 0.00004, 0.10}; }, "IS",
       "CSTIS=000 cClassTribIS=000001 vBCIS=10.00 pIS=1.00 vIS=0.10"},
      {[](TNFe& n) { n.Det[0].Imposto.ISel = {cstis000, "000001", 0, 0, 0, "   "}; }, "IS",
       "CSTIS=000 cClassTribIS=000001"},
      {[](TNFe& n) { n.Det[0].Imposto.ISel = {cstis000, "000001", 10, 1, 0, "KG", 0.00005, 0.10}; }, "IS",
       "CSTIS=000 cClassTribIS=000001 vBCIS=10.00 pIS=1.00 uTrib=KG qTrib=0.0001 vIS=0.10"},
      {[](TNFe& n) { n.Total.IBSCBSTot.vBCIBSCBS = 100; }, "IBSCBSTot", "absent"},
      {[](TNFe& n) {
         // An item with IBSCBS is what brings the total, even at zero. In the case above, a total
         // of 100 without such an item was not written.
         n.Det[0].Imposto.IBSCBS = {cst010, "010001"};
       },
       "IBSCBSTot", "vBCIBSCBS=0.00"},
      {[](TNFe& n) {
         // The reduction for government purchases is set on the note, yet it brings a gRed into
         // the item's gCBS.
         n.Det[0].Imposto.IBSCBS = {cst000, "000001"}, n.Ide.gCompraGov.pRedutor = 10;
       },
       "gCBS", "pCBS=0.0000 gRed(pRedAliq=0.0000 pAliqEfet=0.0000) vCBS=0.00"},
      {[](TNFe& n) {
         // The month of competApur was not filled, so the zero date is written, which falls in
         // December 1899.
         n.Det[0].Imposto.IBSCBS = {cst811, "811001"};
       },
       "competApur", "1899-12"},
      {[](TNFe& n) {
         // The credit has the rate 2, the amount 7 and the suspended amount 3. When both amounts
         // are filled, the suspended one is written and the 7 is left out.
         n.Det[0].Imposto.IBSCBS = {.CST = cst410,
                                    .cClassTrib = "410001",
                                    .gCredPresOper = {1, cp01, {2, 7, 3}},
                                    .gCredPresIBSZFM = {.tpCredPresIBSZFM = tcpBensCapital}};
       },
       "IBSCBS",
       "CST=410 cClassTrib=410001 gCredPresOper(vBCCredPres=1.00 cCredPres=01 gIBSCredPres(pCredPres=2.0000 vCredPresCondSus=3.00))"},
  });
}

TEST(Groups, ValuesKeepTheirDigits) {
  // The header is written, read and written again, so digits lost in reading would show as well.
  // The quantity keeps ten decimals, and the leading zeros of nGuia survive because it is not
  // treated as a number.
  const WrittenNote header(test::NoteOf(test::XmlOf(test::NFeWithEveryHeaderGroup())));
  EXPECT_EQ(header.Outline("qtde"), "1234.0123456789");
  EXPECT_EQ(header.Outline("nGuia"), "000123");
  EXPECT_THAT(WrittenNote(test::NFeWithSpecialGoods()).Outline("comb"),
              HasSubstr("pGLP=100.00 pGNn=45.5000 pGNi=0.0000"));
}

}  // namespace
}  // namespace zarvo::nfe
