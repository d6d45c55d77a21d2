/*
 * Builds a family of invoices that together fill the many optional groups of the layout, and turns
 * notes into XML and back. MinimalNFe() is the root: the other notes start from it, directly or
 * through WithoutItems() or MinimalNFCe(), and then add or replace groups. Groups that exclude one
 * another are spread over different notes or items. SampleNotes() collects the results under short
 * names, while XmlOf() and NoteOf() pass a note through the writer and the reader. Many amounts
 * are distinct markers rather than computed tax, so a field written in the wrong place shows up.
 */
#include "nfe/sample_notes.h"

#include <initializer_list>

#include "nfe/xml/ZUZeNFe.XmlReader.h"
#include "nfe/xml/ZUZeNFe.XmlWriter.h"

namespace zarvo::test {

using namespace nfe;

namespace {

constexpr const char* kOtherCNPJ = "11444777000161";
constexpr const char* kCPF = "52998224725";
// Shared by the import addition and the export detail in FillForeignTrade().
constexpr const char* kDrawback = "260001236";
constexpr int kSaoPaulo = 3550308;

std::string ReferencedKey() { return std::string(kSampleReferencedKey); }

// Fixes the year, the month and an offset of -180 minutes, which is UTC-3, so the samples do not
// depend on the clock or time zone of the machine. March(10, 14, 30) is 10 March 2026 at 14:30;
// leaving out the time gives midnight.
DateTime March(int day, int hour = 0, int minute = 0) {
  return DateTime(2026, 3, day, hour, minute).WithUtcOffset(-180);
}

// Leaves out the complement and the phone, so notes built on it cover the short form of an
// address; FullAddress() adds both.
TEndereco Address(std::string street) {
  return {.xLgr = std::move(street),
          .nro = "100",
          .xBairro = "Centro",
          .cMun = kSaoPaulo,
          .xMun = "Sao Paulo",
          .UF = "SP",
          .CEP = 1001000,
          .cPais = 1058,
          .xPais = "BRASIL"};
}

TEndereco FullAddress(std::string street) {
  TEndereco address = Address(std::move(street));
  address.xCpl = "Sala 2";
  address.fone = "1133334444";
  return address;
}

// Keeps the header, parties, payment and totals of MinimalNFe(). The totals stay at 100 however
// many items the caller adds later.
TNFe WithoutItems() {
  TNFe note = MinimalNFe();
  note.Det.clear();
  return note;
}

// The number is taken from the size before the item goes in, so an empty note gets item 1 and
// numbering has no gaps. The result refers to the element inside the note, so changes through it
// reach the note. Callers finish with it before they add the next item, since growth of the list
// may move its elements.
TDetCollectionItem& AddItem(TNFe& note) {
  return note.Det.emplace_back(SampleItem(static_cast<int>(note.Det.size()) + 1));
}

// Each entry fills just one kind of reference. The rural producer's note appears twice, once with
// a CPF and the word ISENTO, once with a CNPJ and a numeric registration; the second also leaves
// the series at its default.
void FillReferences(TIde& ide) {
  ide.NFref = {
      {.refNFe = ReferencedKey()},
      {.refNFeSig = "35260211222333000181550010000001231000000009"},
      {.refCTe = "35260211222333000181570010000000451876543210"},
      {.RefNF = {.cUF = 35, .AAMM = "2601", .CNPJ = kOtherCNPJ, .modelo = 1, .serie = 2, .nNF = 77}},
      {.RefECF = {.modelo = ECFModRef2D, .nECF = "003", .nCOO = "004512"}},
      {.RefNFP = {.cUF = 41, .AAMM = "2602", .CNPJCPF = kCPF, .IE = "ISENTO", .modelo = "04", .serie = 3, .nNF = 88}},
      {.RefNFP = {.cUF = 41, .AAMM = "2602", .CNPJCPF = kOtherCNPJ, .IE = "9012345678", .modelo = "01", .nNF = 89}}};
}

// Expects the issuer and the buyer from MinimalNFe() to be in place, since it sets extra fields on
// them one by one but replaces the remaining groups whole.
void FillParties(TNFe& note) {
  note.Emit.xFant = "Exemplo";
  note.Emit.EnderEmit = FullAddress("Rua das Flores");
  note.Emit.IEST = "9012345678";
  note.Emit.IM = "123456";
  note.Emit.CNAE = "4711301";
  note.Avulsa = {.CNPJ = kOtherCNPJ,
                 .xOrgao = "Secretaria da Fazenda",
                 .matr = "4471",
                 .xAgente = "Ana Lima",
                 .fone = "1130001000",
                 .UF = "SP",
                 .nDAR = "556",
                 .dEmi = March(2),
                 .vDAR = 12.50_cur,
                 .repEmi = "Posto Fiscal Centro",
                 .dPag = March(3)};
  note.Dest.EnderDest = FullAddress("Avenida Paulista");
  note.Dest.ISUF = "123456789";
  note.Dest.IM = "654321";
  note.Dest.Email = "compras@cliente.example";
  note.Retirada = {FullAddress("Rua do Deposito"), kOtherCNPJ, "Deposito Central", "deposito@cliente.example",
                   "110042490114"};
  // Delivery goes to a CPF and pickup comes from a CNPJ; SimplesNFe() has them the other way
  // round, so both groups meet both kinds of document.
  note.Entrega = {FullAddress("Rua da Obra"), kCPF, "Maria Souza", "obra@cliente.example", "ISENTO"};
  // One reader with a CNPJ and one with a CPF, to cover both forms of the entry.
  note.autXML = {{kOtherCNPJ}, {kCPF}};
  note.infIntermed = {kOtherCNPJ, "loja-exemplo"};
  note.infRespTec = {
      .CNPJ = kOtherCNPJ, .xContato = "Joao Reis", .email = "suporte@software.example", .fone = "1130002000"};
  note.infSolicNFF = {"Pedido 42 do aplicativo da nota fiscal facil"};
}

void FillTransport(TTransp& transp) {
  transp.modFrete = mfContaTerceiros;
  transp.Transporta = {kOtherCNPJ, "Transportes Rapido", "110042490114", "Rua das Docas, 5", "Santos", "SP"};
  // The withheld tax follows from its base: 150 at 9.6667 percent is 14.50005, rounded to 14.50.
  // The rate needs all four decimals to survive.
  transp.retTransp = {
      .vServ = 200, .vBCRet = 150, .pICMSRet = 9.6667_cur, .vICMSRet = 14.50_cur, .CFOP = "5352", .cMunFG = kSaoPaulo};
  transp.veicTransp = {"ABC1D23", "SP", "12345678"};
  transp.Reboque = {{"XYZ9876", "PR", "87654321"}};
  transp.Vol = {{.qVol = 3,
                 .esp = "Caixa",
                 .marca = "Exemplo",
                 .nVol = "1-3",
                 .pesoL = 12.345_cur,
                 .pesoB = 13.5_cur,
                 .Lacres = {{"L-1"}, {"L-2"}}}};
}

// Pays 60, and callers set the change to suit. The header note has 100 + 60 less 60 of change, and
// FullNFCe() has 50 + 60 less 10, so both come to 100.
TpagCollectionItem CardPayment() {
  return {.indPag = ipPrazo,
          .tPag = fpCartaoCredito,
          .xPag = "Credito em 2 vezes",
          .vPag = 60,
          .tpIntegra = tiPagIntegrado,
          .CNPJ = kOtherCNPJ,
          .tBand = bcElo,
          .cAut = "A1B2C3",
          .dPag = March(10),
          .CNPJPag = std::string(kSampleIssuerCNPJ),
          .UFPag = "SP",
          .CNPJReceb = std::string(kSampleIssuerCNPJ),
          .idTermPag = "PDV-07"};
}

void FillClosingGroups(TNFe& note) {
  // The angle brackets and the ampersand in infCpl must be escaped in the XML and come back
  // unchanged when it is read.
  note.InfAdic = {.infAdFisco = "Regime especial 12",
                  .infCpl = "Pedido <42> & brinde",
                  .obsCont = {{"Vendedor", "Carlos"}},
                  .obsFisco = {{"Posto", "Centro"}},
                  .procRef = {{"2026-0001", ipSEFAZ, taRegimeEspecial}}};
  note.compra = {"NE-15", "PED-42", "CT-7"};
  // The quantities carry ten decimals and add up: 1234.0123456789 + 10 gives the month's
  // 1244.0123456789, and 500 more gives 1744.0123456789. The values do too: 900 less a deduction
  // of 15 leaves 885. Change one and its totals must follow.
  note.cana = {.safra = "2025/2026",
               .ref = "03/2026",
               .fordia = {{1, 1234.0123456789}, {2, 10}},
               .qTotMes = 1244.0123456789,
               .qTotAnt = 500,
               .qTotGer = 1744.0123456789,
               .deduc = {{"Taxa", 15}},
               .vFor = 900,
               .vTotDed = 15,
               .vLiqFor = 885};
  note.agropecuario.guiaTransito = {.UFGuia = "SP", .tpGuia = tpgGTA, .serieGuia = "A1", .nGuia = "000123"};
}

/// Gives the first items of the note one form each of IPI, PIS and COFINS.
void FillFederalTaxes(TNFe& note) {
  // Needs at least four items in the note, as the code reaches for indexes 0 to 3. Amounts here
  // are a percentage of a base: 100 at 6.5 percent is 6.50, and for PISST 90 at 0.65 percent is
  // 0.585, rounded to 0.59.
  TImposto& by_value = note.Det.at(0).Imposto;
  by_value.IPI = {.CNPJProd = kOtherCNPJ,
                  .cSelo = "9710-01",
                  .qSelo = 10,
                  .CST = ipi50,
                  .vBC = 100,
                  .pIPI = 6.5_cur,
                  .vIPI = 6.50_cur};
  by_value.PIS = {.CST = pis01, .vBC = 100, .pPIS = 1.65_cur, .vPIS = 1.65_cur};
  by_value.COFINS = {.CST = cof02, .vBC = 100, .pCOFINS = 7.6_cur, .vCOFINS = 7.60_cur};
  by_value.PISST = {.vBc = 90, .pPis = 0.65_cur, .vPIS = 0.59_cur, .indSomaPISST = ispPISSTCompoe};
  by_value.COFINSST = {.vBC = 80, .pCOFINS = 3, .vCOFINS = 2.40_cur, .indSomaCOFINSST = iscCOFINSSTNaoCompoe};

  // Here the tax is a quantity times a value per unit, with no percentage: 10 units at 0.1234 give
  // 1.234, rounded to 1.23 for the IPI, and 10 at 0.2 give 2 for the PIS.
  TImposto& by_quantity = note.Det.at(1).Imposto;
  by_quantity.IPI = {.cEnq = "301", .CST = ipi99, .qUnid = 10, .vUnid = 0.1234_cur, .vIPI = 1.23_cur};
  by_quantity.PIS = {.CST = pis03, .vPIS = 2, .qBCProd = 10, .vAliqProd = 0.2_cur};
  by_quantity.COFINS = {.CST = cof03, .vCOFINS = 3, .vAliqProd = 0.3_cur, .qBCProd = 10};
  by_quantity.PISST = {.qBCProd = 10, .vAliqProd = 0.4_cur, .vPIS = 4};
  by_quantity.COFINSST = {.qBCProd = 10, .vAliqProd = 0.5_cur, .vCOFINS = 5};

  // The third and fourth items reuse the figures of the first two under other CST codes, so the
  // same numbers have to come out in a different group.
  TImposto& other_by_value = note.Det.at(2).Imposto;
  // Assigning a whole new TImposto resets the groups not named here. The ICMS is read from the old
  // value first, so the item keeps the one its note gave it.
  other_by_value = {.ICMS = other_by_value.ICMS, .IPI = {.CST = ipi53}, .PIS = by_value.PIS, .COFINS = by_value.COFINS};
  other_by_value.PIS.CST = pis49;
  other_by_value.COFINS.CST = cof50;

  TImposto& other_by_quantity = note.Det.at(3).Imposto;
  other_by_quantity = {.ICMS = other_by_quantity.ICMS, .PIS = by_quantity.PIS, .COFINS = by_quantity.COFINS};
  other_by_quantity.PIS.CST = pis99;
  other_by_quantity.COFINS.CST = cof98;
}

// Fills the optional product fields over a plain SampleItem(). Freight, insurance, discount and
// other costs are 1, 2, 3 and 4, so a mix-up between them is visible.
void FillProductDetails(TDetCollectionItem& item) {
  TProd& prod = item.Prod;
  prod.cEAN = prod.cEANTrib = "7891000100103";
  prod.cBarra = "INT-001";
  prod.cBarraTrib = "INT-002";
  prod.NVE = {{"AA0001"}, {"AB0002"}};
  prod.CEST = "1700100";
  prod.indEscala = ieNaoRelevante;
  prod.CNPJFab = kOtherCNPJ;
  prod.cBenef = "SP010001";
  // The credit matches the item: 2.5 percent of its value of 100 is 2.50.
  prod.CredPresumido = {{"SP020002", 2.5, 2.50}};
  prod.tpCredPresIBSZFM = tcpBensCapital;
  prod.EXTIPI = "01";
  // Ten decimals, where SampleItem() has a round 10, so a loss of precision in the unit price
  // would show.
  prod.vUnTrib = 0.1234567891;
  prod.vFrete = 1;
  prod.vSeg = 2;
  prod.vDesc = 3;
  prod.vOutro = 4;
  prod.indBemMovelUsado = tieSim;
  prod.xPed = "PED-42";
  prod.nItemPed = "7";
  prod.nFCI = "B01F70AF-10BF-4B1F-848C-65FF57F616FE";
  item.infAdProd = "Entregar na portaria";
  item.obsCont = {"Cor", "Azul"};
  item.obsFisco = {"Selo", "Conferido"};
}

void FillForeignTrade(TDetCollectionItem& item) {
  TDICollectionItem di{.nDi = "260012345678",
                       .dDi = March(1),
                       .xLocDesemb = "Porto de Santos",
                       .UFDesemb = "SP",
                       .dDesemb = March(4),
                       .vAFRMM = 25,
                       .tpIntermedio = tiContaOrdem,
                       .CNPJ = kOtherCNPJ,
                       .UFTerceiro = "PR",
                       .cExportador = "EXP-1",
                       .adi = {{1, 2, "FAB-9", 1.50_cur, kDrawback}}};
  // Stores a copy of the declaration before di is changed below, so the list ends up with two that
  // differ only in the transport route and in CNPJ against CPF.
  item.Prod.DI = {di};
  di.tpViaTransp = tvCourier;
  di.CNPJ = kCPF;
  item.Prod.DI.push_back(di);
  item.Prod.detExport = {{kDrawback, "000000000000", ReferencedKey(), 10}};
  item.Imposto.II = {100, 5, 12, 0.38_cur};
}

TIBSCBS TaxedInFull() {
  TIBSCBS tax{.CST = cst000, .cClassTrib = "000001"};
  tax.gIBSCBS = {
      .vBC = 100, .vIBS = 0.15, .gIBSUF = {{}, 0.1, 0.10}, .gIBSMun = {{}, 0.05, 0.05}, .gCBS = {{}, 0.9, 0.90}};
  return tax;
}

// Starts from TaxedInFull() and keeps its base of 100 and its vIBS of 0.15. The other amounts are
// mostly distinct markers from 0.01 to 0.19, not results of a calculation, so do not expect them
// to add up.
TIBSCBS TaxedWithReliefs() {
  TIBSCBS tax = TaxedInFull();
  tax.CST = cst515;
  tax.indDoacao = tieSim;
  // The last pair of the inner group is a reduction and the rate left after it: 0.1 less 60
  // percent is 0.04. In the same way 0.05 less 30 percent is 0.035, and 0.9 less 40 percent is
  // 0.54.
  tax.gIBSCBS.gIBSUF = {{{10, 0.01}, {0.02}, {60, 0.04}}, 0.1, 0.03};
  tax.gIBSCBS.gIBSMun = {{{20, 0.05}, {0.06}, {30, 0.035}}, 0.05, 0.07};
  tax.gIBSCBS.gCBS = {{{30, 0.08}, {0.09}, {40, 0.54}}, 0.9, 0.11};
  tax.gIBSCBS.gTribRegular = {cst000, "000001", 0.1, 0.12, 0.05, 0.13, 0.9, 0.14};
  tax.gIBSCBS.gTribCompraGov = {0.2, 0.16, 0.3, 0.17, 0.4, 0.18};
  tax.gEstornoCred = {123456.78, 0.19};
  // On a base of 50, 1 percent is 0.50 and 2 percent is 1. The IBS has its amount in the second
  // place and the CBS in the third, so each tax shows one of the two forms; TaxReformNFe() swaps
  // them for another item.
  tax.gCredPresOper = {.vBCCredPres = 50, .cCredPres = cp03, .gIBSCredPres = {1, 0.50, 0}, .gCBSCredPres = {2, 0, 1}};
  return tax;
}

// Sets both the debit and the credit type whatever the purpose, so the two notes made with it
// differ only in finNFe.
TNFe AdjustmentNFe(TdfeFinalidadeNFe purpose) {
  TNFe note = MinimalNFe();
  note.Ide.finNFe = purpose;
  note.Ide.tpNFDebito = tdMultaJuros;
  note.Ide.tpNFCredito = tcRetorno;
  note.Det[0].Imposto.IBSCBS = TaxedInFull();
  return note;
}

}  // namespace

// The number goes into both the product code and nItem, so it should match the place in the list.
// Quantity 10 at 10 gives 100, and 18 percent ICMS gives 18, which is what the totals of
// MinimalNFe() state for one item.
TDetCollectionItem SampleItem(int number) {
  TDetCollectionItem item;
  item.Prod = {.cProd = "P" + std::to_string(number),
               .nItem = number,
               .xProd = "Caneta azul",
               .NCM = "96081000",
               .CFOP = "5102",
               .uCom = "UN",
               .qCom = 10,
               .vUnCom = 10,
               .vProd = 100,
               .uTrib = "UN",
               .qTrib = 10,
               .vUnTrib = 10};
  item.Imposto.ICMS = {.CST = cst00, .modBC = dbiValorOperacao, .vBC = 100, .pICMS = 18, .vICMS = 18};
  item.Imposto.PIS.CST = pis07;
  item.Imposto.COFINS.CST = cof07;
  return item;
}

// Other notes build on this one, so a change here reaches them all. Number, code and dates are
// constants, which makes repeated calls give the same note. The item, vProd, vNF and the payment
// agree at 100; change them together.
TNFe MinimalNFe() {
  TNFe note;
  note.infNFe.Versao = kLayout400;
  note.Ide = {.cUF = 35,
              .cNF = 48291375,
              .natOp = "Venda",
              .modelo = kModeloNFe,
              .serie = 1,
              .nNF = 1001,
              .dEmi = March(10, 14, 30),
              .tpNF = tnSaida,
              .cMunFG = kSaoPaulo,
              .tpImp = tiRetrato,
              .tpAmb = taHomologacao,
              .indPres = pcPresencial,
              .verProc = "1.0"};
  note.Emit = {.CNPJCPF = std::string(kSampleIssuerCNPJ),
               .xNome = "Comercio Exemplo Ltda",
               .EnderEmit = Address("Rua das Flores"),
               .IE = "110042490114"};
  note.Dest = {.CNPJCPF = kOtherCNPJ,
               .xNome = "Cliente Exemplo SA",
               .EnderDest = Address("Avenida Paulista"),
               .IE = "110042490114"};
  note.Det = {SampleItem(1)};
  note.Total.ICMSTot = {.vBC = 100, .vICMS = 18, .vProd = 100, .vNF = 100};
  note.Transp.modFrete = mfSemFrete;
  note.pag.push_back({.vPag = 100});
  return note;
}

// Replaces the buyer whole, which drops the CNPJ, name and address from MinimalNFe() and leaves an
// unidentified consumer. FullNFCe() puts a CPF and a name back.
TNFe MinimalNFCe() {
  TNFe note = MinimalNFe();
  note.Ide.modelo = kModeloNFCe;
  note.Ide.tpImp = tiNFCe;
  note.Ide.indFinal = cfConsumidorFinal;
  note.Dest = {.indIEDest = inNaoContribuinte};
  return note;
}

// Fills the fields of several tax situations at once, so a layout that writes a field outside its
// group is caught. The amounts and quantities run from 101 to 133 without a repeat and do not
// follow from the rates: 101 at 18 percent is not 102. Give a new field an unused number. CST and
// CSOSN are left to the caller.
TICMS FilledICMS() {
  return {.orig = oeEstrangeiraImportacaoDireta,
          .modBC = dbiValorOperacao,
          .pRedBC = 41.6667_cur,
          .cBenefRBC = "SP030003",
          .vBC = 101,
          .pICMS = 18,
          .vICMS = 102,
          .vBCFCP = 103,
          .pFCP = 1,
          .vFCP = 104,
          .vICMSOp = 105,
          .pDif = 33.33_cur,
          .vICMSDif = 106,
          .pFCPDif = 2,
          .vFCPDif = 107,
          .vFCPEfet = 108,
          .modBCST = dbisMargemValorAgregado,
          .pMVAST = 71.7812_cur,
          .pRedBCST = 3,
          .vBCST = 109,
          .pICMSST = 4,
          .vICMSST = 110,
          .vBCFCPST = 111,
          .pFCPST = 5,
          .vFCPST = 112,
          .vBCSTDest = 113,
          .vICMSSTDest = 114,
          .vBCSTRet = 115,
          .pST = 6,
          .vICMSSubstituto = 116,
          .vICMSSTRet = 117,
          .vBCFCPSTRet = 118,
          .pFCPSTRet = 7,
          .vFCPSTRet = 119,
          .pRedBCEfet = 8,
          .vBCEfet = 120,
          .pICMSEfet = 9,
          .vICMSEfet = 121,
          .vICMSDeson = 122,
          .motDesICMS = mdiOutros,
          .indDeduzDeson = tieSim,
          .vICMSSTDeson = 123,
          .motDesICMSST = mdiOrgaoFomento,
          .pCredSN = 2.56_cur,
          .vCredICMSSN = 124,
          .qBCMono = 125,
          .adRemICMS = 1.22_cur,
          .vICMSMono = 126,
          .qBCMonoReten = 127,
          .adRemICMSReten = 1.33_cur,
          .vICMSMonoReten = 128,
          .pRedAdRem = 10,
          .motRedAdRem = motOutros,
          .vICMSMonoOp = 129,
          .vICMSMonoDif = 130,
          .qBCMonoDif = 133,
          .adRemICMSDif = 1.55_cur,
          .qBCMonoRet = 131,
          .adRemICMSRet = 1.44_cur,
          .vICMSMonoRet = 132};
}

// Covers the groups outside the items and keeps the single plain item of MinimalNFe(). The
// contingency date and reason are set along with the emission type, as they explain why that type
// was used.
TNFe NFeWithEveryHeaderGroup() {
  TNFe note = MinimalNFe();
  TIde& ide = note.Ide;
  ide.dSaiEnt = March(11, 8);
  ide.dPrevEntrega = March(15);
  ide.cMunFGIBS = kSaoPaulo;
  ide.indIntermed = iiOperacaoComIntermediador;
  ide.tpEmis = teFSDA;
  ide.dhCont = March(10, 9);
  ide.xJust = "Sem acesso ao autorizador";
  FillReferences(ide);
  FillParties(note);
  // Filled by position with 1 to 29, so each total has its own value and the order of fields in
  // the struct matters. The withheld taxes below go on with 31 to 37. This replaces the totals
  // that matched the item.
  note.Total.ICMSTot = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15,
                        16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29};
  note.Total.retTrib = {31, 32, 33, 34, 35, 36, 37};
  FillTransport(note.Transp);
  // The invoice is 110 less a discount of 10, which leaves 100, and the two instalments of 40 and
  // 60 pay exactly that.
  note.Cobr = {.Fat = {"F-1001", 110, 10, 100}, .Dup = {{"001", March(20), 40}, {"002", March(30), 60}}};
  note.pag.push_back(CardPayment());
  note.pag.vTroco = 60;
  FillClosingGroups(note);
  return note;
}

