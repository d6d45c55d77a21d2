// The frame of a written note: key, wrapper, signature, alerts, and what a generation leaves in the note.
#include <functional>
#include <string>
#include <vector>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "base/text.h"
#include "dfe/validation/access_key.h"
#include "nfe/sample_notes.h"
#include "nfe/xml/written_note.h"
#include "support/fake_clock.h"

namespace zarvo::nfe {
namespace {

using test::MinimalNFe;
using test::NoteOf;
using test::XmlOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// Generating changes the note as well as the document, which is why tests look at both afterwards.
std::string Generate(TNFeXmlWriter& writer) {
  writer.GerarXml();
  return writer.Document.Xml();
}

TEST(NFeWriter, AnEmptyFieldStillGivesXmlAndItsOneAlert) {
  TNFe note = MinimalNFe();
  note.Ide.natOp.clear();
  TNFeXmlWriter writer(note);
  // The first result is thrown away: the single alert after the second run shows that the list
  // starts afresh with a new generation.
  Generate(writer);
  EXPECT_THAT(Generate(writer), HasSubstr("<natOp></natOp>"));
  EXPECT_THAT(writer.ListaDeAlertas,
              ElementsAre(fmt::format(R"(TAG:<NFe><infNFe Id="{}" versao="4.00"><ide> )"
                                      "ID:B04/natOp(Descrição da Natureza da Operação) - Nenhum valor informado.",
                                      note.infNFe.ID)));
}

TEST(NFeWriter, TheKeyIsMadeOfTheFieldsAndStaysInTheNote) {
  TNFe note = MinimalNFe();
  TNFeXmlWriter writer(note);
  // The digits after NFe are built from the note: 352603 holds the state and March 2026, then
  // comes the issuer's CNPJ 11222333000181, and at the end the code 48291375 with the check digit
  // 9.
  EXPECT_THAT(
      Generate(writer),
      StartsWith(
          R"(<NFe xmlns="http://www.portalfiscal.inf.br/nfe"><infNFe Id="NFe35260311222333000181550010000010011482913759" versao="4.00"><ide>)"));
  EXPECT_EQ(writer.ObterNomeArquivo(), "35260311222333000181550010000010011482913759-nfe.xml");
  EXPECT_EQ(note.Ide.cDV, 9);

  // A CNPJ in Avulsa takes the place of the issuer's in the key, and the next generation replaces
  // the ID that is already stored.
  note.Avulsa.CNPJ = "11444777000161";
  Generate(writer);
  EXPECT_THAT(note.infNFe.ID, StartsWith("NFe35260311444777000161"));
}

TEST(NFeWriter, ASecondGenerationGivesTheSameBytes) {
  std::vector<test::SampleNote> samples = test::SampleNotes();
  samples.push_back({"a drawn code", MinimalNFe()});
  // Zero asks the writer to draw a code. The second run must find the drawn one in the note, or
  // the key and cNF would change between the runs.
  samples.back().note.Ide.cNF = 0;
  // Replaces the code in both the Id and cNF, which gives a note that was read with zeros. It must
  // keep them, although a cNF of 0 set in code leads to a drawn one.
  samples.push_back({"a code of zeros", NoteOf(ReplaceAll(XmlOf(MinimalNFe()), "48291375", "00000000"))});
  samples.push_back({"layout 3.00", MinimalNFe()});
  samples.back().note.infNFe.Versao = kLayout300;
  samples.back().note.Dest.indIEDest = inIsento;

  for (test::SampleNote& sample : samples) {
    TNFeXmlWriter writer(sample.note);
    const std::string first = Generate(writer);
    EXPECT_EQ(Generate(writer), first) << sample.name;
    // Mid counts from zero here: the prefix NFe and 35 digits of the key fill positions 0 to 37,
    // and the eight digits of cNF follow from 38.
    EXPECT_THAT(first, HasSubstr("<cNF>" + Mid(sample.note.infNFe.ID, 38, 8) + "</cNF>")) << sample.name;
    // Holds the two kinds of zero apart: zeros may appear for the note that was read with them and
    // for no other sample.
    EXPECT_EQ(Contains(first, "<cNF>00000000<"), sample.name == "a code of zeros") << sample.name;
  }
}

TEST(NFeWriter, WhatItDecidesStaysInTheNote) {
  TNFe note = test::FullNFCe();
  // The second item is there to show that the test environment's text replaces the name of the
  // first item alone.
  note.Det.push_back(test::SampleItem(2));
  TNFeXmlWriter writer(note);
  writer.GerarXml();
  EXPECT_EQ(note.Dest.xNome, "NF-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL");
  EXPECT_EQ(note.Det[0].Prod.xProd, "NOTA FISCAL EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL");
  EXPECT_EQ(note.Det[1].Prod.xProd, "Caneta azul");
  EXPECT_EQ(note.Det[1].Prod.cEANTrib, "SEM GTIN");

  // The writer refers to this variable, so the fresh sample assigned to it is what the next
  // GerarXml writes, without the names replaced above.
  note = test::FullNFCe();
  note.Ide.tpAmb = taProducao;
  // With a date in 2018 the blank cEAN stays blank and is not filled with SEM GTIN.
  note.Ide.dEmi = DateTime(2018, 12, 1, 23, 59);
  writer.GerarXml();
  EXPECT_EQ(note.Dest.xNome, "Maria Souza");
  EXPECT_EQ(note.Det[0].Prod.xProd, "Caneta azul");
  EXPECT_EQ(note.Det[0].Prod.cEAN, "");
}

TEST(NFeWriter, ATimeKeepsTheOffsetThatItWasReadWith) {
  const test::FakeClock clock;
  // 23:30 at -04:00 is already 00:30 on 1 April at -03:00, and 03:30 in UTC. The key must still
  // say 2603, so its month has to come from the local time as written.
  const std::string late = "2026-03-31T23:30:00-04:00";
  const WrittenNote written(NoteOf(ReplaceAll(XmlOf(MinimalNFe()), "2026-03-10T14:30:00-03:00", late)));
  EXPECT_EQ(written.Outline("dhEmi"), late);
  EXPECT_THAT(written.Element("infNFe").Attribute("Id"), StartsWith("NFe352603"));

  // This time is set without an offset, so the writer has to supply one.
  TNFe local = MinimalNFe();
  local.Ide.dEmi = DateTime(2026, 3, 10, 9, 5);
  EXPECT_EQ(WrittenNote(local).Outline("dhEmi"), "2026-03-10T09:05:00-03:00");
}

TEST(NFeWriter, AnAuthorisedNoteIsWrappedWithItsProtocolAndTheAuthoritysMessage) {
  TNFe note = MinimalNFe();
  // The cast reaches the base part of procNFe, so that one braced list can set the protocol's
  // fields. The assignment covers that part and leaves alone what procNFe adds to it.
  static_cast<TProtDFe&>(note.procNFe) = {.tpAmb = taHomologacao,
                                          .verAplic = "SP_1",
                                          .chDFe = "3526",
                                          .dhRecbto = DateTime(2026, 3, 10, 14, 31).WithUtcOffset(-180),
                                          .nProt = "135",
                                          .digVal = "ZGln",
                                          .cStat = 100,
                                          .xMotivo = "Autorizado  à vista",
                                          .cMsg = 200,
                                          .xMsg = "A & B"};
  // nfeProc has xmlns before versao here, while GerarXML writes versao first, so the two expected
  // texts cannot be shared.
  const WrittenNote written(note);
  EXPECT_THAT(
      written.xml,
      StartsWith(
          R"(<nfeProc xmlns="http://www.portalfiscal.inf.br/nfe" versao="4.00"><NFe xmlns="http://www.portalfiscal.inf.br/nfe">)"));
  EXPECT_EQ(
      written.Outline("protNFe"),
      "infProt(tpAmb=2 verAplic=SP_1 chNFe=3526 dhRecbto=2026-03-10T14:31:00-03:00 nProt=135 digVal=ZGln cStat=100 "
      "xMotivo=Autorizado  à vista cMsg=200 xMsg=A & B)");
  // Reading and writing again must give the same bytes, including the double blank in xMotivo and
  // the ampersand in xMsg.
  EXPECT_EQ(XmlOf(NoteOf(written.xml)), written.xml);

  note.infNFe.Versao = kLayout300;
  // cMsg keeps its 200, but without the text neither of the two is written.
  note.procNFe.xMsg.clear();
  EXPECT_EQ(WrittenNote(note).Outline("dhRecbto"), "2026-03-10T14:31:00");
  EXPECT_THAT(WrittenNote(note).Children("infProt"), EndsWith("xMotivo"));
}

TEST(NFeWriter, TheSignatureFollowsTheSupplementAndRefersToTheKey) {
  TNFe note = test::FullNFCe();
  note.signature = {.DigestValue = "ZGln", .SignatureValue = "c2ln"};
  // A digest and a signature value are not enough for a Signature element; it appears once there
  // is a certificate.
  EXPECT_EQ(WrittenNote(note).Children("NFe"), "infNFe infNFeSupl");

  note.signature.X509Certificate = "Y2VydA==";
  const WrittenNote written(note);
  EXPECT_EQ(written.Children("NFe"), "infNFe infNFeSupl Signature");
  // The reference has to follow the Id that the writer makes, or the signature would point at no
  // element.
  EXPECT_EQ(written.Element("Reference").Attribute("URI"), "#" + written.Element("infNFe").Attribute("Id"));
  EXPECT_EQ(XmlOf(NoteOf(written.xml)), written.xml);
}

TEST(NFeWriter, OnlyTheFirstVersionOfTheQrCodeIsCdata) {
  TNFe note = test::FullNFCe();
  EXPECT_THAT(XmlOf(note), Not(HasSubstr("CDATA")));

  note.infNFe.Versao = kLayout310;
  // nVersao=100 marks the first version of the code. Its ampersands stand unescaped inside the
  // CDATA section, and reading gives them back unchanged.
  note.infNFeSupl.qrCode = "https://sefaz.example/qr?chNFe=3526&nVersao=100&a=1";
  const WrittenNote written(note);
  EXPECT_THAT(written.xml,
              EndsWith("<infNFeSupl><qrCode><![CDATA[" + note.infNFeSupl.qrCode + "]]></qrCode></infNFeSupl></NFe>"));
  // Looks for this one alert, so that alerts about other fields in the older layout do not fail
  // the test.
  EXPECT_THAT(written.alerts, Not(testing::Contains(HasSubstr("ZX02"))));
  EXPECT_EQ(NoteOf(written.xml).infNFeSupl.qrCode, note.infNFeSupl.qrCode);
}

TEST(NFeWriter, TheSecurityCodesHashLastsAsLongAsTheKey) {
  TNFe issued = test::NFeWithEveryHeaderGroup();
  TNFeXmlWriter issuer(issued);
  issuer.IdCSRT = 1;
  issuer.CSRT = "G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO";
  const std::string xml = Generate(issuer);
  // The hash is made from the code and the 44 digits of the key, and IdCSRT 1 is padded to 01. The
  // code itself must stay out of the XML.
  EXPECT_THAT(xml,
              HasSubstr("<idCSRT>01</idCSRT><hashCSRT>" + CalcularHashCSRT(issuer.CSRT, OnlyNumber(issued.infNFe.ID))));
  EXPECT_THAT(xml, Not(HasSubstr(issuer.CSRT)));

  TNFe read = NoteOf(xml);
  // This writer is given no CSRT, so it cannot compute a hash. While the key is the same, the hash
  // that was read is written again.
  TNFeXmlWriter without_code(read);
  EXPECT_EQ(Generate(without_code), xml);
  // Another number makes another key, which the old hash does not fit. The group is left out, and
  // the second round shows that it does not come back.
  ++read.Ide.nNF;
  for (int generation = 0; generation < 2; ++generation) EXPECT_THAT(Generate(without_code), Not(HasSubstr("CSRT")));
}

TEST(NFeWriter, AListAboveItsMaximumIsWrittenWholeWithOneAlert) {
  const test::FakeClock clock;
  // Fills up with copies of the first entry, so the sample's list must not be empty: front() of an
  // empty list is undefined.
  const auto grow = [](auto& list, std::size_t size) { list.resize(size, list.front()); };
  const struct {
    std::string tag;
    std::string alert;
    // The largest count without an alert. The test goes one past it, to 991 items for 990, and
    // expects nothing to be cut off.
    std::size_t most;
    TNFe note;
    std::function<void(TNFe&, std::size_t)> resize;
  } cases[] = {
      {"<det ", "H02/nItem", 990, MinimalNFe(), [&](TNFe& n, auto size) { grow(n.Det, size); }},
      {"<detPag>", "YA01/pag", 100, MinimalNFe(), [&](TNFe& n, auto size) { grow(n.pag, size); }},
      {"<reboque>", "X22/reboque", 5, test::NFeWithEveryHeaderGroup(),
       [&](TNFe& n, auto size) { grow(n.Transp.Reboque, size); }},
      {"<refNFe>", "BB02/refNFe", 99, test::TaxReformNFe(),
       [&](TNFe& n, auto size) { grow(n.Ide.gPagAntecipado, size); }},
      {"<NVE>", "I05a/NVE", 8, test::NFeWithSpecialGoods(), [&](TNFe& n, auto size) { grow(n.Det[0].Prod.NVE, size); }},
      {"<med>", "K01/med", 1, test::NFeWithSpecialGoods(), [&](TNFe& n, auto size) { grow(n.Det[3].Prod.med, size); }},
  };
  for (const auto& each : cases) {
    TNFe note = each.note;
    each.resize(note, each.most + 1);
    const WrittenNote written(note);
    EXPECT_THAT(written.alerts,
                ElementsAre(each.alert + ": Número de ocorrências maior que o máximo permitido - Máximo " +
                            std::to_string(each.most)));
    // Removing the tag shortens the text by its length for each occurrence, so 991 items with the
    // five characters of "<det " make 4955. The blank in that tag keeps <detPag> out of the count.
    EXPECT_EQ(written.xml.size() - ReplaceAll(written.xml, each.tag, "").size(), (each.most + 1) * each.tag.size());
  }
}

TEST(NFeWriter, AWrongValueDrawsTheAlertOfItsField) {
  const test::FakeClock clock;
  // The check of registrations has to be switched on: the last note of this test has the wrong IE
  // 123 and gets no alert for it under the default options.
  TNFeXmlWriterOptions checking;
  checking.ValidarInscricoes = true;
  checking.ValidarListaServicos = true;
  const struct {
    // A plain function pointer is enough, because the lambdas capture nothing.
    void (*spoil)(TNFe&);
    std::string alert;
  } cases[] = {
      {[](TNFe& n) { n.Ide.dEmi = {}; }, "B09/dhEmi: Nenhum valor informado"},
      {[](TNFe& n) { n.Ide.xJust = "Sem rede"; }, "B28/dhCont: Nenhum valor informado"},
      {[](TNFe& n) { n.Ide.cMunFG = 3550309; }, "B12/cMunFG: Conteúdo inválido"},
      {[](TNFe& n) { n.Ide.NFref = {{.refCTe = std::string(44, '1')}}; }, "B20i/refCTe: Conteúdo inválido"},
      {[](TNFe& n) {
         // 2413 is read as year 24 and month 13, which does not exist.
         n.Ide.NFref = {{.RefNF = {35, "2413", "11222333000181", 2, 1, 1}}};
       },
       "B16/AAMM: Periodo inválido"},
      {[](TNFe& n) { n.Emit.IE = ""; }, "C17/IE: Nenhum valor informado"},
      {[](TNFe& n) { n.Emit.IE = "110.042.490.115"; }, "C17/IE: Conteúdo inválido"},
      {[](TNFe& n) { n.Dest.EnderDest.UF = "PR"; }, "E17/IE: Conteúdo inválido"},
      {[](TNFe& n) { n.Dest.ISUF = "12345678X"; }, "E18/ISUF: Conteúdo inválido"},
      {[](TNFe& n) { n.Transp.Transporta = {.IE = "123", .UF = "SP"}; }, "X07/IE: Conteúdo inválido"},
      {[](TNFe& n) { n.Det[0].Prod.comb = {.cProdANP = 1, .descANP = "Gas", .UFcons = "sp"}; },
       "L120/UFcons: Conteúdo inválido"},
      {[](TNFe& n) { n.Det[0].Imposto.ISSQN = {.cMunFG = 3550308, .cListServ = "03.01"}; },
       "U06/cListServ: Conteúdo inválido"},
      {[](TNFe& n) {
         n.Det[0].obsFisco = {std::string(21, 'x'), "Texto"};
       },
       "VA06/xCampo: Tamanho maior que o máximo permitido"},
      {[](TNFe& n) {
         // A lone blank counts as no value, so the alert speaks of a missing text and not of an
         // invalid one.
         n.InfAdic.obsCont = {{" ", "Texto"}};
       },
       "ZO5/xCampo: Nenhum valor informado"},
      {[](TNFe& n) { n.agropecuario.guiaTransito = {.tpGuia = tpgGTA, .nGuia = "12A"}; },
       "ZF08/nGuia: Conteúdo inválido"},
      {[](TNFe& n) { n.Det[0].Imposto.COFINSST = {.vBC = 1, .qBCProd = 1}; },
       "T01/COFINSST: As TAG <vBC> e <pCOFINS> não podem ser informadas em conjunto com as TAG <qBCProd> e <vAliqProd>"},
      {[](TNFe& n) { n.Det[0].Imposto.IPI = {.vBC = 1, .qUnid = 1}; },
       "O07/IPITrib: As TAG <vBC> e <pIPI> não podem ser informadas em conjunto com as TAG <qUnid> e <vUnid>"},
      // A group of the other regime, as a note read from XML may have.
      {[](TNFe& n) {
         // The CST is blanked explicitly, so that the CSOSN is the one code in the group, as the
         // alert says.
         n.Emit.CRT = crtRegimeNormal;
         n.Det[0].Imposto.ICMS = {.CST = cstVazio, .CSOSN = csosn102};
       },
       "N12/CST: O regime tributário do emitente (CRT 3) pede o CST, e o item tem só o CSOSN 102 do Simples Nacional: "
       "informe o CST do item, ou o CRT do emitente"},
      {[](TNFe& n) {
         n.Emit.CRT = crtSimplesNacional;
         n.Det[0].Imposto.ICMS = {.CST = cst00, .CSOSN = csosnVazio};
       },
       "N12a/CSOSN: O regime tributário do emitente (CRT 1) pede o CSOSN, e o item tem só o CST 00: informe o CSOSN "
       "do item, ou o CRT do emitente"},
  };
  for (const auto& each : cases) {
    // A case spoils its own fresh note. ElementsAre asks for exactly one alert, so the cases also
    // fail if MinimalNFe itself starts to draw one.
    TNFe note = MinimalNFe();
    each.spoil(note);
    EXPECT_THAT(WrittenNote(note, checking).alerts, ElementsAre(each.alert));
  }

  TNFe note = MinimalNFe();
  note.Det[0].Prod.cEAN = "7891000100104";
  note.Emit.IE = "123";
  EXPECT_THAT(WrittenNote(note).alerts, ElementsAre(StartsWith("I03/cEAN: ")));
}

}  // namespace
}  // namespace zarvo::nfe
