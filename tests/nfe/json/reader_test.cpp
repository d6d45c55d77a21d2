/*
 * Checks how JSON text becomes a TNFe. NoteOfJson passes a text, or the path of a file, to the
 * reader together with a note that may already hold data, and returns the note after reading. The
 * tests cover loosely typed input, what happens to data that the text does not mention, the choice
 * among ICMS groups, and the messages for refused input. Because the reader works on an existing
 * note, whether a field or list is kept, reset or extended is part of what is checked.
 */
#include <string>
#include <utility>

#include <gmock/gmock.h>

#include "base/exception.h"
#include "nfe/json/note_json.h"
#include "nfe/sample_notes.h"
#include "support/temp_folder.h"

namespace zarvo::nfe {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// As a person or another program may write it: numbers as texts and texts as numbers, one medicine alone and another
// in a list, an ICMS under the empty key (which names no group, so it is passed over), a zone after the time, keys in
// any order.
constexpr std::string_view kHandWritten = R"({"NFe": {"infNFe": {
  "versao": "3.10", "Id": "35260211222333000181550010000001231123456788",
  "ide": {"cUF": "35", "cNF": 0, "natOp": "Venda", "mod": 65, "serie": "2", "nNF": 15, "tpNF": 0,
          "dhEmi": "2026-03-10T14:30:15.250-03:00", "dhSaiEnt": "", "indPag": "1", "tpEmis": "9", "tpAmb": 2,
          "tpImp": "4", "procEmi": "0",
          "NFref": [{"refNFe": "", "refNFP": {"nNF": 9, "cUF": 41, "modelo": "04", "CNPJCPF": "52998224725"}},
                    {"refNFe": "35260211222333000181550010000001231123456788", "refNF": {"nNF": 1}}, "lixo"],
          "gPagAntecipado": ["35260211222333000181550010000001231123456788", 12]},
  "emit": {"CPF": "52998224725", "xNome": "Ana", "CRT": "1", "enderEmit": {"xLgr": "Rua A", "CEP": "01001000"}},
  "retirada": {"CNPJ": "11444777000161", "CPF": "52998224725", "xLgr": "Rua B"},
  "autXML": [{"CPF": "52998224725"}, {}],
  "det": [{"nItem": 1,
           "prod": {"cProd": 123, "qCom": 1.23456, "vUnCom": 1.23456, "vProd": "10.5", "CFOP": 5102,
                    "med": {"cProdANVISA": "A1", "dVal": "2028-03-01"},
                    "veicProd": {"tpOp": "2", "chassi": "9BW", "cilin": "1598"},
                    "comb": {"cProdANP": 210203001, "qMixGN": 12.5, "CIDE": {"qBCProd": 1}},
                    "DI": [{"nDI": "1", "CPF": "52998224725", "adi": [{"nAdicao": 1, "nSeqAdic": 2}]}]},
           "imposto": {"ICMS": {"": {"orig": "2", "CST": "01"}},
                       "IPI": {"cEnq": "999"},
                       "PIS": {"PISNT": {"CST": "07"}},
                       "IBSCBS": {"CST": "000", "cClassTrib": "000001", "indDoacao": "1",
                                  "gIBSCBS": {"vBC": 100, "vIBS": 0.15, "gIBSUF": {"pIBSUF": 0.1, "vIBSUF": 0.1}},
                                  "gCredPresIBSZFM": {"competApur": "2026-02-01", "tpCredPresIBSZFM": "3",
                                                      "vCredPresIBSZFM": 9.03}}}},
          {"prod": {"cProd": "X", "med": [{"nLote": "L1"}, {"nLote": "L2"}]}}],
  "total": {"ISSQNtot": {"vServ": 100}, "vNFTot": 1.5},
  "pag": {"detPag": [{"tPag": "03", "vPag": 60, "card": {"tpIntegra": "1", "tBand": "02"}}], "vTroco": 10},
  "exporta": {"UFEmbarq": "PR", "UFSaidaPais": "SP", "xLocExporta": "Santos"}
}}})";

