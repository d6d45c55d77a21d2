/*
 * Checks that a note survives the trip through JSON and that the text has the expected keys, order
 * and number forms. Two kinds of check work together: ThroughJson writes and reads a note whose
 * XML is then compared with the original's, while JsonOf gives the raw text, which Parsed and
 * TaxesOf turn into a tree. Most tests start from a minimal sample note, set the few fields that
 * matter and look at the part of the tree that these reach.
 */
#include <ctime>
#include <functional>
#include <string>
#include <utility>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "base/text.h"
#include "nfe/json/note_json.h"
#include "nfe/sample_notes.h"
#include "support/fake_clock.h"

namespace zarvo::nfe {
namespace {

using testing::HasSubstr;
using testing::Not;
using Json = nlohmann::ordered_json;

/// A tag a line, so that a failure shows the difference.
std::string XmlLines(const TNFe& note) { return ReplaceAll(test::XmlOf(note), "><", ">\n<"); }

// Parses into ordered_json, which keeps the keys in the order of the text. The default json type
// would sort them, and the checks on order would no longer see what the writer did.
Json Parsed(const TNFe& note) { return Json::parse(JsonOf(note)); }

/// The object of the first item's "imposto".
Json TaxesOf(const TNFe& note) { return Parsed(note)["NFe"]["infNFe"]["det"][0]["imposto"]; }

// gtest builds a new fixture for each test, so each one runs with a clock of its own that lives
// until the test ends.
class NFeJSONWriter : public testing::Test {
  test::FakeClock clock_;
};

TEST_F(NFeJSONWriter, KeepsTheXmlOfEverySample) {
  for (const test::SampleNote& sample : test::SampleNotes()) {
    SCOPED_TRACE(sample.name);
    // Both sides of the comparison use this reduced note. Comparing with sample.note itself would
    // report fields that the exchange does not carry as losses.
    const TNFe note = WithoutUnexchangedFields(sample.note);
    EXPECT_EQ(XmlLines(ThroughJson(note)), XmlLines(note));
  }
}

TEST_F(NFeJSONWriter, WritesCompactTextInTheLayoutsOrder) {
  TNFe note = test::MinimalNFe();
  note.infNFe.ID = "NFe" + std::string(test::kSampleReferencedKey);
  // Given only so that its absence can be checked below: the protocol number must not reach the
  // text.
  note.procNFe.nProt = "135260000000001";
  const std::string text = JsonOf(note);

  // The key loses its "NFe" prefix, the codes cUF and mod are numbers while indPag and tpNF are
  // strings, and a date that is not given is written as an empty string instead of being left out.
  EXPECT_THAT(text, testing::StartsWith(R"({"NFe":{"infNFe":{"Id":"NFe35260211222333000181550010000001231123456788",)"
                                        R"("versao":"4","ide":{"cUF":35,"cNF":48291375,"natOp":"Venda","indPag":"0",)"
                                        R"("mod":55,"serie":1,"nNF":1001,"dhEmi":"2026-03-10T14:30:00.000Z",)"
                                        R"("dhSaiEnt":"","tpNF":"1",)"));
  EXPECT_THAT(text, Not(HasSubstr("\n")));
  const Json info = Json::parse(text)["NFe"]["infNFe"];
  std::string keys;
  // Each key is followed by a blank, so the expected text ends in one too.
  for (const auto& [key, value] : info.items()) keys += key + " ";
  EXPECT_EQ(keys, "Id versao ide emit dest det total transp pag ");
  EXPECT_FALSE(Json::parse(text)["NFe"].contains("infNFeSupl"));
  EXPECT_THAT(text, Not(HasSubstr("135260000000001")));
  EXPECT_EQ(info["det"][0]["prod"]["qCom"], 10);
  EXPECT_EQ(info["total"]["ICMSTot"]["vNF"], 100);

  // One given field brings in the whole group: infNFeSupl was absent above, and now urlChave is
  // written beside qrCode although it is empty.
  note.infNFeSupl.qrCode = "https://qr.example/?p=1";
  EXPECT_EQ(Parsed(note)["NFe"]["infNFeSupl"].dump(), R"({"qrCode":"https://qr.example/?p=1","urlChave":""})");
}

// The group's name follows from the CST, but other fields can change it: cst90 alone gives ICMS90,
// and with a UFST it gives ICMSPart. An empty name stands for a situation without a group of its
// own, and it is still written, as a key of no characters.
TEST_F(NFeJSONWriter, ChoosesTheICMSGroupBySituationAndRegime) {
  const std::pair<TICMS, const char*> kCases[] = {
      {{.CST = cst41}, "ICMS40"},
      {{.CST = cstPart90}, "ICMSPart"},
      {{.CST = cst90, .UFST = "PR"}, "ICMSPart"},
      {{.CST = cst90}, "ICMS90"},
      {{.CST = cstRep60}, "ICMSST"},
      {{.CST = cst02}, "ICMS02"},
      {{.CST = cst80}, ""},
      {{.CST = cst01}, ""},
      {{.CST = cstICMSOutraUF}, ""},
  };
  TNFe note = test::MinimalNFe();
  for (const auto& [icms, key] : kCases) {
    note.Det[0].Imposto.ICMS = icms;
    // The name of the group is the first key of the ICMS object, so begin() is enough to read it.
    // The note is reused, as each case replaces the whole ICMS value.
    const Json written = TaxesOf(note)["ICMS"];
    EXPECT_EQ(written.begin().key(), key) << written.dump();
  }
  // Fields left untouched are still written in this group: the amount as 0.0, motDesICMS as "1"
  // and indDeduzDeson as an empty string.
  note.Det[0].Imposto.ICMS = {.CST = cst41};
  EXPECT_EQ(TaxesOf(note)["ICMS"].dump(),
            R"({"ICMS40":{"orig":"0","CST":"41","vICMSDeson":0.0,"motDesICMS":"1","indDeduzDeson":""}})");
  note.Det[0].Imposto.ICMS = {.CST = cst01};
  EXPECT_EQ(TaxesOf(note)["ICMS"].dump(), R"({"":{"orig":"0","CST":"01"}})");

  // From here on the issuer's regime makes the writer look at the CSOSN. A cst00 without a CSOSN
  // therefore gives a nameless group with an empty CSOSN, not ICMS00.
  note.Emit.CRT = crtSimplesNacional;
  note.Det[0].Imposto.ICMS = {.CST = cst00};
  EXPECT_EQ(TaxesOf(note)["ICMS"].dump(), R"({"":{"orig":"0","CSOSN":""}})");
  // cst02 keeps its own group even under this regime and although a CSOSN is given.
  note.Det[0].Imposto.ICMS = {.CST = cst02, .CSOSN = csosn102};
  EXPECT_TRUE(TaxesOf(note)["ICMS"].contains("ICMS02"));
  note.Det[0].Imposto.ICMS = {.CSOSN = csosn202, .vFCPST = 1};
  EXPECT_EQ(TaxesOf(note)["ICMS"]["ICMSSN202"]["vFCPST"], 1);
  // With neither a CST nor a CSOSN the key itself is left out, unlike the nameless group above.
  note.Det[0].Imposto.ICMS = {};
  EXPECT_FALSE(TaxesOf(note).contains("ICMS"));
}

// Some fields are written in runs: one amount other than zero brings in its whole run, zeros
// included, and a run without any is left out. vICMSEfet = 5 thus brings three zero fields with
// it, while PIS, given no amount, keeps its CST alone.
TEST_F(NFeJSONWriter, WritesTheRunsThatHoldAnything) {
  TNFe note = test::MinimalNFe();
  TImposto& taxes = note.Det[0].Imposto;
  taxes.ICMS = {.CST = cst60, .vICMSEfet = 5};
  taxes.PIS = {.CST = pis99};
  // The quantity selects the run by quantity, so vBC does not appear here. The IPI below differs:
  // its qUnid is written together with the run of vBC, pIPI and vIPI.
  taxes.COFINS = {.CST = cof49, .vCOFINS = 2, .qBCProd = 4};
  taxes.IPI = {.CST = ipi99, .qUnid = 3};
  taxes.II = {.vIOF = 1};
  taxes.PISST = {.qBCProd = 2, .vAliqProd = 1, .vPIS = 2};
  const Json written = TaxesOf(note);

  EXPECT_EQ(written["ICMS"]["ICMS60"].dump(),
            R"({"orig":"0","CST":"60","pRedBCEfet":0.0,"vBCEfet":0.0,"pICMSEfet":0.0,"vICMSEfet":5.0})");
  EXPECT_EQ(written["PIS"].dump(), R"({"PISOutr":{"CST":"99"}})");
  EXPECT_EQ(written["COFINS"].dump(), R"({"COFINSOutr":{"CST":"49","qBCProd":4.0,"vAliqProd":0.0,"vCOFINS":2.0}})");
  EXPECT_EQ(written["IPI"]["IPITrib"].dump(),
            R"({"CST":"99","qUnid":3.0,"vUnid":0.0,"vBC":0.0,"pIPI":0.0,"vIPI":0.0})");
  EXPECT_EQ(written["II"]["vIOF"], 1);
  EXPECT_EQ(written["PISST"].dump(), R"({"qBCProd":2.0,"vAliqProd":1.0,"vPIS":2.0})");
}

/// The keys of an object, separated by blanks.
std::string KeysOf(const Json& object) {
  // The blank goes before each key but the first, so an empty object gives an empty text and no
  // expectation needs a blank at its end.
  std::string keys;
  for (const auto& [key, value] : object.items()) keys += (keys.empty() ? "" : " ") + key;
  return keys;
}

// The situation decides first, and the model can then withhold the group: cst550, cst515 and
// cst800 lose theirs in an NFC-e, while cst000 and cst620 keep theirs.
TEST_F(NFeJSONWriter, WritesTheReformGroupThatTheSituationCallsFor) {
  struct Case {
    TCSTIBSCBS cst;
    int modelo;
    const char* keys;
  };
  const Case kCases[] = {{cst000, kModeloNFCe, "CST cClassTrib gIBSCBS"},
                         {cst550, kModeloNFe, "CST cClassTrib gIBSCBS"},
                         {cst550, kModeloNFCe, "CST cClassTrib"},
                         {cst515, kModeloNFe, "CST cClassTrib gIBSCBS"},
                         {cst515, kModeloNFCe, "CST cClassTrib"},
                         {cst010, kModeloNFe, "CST cClassTrib"},
                         {cst800, kModeloNFe, "CST cClassTrib gTransfCred"},
                         {cst800, kModeloNFCe, "CST cClassTrib"},
                         {cst811, kModeloNFe, "CST cClassTrib gAjusteCompet"},
                         {cst620, kModeloNFCe, "CST cClassTrib gIBSCBSMono"}};
  TNFe note = test::MinimalNFe();
  TIBSCBS& tax = note.Det[0].Imposto.IBSCBS;
  // Several groups are filled at once, so that a key in the result can only come from the choice
  // and not from which group happens to hold data. gAjusteCompet is not filled, yet cst811 writes
  // it.
  tax = {.cClassTrib = "000001", .gIBSCBS = {.vBC = 100}, .gIBSCBSMono = {.vTotCBSMonoItem = 3}, .gTransfCred = {1, 2}};
  for (const Case& c : kCases) {
    note.Ide.modelo = c.modelo;
    tax.CST = c.cst;
    EXPECT_EQ(KeysOf(TaxesOf(note)["IBSCBS"]), c.keys) << CSTIBSCBSToStr(c.cst);
  }
}

// cst000 calls for gIBSCBS, but a group that holds nothing is not written, and neither is the
// total. The second half gives single values deep in the structure and expects each to bring in
// the groups around it.
TEST_F(NFeJSONWriter, WritesAReformGroupThatHoldsAValueAndLeavesOutOneThatHoldsNothing) {
  TNFe note = test::MinimalNFe();
  TImposto& taxes = note.Det[0].Imposto;
  taxes.IBSCBS = {.CST = cst000, .cClassTrib = "000001"};
  EXPECT_EQ(KeysOf(TaxesOf(note)), "vTotTrib ICMS IPI PIS COFINS IBSCBS");
  EXPECT_EQ(KeysOf(TaxesOf(note)["IBSCBS"]), "CST cClassTrib");
  EXPECT_FALSE(Parsed(note)["NFe"]["infNFe"]["total"].contains("IBSCBSTot"));

  // Each of these the exchange leaves out, as its deciding amount or situation is not given.
  taxes.ISel = {.CSTIS = cstis000, .cClassTribIS = "000001", .pISEspec = 1.5, .vIS = 15};
  taxes.IBSCBS.gIBSCBS.gTribRegular.CSTReg = cst200;
  taxes.IBSCBS.gIBSCBS.gIBSUF.vIBSUF = 1;
  // Three levels down: this rate alone must make gRed, gCBS and gIBSCBS appear. gIBSMun gets no
  // value and stays out, while vBC is written although it is zero.
  taxes.IBSCBS.gIBSCBS.gCBS.gRed.pAliqEfet = 0.5;
  taxes.IBSCBS.gCredPresIBSZFM = {.tpCredPresIBSZFM = tcpBensCapital};
  note.Total.IBSCBSTot.gMono.vIBSMonoRet = 4;
  Json written = TaxesOf(note);
  EXPECT_EQ(written["IS"]["vIS"], 15);
  EXPECT_EQ(KeysOf(written["IBSCBS"]), "CST cClassTrib gIBSCBS gCredPresIBSZFM");
  EXPECT_EQ(KeysOf(written["IBSCBS"]["gIBSCBS"]), "vBC gIBSUF gCBS gTribRegular");
  EXPECT_EQ(written["IBSCBS"]["gIBSCBS"]["gCBS"]["gRed"]["pAliqEfet"], 0.5);
  EXPECT_EQ(Parsed(note)["NFe"]["infNFe"]["total"]["IBSCBSTot"].dump(),
            R"({"vBCIBSCBS":0.0,"gMono":{"vIBSMono":0.0,"vCBSMono":0.0,"vIBSMonoReten":0.0,"vCBSMonoReten":0.0,)"
            R"("vIBSMonoRet":4.0,"vCBSMonoRet":0.0}})");
}

TEST_F(NFeJSONWriter, KeepsTheXmlOfTheReformGroupsThatTheExchangeLeavesOut) {
  const std::function<void(TNFe&)> kChanges[] = {
      [](TNFe& n) { n.Det[0].Imposto.ISel = {cstis000, "000001", 0, 0, 1.5, "UN", 10, 15}; },
      [](TNFe& n) {
        n.Det[0].Imposto.IBSCBS = {.CST = cst620, .cClassTrib = "620001", .gIBSCBSMono = {.gMonoRet = {5, 0.2, 1}}};
        n.Total.IBSCBSTot.gMono.vIBSMonoRet = 1;
      },
      [](TNFe& n) {
        n.Ide.gCompraGov = {tcgEstados, 0, togFornecimento};
        // The assignment replaces the whole IBSCBS, so it has to come before the changes made
        // through the reference below.
        n.Det[0].Imposto.IBSCBS = test::TaxReformNFe().Det[2].Imposto.IBSCBS;
        TgIBSCBS& tax = n.Det[0].Imposto.IBSCBS.gIBSCBS;
        tax.gIBSMun = {{.gRed = {0, 0.02}}};
        tax.gTribCompraGov = {.pAliqCBS = 0.4, .vTribCBS = 0.1};
        n.Total.IBSCBSTot = {100, {.gIBSMunTot = {.vDevTrib = 1}}, {.vDif = 2}};
      },
  };
  for (const auto& change : kChanges) {
    // A fresh note for each change, so that no change leans on what an earlier one left behind.
    TNFe note = test::MinimalNFe();
    change(note);
    EXPECT_EQ(XmlLines(ThroughJson(note)), XmlLines(note));
  }
}

// Compares fields instead of XML, since a loss that the XML shares would look the same on both
// sides.
TEST_F(NFeJSONWriter, KeepsWhatTheXmlWouldLose) {
  TNFe note = test::MinimalNFCe();
  note.Dest.CNPJCPF = "52998224725";
  // The first entry holds two references and the second none. Reading back gives two entries
  // again, but with one reference each: number 7, set at index 0, is found at index 1.
  note.Ide.NFref = {{.refNFe = std::string(test::kSampleReferencedKey), .RefNF = {.cUF = 35, .nNF = 7}}, {}};
  note.Det[0].Prod.med = {{.cProdANVISA = "1"}, {.cProdANVISA = "2"}};
  note.Det[0].Imposto.ISSQN.cListServ = "14.01";
  note.Retirada.xLgr = "Rua do Deposito";
  note.Cobr.Fat = {.nFat = "F-1", .vOrig = 10, .vLiq = 10};
  note.Total.ISSQNtot.vISSRet = 2;
  note.Total.retTrib.vIRRF = 3;
  note.pag.vTroco = 5;
  note.exporta.xLocDespacho = "Terminal 2";

  const TNFe read = ThroughJson(note);
  EXPECT_EQ(read.Dest.CNPJCPF, "52998224725");
  ASSERT_EQ(read.Ide.NFref.size(), 2U);
  EXPECT_EQ(read.Ide.NFref[1].RefNF.nNF, 7);
  EXPECT_EQ(read.Det[0].Prod.med.size(), 2U);
  EXPECT_EQ(read.Det[0].Imposto.ISSQN.cListServ, "14.01");
  EXPECT_EQ(read.Retirada.xLgr, "Rua do Deposito");
  EXPECT_EQ(read.Cobr.Fat.nFat, "F-1");
  EXPECT_EQ(read.Total.ISSQNtot.vISSRet, 2);
  EXPECT_EQ(read.Total.retTrib.vIRRF, 3);
  EXPECT_EQ(read.pag.vTroco, 5);
  EXPECT_EQ(read.exporta.xLocDespacho, "Terminal 2");

  // A single medicine is written as an object, not as an array of one.
  note.Det[0].Prod.med.resize(1);
  EXPECT_TRUE(Parsed(note)["NFe"]["infNFe"]["det"][0]["prod"]["med"].is_object());
}

// The limit of 40 lies between the factor 10 of linear work and the 100 of quadratic work, which
// leaves room for noise in the measurement.
TEST_F(NFeJSONWriter, TakesTimeInProportionToTheItems) {
  const auto seconds_for = [](std::size_t items) {
    TNFe note = test::MinimalNFe();
    note.Det.assign(items, test::SampleItem(1));
    // clock() counts processor time, so waiting for other processes weighs less than it would with
    // a wall clock.
    const std::clock_t start = std::clock();
    EXPECT_EQ(ThroughJson(note).Det.size(), items);
    return static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
  };
  // Ten times the items would take a hundred times as long if each searched through the others.
  EXPECT_LT(seconds_for(990), 40 * seconds_for(99));
}

}  // namespace
}  // namespace zarvo::nfe