// One item for each CST in the list, in that order, all from the same full ICMS. The list must
// keep at least four entries, as FillFederalTaxes() changes the first four items and can run only
// after the loop.
TNFe NFeWithEveryTaxGroup() {
  TNFe note = WithoutItems();
  for (const TCSTIcms cst : {cst00, cst02, cst10, cst15, cst20, cst30, cst40, cst41, cst50, cst51, cst53, cst60, cst61,
                             cst70, cst90, cstPart10, cstPart90, cstRep41, cstRep60}) {
    // The chained assignment makes icms refer to the field stored in the item, not to a copy, so
    // the changes below reach the note.
    TICMS& icms = AddItem(note).Imposto.ICMS = FilledICMS();
    icms.CST = cst;
    if (OneOf(cst, cstPart10, cstPart90)) {
      icms.UFST = "PR";
      icms.pBCOp = 40;
      // The shared group has no place for the own fund and the exemptions.
      icms.vBCFCP = icms.pFCP = icms.vFCP = icms.vICMSDeson = icms.vICMSSTDeson = 0;
    }
    // Only tax passed on owes the state of destination.
    if (OneOf(cst, cst41, cst60)) icms.vBCSTDest = icms.vICMSSTDest = 0;
  }
  FillFederalTaxes(note);
  TDetCollectionItem& first = note.Det.front();
  first.Imposto.vTotTrib = 31.45_cur;
  // The figures belong together: 100 at the difference between 19 and 12 percent gives 7, and 90
  // at 2 percent gives 1.80.
  first.Imposto.ICMSUFDest = {100, 90, 2, 19, 12, 100, 1.80_cur, 7, 0.50_cur};
  first.pDevol = 50;
  first.vIPIDevol = 3.25_cur;
  // Wagon, barge and road vehicle exclude one another in the layout, so this note has the wagon,
  // SimplesNFe() the barge and the header note the vehicle.
  note.Transp.vagao = "V-12";
  return note;
}

