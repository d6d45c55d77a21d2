// What the writer gives, judged by xmllint with the published schema.
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "nfe/sample_notes.h"
#include "nfe/xml/written_note.h"
#include "support/published.h"

namespace zarvo::nfe {
namespace {

constexpr std::string_view kSchema = "NFe/nfe_v4.00.xsd";

using NFeSchema = test::PublishedFilesTest;

/// The schema wants the element, but not that it is filled.
WrittenNote WithSignature(const TNFe& note) {
  TNFeXmlWriterOptions options;
  options.GerarTagAssinatura = taSempre;
  return WrittenNote(note, options);
}

TEST_F(NFeSchema, AcceptsEverySample) {
  for (const test::SampleNote& sample : test::SampleNotes()) {
    EXPECT_TRUE(test::ValidateWithXmllint(WithSignature(sample.note).xml, kSchema)) << sample.name;
  }
}

// Each case fills a few fields, and the writer must complete the block they belong to with zeros,
// because the schema takes a block whole or not at all.
TEST_F(NFeSchema, AcceptsAnICMSThatIsPartlyFilled) {
  const std::string own = "modBC=0 vBC=0.00 pICMS=0.0000 vICMS=0.00";
  const std::string substitution = "modBCST=0 vBCST=0.00 pICMSST=0.0000 vICMSST=0.00";
  // Begins with a blank, unlike the two above, because it is appended straight to a block before
  // it.
  const std::string fund = " vBCFCPST=0.00 pFCPST=2.0000 vFCPST=0.00";
  // A state in UFST turns CST 10 and 90 into ICMSPart. Without it, CST 90 gets its own block from
  // vFCP=1 and the substitution block from its margin and fund rate, but nothing from pICMS=18
  // alone. CST 53 keeps its group even with a CSOSN filled.
  const struct {
    TICMS icms;
    std::string outline;
  } cases[] = {
      {{.CST = cst10, .pRedBC = 41.6667_cur, .UFST = "PR"},
       "ICMSPart(orig=0 CST=10 modBC=0 vBC=0.00 pRedBC=41.6667 pICMS=0.0000 vICMS=0.00 " + substitution +
           " pBCOp=0.0000 UFST=PR)"},
      {{.CST = cst90, .pFCPST = 2, .UFST = "PR", .pBCOp = 40},
       "ICMSPart(orig=0 CST=90 " + own + " " + substitution + fund + " pBCOp=40.0000 UFST=PR)"},
      {{.CST = cst90, .pICMS = 18}, "ICMS90(orig=0 CST=90)"},
      {{.CST = cst90, .vFCP = 1}, "ICMS90(orig=0 CST=90 " + own + " vBCFCP=0.00 pFCP=0.0000 vFCP=1.00)"},
      {{.CST = cst90, .pMVAST = 71.7812_cur, .pFCPST = 2},
       "ICMS90(orig=0 CST=90 modBCST=0 pMVAST=71.7812 vBCST=0.00 pICMSST=0.0000 vICMSST=0.00" + fund + ")"},
      {{.CST = cstRep41, .vFCPSTRet = 1},
       "ICMSST(orig=0 CST=41 vBCSTRet=0.00 vICMSSTRet=0.00 vBCFCPSTRet=0.00 pFCPSTRet=0.0000 vFCPSTRet=1.00 vBCSTDest=0.00 vICMSSTDest=0.00)"},
      {{.CST = cst60}, "ICMS60(orig=0 CST=60)"},
      {{.CST = cst51, .modBC = dbiNenhum}, "ICMS51(orig=0 CST=51)"},
      {{.CST = cst15, .qBCMono = 5},
       "ICMS15(orig=0 CST=15 qBCMono=5.0000 adRemICMS=0.0000 vICMSMono=0.00 qBCMonoReten=0.0000 adRemICMSReten=0.0000 vICMSMonoReten=0.00)"},
      {{.CST = cst53, .CSOSN = csosn102, .pDif = 100}, "ICMS53(orig=0 CST=53 qBCMono=0.0000 pDif=100.0000)"},
      {{.CSOSN = csosn900, .pFCPST = 2, .vCredICMSSN = 3},
       "ICMSSN900(orig=0 CSOSN=900 " + substitution + fund + " pCredSN=0.0000 vCredICMSSN=3.00)"},
      {{.orig = oeVazio, .CSOSN = csosn103}, "ICMSSN102(CSOSN=103)"},
  };
  for (const auto& each : cases) {
    TNFe note = test::MinimalNFe();
    note.Det[0].Imposto.ICMS = each.icms;
    // A case with a CSOSN needs an issuer under a matching tax regime; the others keep the regime
    // of the minimal note.
    if (each.icms.CSOSN != csosnVazio) note.Emit.CRT = crtMEI;
    const WrittenNote written = WithSignature(note);
    EXPECT_EQ(written.Outline("ICMS"), each.outline);
    EXPECT_THAT(written.alerts, testing::IsEmpty()) << each.outline;
    EXPECT_TRUE(test::ValidateWithXmllint(written.xml, kSchema)) << each.outline;
  }
}

// Amounts that ICMSPart cannot carry are left out, and each draws an alert with its field number
// and name. The last case draws none: vFCPST has a place in the group, and a negative vICMSDeson
// is not reported.
TEST_F(NFeSchema, NamesTheAmountsThatTheSharedGroupHasNoPlaceFor) {
  const std::string message = ": Valor não gerado: o grupo <ICMSPart> não possui esta TAG";
  const struct {
    TICMS icms;
    std::vector<std::string> alerts;
  } cases[] = {
      {{.CST = cst10, .vFCP = 1, .vFCPST = 4, .UFST = "PR", .vICMSDeson = 2, .vICMSSTDeson = 3},
       {"N17c/vFCP" + message, "N27a/vICMSDeson" + message, "N33a/vICMSSTDeson" + message}},
      {{.CST = cst90, .vBCFCP = 1, .pFCP = 2, .UFST = "SC", .pBCOp = 40},
       {"N17a/vBCFCP" + message, "N17b/pFCP" + message}},
      {{.CST = cstPart90, .UFST = "PR", .vICMSDeson = 5}, {"N27a/vICMSDeson" + message}},
      {{.CST = cstPart10, .vFCPST = 4, .UFST = "PR", .vICMSDeson = -1}, {}},
  };
  for (const auto& each : cases) {
    TNFe note = test::MinimalNFe();
    note.Det[0].Imposto.ICMS = each.icms;
    const WrittenNote written = WithSignature(note);
    // Shows that each case really ended in the shared group, whether by a state beside a plain CST
    // or by a CST made for it.
    EXPECT_THAT(written.Children("ICMSPart"), testing::EndsWith("pBCOp UFST"));
    // An empty list demands that there be no alert at all; otherwise the order counts too.
    EXPECT_THAT(written.alerts, testing::ElementsAreArray(each.alerts));
    EXPECT_TRUE(test::ValidateWithXmllint(written.xml, kSchema));
  }
}

// When both presumed credits are filled, gCredPresOper is written and the other gives way with an
// alert, which keeps the note valid.
TEST_F(NFeSchema, NamesThePresumedCreditThatCannotStandBesideTheOther) {
  TNFe note = test::MinimalNFe();
  note.Det[0].Imposto.IBSCBS = {.CST = cst410,
                                .cClassTrib = "410001",
                                .gCredPresOper = {1, cp01, {2, 7}},
                                .gCredPresIBSZFM = {.tpCredPresIBSZFM = tcpBensCapital, .vCredPresIBSZFM = 5}};
  const WrittenNote written = WithSignature(note);
  EXPECT_EQ(written.Outline("gCredPresIBSZFM"), "absent");
  EXPECT_THAT(written.alerts, testing::ElementsAre(testing::StartsWith("UB131/gCredPresIBSZFM: Grupo não gerado")));
  EXPECT_TRUE(test::ValidateWithXmllint(written.xml, kSchema));

  // With the first credit cleared, the second no longer has a rival, and the alert must disappear.
  note.Det[0].Imposto.IBSCBS.gCredPresOper = {};
  EXPECT_THAT(WithSignature(note).alerts, testing::IsEmpty());
}

// A unit without a quantity, or the reverse, is left out, and the alert names the one that was
// filled, not the one that is missing.
TEST_F(NFeSchema, WritesTheSelectiveTaxsUnitOnlyWithItsQuantity) {
  const std::string message = ": Valor não gerado: as TAG <uTrib> e <qTrib> devem ser informadas em conjunto";
  const std::string codes = "CSTIS=000 cClassTribIS=000001 vBCIS=0.00 pIS=0.00 pISEspec=1.50 ";
  const struct {
    std::string uTrib;
    double qTrib;
    std::string outline;
    std::vector<std::string> alerts;
  } cases[] = {
      {"UN", 10, codes + "uTrib=UN qTrib=10.0000 vIS=15.00", {}},
      {"UN", 0, codes + "vIS=15.00", {"UB09/uTrib" + message}},
      {"", 10, codes + "vIS=15.00", {"UB10/qTrib" + message}},
  };
  for (const auto& each : cases) {
    TNFe note = test::MinimalNFe();
    // The figures agree for the complete case: 10 units at 1.50 make 15. The tax is given and not
    // reckoned by the writer, so vIS stays 15.00 when the quantity is zero.
    note.Det[0].Imposto.ISel = {cstis000, "000001", 0, 0, 1.5, each.uTrib, each.qTrib, 15};
    const WrittenNote written = WithSignature(note);
    EXPECT_EQ(written.Outline("IS"), each.outline);
    EXPECT_THAT(written.alerts, testing::ElementsAreArray(each.alerts)) << each.outline;
    EXPECT_TRUE(test::ValidateWithXmllint(written.xml, kSchema)) << each.outline;
  }
}

}  // namespace
}  // namespace zarvo::nfe