TEST(NFeJSONReader, ReadsAHandWrittenText) {
  TNFe note;
  // A payment from before, which the text must replace and not join: pag holds a single entry
  // after reading.
  note.pag.push_back({.vPag = 1});
  note = NoteOfJson(kHandWritten, note);

  EXPECT_EQ(note.infNFe.ID, "35260211222333000181550010000001231123456788");
  EXPECT_EQ(note.infNFe.Versao, kLayout310);
  const TIde& ide = note.Ide;
  EXPECT_EQ(ide.cUF, 35);
  EXPECT_EQ(ide.cNF, kZeroCode);
  EXPECT_EQ(ide.serie, 2);
  EXPECT_EQ(ide.tpNF, tnEntrada);
  EXPECT_EQ(ide.indPag, ipPrazo);
  EXPECT_EQ(ide.tpEmis, teOffLine);
  // The zone is cut off, not applied: 14:30:15.250-03:00 stays 14:30:15.250.
  EXPECT_EQ(ide.dEmi, DateTime(2026, 3, 10, 14, 30, 15, 250));
  EXPECT_TRUE(ide.dSaiEnt.IsZero());
  // The text has three elements, but "lixo" is a string and not an object, so it is passed over.
  ASSERT_EQ(ide.NFref.size(), 2U);
  // An empty refNFe does not count as a reference, so the entry goes on to its refNFP.
  EXPECT_EQ(ide.NFref[0].RefNFP.CNPJCPF, "52998224725");
  EXPECT_EQ(ide.NFref[1].refNFe, "35260211222333000181550010000001231123456788");
  // Here refNFe is filled and settles the entry. The refNF beside it, with its nNF of 1, is not
  // read.
  EXPECT_EQ(ide.NFref[1].RefNF.nNF, 0);
  ASSERT_EQ(ide.gPagAntecipado.size(), 2U);
  // These entries are bare values instead of objects, and the number 12 is taken as text.
  EXPECT_EQ(ide.gPagAntecipado[1].refNFe, "12");

  EXPECT_EQ(note.Emit.CNPJCPF, "52998224725");
  EXPECT_EQ(note.Emit.CRT, crtSimplesNacional);
  // The postal code is kept as a number, so "01001000" loses its leading zero.
  EXPECT_EQ(note.Emit.EnderEmit.CEP, 1001000);
  // The issuer's address lacks a country and gets Brazil by default. The pickup place below gets
  // no such default and stays at 0.
  EXPECT_EQ(note.Emit.EnderEmit.cPais, 1058);
  EXPECT_EQ(note.Emit.EnderEmit.xPais, "BRASIL");
  // The text has no recipient at all, yet this field is still set.
  EXPECT_EQ(note.Dest.indIEDest, inNaoContribuinte);
  // With both documents given, the CNPJ wins over the CPF.
  EXPECT_EQ(note.Retirada.CNPJCPF, "11444777000161");
  EXPECT_EQ(note.Retirada.cPais, 0);
  ASSERT_EQ(note.autXML.size(), 2U);
  // An empty object still counts as an entry, unlike the stray string in NFref.
  EXPECT_EQ(note.autXML[1].CNPJCPF, "");

  ASSERT_EQ(note.Det.size(), 2U);
  const TProd& prod = note.Det[0].Prod;
  EXPECT_EQ(prod.cProd, "123");
  EXPECT_EQ(prod.CFOP, "5102");
  // A _cur amount keeps four decimals, so 1.23456 is rounded to 1.2346. The unit price is no such
  // amount and keeps all five.
  EXPECT_EQ(prod.qCom, 1.2346_cur);
  EXPECT_EQ(prod.vUnCom, 1.23456);
  EXPECT_EQ(prod.vProd, 10.5_cur);
  // A lone object is read as a list of one. The second item gives its medicines as an array and
  // gets two.
  ASSERT_EQ(prod.med.size(), 1U);
  EXPECT_EQ(prod.med[0].dVal, DateTime(2028, 3, 1));
  EXPECT_EQ(prod.veicProd.tpOP, toFaturamentoDireto);
  EXPECT_EQ(prod.veicProd.Cilin, "1598");
  // Some keys differ from the fields they fill: qMixGN goes to pMixGN, and nSeqAdic to nSeqAdi.
  EXPECT_EQ(prod.comb.pMixGN, 12.5_cur);
  EXPECT_EQ(prod.comb.CIDE.qBCProd, 1);
  // The CNPJ field takes the CPF when that is the document given.
  EXPECT_EQ(prod.DI.at(0).CNPJ, "52998224725");
  EXPECT_EQ(prod.DI.at(0).adi.at(0).nSeqAdi, 2);
  EXPECT_EQ(note.Det[1].Prod.med.size(), 2U);
  // The second item has no nItem in the text, so its place in the list numbers it.
  EXPECT_EQ(note.Det[1].Prod.nItem, 2);

  const TImposto& taxes = note.Det[0].Imposto;
  // The text says "2" here, but under the empty key, so neither the origin nor the situation
  // reaches the note.
  EXPECT_EQ(taxes.ICMS.orig, oeNacional);
  EXPECT_EQ(taxes.ICMS.CST, cstVazio);
  EXPECT_EQ(taxes.IPI.CST, ipi53);  // untaxed in an entry
  EXPECT_EQ(taxes.IPI.cEnq, "999");
  EXPECT_EQ(taxes.PIS.CST, pis07);
  EXPECT_EQ(taxes.IBSCBS.indDoacao, tieSim);
  EXPECT_EQ(taxes.IBSCBS.gIBSCBS.vIBS, 0.15);
  EXPECT_EQ(taxes.IBSCBS.gIBSCBS.gIBSUF.vIBSUF, 0.1);
  EXPECT_EQ(taxes.IBSCBS.gCredPresIBSZFM.competApur, DateTime(2026, 2, 1));
  EXPECT_EQ(taxes.IBSCBS.gCredPresIBSZFM.tpCredPresIBSZFM, tcpBensIntermediarios);

  EXPECT_EQ(note.Total.ISSQNtot.vServ, 100);
  EXPECT_EQ(note.Total.ISSQNtot.cRegTrib, RTISSNenhum);
  EXPECT_EQ(note.Total.vNFTot, 1.5);
  ASSERT_EQ(note.pag.size(), 1U);
  // The card's fields lie directly on the payment, not in a group of their own.
  EXPECT_EQ(note.pag[0].tBand, bcMasterCard);
  // The change belongs to the list as a whole, not to one payment.
  EXPECT_EQ(note.pag.vTroco, 10);
  EXPECT_EQ(note.exporta.UFembarq, "PR");
  EXPECT_EQ(note.exporta.xLocExporta, "Santos");
}

