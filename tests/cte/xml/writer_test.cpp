/*
 * Checks the writer against fixed pieces of XML and fixed alerts. Two tables pair a Variant, which
 * is a sample with an optional change, with the text or the alert that it must lead to. Generating
 * also writes back into the document, which receives the drawn code, the check digit and the Id,
 * so several tests read the TCTe after GerarXml, and each table case works on a fresh copy.
 */
#include <functional>

#include <gmock/gmock.h>

#include "cte/sample_documents.h"
#include "cte/xml/ZUZeCTe.XmlWriter.h"
#include "dfe/validation/access_key.h"
#include "dfe/validation/time_zone.h"

namespace zarvo::cte {
namespace {

using test::FullCTe;
using test::FullCTeOS;
using test::MinimalCTe;
using test::MinimalCTeOS;
using test::WriteCTe;
using testing::HasSubstr;
using testing::Not;

/// A sample, and what is changed in it.
struct Variant {
  TCTe document;
  // Does nothing unless given, so a case can consist of a sample alone.
  std::function<void(TCTe&)> change = [](TCTe&) {};

  // Changes a copy and leaves the stored sample as it was.
  TCTe Changed() const {
    TCTe changed = document;
    change(changed);
    return changed;
  }
};

TEST(CTeWriter, DrawsTheKeyOnceAndKeepsIt) {
  TCTe cte = FullCTe();
  // Zero asks the writer to draw a code.
  cte.ide.cCT = 0;
  TCTeXmlWriter writer(cte);
  EXPECT_TRUE(writer.GerarXml());
  const std::string first = writer.Document.Xml();

  EXPECT_TRUE(ValidarChave(writer.ChaveCTe));
  // The fixed part reads 35 (state), 2603 (year and month), 11222333000181 (CNPJ), 57 (model), 001
  // (series), 000000123 (number) and 1 (form of emission). With the eight digits of the code and
  // the check digit, that makes 44.
  EXPECT_EQ(writer.ChaveCTe,
            "35260311222333000181570010000001231" + IntToStrZero(cte.ide.cCT, 8) + std::to_string(cte.ide.cDV));
  EXPECT_NE(cte.ide.cCT, 0);
  EXPECT_EQ(cte.infCTe.Id, "CTe" + writer.ChaveCTe);
  EXPECT_EQ(writer.ObterNomeArquivo(), writer.ChaveCTe + "-cte.xml");
  // The code is no longer zero now, so a second generation must keep it and give the same text.
  writer.GerarXml();
  EXPECT_EQ(writer.Document.Xml(), first);
}

TEST(CTeWriter, TheKeyHasTheMonthThatIsWritten) {
  // These settings are shared with the other tests, which is why they are put back below, before
  // the expectations.
  TimeZoneConf().SetModoDeteccao(tzManual);
  TimeZoneConf().SetTimeZoneStr("-11:00");
  TCTe cte = MinimalCTe();
  // Ten minutes past midnight on the first of the month tells the month apart: shifted back by the
  // eleven hours of the offset, the time would fall on 31 March and the key would hold 2603
  // instead of 2604.
  cte.ide.dhEmi = DateTime(2026, 4, 1, 0, 10);
  const std::string xml = WriteCTe(cte);
  TimeZoneConf() = {};
  EXPECT_THAT(xml, HasSubstr("Id=\"CTe352604"));
  EXPECT_THAT(xml, HasSubstr("<dhEmi>2026-04-01T00:10:00-11:00<"));
}

TEST(CTeWriter, WritesAnEmptySignatureOnlyWhenAsked) {
  TCTe cte = MinimalCTe();
  EXPECT_THAT(WriteCTe(cte), Not(HasSubstr("Signature")));
  TCTeXmlWriter writer(cte);
  writer.Opcoes.GerarTagAssinatura = taSempre;
  writer.GerarXml();
  // The Id is read after GerarXml, which fills it in; the reference in the signature must name the
  // same one.
  EXPECT_THAT(writer.Document.Xml(), HasSubstr("<Reference URI=\"#" + cte.infCTe.Id + "\">"));
}

TEST(CTeWriter, ChoosesElementsByLayoutFormAndContent) {
  // Many pieces span the border between two elements, because that also proves what is absent:
  // "</ide><emit>" leaves no room for a compl, and "</toma3></ide>" none for anything after the
  // taker. A piece must therefore match the output exactly, with the neighbours in their order.
  const std::pair<Variant, const char*> cases[] = {
      // No schema judges layout 2.00.
      {{MinimalCTe(ve200)},
       "</natOp><forPag>0</forPag><mod>57</mod><serie>1</serie><nCT>123</nCT><dhEmi>2026-03-10T14:30:00</dhEmi>"},
      {{MinimalCTe(ve200)}, "<retira>1</retira><toma03><toma>0</toma></toma03></ide>"},
      {{FullCTe(mdAereo, ve200)},
       "</tarifa><natCarga><xDime>100X200X300</xDime><cInfManu>2</cInfManu><cInfManu>99</cInfManu><cIMP>RFL</cIMP></natCarga></aereo>"},
      {{FullCTe(mdAquaviario, ve200)}, "<prtDest>Paranagua</prtDest><tpNav>1</tpNav><irin>"},
      {{FullCTe(mdFerroviario, ve200)},
       "<ferrEmi>2</ferrEmi></trafMut><fluxo>FL-12</fluxo><idTrem>T204</idTrem><vFrete>860.00</vFrete><ferroEnv>"},
      {{FullCTe(mdMultimodal, ve200)}, "<ICMSSN><indSN>1</indSN></ICMSSN>"},
      {{FullCTe(mdRodoviario, ve200), [](TCTe& c) { c.infCTeNorm.rodo.lota = ltNao; }},
       "</valePed><lacRodo><nLacre>LR1</nLacre></lacRodo></rodo></infModal><peri>"},
      // Identification and complement
      {{MinimalCTe()},
       "<compl><Entrega><semData><tpPer>0</tpPer></semData><semHora><tpHor>0</tpHor></semHora></Entrega></compl>"},
      {{MinimalCTe(), [](TCTe& c) { c.Compl.Entrega.TipoHora = thNaoInformado; }}, "</ide><emit>"},
      {{FullCTe(mdAquaviario)}, "<hIni>00:00:00</hIni><hFim>13:00:00</hFim>"},
      {{MinimalCTe(), [](TCTe& c) { c.ide.toma4.IE = "123"; }}, "</indIEToma><toma4>"},
      {{FullCTe(mdDutoviario, ve300), [](TCTe& c) { c.ide.tpEmis = teSVCSP; }}, "</toma3></ide>"},
      {{MinimalCTe(), [](TCTe& c) { c.ide.gCompraGov.tpEnteGov = tcgUniao; }},
       "<gCompraGov><tpEnteGov>1</tpEnteGov><pRedutor>0.0000</pRedutor>"},
      // Parties
      {{MinimalCTe(), [](TCTe& c) { c.emit.CNPJ = "529.982.247-25"; }}, "<emit><CPF>52998224725</CPF>"},
      {{MinimalCTe(ve300)}, "<xNome>CT-E EMITIDO EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL</xNome><enderReme>"},
      {{test::MinimalCTeSimp()}, "<xNome>CTE EMITIDO EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL</xNome><enderToma>"},
      {{MinimalCTeOS()}, "<xNome>Tomador do Servico Ltda</xNome>"},
      {{MinimalCTe(),
        [](TCTe& c) {
          // In homologation the recipient's name gives way to the prescribed one, so the sample's
          // own name can be expected only in production. The joined tags also show that "isento"
          // in small letters leads to no IE element.
          c.ide.tpAmb = taProducao;
          c.dest.IE = "isento";
        }},
       "</CNPJ><xNome>Comercio Destinatario Ltda</xNome>"},
      {{MinimalCTe(), [](TCTe& c) { c.dest.enderDest.cPais = 0; }}, "<UF>PR</UF><cPais>1058</cPais>"},
      {{MinimalCTe(), [](TCTe& c) { c.dest.enderDest.cPais = 1600; }}, "<dest><CNPJ>00000000000000</CNPJ>"},
      {{MinimalCTe(), [](TCTe& c) { c.dest.enderDest.cPais = 1600; }},
       "<cMun>9999999</cMun><xMun>EXTERIOR</xMun><CEP>80020000</CEP><UF>EX</UF>"},
      // Values and taxes
      {{MinimalCTe(),
        [](TCTe& c) {
          // Neither component may appear: the first has no value and the second only a blank name.
          // The group therefore ends right after vRec.
          c.vPrest.Comp = {{"Zero", 0}, {" ", 5}};
        }},
       "</vRec></vPrest>"},
      {{MinimalCTe(), [](TCTe& c) { c.imp.ICMS.SituTrib = cst45; }}, "<ICMS></ICMS>"},
      {{MinimalCTeOS()}, "<infTribFed><vINSS>0.00</vINSS></infTribFed>"},
      {{MinimalCTeOS(), [](TCTe& c) { c.toma.CNPJCPF = "52998224725"; }}, "</ICMS></imp>"},
      {{FullCTe(), [](TCTe& c) { c.imp.IBSCBS.gIBSCBS.vBC = 0; }}, "</indDoacao><gEstornoCred>"},
      {{FullCTe(),
        [](TCTe& c) {
          // With both of these empty, the CBS group still has its rate and its reduction, written
          // as 0.0000.
          c.ide.gCompraGov.pRedutor = 0;
          c.imp.IBSCBS.gIBSCBS.gCBS = {};
        }},
       "<pCBS>0.0000</pCBS><gRed><pRedAliq>0.0000</pRedAliq>"},
      // Content and modals
      {{FullCTe(mdRodoviario, ve300)}, "<qtdRat>1.13</qtdRat>"},
      {{FullCTe(mdMultimodal)}, "</infCarga><docAnt>"},
      {{MinimalCTe(), [](TCTe& c) { c.infCTeNorm.rodo.RNTRC = "ISENTO"; }}, "<RNTRC>ISENTO</RNTRC>"},
      {{FullCTeOS(), [](TCTe& c) { c.infCTeNorm.rodoOS.veic.prop.IE = ""; }}, "<xNome>Joao Autonomo</xNome><tpProp>"},
      {{FullCTeOS(), [](TCTe& c) { c.infCTeNorm.rodoOS.infFretamento.dhViagem = {}; }},
       "</tpFretamento></infFretamento>"},
      {{FullCTe(mdAereo)}, "<cInfManu>02</cInfManu><cInfManu>11</cInfManu>"},
      {{FullCTe(mdAereo), [](TCTe& c) { c.infCTeNorm.aereo.natCarga = {}; }}, "<natCarga></natCarga><tarifa>"},
      {{FullCTe(mdFerroviario), [](TCTe& c) { c.infCTeNorm.ferrov.trafMut.vFrete = 0; }},
       "</ferrEmi><vFrete>0.00</vFrete>"},
      {{test::FullCTeSimp(), [](TCTe& c) { c.ide.modal = mdFerroviario; }},
       R"(<infModal versaoModal="4.00"></infModal>)"},
      {{test::FullCTeSimp()}, R"(</det><det nItem="2">)"},
  };
  // Only the expected piece is compared, so a case says nothing about alerts or about the rest of
  // the text.
  for (const auto& [variant, expected] : cases) EXPECT_THAT(WriteCTe(variant.Changed()), HasSubstr(expected));
}

TEST(CTeWriter, AlertsOnceForEachFault) {
  // Each case breaks a single rule, often by the smallest step: 991 components where 990 are
  // allowed, or three groups where two are. Flipping the lowest bit of the last character of a key
  // turns one digit into another, '4' into '5' for example, so the key keeps its form and only the
  // check digit is wrong. The resized components are empty and bring no further alerts.
  const std::pair<Variant, const char*> cases[] = {
      {{MinimalCTe(), [](TCTe& c) { c.ide.natOp = ""; }},
       "#008/natOp(Descrição da Natureza da Operação) - Nenhum valor informado"},
      {{MinimalCTe(), [](TCTe& c) { c.ide.dhEmi = {}; }}, "#013/dhEmi(Data de emissão) - Nenhum valor informado"},
      {{MinimalCTe(), [](TCTe& c) { c.ide.UFFim = "XX"; }}, "#033/UFFim(Sigla da UF) - Conteúdo inválido"},
      {{MinimalCTe(),
        [](TCTe& c) {
          // One field name of 21 characters is too long, while the text beside it is in order.
          c.Compl.ObsCont = {{std::string(21, 'x'), "Texto"}};
        }},
       "ZO5/xCampo(Identificação do Campo) - Tamanho maior que o máximo permitido"},
      {{MinimalCTe(), [](TCTe& c) { c.emit.CNPJ = "52998224700"; }}, "#098/CPF(CPF) - Conteúdo inválido"},
      {{MinimalCTe(),
        [](TCTe& c) {
          // Only the issuer's registration is to be faulty. The other two parties become ISENTO,
          // so that they add no alerts of their own.
          c.emit.IE = "110042490115";
          c.rem.IE = c.dest.IE = "ISENTO";
        }},
       "#099/IE(Inscrição Estadual) - Conteúdo inválido"},
      {{MinimalCTe(), [](TCTe& c) { c.dest.enderDest.cPais = 1600; }}, "#039/CNPJ(CNPJ(MF)) - Conteúdo inválido"},
      {{MinimalCTe(), [](TCTe& c) { c.infCTeNorm.infDoc.infNFe[0].chave[43] ^= 1; }},
       "#298/chave(Chave de acesso das NF-e referenciadas) - Conteúdo inválido"},
      {{MinimalCTe(), [](TCTe& c) { c.vPrest.Comp.resize(991); }},
       "#211/Comp() - Número de ocorrências maior que o máximo permitido - Máximo 990"},
      {{FullCTe(), [](TCTe& c) { c.infCTeNorm.docAnt.emiDocAnt[0].idDocAnt.resize(3); }},
       "#351/idDocAnt(Documentos de transporte anterior) - Número de ocorrências maior que o máximo permitido - Máximo 02"},
      {{FullCTe(), [](TCTe& c) { c.infCTeNorm.rodo.occ[0].emiOcc.UF = "XX"; }},
       "#14/UF(Sigla da UF) - Conteúdo inválido"},
      {{MinimalCTe(), [](TCTe& c) { c.infCTeSupl.qrCodCTe = std::string(37, 'q'); }},
       "ZX02/qrCodCTe(Texto com o QR-Code impresso no DACTE) - Tamanho menor"},
  };
  for (const auto& [variant, expected] : cases) {
    // The writer works on this very document, not on a copy, so it has to live as long as the
    // writer does.
    TCTe cte = variant.Changed();
    TCTeXmlWriter writer(cte);
    // State registrations are judged only in the case that expects an alert about them; elsewhere
    // those of the samples could add alerts and break the count.
    writer.Opcoes.ValidarInscricoes = Contains(expected, "/IE");
    // The result is false as soon as there is an alert, even though nothing is raised.
    EXPECT_FALSE(writer.GerarXml());
    // The list must hold exactly one alert; a fault reported twice fails just like one not
    // reported.
    EXPECT_THAT(writer.ListaDeAlertas, testing::ElementsAre(HasSubstr(expected)));
  }
}

}  // namespace
}  // namespace zarvo::cte
