/*
 * Reads small hand-made texts and whole samples into a TNFe and checks the fields, the defaults
 * and the exceptions. NoteText, Ide and Taxes nest a test's few tags inside the groups that belong
 * around them, and NoteOf turns the text into a note. The layout version in infNFe and the name of
 * a group both change how a field is read, so some tests vary one of these and keep the rest.
 */
#include <string>

#include <gmock/gmock.h>

#include "base/text.h"
#include "nfe/sample_notes.h"
#include "nfe/xml/ZUZeNFe.XmlReader.h"
#include "support/printers.h"

namespace zarvo::nfe {
namespace {

using test::NoteOf;
using testing::HasSubstr;

std::string NoteText(const std::string& groups, const std::string& version = "4.00") {
  return R"(<NFe><infNFe Id="NFe1" versao=")" + version + R"(">)" + groups + "</infNFe></NFe>";
}

// An ide without tpNF is refused, as the <ide/> case below shows, so a test's own fields are added
// to these three.
std::string Ide(const std::string& fields) {
  return "<ide><tpNF>1</tpNF><tpImp>1</tpImp><procEmi>0</procEmi>" + fields + "</ide>";
}

std::string Taxes(const std::string& groups) { return "<det><imposto>" + groups + "</imposto></det>"; }

TImposto TaxesOf(const std::string& groups) { return NoteOf(NoteText(Ide("") + Taxes(groups))).Det.at(0).Imposto; }

TEST(NFeReader, SaysWhyATextIsNoNote) {
  // The second text is looked for as a part of the message. The root's name is compared with its
  // case, so NFEPROC is refused where nfeProc is read. A group that is missing is passed over, but
  // one that is present must hold its required codes: <dest/> fails on indIEDest although the note
  // has no ide at all.
  const std::pair<std::string, std::string> cases[] = {
      {"", "Arquivo xml da Nfe não carregado."},
      {"<CTe><infCte/></CTe>", "Arquivo xml incorreto."},
      {"<NFEPROC>" + NoteText("") + "</NFEPROC>", "Arquivo xml incorreto."},
      {R"(<NFe><infNFe versao="4.00"/></NFe>)", "Não encontrei o atributo: Id"},
      {R"(<NFe><infNFe Id="NFe1"/></NFe>)", "Não encontrei o atributo: versao"},
      {NoteText("", "quatro"), "quatro"},
      {NoteText("<ide/>"), "Valor string inválido para TTipoNFe: "},
      {NoteText("<dest/>", "3.10"), "Valor string inválido para TindIEDest: "},
      {NoteText(Taxes("<ISSQN><indIncentivo>3</indIncentivo></ISSQN>")), "Valor string inválido para TindIncentivo: 3"},
      {NoteText(Taxes("<IBSCBS><gAjusteCompet/></IBSCBS>")), "competApur"},
      {NoteText(R"(<cana><forDia dia="x"/></cana>)"), "x"},
  };
  for (const auto& each : cases) {
    EXPECT_THAT([&] { NoteOf(each.first); }, testing::ThrowsMessage<EZUZeException>(HasSubstr(each.second)))
        << each.first;
  }
  for (const char* malformed : {" ", "not XML", "<NFe><infNFe>"}) EXPECT_THROW(NoteOf(malformed), EZUZeXmlException);
}

TEST(NFeReader, WildValuesAreReadAndWrittenOrRaiseOurOwnException) {
  for (const TNFe& sample : {test::NFeWithEveryHeaderGroup(), test::NFeWithSpecialGoods(), test::TaxReformNFe()}) {
    const std::string xml = test::XmlOf(sample);
    // Takes a closing tag, then the next one at least 400 bytes further on, so that the places
    // tried are spread over the sample.
    for (std::size_t end = xml.find("</"); end != std::string::npos; end = xml.find("</", end + 400)) {
      // The text between the last '>' and the closing tag is the value to replace. Right after
      // another closing tag it is empty, and the new value lands as stray text in the parent
      // group.
      const std::size_t start = xml.rfind('>', end) + 1;
      for (const char* value : {"", "-99999999999999999999.9", "1e400é"}) {
        try {
          // Reading and writing without an exception passes as well; an exception of another type
          // is not caught here and fails the test.
          test::XmlOf(NoteOf(xml.substr(0, start) + value + xml.substr(end)));
        } catch (const EZUZeException& error) {
          EXPECT_THAT(error.what(), HasSubstr("inválid"));
        }
      }
    }
  }
}

TEST(NFeReader, NeverEmptiesTheNote) {
  TNFe note;
  TNFeXmlReader reader(note);
  reader.Arquivo = test::XmlOf(test::NFeWithEveryHeaderGroup());
  EXPECT_TRUE(reader.LerXml());
  // The second read goes into the filled note, so the sizes below show what reading twice leaves
  // in the lists.
  EXPECT_TRUE(reader.LerXml());
  EXPECT_EQ(note.Det.size(), 2);
  EXPECT_EQ(note.autXML.size(), 4);
  EXPECT_EQ(note.Ide.NFref.size(), 14);
  EXPECT_EQ(note.pag.size(), 2);
  EXPECT_EQ(note.Cobr.Dup.size(), 2);

  // A protocol without a note is accepted: its fields are set and the rest of the note stays as it
  // was.
  reader.Arquivo = "<nfeProc><protNFe><infProt><nProt>135</nProt><cStat>100</cStat></infProt></protNFe></nfeProc>";
  EXPECT_TRUE(reader.LerXml());
  EXPECT_EQ(note.procNFe.cStat, 100);
  EXPECT_EQ(note.Ide.natOp, "Venda");
}

TEST(NFeReader, ItemsKeepTheirNumbers) {
  // An item without a number, or with a negative one, gets its position counted from one: 2 and 3
  // here, not 6 and 7 after the first item's 5.
  const TNFe note = NoteOf(NoteText(R"(<det nItem="5"/><det/><det nItem="-2"/>)"));
  ASSERT_EQ(note.Det.size(), 3);
  EXPECT_EQ(note.Det[0].Prod.nItem, 5);
  EXPECT_EQ(note.Det[1].Prod.nItem, 2);
  EXPECT_EQ(note.Det[2].Prod.nItem, 3);
}

TEST(NFeReader, TheLayoutDecidesWhichFieldsCount) {
  const std::string groups =
      Ide("<dEmi>2012-05-04</dEmi><dhEmi>2014-06-07T08:09:10-03:00</dhEmi><hSaiEnt>11:12:13</hSaiEnt><idDest>2</idDest>") +
      "<dest><idEstrangeiro>X1</idEstrangeiro></dest><pag><tPag>03</tPag></pag><pag><tPag>04</tPag></pag>";
  // The comma in 2,00 is taken as a decimal point. In this layout the date comes from dEmi and the
  // time from hSaiEnt; in 3.00 dhEmi supplies both.
  const TNFe oldest = NoteOf(NoteText(groups, "2,00"));
  EXPECT_EQ(oldest.Ide.dEmi.At(oldest.Ide.hSaiEnt), DateTime(2012, 5, 4, 11, 12, 13));
  EXPECT_EQ(oldest.Ide.idDest, doInterna);
  EXPECT_EQ(oldest.Dest.idEstrangeiro, "");
  EXPECT_TRUE(oldest.pag.empty());

  const TNFe newer = NoteOf(NoteText(groups, "3.00"));
  // 08:09:10 is the local time as written, not moved by its offset of -03:00.
  EXPECT_EQ(newer.Ide.dEmi, DateTime(2014, 6, 7, 8, 9, 10));
  EXPECT_EQ(newer.Ide.idDest, doInterestadual);
  EXPECT_EQ(newer.Dest.idEstrangeiro, "X1");
  // The text gives no indIEDest. Layout 3.00 fills it in, where 3.10 refuses an empty dest.
  EXPECT_EQ(newer.Dest.indIEDest, inNaoContribuinte);
  ASSERT_EQ(newer.pag.size(), 2);
  EXPECT_EQ(newer.pag[1].tPag, fpCartaoDebito);
}

TEST(NFeReader, ARecipientWhomTheNoteDoesNotNameIsNoContributor) {
  EXPECT_EQ(NoteOf(NoteText(Ide("<mod>65</mod>"))).Dest.indIEDest, inNaoContribuinte);
}

TEST(NFeReader, WhatIsAbsentGetsItsDefault) {
  const TNFe note = NoteOf(
      NoteText(Ide("<NFref><refNF/></NFref><NFref><refNFP><mod>04</mod></refNFP></NFref>") +
               "<emit><enderEmit/></emit><dest><enderDest><UF>EX</UF></enderDest><indIEDest>9</indIEDest></dest>"
               "<retirada/><det><prod><DI><tpViaTransp>04</tpViaTransp></DI><comb><UFcons>PR</UFcons></comb></prod>"
               "<imposto><IPI/><ISSQN/></imposto></det><total><ISSQNtot/></total>"));
  // A missing code reads as -2, which keeps it apart from the 0 that makes the writer draw one.
  EXPECT_EQ(note.Ide.cNF, -2);
  EXPECT_EQ(note.Ide.NFref.at(0).RefNF.modelo, 55);
  EXPECT_EQ(note.Ide.NFref.at(1).RefNFP.modelo, "4");
  EXPECT_EQ(note.Emit.EnderEmit.xPais, "BRASIL");
  // An address abroad (EX) gets no country by default, while the empty enderEmit gets BRASIL.
  EXPECT_EQ(note.Dest.EnderDest.cPais, 0);
  EXPECT_EQ(note.Dest.EnderDest.xPais, "");
  EXPECT_EQ(note.Retirada.cPais, 0);
  EXPECT_EQ(note.Total.ISSQNtot.cRegTrib, RTISSNenhum);

  const TDetCollectionItem& item = note.Det.at(0);
  EXPECT_EQ(item.Prod.DI.at(0).tpViaTransp, tvAerea);
  // UFcons stands directly in comb in the text but is kept under ICMSCons.
  EXPECT_EQ(item.Prod.comb.ICMSCons.UFcons, "PR");
  EXPECT_EQ(item.Imposto.IPI.CST, ipi03);
  EXPECT_EQ(item.Imposto.ISSQN.indIncentivo, iiNao);
}

TEST(NFeReader, TheGroupsNameTellsSituationsOfOneCodeApart) {
  const std::tuple<std::string, std::string, TCSTIcms> cases[] = {{"ICMS40", "41", cst41},
                                                                  {"ICMSST", "41", cstRep41},
                                                                  {"ICMSST", "60", cstRep60},
                                                                  {"ICMSPart", "10", cstPart10},
                                                                  {"ICMSPart", "90", cstPart90}};
  // Code 41 gives cst41 in ICMS40 and cstRep41 in ICMSST, so the code alone is not enough to
  // choose the value.
  for (const auto& [group, code, cst] : cases) {
    EXPECT_EQ(TaxesOf("<ICMS><" + group + "><CST>" + code + "</CST></" + group + "></ICMS>").ICMS.CST, cst)
        << group << code;
  }
}

TEST(NFeReader, TakesFieldsThatTheWriterWouldNotPutThere) {
  const TImposto taxes = TaxesOf(
      "<ICMS><ICMS00><CST>00</CST><vCredICMSSN>1,5</vCredICMSSN><motRedAdRem>9</motRedAdRem></ICMS00></ICMS>"
      "<IBSCBS><CST>620</CST><gIBSCBS><vBC>7.125</vBC></gIBSCBS></IBSCBS>");
  EXPECT_EQ(taxes.ICMS.vCredICMSSN, 1.5_cur);
  EXPECT_EQ(taxes.ICMS.modBCST, dbisNaoInformado);
  EXPECT_EQ(taxes.ICMS.motRedAdRem, motTranspColetivo) << "there is no reduction that it could be the reason of";
  EXPECT_EQ(taxes.IBSCBS.gIBSCBS.vBC, 7.125);
}

}  // namespace
}  // namespace zarvo::nfe