TEST(NFeJSONReader, KeepsWhatTheTextLacks) {
  TNFe note = test::NFeWithEveryHeaderGroup();
  const TNFe before = note;
  // An "infNFe" without content: what the note keeps or loses now depends on the reader alone.
  note = NoteOfJson(Document(""), note);
  // The exceptions to the rule of keeping. The key and autXML are cleared although the text does
  // not mention them, so an old key cannot pass for that of the text just read.
  EXPECT_EQ(note.infNFe.ID, "");
  EXPECT_EQ(note.infNFe.Versao, kLayout400);
  EXPECT_TRUE(note.autXML.empty());
  // These lists are left alone when their key is missing.
  EXPECT_EQ(note.Ide.NFref.size(), before.Ide.NFref.size());
  EXPECT_EQ(note.Transp.Vol.size(), before.Transp.Vol.size());
  EXPECT_EQ(note.Dest.indIEDest, inNaoContribuinte);
  EXPECT_EQ(note.Dest.xNome, before.Dest.xNome);

  // Some lists grow, the others start again.
  const std::string twice = Document(R"("det":[{"prod":{"cProd":"A"}}],"infAdic":{"obsCont":[{"xCampo":"a"}],)"
                                     R"("procRef":[{"nProc":"1"}]},"agropecuario":{"defensivo":[{}]})");
  // The inner call reads into a blank note, the outer one reads the same text into the result. A
  // list that grows ends with 1 + 1 = 2 entries, one that starts again with 1. The blank
  // "defensivo" entry counts as well.
  note = NoteOfJson(twice, NoteOfJson(twice));
  EXPECT_EQ(note.Det.size(), 2U);
  EXPECT_EQ(note.InfAdic.obsCont.size(), 2U);
  EXPECT_EQ(note.InfAdic.procRef.size(), 1U);
  EXPECT_EQ(note.agropecuario.defensivo.size(), 2U);
}

