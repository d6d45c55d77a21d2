/*
 * Checks TMDFeXmlWriter by its two results, the XML text and the list of alerts. Many tests change
 * one thing in a sample manifest, pass it through Write and look for a short stretch of text that
 * shows the rule, or for the exact list of alerts; tables hold the changes, and each row starts
 * from a fresh sample. Write works on a copy and hands back only the results, so tests that run
 * GerarXml twice, set the CSRT or look at what the writer stores in the manifest hold a writer
 * themselves.
 */
#include <functional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "dfe/validation/access_key.h"
#include "mdfe/sample_manifests.h"
#include "mdfe/xml/manifest_text.h"
#include "support/temp_folder.h"

namespace zarvo::mdfe {
namespace {

using test::FullMDFe;
using test::MinimalMDFe;
using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

TMDFe InLayout(LayoutVersion versao, TMDFe manifest) {
  manifest.infMDFe.versao = versao;
  return manifest;
}

/// The road sample without the documents that its issuer and modal do not list, which draw alerts of their own.
TMDFe ListedRoadSample() {
  // Tests that compare the complete list of alerts need a sample that is silent by itself, and the
  // full road sample draws two alerts, for infNFe and infMDFeTransp.
  TMDFe manifest = FullMDFe();
  for (TinfMunDescargaCollectionItem& town : manifest.infDoc.infMunDescarga) {
    town.infNFe.clear();
    town.infMDFeTransp.clear();
  }
  return manifest;
}

TEST(MDFeWriter, TheSamplesDrawNoAlertButForTheDocumentsThatTheyDoNotList) {
  const std::vector<std::string> carried = {
      "#048 infNFe Grupo não gerado: o tipo de emitente 1 não relaciona NF-e",
      "#048 infMDFeTransp Grupo não gerado: apenas o modal aquaviário relaciona MDF-e"};
  // The waterway sample stands apart below: its issuer is of type 2, which lists NF-e, and its
  // modal lists MDF-e, so the CT-e are the one group left out.
  for (const TModalMDFe modal : {moRodoviario, moAereo, moFerroviario}) {
    EXPECT_EQ(Write(FullMDFe(modal), {.ValidarInscricoes = true}).alerts, carried) << static_cast<int>(modal);
  }
  EXPECT_THAT(Write(FullMDFe(moAquaviario), {.ValidarInscricoes = true}).alerts,
              ElementsAre("#048 infCTe Grupo não gerado: o tipo de emitente 2 não relaciona CT-e"));
  EXPECT_THAT(Write(ListedRoadSample(), {.ValidarInscricoes = true}).alerts, IsEmpty());
}

TEST(MDFeWriter, KeepsTheKeyThatItChose) {
  TMDFe manifest = MinimalMDFe();
  // With the code at zero the writer chooses one itself. It works on this very manifest, not on a
  // copy, so the key can be read from infMDFe.Id afterwards.
  manifest.Ide.cMDF = 0;
  TMDFeXmlWriter writer(manifest);
  writer.GerarXml();
  const std::string first = writer.Document.Xml();
  // Drops the "MDFe" prefix and leaves the 44 digits of the key.
  const std::string key = manifest.infMDFe.Id.substr(4);

  EXPECT_TRUE(ValidarChave(key));
  // Counted from zero, digits 35 to 42 of the key are cMDF and digit 43 is the check digit, so the
  // fields in the text must repeat the end of the key.
  EXPECT_THAT(first, HasSubstr("<cMDF>" + key.substr(35, 8) + "</cMDF><cDV>" + key.substr(43) + "</cDV>"));
  EXPECT_EQ(writer.ObterNomeArquivo(), key + "-MDFe.xml");
  // A second run must reuse the code chosen by the first; a fresh choice would change the key and
  // with it the file name.
  writer.GerarXml();
  EXPECT_EQ(writer.Document.Xml(), first);

  // An empty model does not convert to a number, so the run fails. The document of the last
  // successful run has to survive that unchanged.
  manifest.Ide.modelo.clear();
  EXPECT_THROW(writer.GerarXml(), EConvertError);
  EXPECT_EQ(writer.Document.Xml(), first);
}

TEST(MDFeWriter, FramesTheManifest) {
  TMDFe manifest = FullMDFe();
  const std::string id = "MDFe" + test::SampleManifestKey();
  EXPECT_THAT(Write(manifest).xml,
              AllOf(StartsWith(R"(<MDFe xmlns="http://www.portalfiscal.inf.br/mdfe"><infMDFe Id=")" + id +
                               R"(" versao="3.00">)"),
                    EndsWith("&tpAmb=2]]></qrCodMDFe></infMDFeSupl></MDFe>")));
  // taSempre asks for the signature group although the manifest has no signature. Its reference
  // must be "#" followed by the Id of infMDFe, or it would point at nothing.
  EXPECT_THAT(Write(manifest, {.GerarTagAssinatura = taSempre}).xml, HasSubstr("URI=\"#" + id + "\""));

  // Protocol data moves the manifest into mdfeProc, with protMDFe after it. The message keeps its
  // double space, and only its angle brackets are escaped.
  manifest.procMDFe.nProt = "1";
  manifest.procMDFe.xMotivo = "Não  <filtrado>";
  EXPECT_THAT(Write(manifest).xml,
              AllOf(StartsWith(R"(<mdfeProc xmlns="http://www.portalfiscal.inf.br/mdfe" versao="3.00"><MDFe xmlns=)"),
                    HasSubstr(R"(</MDFe><protMDFe versao="3.00"><infProt><tpAmb>1</tpAmb><verAplic></verAplic>)"),
                    EndsWith("<xMotivo>Não  &lt;filtrado&gt;</xMotivo></infProt></protMDFe></mdfeProc>")));
}

TEST(MDFeWriter, Layout100LacksTheLaterFields) {
  const struct {
    TModalMDFe modal;
    std::vector<std::string> tags;
  } cases[] = {
      {moRodoviario,
       {"tpTransp", "indCanalVerde", "infANTT", "lacRodo", "indReentrega", "peri", "indPrestacaoParcial",
        "infNFePrestParcial", "seg", "prodPred", "infRespTec"}},
      {moAereo, {"infEntregaParcial"}},
      {moAquaviario, {"irin", "prtTrans", "tpNav", "xBalsa", "infUnidTranspVazia"}},
      {moFerroviario, {"pesoBC", "pesoR", "tpVag"}},
  };
  for (const auto& [modal, tags] : cases) {
    const std::string newer = Write(FullMDFe(modal)).xml;
    const std::string older = Write(InLayout(kLayout100, FullMDFe(modal))).xml;
    for (const std::string& tag : tags) {
      // The tag must first be found in the 3.00 text. Otherwise a misspelt tag, or a field that
      // the sample leaves empty, would pass as correctly absent from 1.00.
      EXPECT_TRUE(Contains(newer, "<" + tag + ">")) << tag;
      EXPECT_FALSE(Contains(older, "<" + tag + ">")) << tag;
    }
  }
  // Absence says nothing about order: without the later fields, the waterway group has to open
  // with CNPJAgeNav.
  EXPECT_THAT(Write(InLayout(kLayout100, FullMDFe(moAquaviario))).Inside("aquav"), StartsWith("<CNPJAgeNav>"));
}

TEST(MDFeWriter, AnUnknownLaterVersionIsLayout100WithTheIndicatorsAndWeights) {
  const Written written = Write(InLayout(kLayout400, FullMDFe(moFerroviario)));
  // Version 4.00 gets a mixture that a change to the version comparisons can easily upset. The
  // versao attribute says 4.00, but versaoModal falls back to 1.00, seg is missing and dhEmi has
  // no UTC offset, while indCanalVerde and the wagon's weights are written as in 3.00.
  EXPECT_THAT(written.xml,
              AllOf(HasSubstr(R"(versao="4.00")"), HasSubstr(R"(versaoModal="1.00")"), HasSubstr("<indCanalVerde>1<"),
                    HasSubstr("<pesoBC>80.500<"), Not(HasSubstr("<seg>"))));
  EXPECT_EQ(written.Inside("dhEmi"), "2026-03-05T08:30:00");
}

TEST(MDFeWriter, TollVouchersStandWhereTheirLayoutHasThem) {
  // The last value, 5, has no element in the 1.00 text expected below, where disp ends after
  // nCompra.
  const TdispCollectionItem voucher{"11444777000161", "11222333000181", "77", 5};
  TMDFe manifest = InLayout(kLayout100, MinimalMDFe());
  // The punctuation must be gone from the output, which has 12345678.
  manifest.rodo.RNTRC = "12.345.678";
  manifest.rodo.valePed.disp = {voucher};
  EXPECT_THAT(Write(manifest).Inside("rodo"),
              AllOf(StartsWith("<RNTRC>12345678</RNTRC><veicTracao>"),
                    EndsWith("<valePed><disp><CNPJForn>11444777000161</CNPJForn><CNPJPg>11222333000181</CNPJPg>"
                             "<nCompra>77</nCompra></disp></valePed>")));

  // Vouchers in the place that belongs to the other layout must not be written at all, and the
  // single alert tells the user that none were found.
  const auto expect_only_an_alert = [](const TMDFe& misplaced) {
    const Written written = Write(misplaced);
    EXPECT_THAT(written.xml, Not(HasSubstr("valePed")));
    EXPECT_THAT(written.alerts, ElementsAre("#24 disp Nenhum valor informado"));
  };
  manifest.rodo.infANTT.RNTRC = "12345678";
  expect_only_an_alert(InLayout(kLayout300, manifest));
  manifest.rodo.valePed.disp.clear();
  // A vehicle category without any voucher is not enough for a valePed group either.
  manifest.rodo.infANTT.valePed.categCombVeic = tcVeicCom2Eixos;
  expect_only_an_alert(InLayout(kLayout300, manifest));
  manifest.rodo.infANTT.valePed = {{voucher}};
  // The mirror image: the voucher is now in infANTT, while the manifest is still in layout 1.00,
  // because InLayout changed only its own copies.
  expect_only_an_alert(manifest);
}

TEST(MDFeWriter, ChoosesTheDocumentsByIssuerModalAndLayoutAndCountsThoseAlone) {
  // The issuer decides between CT-e and NF-e, layout 1.00 adds the older paper kinds, and the
  // waterway adds MDF-e. Loading at a later time removes everything but the MDF-e: a
  // teTransportadora on the waterway with tiSim keeps infMDFeTransp and qMDFe, and the last row,
  // by road, keeps nothing.
  const struct {
    TTpEmitenteMDFe issuer;
    TIndicador later;
    TModalMDFe modal;
    LayoutVersion layout;
    const char* kinds;
  } cases[] = {{teTransportadora, tiNao, moRodoviario, kLayout300, "infCTe qCTe"},
               {teTransportadora, tiNao, moRodoviario, kLayout100, "infCTe infCT qCTe qCT"},
               {teTranspCargaPropria, tiNao, moRodoviario, kLayout300, "infNFe qNFe"},
               {teTranspCargaPropria, tiNao, moAereo, kLayout100, "infNFe infNF qNFe qNF"},
               {teTranspCTeGlobalizado, tiNao, moAquaviario, kLayout300, "infNFe infMDFeTransp qNFe qMDFe"},
               {teTransportadora, tiSim, moAquaviario, kLayout300, "infMDFeTransp qMDFe"},
               {teTranspCargaPropria, tiSim, moRodoviario, kLayout300, ""}};
  for (const auto& c : cases) {
    TMDFe manifest = InLayout(c.layout, FullMDFe(c.modal));
    manifest.Ide.tpEmit = c.issuer;
    manifest.Ide.indCarregaPosterior = c.later;
    // Gives the town one blank CT and, on the next line, one blank NF, so that leaving them out is
    // the writer's choice and not for want of data.
    manifest.infDoc.infMunDescarga[0].infCT.resize(1);
    manifest.infDoc.infMunDescarga[0].infNF.resize(1);
    // Each document count is 1, so a count missing from the text was withheld by the rule and not
    // because it was zero.
    manifest.tot = {1, 1, 1, 1, 1, 100, uKG, 10};

    const std::string text = Write(manifest).xml;
    std::vector<std::string> kinds;
    for (const std::string kind :
         {"infCTe", "infCT", "infNFe", "infNF", "infMDFeTransp", "qCTe", "qCT", "qNFe", "qNF", "qMDFe"}) {
      // The brackets keep infCT from being found in infCTe. The kinds are gathered in the order of
      // the list above, not of the document, and the expected strings must follow that order.
      if (Contains(text, "<" + kind + ">")) kinds.push_back(kind);
    }
    EXPECT_EQ(Join(kinds, " "), c.kinds);
  }
}

struct Change {
  std::function<void(TMDFe&)> apply;
  // Part of the XML in the first test that uses this type, and one complete alert in the second.
  std::string expected;
};

TEST(MDFeWriter, WritesEachFieldByItsRule) {
  // Returns a reference, as does the next helper; a copy would take the change and leave the
  // manifest as it was.
  const auto payment = [](TMDFe & m) -> auto& { return m.rodo.infANTT.infPag[0]; };
  const auto unit = [](TMDFe & m) -> auto& { return m.infDoc.infMunDescarga[0].infCTe[0].infUnidTransp[0]; };
  // An expected text that joins two tags proves that nothing stands between them: when the
  // issuer's IE is "ISENTO" or empty, xNome follows the closing CNPJ directly. Others show
  // padding, with number "7" written as 007 and a ten digit CPF filled up to eleven digits. The
  // row that changes nothing pins down the order in the untouched sample, against which the row
  // after it shows indPrestacaoParcial disappearing.
  const Change changes[] = {
      {[](TMDFe& m) { m.emit.enderEmit.nro = "7"; }, "<nro>007</nro>"},
      {[](TMDFe& m) { m.emit.CNPJCPF = "1234567890"; }, "<emit><CPF>01234567890</CPF>"},
      {[](TMDFe& m) { m.rodo.infANTT.infCIOT[0].CNPJCPF.clear(); }, "</CIOT><CNPJ>00000000000000</CNPJ>"},
      {[](TMDFe& m) { m.rodo.infANTT.valePed.disp[0].CNPJPg = "111.444.777-35"; }, "<CPFPg>11144477735</CPFPg>"},
      {[](TMDFe& m) { m.rodo.infANTT.valePed.disp[0].CNPJPg = "00.000.000/0001-91"; },
       "<CNPJPg>00000000000191</CNPJPg>"},
      {[](TMDFe& m) { m.rodo.infANTT.infContratante[0].infContrato.vContratoGlobal = 0; }, "</CNPJ></infContratante>"},
      {[&](TMDFe& m) { payment(m).indPag = ipVista; }, "</indAntecipaAdiant><tpAntecip>"},
      {[&](TMDFe& m) { payment(m).infBanc.PIX = "chave"; }, "<infBanc><PIX>chave</PIX></infBanc>"},
      {[](TMDFe& m) { m.rodo.veicTracao.prop.IE = "ISENTO"; }, "<IE>ISENTO</IE>"},
      {[](TMDFe& m) { m.emit.IE = "ISENTO"; }, "</CNPJ><xNome>"},
      {[](TMDFe& m) { m.emit.IE.clear(); }, "</CNPJ><xNome>"},
      {[](TMDFe& m) { m.rodo.veicTracao.prop.IE = "12.34"; }, "<IE>1234</IE>"},
      {[](TMDFe& m) { m.rodo.veicTracao.prop = {.IE = "1", .UF = "SP"}; }, "</capM3><condutor>"},
      {[](TMDFe& m) { m.rodo.veicTracao.capKG = 0; }, "<tara>9000</tara><capM3>"},
      {[](TMDFe& m) { m.rodo.veicReboque[1].capKG = 0; }, "<capKG>0</capKG>"},
      {[&](TMDFe& m) { unit(m).qtdRat = unit(m).infUnidCarga[0].qtdRat = 0; },
       "<qtdRat>0.000</qtdRat></infUnidCarga></infUnidTransp>"},
      {[&](TMDFe& m) { unit(m).qtdRat = unit(m).infUnidCarga[0].qtdRat = 11.111; },
       "<qtdRat>11.111</qtdRat></infUnidCarga><qtdRat>11.111</qtdRat></infUnidTransp>"},
      {[](TMDFe&) {}, "</peri><indPrestacaoParcial>1<"},
      {[](TMDFe& m) { m.infDoc.infMunDescarga[0].infCTe[0].indPrestacaoParcial = tieNao; },
       "</peri><infNFePrestParcial>"},
      {[](TMDFe& m) { m.seg[0].respSeg = rsEmitente; }, "<respSeg>1</respSeg></infResp>"},
      {[](TMDFe& m) { m.Ide.tpEmit = teTranspCargaPropria, m.seg[0].xSeg.clear(); }, "</infResp><nApol>"},
      {[](TMDFe& m) { m.prodPred.infLocalCarrega = {}; }, "</NCM></prodPred>"},
      {[](TMDFe& m) { m.prodPred.infLocalDescarrega.CEP = 1; }, "<CEP>00000001</CEP></infLocalDescarrega>"},
      {[](TMDFe& m) { m.prodPred.infLocalCarrega = m.prodPred.infLocalDescarrega = {}; }, "</NCM></prodPred>"},
      {[](TMDFe& m) {
         // Both texts are blank, which counts as empty: the infAdic group is dropped and
         // infRespTec comes right after autXML.
         m.infAdic = {" ", " "};
       },
       "</autXML><infRespTec>"},
      {[](TMDFe& m) { m.Ide.modal = moFerroviario; }, "</xPref><xOri>"},
  };
  for (const Change& change : changes) {
    TMDFe manifest = FullMDFe();
    change.apply(manifest);
    // Zero is not handled alike everywhere, and these rows hold the difference. A capKG of 0 is
    // left out for the tractor but written as 0 for a trailer; a qtdRat of 0 is written as 0.000
    // in the cargo unit and left out of the transport unit around it.
    EXPECT_TRUE(Contains(Write(manifest).xml, change.expected)) << change.expected;
  }
}

TEST(MDFeWriter, AlertsOnceForEachFault) {
  const std::string too_many = " Número de ocorrências maior que o máximo permitido - Máximo ";
  // Repeats the first entry, so the copies are as valid as the original and the length is the only
  // fault. The sizes used are one above the limit, such as 51 for 50 or 991 for 990. The list must
  // not be empty, since front needs an entry.
  const auto grow = [](auto& list, std::size_t size) { list.resize(size, list.front()); };
  // Each change must cause one fault only. Where loading comes later, qCTe is set to 0 as well,
  // since a count that is not listed draws its own alert. Flipping the lowest bit of a key's last
  // digit gives a neighbouring digit, 4 for 5 or 9 for 8, and so a wrong check digit. A latitude
  // or longitude alone does not locate a place, and 0.0000004 counts as missing, being zero at six
  // decimals.
  const Change changes[] = {
      {[](TMDFe& m) { m.Ide.UFFim = "XX"; }, "#019 UFFim Conteúdo inválido"},
      {[](TMDFe& m) { m.emit.IE = "110042490115"; }, "#26 IE Conteúdo inválido"},
      {[](TMDFe& m) { m.emit.IE.clear(); }, "#26 IE Nenhum valor informado"},
      {[](TMDFe& m) { m.emit.enderEmit.cMun = 0; }, "#29 cMun Conteúdo inválido"},
      {[](TMDFe& m) { m.rodo.veicReboque[0].prop.IE = "110042490115"; }, "#15 IE Conteúdo inválido"},
      {[](TMDFe& m) { m.rodo.veicTracao.UF = "XX"; }, "#23 UF Conteúdo inválido"},
      {[](TMDFe& m) { m.rodo.infANTT.infPag[0].infBanc.codAgencia.clear(); }, "# codAgencia Nenhum valor informado"},
      {[](TMDFe& m) { m.infDoc.infMunDescarga[0].cMunDescarga = 3304558; }, "#045 cMunDescarga Conteúdo inválido"},
      {[](TMDFe& m) { m.infDoc.infMunDescarga[0].infCTe[1].chCTe[43] ^= 1; }, "#049 chCTe Conteúdo inválido"},
      {[](TMDFe& m) { m.infDoc.infMunDescarga[0].infNF.resize(1); },
       "#048 infNF Grupo não gerado: o tipo de emitente 1 não relaciona NF"},
      {[](TMDFe& m) { m.infDoc.infMunDescarga[0].infCT.resize(1); },
       "#048 infCT Grupo não gerado: o leiaute 3.00 não relaciona CT"},
      {[](TMDFe& m) { m.Ide.indCarregaPosterior = tiSim, m.tot.qCTe = 0; },
       "#048 infCTe Grupo não gerado: o MDF-e com carregamento posterior não relaciona CT-e"},
      {[](TMDFe& m) { m.tot.qNFe = 3; }, "#071 qNFe Valor não gerado: o tipo de emitente 1 não relaciona NF-e"},
      {[](TMDFe& m) { m.tot.qCT = 1; }, "#070 qCT Valor não gerado: o leiaute 3.00 não relaciona CT"},
      {[](TMDFe& m) { m.tot.qMDFe = 1; }, "#073 qMDFe Valor não gerado: apenas o modal aquaviário relaciona MDF-e"},
      {[](TMDFe& m) { m.prodPred.infLocalDescarrega = {}; },
       "#140 infLotacao Grupo não gerado: falta o CEP ou a latitude e a longitude de <infLocalDescarrega>"},
      {[](TMDFe& m) { m.prodPred.infLocalDescarrega = {.latitude = -22.906847}; },
       "#140 infLotacao Grupo não gerado: falta o CEP ou a latitude e a longitude de <infLocalDescarrega>"},
      {[](TMDFe& m) { m.prodPred.infLocalDescarrega = {.longitude = -43.172896}; },
       "#140 infLotacao Grupo não gerado: falta o CEP ou a latitude e a longitude de <infLocalDescarrega>"},
      {[](TMDFe& m) { m.prodPred.infLocalDescarrega = {.latitude = -22.906847, .longitude = 0.0000004}; },
       "#140 infLotacao Grupo não gerado: falta o CEP ou a latitude e a longitude de <infLocalDescarrega>"},
      {[&](TMDFe& m) { grow(m.Ide.infMunCarrega, 51); }, "#20 infMunCarrega" + too_many + "50"},
      {[&](TMDFe& m) { grow(m.rodo.veicReboque, 4); }, "#15 veicReboque" + too_many + "3"},
      {[&](TMDFe& m) { grow(m.rodo.infANTT.infPag[0].Comp, 991); }, "#15 Comp" + too_many + "990"},
      {[&](TMDFe& m) { grow(m.seg[0].aver, 991); }, "# nAver" + too_many + "990"},
      {[&](TMDFe& m) { grow(m.lacres, 991); }, "#076 lacres" + too_many + "990"},
  };
  for (const Change& change : changes) {
    TMDFe manifest = ListedRoadSample();
    change.apply(manifest);
    // ElementsAre compares the whole list, so a second alert for the same fault fails as much as a
    // missing one.
    EXPECT_THAT(Write(manifest, {.ValidarInscricoes = true}).alerts, ElementsAre(change.expected));
  }
}

TEST(MDFeWriter, LeavesOutARegistrationWithoutDigitsAndSaysSoUnlessTheIssuerIsExempt) {
  // Exemption is recognised in lower case and between blanks. "SEM IE" has no digits either, so it
  // is left out of the XML just the same, but as it does not declare an exemption it draws an
  // alert.
  const std::pair<std::string_view, std::vector<std::string>> cases[] = {
      {"", {}}, {"ISENTO", {}}, {" isento ", {}}, {"SEM IE", {"#26 IE Conteúdo inválido"}}};
  for (const auto& [registration, alerts] : cases) {
    TMDFe manifest = ListedRoadSample();
    manifest.emit.IE = registration;
    // ValidarInscricoes is not set here. With it, as in the test before, an empty registration
    // does draw an alert.
    const auto written = Write(manifest);
    EXPECT_EQ(written.alerts, alerts) << registration;
    EXPECT_TRUE(Contains(written.xml, "</CNPJ><xNome>")) << registration;
  }
}

TEST(MDFeWriter, LooksUpTheIssuersMunicipalityAndAlertsWhenItsTableIsMissing) {
  const test::TempFolder folder;
  const std::string table = folder.Write("municipios.txt", "3550308;São Paulo\n");
  TMDFe manifest = MinimalMDFe();
  // A zero code makes the writer look the municipality up in the table, where each line holds a
  // code and a name parted by a semicolon.
  manifest.emit.enderEmit.cMun = 0;
  EXPECT_EQ(Write(manifest, {.NormatizarMunicipios = true, .PathArquivoMunicipios = table}).Inside("cMun"), "3550308");

  // No file has this name. The run must still finish, writing the code as seven zeros and
  // reporting it in an alert instead of throwing.
  const Written without = Write(manifest, {.NormatizarMunicipios = true, .PathArquivoMunicipios = table + ".old"});
  EXPECT_EQ(without.Inside("cMun"), "0000000");
  EXPECT_THAT(without.alerts, ElementsAre("#29 cMun Conteúdo inválido"));
}

TEST(MDFeWriter, ALoadedSecurityHashLastsAsLongAsItsKey) {
  TMDFe original = FullMDFe();
  TMDFeXmlWriter writer(original);
  // The hash is made from the CSRT and the manifest's key together, so it holds for this key
  // alone. The identifier is written with three digits, 1 as 001.
  writer.IdCSRT = 1;
  writer.CSRT = "G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO";
  writer.GerarXml();
  const std::string text = writer.Document.Xml();
  EXPECT_THAT(text,
              HasSubstr("<idCSRT>001</idCSRT><hashCSRT>" + CalcularHashCSRT(writer.CSRT, test::SampleManifestKey())));

  TMDFe loaded = Read(text);
  // The text carries the hash but not the CSRT, and Write sets none, so an equal text means that
  // the loaded hash was kept and written again.
  EXPECT_EQ(Write(loaded).xml, text);
  // The number is part of the key, so this changes the key and makes the loaded hash stale. Both
  // idCSRT and hashCSRT must then go, and the search for "CSRT" covers the two names at once.
  ++loaded.Ide.nMDF;
  EXPECT_THAT(Write(loaded).xml, Not(HasSubstr("CSRT")));
}

}  // namespace
}  // namespace zarvo::mdfe