// The counterpart of NFeWithEveryTaxGroup() for CSOSN: one item for each code, with the issuer's
// CRT set to match, since these codes belong to that regime.
TNFe SimplesNFe() {
  TNFe note = WithoutItems();
  note.Emit.CRT = crtSimplesNacional;
  for (const TCSOSNIcms csosn :
       {csosn101, csosn102, csosn103, csosn201, csosn202, csosn203, csosn300, csosn400, csosn500, csosn900}) {
    TICMS& icms = AddItem(note).Imposto.ICMS = FilledICMS();
    icms.CSOSN = csosn;
  }
  // Pickup and delivery have only an address and a document here, without the name, e-mail and
  // registration that FillParties() gives them.
  note.Retirada = {Address("Rua do Sitio"), kCPF};
  note.Entrega = {Address("Rua da Filial"), kOtherCNPJ};
  note.Transp.Transporta.CNPJCPF = kCPF;
  note.Transp.balsa = "B-3";
  return note;
}

// Gives each kind of goods an item of its own, because the vehicle, medicine, weapon, fuel and
// RECOPI groups are alternatives within a product.
TNFe NFeWithSpecialGoods() {
  TNFe note = WithoutItems();
  note.Ide.idDest = doExterior;
  // A foreign buyer is known by idEstrangeiro in place of a CNPJ or CPF, and the address leaves
  // city, state and postal code at their defaults.
  note.Dest = {
      .idEstrangeiro = "AR-20304050",
      .xNome = "Importadora del Sur",
      .EnderDest = {.xLgr = "Calle Mayor", .nro = "7", .xBairro = "Centro", .cPais = 639, .xPais = "ARGENTINA"},
      .indIEDest = inNaoContribuinte};
  note.exporta = {.UFSaidaPais = "SP", .xLocExporta = "Porto de Santos", .xLocDespacho = "Terminal 2"};
  note.agropecuario.defensivo = {{"R-2026-15", kCPF}};

  FillProductDetails(AddItem(note));
  FillForeignTrade(AddItem(note));
  AddItem(note).Prod.veicProd = {.tpOP = toVendaDireta,
                                 .chassi = "9BWZZZ377VT004251",
                                 .cCor = "01",
                                 .xCor = "Branco",
                                 .pot = "116",
                                 .Cilin = "1598",
                                 .pesoL = "1100",
                                 .pesoB = "1500",
                                 .nSerie = "004251",
                                 .tpComb = "16",
                                 .nMotor = "M123456",
                                 .CMT = "0001.9000",
                                 .dist = "2467",
                                 .anoMod = 2027,
                                 .anoFab = 2026,
                                 .tpPint = "S",
                                 .tpVeic = 6,
                                 .espVeic = 1,
                                 .VIN = "N",
                                 .condVeic = cvSemiAcabado,
                                 .cMod = "115601",
                                 .cCorDENATRAN = "04",
                                 .lota = 5,
                                 .tpRest = 9};
  TProd& medicine = AddItem(note).Prod;
  medicine.rastro = {{"L2603", 10.5_cur, March(1), DateTime(2028, 3, 1), "AG-1"}};
  medicine.infProdNFF = {.cProdFisco = "12345678901234", .cOperNFF = "101"};
  medicine.infProdEmb = {.xEmb = "CX", .qVolEmb = 12.5_cur, .uEmb = "ML"};
  medicine.med = {{.cProdANVISA = "ISENTO",
                   .xMotivoIsencao = "RDC 199",
                   .nLote = "L2603",
                   .qLote = 10,
                   .dFab = March(1),
                   .dVal = DateTime(2028, 3, 1),
                   .vPMC = 19.90_cur}};
  AddItem(note).Prod.arma = {{taUsoRestrito, "S-1", "C-2", "Pistola calibre 9"}};
  // The parts agree with each other: CIDE is 10 at 0.1, which gives 1, and the pump readings
  // 1000.123 and 1010.123 lie 10 apart, the quantity of the item.
  AddItem(note).Prod.comb = {.cProdANP = 210203001,
                             .descANP = "GLP",
                             .pGLP = 100,
                             .pGNn = 45.5_cur,
                             .vPart = 4.20_cur,
                             .CODIF = "12345",
                             .qTemp = 9.9876_cur,
                             .UFcons = "SP",
                             .CIDE = {10, 0.1_cur, 1},
                             .encerrante = {1, 2, 3, 1000.123_cur, 1010.123_cur},
                             .pBio = 14,
                             .origComb = {{iiImportado, 35, 100}}};
  AddItem(note).Prod.nRECOPI = "20260310143000123491";
  return note;
}