TEST(NFeJSONReader, StoresTheAccessKeyWithoutItsPrefix) {
  const std::string key(test::kSampleReferencedKey);
  // With or without "NFe" in front, the same key is stored, so later comparisons need not care how
  // the text spelled it.
  for (const std::string& id : {"NFe" + key, key}) {
    EXPECT_EQ(NoteOfJson(Document(R"("Id":")" + id + R"(")")).infNFe.ID, key) << id;
  }
}

TEST(NFeJSONReader, ReadsEveryICMSGroupWhole) {
  const std::string text =
      Document(R"("det":[{"imposto":{"ICMS":{"ICMS00":{"orig":"0","CST":"00","vBC":10,"vICMS":1},)"
               R"("ICMS20":{"orig":"0","CST":"20","vBC":20},"ICMS15":{"orig":"0","CST":"15","motRedAdRem":"9"}}}},)"
               R"({"imposto":{"ICMS":{"ICMSPart":{"orig":"0","CST":"10"}}}},)"
               R"({"imposto":{"ICMS":{"ICMSST":{"orig":"0","CST":"41"}}}}])");
  const TNFe note = NoteOfJson(text);
  const TICMS& icms = note.Det.at(0).Imposto.ICMS;
  // Read in the order of the layout, the later "ICMS20" over the earlier "ICMS00" and "ICMS15".
  EXPECT_EQ(icms.CST, cst20);
  EXPECT_EQ(icms.vBC, 20);
  // "ICMS20" has no vICMS, yet the 1 from "ICMS00" is gone: a group sets all its fields, also
  // those it lacks, and no mixture of two groups remains.
  EXPECT_EQ(icms.vICMS, 0);
  EXPECT_EQ(icms.motRedAdRem, motTranspColetivo);  // no reduction, so no reason
  // The name of the group decides along with the code: "10" under "ICMSPart" is cstPart10, and
  // "41" under "ICMSST" is cstRep41.
  EXPECT_EQ(note.Det.at(1).Imposto.ICMS.CST, cstPart10);
  EXPECT_EQ(note.Det.at(2).Imposto.ICMS.CST, cstRep41);
}

// An argument that names an existing file is replaced by the content of that file. The three bytes
// in front are the UTF-8 byte order mark, which must be dropped before parsing, and the accented
// letter must survive.
TEST(NFeJSONReader, ReadsAFileThatTheArgumentNames) {
  const test::TempFolder folder;
  const std::string path = folder.Write(
      "nota.json",
      "\xEF\xBB\xBF" + Document(R"("ide":{"natOp":"Venda à vista","tpNF":"1","tpImp":"1","procEmi":"0"})"));
  EXPECT_EQ(NoteOfJson(path).Ide.natOp, "Venda à vista");
}

