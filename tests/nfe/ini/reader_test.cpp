/*
 * Checks how INI text becomes a note: which names a key or section may have, which one wins when
 * several are given, what ends a numbered list, and what makes a section count at all. Most tests
 * read a small text with NoteOfIni and look at single fields. Others compare the note as XML or
 * written back to INI, which shows changes anywhere in the output. The last tests cover error
 * messages, huge numbers and texts that break off.
 */
#include <string>
#include <utility>

#include <gmock/gmock.h>

#include "base/exception.h"
#include "nfe/ini/note_text.h"
#include "support/fake_clock.h"

namespace zarvo::nfe {
namespace {

// The smallest item that other sections can be attached to; they refer to it by its number 001.
constexpr const char* kItem = "[Produto001]\ncProd=P1\n";

// Fails with an exception from at(0) if the text gave no item.
TDetCollectionItem ItemOf(const std::string& sections) { return NoteOfIni(kItem + sections).Det.at(0); }

/// The descriptive keys, and the sections under their XML names, with everything left out that has a default.
constexpr const char* kHandWritten = R"(
; uma venda
[ide]
Codigo = 48291375
NaturezaOperacao=Venda
mod=55
Numero=1001
Emissao=10-03-2026 14:30:00-03:00
Saida=11.03.2026 08:00
indPres=1
verProc=1.0
[emit]
CNPJ=11222333000181
Razao=Comercio Exemplo Ltda
Fantasia=Exemplo
IE=110042490114
Logradouro=Rua das Flores
Numero=100
Complemento=Sala 2
Bairro=Centro
CidadeCod=3550308
Cidade=Sao Paulo
UF=SP
CEP=01001000
[dest]
CPF=52998224725
NomeRazao=Maria Souza
IE=110042490114
Logradouro=Avenida Paulista
Numero=100
Bairro=Centro
CidadeCod=3550308
Cidade=Sao Paulo
UF=SP
CEP=01001-000
[det001]
Codigo=P1
EAN=7891000100103
Descricao=Caneta azul
NCM=96081000
CFOP=5102
Unidade=UN
Quantidade=10
ValorUnitario=10,00
ValorTotal=100.00
ValorDesconto=1.234
[ICMS001]
Origem=2
CST=10
Modalidade=3
ValorBase=100
Aliquota=18
Valor=18
ModalidadeST=4
PercentualMargemST=40
ValorBaseST=1.140,00
AliquotaST=12
ValorST=7,2
[IPI001]
CST=50
CodigoEnquadramento=301
ValorBase=90
Aliquota=5
Valor=4,5
[PIS001]
CST=01
ValorBase=80
Aliquota=1,65
Valor=1,32
[COFINS001]
CST=03
Quantidade=10
ValorAliquota=0,3
Valor=3
[Total]
BaseICMS=100
ValorICMS=18
BaseICMSSubstituicao=1,140.00
ValorICMSSubstituicao=7,2
ValorProduto=100
ValorNota=110,47
[transp]
FretePorConta=2
NomeRazao=Transportes Rapido
Endereco=Rua das Docas, 5
Cidade=Santos
[vol001]
Quantidade=3
Especie=Caixa
PesoBruto=13,5
[lacres001001]
nLacre=L-1
[fat]
Numero=F-1001
ValorOriginal=110
ValorDesconto=10
ValorLiquido=100
[dup001]
Numero=001
DataVencimento=20/03/2026
Valor=100
[PAG001]
tpag=01
vPag=100
[infAdic]
Fisco=Regime especial
Complemento=Obrigado
[obsCont001]
Campo=Vendedor
Texto=Carlos
)";

// The expected note starts from the minimal one, so only the differences are listed. Comparing
// both the XML and the INI output also catches a difference that shows in just one of them.
TEST(NFeIniReader, ReadsAHandWrittenNote) {
  const test::FakeClock clock;
  TNFe expected = test::MinimalNFe();
  expected.Ide.dSaiEnt = DateTime(2026, 3, 11, 8, 0);
  expected.Emit.xFant = "Exemplo";
  expected.Emit.EnderEmit.xCpl = "Sala 2";
  expected.Dest.CNPJCPF = "52998224725";
  expected.Dest.xNome = "Maria Souza";
  expected.Det[0].Prod.cEAN = "7891000100103";
  // A single separator is the decimal one, so "1.234" is a little over one, as "7,2" is 7.2. With
  // both in a number the last is the decimal one: "1.140,00" and "1,140.00" are both 1140.
  expected.Det[0].Prod.vDesc = 1.234_cur;
  expected.Det[0].Imposto = {.ICMS = {.orig = oeEstrangeiraAdquiridaBrasil,
                                      .CST = cst10,
                                      .modBC = dbiValorOperacao,
                                      .vBC = 100,
                                      .pICMS = 18,
                                      .vICMS = 18,
                                      .modBCST = dbisMargemValorAgregado,
                                      .pMVAST = 40,
                                      .vBCST = 1140,
                                      .pICMSST = 12,
                                      .vICMSST = 7.2_cur},
                             .IPI = {.cEnq = "301", .CST = ipi50, .vBC = 90, .pIPI = 5, .vIPI = 4.5_cur},
                             .PIS = {.CST = pis01, .vBC = 80, .pPIS = 1.65_cur, .vPIS = 1.32_cur},
                             .COFINS = {.CST = cof03, .vCOFINS = 3, .vAliqProd = 0.3_cur, .qBCProd = 10}};
  expected.Total.ICMSTot = {.vBC = 100, .vICMS = 18, .vBCST = 1140, .vST = 7.2_cur, .vProd = 100, .vNF = 110.47_cur};
  // Set by the reader although the text has no section for the service totals.
  expected.Total.ISSQNtot.cRegTrib = RTISSNenhum;
  expected.Transp = {.modFrete = mfContaTerceiros,
                     .Transporta = {.xNome = "Transportes Rapido", .xEnder = "Rua das Docas, 5", .xMun = "Santos"},
                     .Vol = {{.qVol = 3, .esp = "Caixa", .pesoB = 13.5_cur, .Lacres = {{"L-1"}}}}};
  expected.Cobr = {.Fat = {"F-1001", 110, 10, 100}, .Dup = {{"001", DateTime(2026, 3, 20), 100}}};
  expected.InfAdic = {.infAdFisco = "Regime especial", .infCpl = "Obrigado", .obsCont = {{"Vendedor", "Carlos"}}};

  const TNFe read = NoteOfIni(kHandWritten);
  EXPECT_EQ(test::XmlOf(read), test::XmlOf(expected));
  EXPECT_EQ(IniOf(read), IniOf(expected));
}

// The state comes from the issuer: cUF=41 in the identification is ignored and UF=SP gives 35,
// while a cUF in the issuer's section wins over its UF. For the place of the sale the order is the
// identification first, then the issuer, whose own cMun serves when no cMunFG is given. Without a
// model the note is a 65.
TEST(NFeIniReader, TakesTheStateAndThePlaceOfTheSaleFromTheIssuer) {
  const TIde plain = NoteOfIni("[Identificacao]\ncUF=41\n[Emitente]\nUF=SP\ncMun=3550308").Ide;
  EXPECT_EQ(plain.cUF, 35);
  EXPECT_EQ(plain.cMunFG, 3550308);
  EXPECT_EQ(plain.modelo, 65);

  const TIde given = NoteOfIni("[ide]\ncMunFG=1\n[emit]\nUF=SP\ncUF=43\ncMunFG=2").Ide;
  EXPECT_EQ(given.cUF, 43);
  EXPECT_EQ(given.cMunFG, 1);
}

// A document decides here, not the name: with only xNome the recipient is no contributor, whereas
// a CNPJ, a foreign identification or an explicit indicator makes it one.
TEST(NFeIniReader, ARecipientWhoIsNotNamedIsNoContributor) {
  const std::pair<std::string_view, TindIEDest> cases[] = {
      {"[Identificacao]\nmodelo=65", inNaoContribuinte},
      {"[Destinatario]\nxNome=Consumidor", inNaoContribuinte},
      {"[Destinatario]\nCNPJCPF=11444777000161", inContribuinte},
      {"[Destinatario]\nidEstrangeiro=X1", inContribuinte},
      {"[Destinatario]\nindIEDest=1", inContribuinte},
  };
  for (const auto& [text, indicator] : cases) EXPECT_EQ(NoteOfIni(text).Dest.indIEDest, indicator) << text;
}

// Reading into a filled note is not a reset. Groups that are missing, or whose section lacks what
// it needs, such as a pick-up place with only a CNPJ, keep their values. The recipient's section
// is present and is read, so the missing xLgr is cleared while the empty nro leaves "100".
// Payments are added to the existing ones, and a change of 0 does not overwrite the earlier
// amount.
TEST(NFeIniReader, KeepsWhatTheTextDoesNotGuardAndAppendsToLists) {
  const TNFe before = test::NFeWithEveryHeaderGroup();
  const TNFe after = NoteOfIni("[Retirada]\nCNPJ=1\n[Destinatario]\nnro=\n[pag001]\ntPag=03\nvTroco=0", before);
  EXPECT_EQ(after.Retirada.CNPJCPF, before.Retirada.CNPJCPF);
  EXPECT_EQ(after.Avulsa.xOrgao, before.Avulsa.xOrgao);
  EXPECT_EQ(after.compra.xPed, before.compra.xPed);
  EXPECT_EQ(after.infRespTec.email, before.infRespTec.email);
  EXPECT_EQ(after.Dest.EnderDest.nro, "100");
  EXPECT_EQ(after.Dest.EnderDest.xLgr, "");
  EXPECT_EQ(after.pag.size(), before.pag.size() + 1);
  EXPECT_EQ(after.pag.vTroco, before.pag.vTroco);
}

// An access key decides before the other keys do, so refCTe wins over CNPJ in the first. An
// unknown Tipo still gives an entry, but without its key. An IE means a producer's note, a CNPJ
// alone an ordinary one and nECF a coupon. The seventh section has none of these and ends the
// list, so the eighth is not read.
TEST(NFeIniReader, TellsTheKindOfAReferenceByItsKeys) {
  const auto refs =
      NoteOfIni(
          "[NFref001]\nrefCTe=C\nCNPJ=1\n[NFref002]\nTipo=outro\nrefNFe=N\n[NFref003]\nTipo=sat\nrefNFe=S\n"
          "[NFref004]\nIE=9\nCPF=7\nmod=04\n[NFref005]\nCNPJ=8\nModelo=1\n[NFref006]\nnECF=3\nModECF=2D\n"
          "[NFref007]\nnNF=1\n[NFref008]\nrefNFe=after the gap")
          .Ide.NFref;
  ASSERT_EQ(refs.size(), 6U);
  // Joining the two values also checks that the CNPJ was not stored.
  EXPECT_EQ(refs[0].refCTe + refs[0].RefNF.CNPJ, "C");
  EXPECT_EQ(refs[1].refNFe, "");
  EXPECT_EQ(refs[2].refNFe, "S");
  EXPECT_EQ(refs[3].RefNFP.CNPJCPF + refs[3].RefNFP.modelo, "704");
  EXPECT_EQ(refs[4].RefNF.modelo, 1);
  EXPECT_EQ(refs[5].RefECF.modelo, ECFModRef2D);
}

TEST(NFeIniReader, EndsEachListByItsOwnRule) {
  const TNFe note = NoteOfIni(
      "[autXML01]\nCNPJ=11.222.333/0001-81\n[autXML002]\nCPF=2\n[autXML02]\nCPF=hidden 9\n[autXML03]\nCPF=nenhum\n"
      "[Produto001]\nCodigo=\nnItem=7\n[det002]\nCodigo=A\ncProd=B\n[Produto003]\nCodigo=FIM\ncProd=C\n"
      "[Volume001]\nMarca=X\n[Volume002]\nqVol=\n"
      "[dup001]\nValor=5\n[dup002]\nnDup=FIM\nvDup=5\n"
      "[pag001]\ntPag=01\nvTroco=5\n[pag002]\ntPag=01\nvTroco=2\n[pag003]\ntPag=\nvTroco=9");
  // The third section has no digits in its CPF and ends the list. [autXML02] is hidden because the
  // second entry is already found as [autXML002]. Only digits are kept of a document.
  ASSERT_EQ(note.autXML.size(), 2U);
  EXPECT_EQ(note.autXML[0].CNPJCPF + " " + note.autXML[1].CNPJCPF, "11222333000181 2");
  // An empty code still makes an item, but "FIM" ends the list even though cProd is filled. The
  // items are numbered by position, so nItem=7 has no effect, and cProd wins over Codigo.
  ASSERT_EQ(note.Det.size(), 2U);
  EXPECT_EQ(note.Det[0].Prod.nItem, 1);
  EXPECT_EQ(note.Det[1].Prod.cProd, "B");
  EXPECT_EQ(note.Transp.Vol.size(), 1U);
  EXPECT_EQ(note.Cobr.Dup.size(), 1U);
  EXPECT_EQ(note.pag.size(), 2U);
  // The last payment that counts sets the change. The third has an empty tPag, so its 9 is never
  // read.
  EXPECT_EQ(note.pag.vTroco, 2);
}

TEST(NFeIniReader, KnowsTheOddKeysOfAnItem) {
  const TDetCollectionItem item = ItemOf(
      "pDevol=10\nvIPIDevol=3\n[impostoDevol001]\npDevol=50\n"
      "[DI001001]\nnDi=Y\nNumeroDI=X\n[adi001001001]\nNumeroAdicao=4\n[adi001001002]\nnAdicao=5\n"
      "[veicProd001]\nchassi=9BW\nCM3=1598\n[med001001]\nnLote=L1\n"
      "[ICMS001]\nCSOSN=102\nValorBaseFCPSTRes=6\n[PISST001]\nQuantidade=2\n"
      "[ISSQN001]\nvBC=50\nValorBase=100\nMunicipioFatoGerador=3550308");
  // The section of its own replaces both values given in the item, so the IPI becomes 0 although
  // the item says 3.
  EXPECT_EQ(item.pDevol, 50);
  EXPECT_EQ(item.vIPIDevol, 0);
  EXPECT_EQ(item.Prod.DI.at(0).nDi, "X");
  // Without a sequence in the text an addition gets its position in the list.
  EXPECT_EQ(item.Prod.DI.at(0).adi.at(1).nSeqAdi, 2);
  EXPECT_EQ(item.Prod.veicProd.Cilin, "1598");
  EXPECT_EQ(item.Prod.veicProd.tpOP, toOutros);
  EXPECT_EQ(item.Prod.med.size(), 1U);
  // A CSOSN does not touch the CST, which stays at its first value.
  EXPECT_EQ(item.Imposto.ICMS.CST, cst00);
  EXPECT_EQ(item.Imposto.ICMS.vBCFCPSTRet, 6);
  EXPECT_EQ(item.Imposto.PISST.qBCProd, 2);
  // With both names present ValorBase wins over vBC. Country and incentive are not in the text and
  // get the reader's defaults.
  EXPECT_EQ(item.Imposto.ISSQN.vBC, 100);
  EXPECT_EQ(item.Imposto.ISSQN.cPais, 1058);
  EXPECT_EQ(item.Imposto.ISSQN.indIncentivo, iiSim);
}

// The service code alone is enough to keep the section when the base is zero or missing, and then
// a missing or empty municipality counts as 0. With a base it is required: the same omission is an
// error in the test of broken texts.
TEST(NFeIniReader, KeepsTheCodeOfAServiceWithoutABaseAndNeedsNoMunicipalityForIt) {
  for (const char* section : {"[ISSQN001]\nValorBase=0\nCodigoServico=14.01", "[ISSQN001]\ncListServ=14.01\ncMunFG="}) {
    const TISSQN service = ItemOf(section).Imposto.ISSQN;
    EXPECT_EQ(service.cListServ, "14.01") << section;
    EXPECT_EQ(service.vBC, 0) << section;
    EXPECT_EQ(service.cMunFG, 0) << section;
  }
  EXPECT_EQ(ItemOf("[ISSQN001]\nCodigoServico=14.01\nMunicipioFatoGerador=3550308").Imposto.ISSQN.cMunFG, 3550308);
}

// Situations that share a number are told apart by a suffix, in upper or lower case.
TEST(NFeIniReader, ReadsTheOwnCodesOfTheSituationsThatShareOne) {
  const std::pair<const char*, TCSTIcms> kCodes[] = {{"10part", cstPart10}, {"90PART", cstPart90},  {"41rep", cstRep41},
                                                     {"60rep", cstRep60},   {"91", cstICMSOutraUF}, {"72", cst72}};
  for (const auto& [code, situation] : kCodes) {
    EXPECT_EQ(ItemOf(std::string("[ICMS001]\nCST=") + code).Imposto.ICMS.CST, situation) << code;
  }
}

// Each section carries a further value, but its guard is missing, empty, unknown or "FIM", so
// nothing of it may reach the note. This extends to nested sections: the CIDE is dropped with its
// fuel. An empty ValorBase is not made good by vBC=1. Writing the note back to INI reveals a stray
// value in any section.
TEST(NFeIniReader, PassesOverASectionWhoseGuardFails) {
  const std::string untouched = IniOf(NoteOfIni(kItem));
  for (const char* sections :
       {"[ICMS001]\nCST=\nvBC=1", "[PIS001]\nCST=XX\nvBC=1", "[IPI001]\nCST=7\nvIPI=1", "[II001]\nvII=1",
        "[COFINSST001]\nValorBase=\nQuantidade=\nvBC=1", "[ISSQN001]\nvBC=0\nvISSQN=1", "[Veiculo001]\nChassi=FIM",
        "[Combustivel001]\ncProdANP=\n[CIDE001]\nvCIDE=1", "[gIBS]\nvIBS=1", "[exporta]\nxLocExporta=Santos",
        "[gIBSCBS001]\nvBC=1\n[gTransfCred001]\nvIBS=1\n[gCredPresIBSZFM001]\ntpCredPresIBSZFM=unread"}) {
    EXPECT_EQ(IniOf(NoteOfIni(kItem + std::string(sections))), untouched) << sections;
  }
}

// The messages are compared whole. A text that does not look like INI is taken for a file name,
// hence the second case. The day 99999999999 has digits only but is too large for an integer.
TEST(NFeIniReader, SaysWhatIsWrongWithABrokenText) {
  const std::string item = kItem;
  const std::pair<std::string, const char*> kCases[] = {
      {"", "String INI informada não é válida."},
      {"nota.ini", "Arquivo: nota.ini não encontrado."},
      {"[ide]\ndhEmi=31/02/2026", "'31/02/2026' is not a valid date and time"},
      {"[ide]\ntpEnteGov=7", "Valor string inválido para TtpEnteGov: 7"},
      {"[pag001]\ntPag=01\nindPag=9", "Valor string inválido para TdfeIndicadorPagamento: 9"},
      {"[forDia001]\ndia=99999999999", "'99999999999' is not a valid integer value"},
      {item + "[DI001001]\nnDi=1\n[LADI001001001]\nnAdicao=1A", "'1A' is not a valid integer value"},
      {item + "[ISSQN001]\nvBC=1", "'' is not a valid integer value"},
      {item + "[IBSCBS001]\nCST=1", "Valor string inválido para TCSTIBSCBS: 1"}};
  for (const auto& broken : kCases) {
    EXPECT_THAT([&] { NoteOfIni(broken.first); }, testing::ThrowsMessage<EZUZeException>(broken.second));
  }
}

TEST(NFeIniReader, SurvivesHugeNumbersAndATextCutAnywhere) {
  const std::string huge(400, '9');
  const TProd prod = ItemOf("qCom=" + huge + "\nvUnCom=" + huge + "\nvProd=1e999999999999\nvFrete=nan").Prod;
  // Values beyond the range and "nan" all become 0. The sum covers three fields at once, since a
  // NaN or an infinity in one of them would spoil it.
  EXPECT_EQ(prod.qCom + prod.vProd + prod.vFrete, 0);
  EXPECT_EQ(prod.vUnCom, 0);

  const std::string text = IniOf(test::NFeWithEveryHeaderGroup());
  // Starting at 20 leaves more than a bare header, and steps of 37 cut at ever different places
  // within keys, values and section names. A cut date or code may be refused with one of the known
  // messages, but any other exception fails the test.
  for (std::size_t length = 20; length < text.size(); length += 37) {
    try {
      EXPECT_LE(NoteOfIni(text.substr(0, length)).Det.size(), 1U);
    } catch (const EZUZeException& error) {
      EXPECT_THAT(error.what(), testing::ContainsRegex("is not a valid|Valor string"));
    }
  }
}

}  // namespace
}  // namespace zarvo::nfe
