/*
 * Fixes the rules by which INI text becomes a manifest, mostly through MDFeOfIni, which reads into
 * a copy of the manifest given and returns it. Sections are found by name and number, and a list
 * ends by a rule of its own, such as a missing section, a blank key or an end word. Some cases
 * start from a manifest already filled, or use the reader directly, to show what a reading leaves
 * alone, appends to or has set before it fails.
 */
#include <string>

#include <gmock/gmock.h>

#include "base/exception.h"
#include "mdfe/ini/manifest_ini.h"
#include "mdfe/xml/manifest_text.h"
#include "support/temp_folder.h"

namespace zarvo::mdfe {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::SizeIs;
using testing::ThrowsMessage;

TEST(MDFeIniReader, GivesTheDefaultsOfATextThatNamesOnlyTheModal) {
  const TMDFe manifest = MDFeOfIni("[ide]\nmodal=1");
  const TIde& ide = manifest.Ide;
  EXPECT_EQ(manifest.infMDFe.versao, kLayout300);
  EXPECT_EQ(ide.tpAmb, taHomologacao);  // the text has no environment
  EXPECT_EQ(ide.tpEmit, teTransportadora);
  EXPECT_EQ(ide.modelo, "58");
  EXPECT_EQ(ide.serie, 1);
  EXPECT_EQ(ide.verProc, "ZUZeMDFe");
  EXPECT_EQ(ide.tpTransp, ttETC);
  EXPECT_EQ(ide.tpEmis, teNormal);
  EXPECT_EQ(ide.indCanalVerde, tiNao);
  EXPECT_TRUE(ide.dhEmi.IsZero());
  EXPECT_EQ(ide.cUF, 0);
  EXPECT_EQ(manifest.tot.cUnid, uKG);
  EXPECT_THAT(ide.infMunCarrega, IsEmpty());
  EXPECT_THAT(manifest.seg, IsEmpty());

  // Without a VersaoDF the reader takes layout 1.00, and an issue type missing from the text comes
  // from reader.tpEmis, here 9.
  TMDFe older;
  TMDFeIniReader reader(older);
  reader.tpEmis = 9;
  reader.LerIni("[ide]\nmodal=1");
  EXPECT_EQ(older.infMDFe.versao, kLayout100);
  EXPECT_EQ(older.Ide.tpEmis, teOffLine);
}

TEST(MDFeIniReader, ReadsTheIssuerByEitherKeyAndItsStateForTheCode) {
  struct Case {
    const char* text;
    std::string CNPJCPF;
    int cUF;
  };
  // A CNPJCPF key wins over CNPJ even when it is blank. The state sp in small letters is not
  // recognised and gives 0, and a cUF in the text itself, 41, wins over the 35 of SP.
  const Case kCases[] = {{"[emit]\nCNPJ=1\nUF=SP", "1", 35},
                         {"[emit]\nCNPJCPF=2\nCNPJ=1\nUF=sp", "2", 0},
                         {"[emit]\nCNPJCPF=\nCNPJ=1\nUF=RJ", "", 33},
                         {"[ide]\ncUF=41\n[emit]\nUF=SP", "", 41}};
  for (const Case& c : kCases) {
    const TMDFe manifest = MDFeOfIni(c.text);
    EXPECT_EQ(manifest.emit.CNPJCPF, c.CNPJCPF) << c.text;
    EXPECT_EQ(manifest.Ide.cUF, c.cUF) << c.text;
  }
}

TEST(MDFeIniReader, TakesABlankIndicatorForNo) {
  const TMDFe manifest = MDFeOfIni(
      "[ide]\nindCanalVerde=\nindCarregaPosterior=\n[DESC001]\nxMunDescarga=Rio\n[infCTe001001]\nchCTe=1\n"
      "[infPag001]\nCNPJCPF=1\nindAntecipaAdiant=\n");
  EXPECT_EQ(manifest.Ide.indCanalVerde, tiNao);
  EXPECT_EQ(manifest.Ide.indCarregaPosterior, tiNao);
  EXPECT_EQ(manifest.rodo.infANTT.infPag.at(0).indAntecipaAdiant, tiNao);
  // A blank gives no, but an unknown value such as x gives yes.
  EXPECT_EQ(MDFeOfIni("[ide]\nindCanalVerde=1\nindCarregaPosterior=x").Ide.indCarregaPosterior, tiSim);
  // A blank "carried later" would leave out every document.
  EXPECT_THAT(Write(manifest).xml, testing::HasSubstr("<chCTe>1</chCTe>"));
}

TEST(MDFeIniReader, EndsEachListAsItsProbeSays) {
  // CARR002 is missing, so CARR003 is not reached. A blank UFPer ends its list, while moto001 with
  // a blank name and lacRodo001 with a blank seal still count. FIM in capitals ends the drivers,
  // but fim is a name. Trailers are numbered in two digits, so reboque001 is passed over, and sem,
  // which holds no number, ends autXML before its third entry.
  const TMDFe manifest = MDFeOfIni(R"(
[CARR001]
xMunCarrega=São Paulo
cMunCarrega=3550308
[CARR003]
xMunCarrega=Campinas
[PERC001]
UFPer=
[moto001]
xNome=
CPF=1
[moto002]
xNome=fim
[moto003]
xNome=FIM
[moto004]
xNome=Depois
[reboque001]
placa=NAO
[reboque01]
placa=ABC1D23
[reboque02]
placa=DEF4G56
CNPJCPF=11222333000181
[lacRodo001]
nLacre=
[autXML01]
CNPJCPF=11.222.333/0001-81
[autXML02]
CNPJCPF=sem
[autXML03]
CNPJCPF=52998224725
)");
  EXPECT_THAT(manifest.Ide.infMunCarrega, ElementsAre(Field(&TinfMunCarregaCollectionItem::cMunCarrega, 3550308)));
  EXPECT_THAT(manifest.Ide.infPercurso, IsEmpty());
  EXPECT_THAT(manifest.rodo.veicTracao.condutor,
              ElementsAre(Field(&TcondutorCollectionItem::CPF, "1"), Field(&TcondutorCollectionItem::xNome, "fim")));
  EXPECT_THAT(manifest.rodo.veicReboque,
              ElementsAre(Field(&Vehicle::placa, "ABC1D23"), Field(&Vehicle::placa, "DEF4G56")));
  EXPECT_EQ(manifest.rodo.veicReboque[0].prop.IE, "");
  EXPECT_EQ(manifest.rodo.veicReboque[1].prop.CNPJCPF, "11222333000181");
  EXPECT_THAT(manifest.rodo.lacRodo, SizeIs(1));
  EXPECT_THAT(manifest.autXML, ElementsAre(Field(&TautXMLCollectionItem::CNPJCPF, "11222333000181")));
}

TEST(MDFeIniReader, ReadsTheVehiclesAndTheirOwnersOnlyAsFarAsTheyAreGiven) {
  // A blank plate leaves out the vehicle's own fields, such as cInt, yet its owner and drivers are
  // read. The owner's missing IE becomes ISENTO.
  const TMDFe owner_only = MDFeOfIni("[veicTracao]\nplaca=\ncInt=X\nCNPJCPF=11222333000181\n[moto001]\nxNome=Ana");
  const TveicTracao& tractor = owner_only.rodo.veicTracao;
  EXPECT_EQ(tractor.cInt, "");
  EXPECT_EQ(tractor.prop.CNPJCPF, "11222333000181");
  EXPECT_EQ(tractor.prop.IE, "ISENTO");
  EXPECT_THAT(tractor.condutor, SizeIs(1));

  // Without CNPJCPF there is no owner, so RNTRC and IE are ignored although they are given.
  const TMDFe unowned = MDFeOfIni("[veicTracao]\nplaca=ABC1D23\ntpRod=03\nRNTRC=1\nIE=9");
  EXPECT_EQ(unowned.rodo.veicTracao.tpRod, trCavaloMecanico);
  EXPECT_EQ(unowned.rodo.veicTracao.prop.RNTRC, "");
  EXPECT_EQ(unowned.rodo.veicTracao.prop.IE, "");
}

TEST(MDFeIniReader, ReadsPaymentsContractorsAndTollDevicesByTheirOwnRules) {
  // Toll devices are found under either section name, disp or valePed. In infPag001 the foreign id
  // shuts out CNPJCPF, indPag=0 shuts out the instalments, and PIX shuts out the other bank keys;
  // infPag002 has none of these, so its instalments and branch are read.
  const TMDFe manifest = MDFeOfIni(R"(
[disp001]
CNPJForn=1
vValePed=1.234,56
[valePed002]
CNPJForn=2
vValePed=abc
tpValePed=03
[infContratante001]
idEstrangeiro=AR1
[infContratante002]
CNPJCPF=
[infPag001]
idEstrangeiro=AR2
CNPJCPF=11222333000181
indPag=0
[infPrazo001001]
vParcela=10
[infBanc001]
PIX=chave
CNPJIPEF=1
codBanco=001
[infPag002]
CNPJCPF=1
indPag=1
[Comp002001]
vComp=
[infPrazo002001]
vParcela=5
nParcela=0x1A
[infPrazo002002]
vParcela=6
nParcela=12a
[infBanc002]
codBanco=001
codAgencia=1234
)");
  const TinfANTT& antt = manifest.rodo.infANTT;
  ASSERT_THAT(antt.valePed.disp, SizeIs(2));
  EXPECT_DOUBLE_EQ(antt.valePed.disp[0].vValePed, 1234.56);
  // An amount that is no number reads as 0 instead of throwing, unlike a date.
  EXPECT_DOUBLE_EQ(antt.valePed.disp[1].vValePed, 0);
  EXPECT_EQ(antt.valePed.disp[1].tpValePed, tvpCartao);
  EXPECT_THAT(antt.infContratante, SizeIs(2));
  ASSERT_THAT(antt.infPag, SizeIs(2));
  const TinfPagCollectionItem& foreign = antt.infPag[0];
  EXPECT_EQ(foreign.CNPJCPF, "");
  EXPECT_THAT(foreign.infPrazo, IsEmpty());
  EXPECT_EQ(foreign.indAltoDesemp, tiNao);
  EXPECT_EQ(foreign.infBanc.PIX, "chave");
  EXPECT_EQ(foreign.infBanc.CNPJIPEF, "");
  EXPECT_EQ(foreign.infBanc.codBanco, "");
  const TinfPagCollectionItem& later = antt.infPag[1];
  EXPECT_THAT(later.Comp, SizeIs(1));
  EXPECT_EQ(later.Comp[0].tpComp, tcValePedagio);
  ASSERT_THAT(later.infPrazo, SizeIs(2));
  // 0x1A is taken as hexadecimal, 26; 12a is no number, so the default of 1 applies.
  EXPECT_EQ(later.infPrazo[0].nParcela, 26);
  EXPECT_EQ(later.infPrazo[1].nParcela, 1);
  EXPECT_EQ(later.infBanc.codAgencia, "1234");

  // Numbering starts at 001, so a lone infPag002 is not found.
  EXPECT_THAT(MDFeOfIni("[infPag002]\nCNPJCPF=1").rodo.infANTT.infPag, IsEmpty());
}

TEST(MDFeIniReader, ReadsOnlyTheModalThatTheIdentificationNames) {
  const std::string others =
      "[Rodo]\ncodAgPorto=P\n[veicTracao]\nplaca=ABC1D23\n[aereo]\nnac=PR\nmatr=GTA\n"
      "[aquav]\nirin=PPAB\nxEmbar=Navio\n[infTermCarreg1]\ncTermCarreg=T1\n"
      "[ferrov]\nxPref=TRM\ndhTrem=05/03/2026 11:00:00\n[vag001]\nserie=ABC\n";
  const TMDFe air = MDFeOfIni("[ide]\nmodal=2\n" + others);
  EXPECT_EQ(air.aereo.matr, "GTA");
  EXPECT_EQ(air.rodo.codAgPorto, "");
  EXPECT_EQ(air.rodo.veicTracao.placa, "");
  EXPECT_EQ(air.aquav.irin, "");
  const TMDFe water = MDFeOfIni("[ide]\nmodal=3\n" + others);
  EXPECT_EQ(water.aquav.xEmbar, "Navio");
  EXPECT_THAT(water.aquav.infTermCarreg, SizeIs(1));
  const TMDFe rail = MDFeOfIni("[ide]\nmodal=4\n" + others);
  EXPECT_EQ(rail.ferrov.dhTrem, DateTime(2026, 3, 5, 11, 0));
  EXPECT_THAT(rail.ferrov.vag, SizeIs(1));
  // The unknown modal code 9 falls back to road.
  EXPECT_EQ(MDFeOfIni("[ide]\nmodal=9\n" + others).rodo.codAgPorto, "P");

  // Without the deciding keys, the rest of a modal is left as it was.
  TMDFe kept;
  // The deciding keys not given below are nac for air, CNPJAgeNav or irin for water and xPref for
  // rail; without them even the fields that the sections do give are ignored.
  kept.aereo.matr = "OLD";
  kept.aquav.xEmbar = "OLD";
  kept.ferrov.xOri = "OLD";
  EXPECT_EQ(MDFeOfIni("[ide]\nmodal=2\n[aereo]\nmatr=GTA", kept).aereo.matr, "OLD");
  EXPECT_EQ(
      MDFeOfIni("[ide]\nmodal=3\n[aquav]\nCNPJAgeNav=\nxEmbar=X\n[infTermCarreg1]\ncTermCarreg=T", kept).aquav.xEmbar,
      "OLD");
  const TMDFe no_prefix = MDFeOfIni("[ide]\nmodal=4\n[ferrov]\nxOri=A\n[vag001]\nserie=ABC", kept);
  EXPECT_EQ(no_prefix.ferrov.xOri, "OLD");
  EXPECT_THAT(no_prefix.ferrov.vag, IsEmpty());
}

TEST(MDFeIniReader, NumbersTheWaterwayListsByTheirOwnWidths) {
  // infTermCarreg takes one digit, infEmbComb two and the empty units three. infTermDescarreg001
  // has more digits than its list looks for, so it is not found.
  const TMDFe manifest = MDFeOfIni(
      "[ide]\nmodal=3\n[aquav]\nirin=P\n[infTermCarreg1]\ncTermCarreg=A\n[infTermCarreg2]\ncTermCarreg=B\n"
      "[infTermCarreg3]\ncTermCarreg=C\n[infTermDescarreg001]\ncTermDescarreg=D\n[infEmbComb01]\ncEmbComb=E\n"
      "[infUnidCargaVazia001]\nidUnidCargaVazia=F\ntpUnidCargaVazia=3\n[infUnidTranspVazia001]\nidUnidTranspVazia=G");
  const Taquav& aquav = manifest.aquav;
  EXPECT_THAT(aquav.infTermCarreg, SizeIs(3));
  EXPECT_THAT(aquav.infTermDescarreg, IsEmpty());
  EXPECT_THAT(aquav.infEmbComb, SizeIs(1));
  EXPECT_THAT(aquav.infUnidCargaVazia,
              ElementsAre(Field(&TinfUnidCargaVaziaCollectionItem::tpUnidCargaVazia, ucPallet)));
  EXPECT_THAT(aquav.infUnidTranspVazia,
              ElementsAre(Field(&TinfUnidTranspVaziaCollectionItem::tpUnidTranspVazia, utRodoTracao)));
}

TEST(MDFeIniReader, GivesDocumentsOfOneNumberTheSameGoodsAndUnits) {
  // The numbers run from the outside in: lacUnidCarga001001001001001 is place, document, transport
  // unit, cargo unit and seal. They do not tell the document's kind, so peri001001001 and
  // infUnidTransp001001001 go to the CT-e, the NF-e and the MDF-e numbered 001 alike. The blank
  // DESC002 ends the places, and its CT-e is not read.
  const TMDFe manifest = MDFeOfIni(R"(
[DESC001]
xMunDescarga=Rio de Janeiro
[infCTe001001]
chCTe=C
indPrestacaoParcial=1
[infNFe001001]
chNFe=N
[infMDFeTransp001001]
chMDFe=M
[peri001001001]
nONU=1203
[infNFePrestParcial001001001]
chNFe=P
[infEntregaParcial001001]
qtdTotal=10
qtdParcial=4
[infUnidTransp001001001]
idUnidTransp=ABC1D23
tpUnidTransp=2
[lacUnidTransp001001001001]
nLacre=L1
[infUnidCarga001001001001]
idUnidCarga=MSCU1
[lacUnidCarga001001001001001]
nLacre=L2
[DESC002]
xMunDescarga=
[infCTe002001]
chCTe=X
)");
  ASSERT_THAT(manifest.infDoc.infMunDescarga, SizeIs(1));
  const TinfMunDescargaCollectionItem& place = manifest.infDoc.infMunDescarga[0];
  const TinfCTeCollectionItem& cte = place.infCTe.at(0);
  EXPECT_EQ(cte.indPrestacaoParcial, tieSim);
  EXPECT_THAT(cte.infNFePrestParcial, SizeIs(1));
  EXPECT_DOUBLE_EQ(cte.infEntregaParcial.qtdParcial, 4);
  for (const auto* goods : {&cte.peri, &place.infNFe.at(0).peri, &place.infMDFeTransp.at(0).peri}) {
    EXPECT_THAT(*goods, ElementsAre(Field(&TPeriCollectionItem::nONU, "1203")));
  }
  for (const auto* units :
       {&cte.infUnidTransp, &place.infNFe[0].infUnidTransp, &place.infMDFeTransp[0].infUnidTransp}) {
    ASSERT_THAT(*units, SizeIs(1));
    EXPECT_EQ((*units)[0].tpUnidTransp, utRodoReboque);
    EXPECT_THAT((*units)[0].lacUnidTransp, SizeIs(1));
    ASSERT_THAT((*units)[0].infUnidCarga, SizeIs(1));
    EXPECT_THAT((*units)[0].infUnidCarga[0].lacUnidCarga, SizeIs(1));
  }
}

TEST(MDFeIniReader, FindsAnInsuranceByAnyOfItsKeysOrItsEndorsements) {
  // seg002 gives respSeg alone, which is not enough to count, but the list goes on; seg003 counts
  // by its two endorsements. seg005 is missing, so seg006 is not reached.
  const TMDFe manifest = MDFeOfIni(R"(
[seg001]
respSeg=2
CNPJCPF=11222333000181
[seg002]
respSeg=2
[seg003]
[aver003001]
nAver=A1
[aver003002]
nAver=A2
[seg004]
CNPJ=00000000000191
[seg006]
xSeg=Depois da lacuna
)");
  ASSERT_THAT(manifest.seg, SizeIs(3));
  EXPECT_EQ(manifest.seg[0].respSeg, rsTomadorServico);
  EXPECT_EQ(manifest.seg[0].CNPJCPF, "11222333000181");
  EXPECT_EQ(manifest.seg[1].respSeg, rsEmitente);
  EXPECT_THAT(manifest.seg[1].aver, SizeIs(2));
  EXPECT_EQ(manifest.seg[2].CNPJ, "00000000000191");
}

TEST(MDFeIniReader, ReadsTheClosingGroupsOnlyWhereTheirSectionsAre) {
  // kept is copied into both readings, so the second does not see the changes of the first.
  TMDFe kept;
  kept.infRespTec.xContato = "Ana";
  kept.infAdic.infCpl = "antes";
  kept.prodPred.infLocalCarrega.CEP = 1;
  // infLocalCarrega needs a [prodPred] beside it: without one its CEP of 2 is ignored and 1 stays.
  // A missing infRespTec leaves the contact too, but infCpl is blanked although the text has no
  // section for it.
  const TMDFe without = MDFeOfIni("[infLocalCarrega]\nCEP=2\n[tot]\nqCT=3\nqNF=4\nvCarga=1,5", kept);
  EXPECT_EQ(without.infRespTec.xContato, "Ana");
  EXPECT_EQ(without.infAdic.infCpl, "");
  EXPECT_EQ(without.prodPred.infLocalCarrega.CEP, 1);
  EXPECT_EQ(without.tot.qCT, 3);
  EXPECT_EQ(without.tot.qNF, 4);
  EXPECT_DOUBLE_EQ(without.tot.vCarga, 1.5);

  const TMDFe with = MDFeOfIni(
      "[prodPred]\ntpCarga=07\n[infLocalDescarrega]\nCEP=01001-000\nlatitude=-22.5\n[infRespTec]\nfone=1", kept);
  EXPECT_EQ(with.prodPred.tpCarga, tcPerigosaGranelSolido);
  EXPECT_EQ(with.prodPred.infLocalCarrega.CEP, 1);
  // The hyphen drops out and the number loses its leading zero: 01001-000 is 1001000.
  EXPECT_EQ(with.prodPred.infLocalDescarrega.CEP, 1001000);
  EXPECT_DOUBLE_EQ(with.prodPred.infLocalDescarrega.latitude, -22.5);
  EXPECT_EQ(with.infRespTec.fone, "1");
}

TEST(MDFeIniReader, AppendsToTheListsOnASecondReading) {
  TMDFe manifest;
  TMDFeIniReader reader(manifest);
  const std::string text = "[lacres001]\nnLacre=1\n[lacres002]\nnLacre=2";
  reader.LerIni(text);
  // The reader does not clear the lists first: two seals read twice make 4, so a manifest meant to
  // hold one text has to start out empty.
  reader.LerIni(text);
  EXPECT_THAT(manifest.lacres, SizeIs(4));
}

TEST(MDFeIniReader, RefusesWhatIsNeitherTextNorAFile) {
  EXPECT_THAT([] { MDFeOfIni(""); }, ThrowsMessage<EZUZeException>("String INI informada não é válida."));
  // 255 letters without a section get the message of an invalid text, while the short nenhum.ini
  // is taken for a file name.
  EXPECT_THAT([] { MDFeOfIni(std::string(255, 'a')); },
              ThrowsMessage<EZUZeException>("String INI informada não é válida."));
  EXPECT_THAT([] { MDFeOfIni("nenhum.ini"); }, ThrowsMessage<EZUZeException>("Arquivo: nenhum.ini não encontrado."));

  const test::TempFolder folder;
  EXPECT_EQ(MDFeOfIni(folder.Write("mdfe.ini", "[ide]\nnMDF=7\n")).Ide.nMDF, 7);
}

TEST(MDFeIniReader, StopsAtADateItCannotReadAndKeepsWhatCameBefore) {
  TMDFe manifest;
  TMDFeIniReader reader(manifest);
  reader.VersaoDF = ve300;
  // Fields are set in the order of reading: version and number come before the date and stay,
  // while the issuer comes after it and is not reached.
  EXPECT_THROW(reader.LerIni("[ide]\nnMDF=7\ndhEmi=ontem\n[emit]\nxNome=X"), EConvertError);
  EXPECT_EQ(manifest.infMDFe.versao, kLayout300);
  EXPECT_EQ(manifest.Ide.nMDF, 7);
  EXPECT_EQ(manifest.emit.xNome, "");
}

TEST(MDFeIniReader, ReadsBrokenTextWithoutFailing) {
  const char* const kTexts[] = {
      "[ide\nmodal=1]\n=",
      "[]\n=\n[DESC001]\nxMunDescarga=A\n[infCTe001001]\n",
      "[seg001]\n[aver001001]\nnAver=\n[aver001002]",
      "[ide]\nmodal\n[[CARR001]]\nxMunCarrega=A=B\n[CARR001]\nxMunCarrega",
      "\xEF\xBB\xBF[ide]\r\nnMDF=\x01\xFF\r\n[infPag001]\r\nCNPJCPF\r\n=\r\n",
      "[ide]\nmodal=\\x31\\x\\x3\n[infANTT]\nRNTRC=\\x5C\\x0A",
  };
  for (const char* text : kTexts) {
    EXPECT_NO_THROW(MDFeOfIni(text)) << text;
  }
  // The value is an escape, \x32, which stands for the character 2, so the modal is air.
  EXPECT_EQ(MDFeOfIni("[ide]\nmodal=\\x32").Ide.modal, moAereo);
}

}  // namespace
}  // namespace zarvo::mdfe