TEST(NFeJSONReader, RefusesBrokenText) {
  // Nesting this deep must end in an exception, not in an exhausted stack.
  const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
  // Here the depth sits inside a value, and the text parses. The message then names only the kind,
  // "array", and does not print the 100,000 brackets.
  const std::string deep_value =
      Document(R"("ide":{"cUF":)" + std::string(50'000, '[') + std::string(50'000, ']') + "}");
  // The cases follow the stages of reading. Text that lacks the outer brackets is refused before
  // parsing, so "Ven" cut off short gives another message than "Ven}}}", which fails in the
  // parser. Next come the two outer keys, where a value of the wrong kind counts as a missing key,
  // and then single values. There 3.5 is not cut to 3, and 99999999999 exceeds a 32-bit integer.
  // 1e300 is a valid number too large for its field, while 1e999 exceeds even a double and fails
  // in the parser.
  const std::pair<std::string, const char*> kCases[] = {
      {"", "String JSON informada não é válida"},
      {"missing.json", "String JSON informada não é válida"},
      {"<NFe/>", "String JSON informada não é válida"},
      {R"({"NFe":{"infNFe":{"ide":{"natOp":"Ven)", "String JSON informada não é válida"},
      {R"({"NFe":{"infNFe":{"ide":{"natOp":"Ven}}})", "Objeto JSON incorreto ou inválido: "},
      {R"({"NFe":{"infNFe":{"ide":{"cUF":35,}}}})", "Objeto JSON incorreto ou inválido: "},
      {"[1]", "Objeto JSON incorreto ou inválido"},
      {deep, "Objeto JSON incorreto ou inválido"},
      {"{}", R"(Objeto JSON incorreto. Chave "NFe" não encontrada)"},
      {R"({"NFe":[]})", R"(Objeto JSON incorreto. Chave "NFe" não encontrada)"},
      {R"({"NFe":{}})", R"(Objeto JSON incorreto. Chave "infNFe" não encontrada)"},
      {R"({"NFe":{"infNFe":"x"}})", R"(Objeto JSON incorreto. Chave "infNFe" não encontrada)"},
      {Document(R"("ide":[])"), R"(Valor inválido na chave JSON "ide": array)"},
      {deep_value, R"(Valor inválido na chave JSON "cUF": array)"},
      {Document(R"("ide":{"cUF":"SP"})"), R"(Valor inválido na chave JSON "cUF": "SP")"},
      {Document(R"("ide":{"cUF":3.5})"), R"(Valor inválido na chave JSON "cUF": 3.5)"},
      {Document(R"("ide":{"nNF":99999999999})"), R"(Valor inválido na chave JSON "nNF": 99999999999)"},
      {Document(R"("ide":{"natOp":true})"), R"(Valor inválido na chave JSON "natOp": true)"},
      {Document(R"("ide":{"dhEmi":"10/03/2026"})"), "is not a valid integer value"},
      {Document(R"("ide":{"dhEmi":"2026-13-01"})"), "Data ou hora inválida"},
      {Document(R"("ide":{"tpNF":"7"})"), "Valor string inválido para TTipoNFe: 7"},
      {Document(R"("total":{"ICMSTot":{"vNF":1e300}})"), R"(Valor inválido na chave JSON "vNF": 1e+300)"},
      {Document(R"("total":{"ICMSTot":{"vNF":1e999}})"), "Objeto JSON incorreto ou inválido: "},
      {Document(R"("total":{"vNFTot":"muito"})"), R"(Valor inválido na chave JSON "vNFTot": "muito")"},
      {Document(R"("det":{"prod":{}})"), R"(Valor inválido na chave JSON "det": object)"},
  };
  for (const auto& [text, message] : kCases) {
    // Cut to 80 characters, as the nested cases run to 100,000 and more.
    SCOPED_TRACE(text.substr(0, 80));
    // Only a part of the message is compared, since some continue with details of the parser after
    // the colon.
    EXPECT_THAT([&] { NoteOfJson(text); }, ThrowsMessage<EZUZeException>(HasSubstr(message)));
  }
}

}  // namespace
}  // namespace zarvo::nfe