// The CPF and the series go together, as series from 920 are meant for issuers who are natural
// persons. The service tax is 5.01 and not 5, so it cannot be mistaken for the rate. The item
// keeps the ICMS from SampleItem() beside the ISSQN.
TNFe ServiceNFe() {
  TNFe note = MinimalNFe();
  note.Ide.serie = 920;
  note.Emit.CNPJCPF = kCPF;
  note.Det[0].Imposto.ISSQN = {.vBC = 100,
                               .vAliq = 5,
                               .vISSQN = 5.01_cur,
                               .cMunFG = kSaoPaulo,
                               .cListServ = "14.01",
                               .vDeducao = 1,
                               .vOutro = 2,
                               .vDescIncond = 3,
                               .vDescCond = 4,
                               .vISSRet = 6,
                               .indISS = iiIsencao,
                               .cServico = "1401",
                               .cMun = 4106902,
                               .cPais = 1058,
                               .nProcesso = "P-9",
                               .indIncentivo = iiNao};
  note.Total.ISSQNtot = {100, 90, 5, 0.65_cur, 3, March(9), 1, 2, 7, 4, 6, RTISSEstimativa};
  return note;
}

// Gives each form of the IBS and CBS groups its own item, chosen by CST. Each item is finished
// before the next one is added, so no reference into the list is used after it grows.
TNFe TaxReformNFe() {
  TNFe note = WithoutItems();
  note.Ide.gCompraGov = {tcgEstados, 10, togFornecimento};
  note.Ide.gPagAntecipado = {{ReferencedKey()}};

  TDetCollectionItem& first = AddItem(note);
  first.Imposto.ISel = {cstis000, "000001", 100, 0.1234, 1.5, "UN", 10, 0.12};
  first.Imposto.IBSCBS = TaxedWithReliefs();
  first.vItem = 101.17_cur;
  first.DFeReferenciado = {ReferencedKey(), 2};

  TIBSCBS& suspended = AddItem(note).Imposto.IBSCBS = TaxedWithReliefs();
  // Exchanges the two credits, so that the IBS now has its amount in the third place and the CBS
  // in the second. Together with the first item, both taxes appear in both forms.
  std::swap(suspended.gCredPresOper.gIBSCredPres, suspended.gCredPresOper.gCBSCredPres);
  TIBSCBS& free_zone = AddItem(note).Imposto.IBSCBS = TaxedInFull();
  free_zone.gCredPresIBSZFM = {DateTime(2026, 2, 1), tcpBensIntermediarios, 9.03};
  AddItem(note).Imposto.IBSCBS = {
      .CST = cst620,
      .cClassTrib = "620001",
      .gIBSCBSMono = {{10, 0.1, 0.2, 1, 2}, {11, 0.3, 3, 0.4, 4}, {12, 0.5, 5, 0.6, 6}, {70, 7, 80, 8}, 9, 13}};
  AddItem(note).Imposto.IBSCBS = {.CST = cst800, .cClassTrib = "800001", .gTransfCred = {14, 15}};
  AddItem(note).Imposto.IBSCBS = {
      .CST = cst811, .cClassTrib = "811001", .gAjusteCompet = {DateTime(2026, 1, 1), 16, 17}};
  // Has a CST and a class but no tax group at all, the case where nothing may follow those two
  // codes.
  AddItem(note).Imposto.IBSCBS = {.CST = cst410, .cClassTrib = "410001"};

  note.Total.ISTot = {0.12};
  // After the base of 300 the fields count from 1 to 22 by position, so a total read from or
  // written to the wrong place is noticed. They are not sums of the items.
  note.Total.IBSCBSTot = {
      300, {{1, 2, 3}, {4, 5, 6}, 7, 8, 9}, {10, 11, 12, 13, 14}, {15, 16, 17, 18, 19, 20}, {21, 22}};
  note.Total.vNFTot = 723.45;
  return note;
}

// Adds an identified buyer, a second payment and the supplement to the consumer note.
TNFe FullNFCe() {
  TNFe note = MinimalNFCe();
  note.Dest.CNPJCPF = kCPF;
  note.Dest.xNome = "Maria Souza";
  // Lowers the first payment from 100 to 50 so that, with 60 by card and 10 of change, the total
  // paid is still 100.
  note.pag.front().vPag = 50;
  note.pag.push_back(CardPayment());
  note.pag.vTroco = 10;
  // The QR text is put together from fixed parts and the referenced key, not from this note's own
  // key, so it stays the same if the note changes.
  note.infNFeSupl = {
      "https://www.homologacao.nfce.fazenda.sp.gov.br/qrcode?p=" + ReferencedKey() + "|2|2|1|" + std::string(40, 'A'),
      "https://www.homologacao.nfce.fazenda.sp.gov.br/consulta"};
  return note;
}

// Builds the notes anew on each call, so a test may change what it gets without affecting others.
// Add a new sample here to have it included wherever the whole list is used.
std::vector<SampleNote> SampleNotes() {
  return {
      {"MinimalNFe", MinimalNFe()},       {"MinimalNFCe", MinimalNFCe()},      {"Header", NFeWithEveryHeaderGroup()},
      {"Taxes", NFeWithEveryTaxGroup()},  {"Simples", SimplesNFe()},           {"SpecialGoods", NFeWithSpecialGoods()},
      {"Service", ServiceNFe()},          {"TaxReform", TaxReformNFe()},       {"FullNFCe", FullNFCe()},
      {"Debit", AdjustmentNFe(fnDebito)}, {"Credit", AdjustmentNFe(fnCredito)}};
}

// Takes the note by value, so anything the writer changes while generating stays out of the
// caller's note. The document is read only after GerarXml() has filled it.
std::string XmlOf(TNFe note) {
  TNFeXmlWriter writer(note);
  writer.GerarXml();
  return writer.Document.Xml();
}

// The reader works on the local note, which LerXml() fills, so the text must be set before that
// call and the note returned after it. A note passed through XmlOf() and then through here can be
// compared with the one it came from.
TNFe NoteOf(std::string_view xml) {
  TNFe note;
  TNFeXmlReader reader(note);
  reader.Arquivo = xml;
  reader.LerXml();
  return note;
}

}  // namespace zarvo::test
