/*
 * Builds the manifests and the event that the tests share, from fixed values, so that keys and
 * texts are the same in each run. FullMDFe starts from MinimalMDFe, fills the group of the chosen
 * modal, then adds the documents, totals and remaining groups. The access keys come from Key,
 * whose state, date, series and numeric code have to match what MinimalMDFe puts in Ide. Payments
 * serves both the road group and the event, so a change to it reaches the tests of both.
 */
#include "mdfe/sample_manifests.h"

#include "dfe/validation/access_key.h"

namespace zarvo::test {
namespace {

using namespace mdfe;

constexpr int kSaoPaulo = 3550308;
constexpr int kRioDeJaneiro = 3304557;
// Used for Ide.nMDF and for SampleManifestKey, so that the number and the key agree.
constexpr int kNumber = 123;
// The check digits of these numbers hold, and a changed digit needs new ones. For 11444777000161
// the first weighted sum is 214, the remainder by 11 is 5, and 11 - 5 gives the 6.
constexpr const char* kOtherCnpj = "11444777000161";
constexpr const char* kCpf = "52998224725";
constexpr const char* kOtherCpf = "11144477735";

DateTime Issued() { return {2026, 3, 5, 8, 30}; }

// Only the model and the number vary, so two documents of one model need different numbers to get
// different keys. The calls below use model 57 for CT-e, 55 for NF-e and 58 for manifests.
std::string Key(int model, int number) {
  return GerarChaveAcesso(35, Issued(), kManifestIssuerCnpj, 1, number, 1, 73519264, model);
}

// Each payment identifies its payer in another way (CNPJ, CPF, foreign id) and is paid in another
// way (bank account, PIX, CNPJIPEF). The sums agree: in the first, 150.5 + 2849.5 gives the
// contract value of 3000, and so do the advance of 1000 and the instalments of 1200 and 800. Tests
// count on there being three payments, with two components and two instalments in the first.
std::vector<TinfPagCollectionItem> Payments() {
  return {{.xNome = "Embarcador Paulista Ltda",
           .CNPJCPF = kOtherCnpj,
           .Comp = {{tcValePedagio, 150.5}, {tcOutros, 2849.5, "Frete e estadia"}},
           .vContrato = 3000,
           .indPag = ipPrazo,
           .vAdiant = 1000,
           .indAntecipaAdiant = tiSim,
           .infPrazo = {{1, {2026, 4, 5}, 1200}, {2, {2026, 5, 5}, 800}},
           .tpAntecip = taPermiteAntecipar,
           .infBanc = {.codBanco = "001", .codAgencia = "1234"}},
          {.CNPJCPF = kCpf,
           .Comp = {{tcImpostos, 10}},
           .vContrato = 10,
           .indAltoDesemp = tiNao,
           .infBanc = {.PIX = "frete@example.com"}},
          {.idEstrangeiro = "AR12345678",
           .Comp = {{tcDespesas, 20}},
           .vContrato = 20,
           .indAltoDesemp = tiNao,
           .infBanc = {.CNPJIPEF = kOtherCnpj}}};
}

// Expects a truck that MinimalMDFe has begun: its plate, tare, wheel and body types are not set
// here.
void FillRoad(Trodo& rodo) {
  rodo.infANTT = {.RNTRC = "12345678",
                  .infCIOT = {{"123456789012", kOtherCnpj}, {"210987654321", kCpf}},
                  .infContratante = {{"Embarcador Paulista Ltda", kOtherCnpj, "", {"CT-2026/17", 90000}},
                                     {.idEstrangeiro = "AR12345678"}},
                  .valePed = {{{kOtherCnpj, std::string(kManifestIssuerCnpj), "98765", 150.5, tvpTAG},
                               {kOtherCnpj, kCpf, "98766", 20}},
                              tcVeicCom5Eixos},
                  .infPag = Payments()};

  TveicTracao& truck = rodo.veicTracao;
  truck.cInt = "CAV-01";
  truck.RENAVAM = "12345678901";
  truck.capKG = 30000;
  truck.capM3 = 90;
  truck.prop = {kCpf, "87654321", "Joaquim Proprietario", "", "SP", tpTACIndependente};
  // Joins the driver that MinimalMDFe gave, which makes two.
  truck.condutor.push_back({"Maria Condutora", kOtherCpf});
  truck.UF = "SP";

  // The first trailer has an owner of its own and the second has none, so both forms get written.
  rodo.veicReboque = {{"REB-01",
                       "DEF4G56",
                       "10987654321",
                       7500,
                       42500,
                       100,
                       {kOtherCnpj, "11223344", "Locadora de Carretas Ltda", "110042490114", "SP", tpOutros},
                       tcSider,
                       "SP"},
                      {.placa = "GHI7J89", .tara = 7000, .capKG = 40000, .tpCar = tcAberta}};
  rodo.codAgPorto = "AG2026030500001";
  rodo.lacRodo = {{"LR-1"}, {"LR-2"}};
}

Taquav Waterway() {
  return {.CNPJAgeNav = kOtherCnpj,
          .irin = "PPAB",
          .tpEmb = "08",
          .cEmbar = "NAV0001",
          .xEmbar = "Estrela do Mar",
          .nViagem = "42",
          .cPrtEmb = "BRSSZ",
          .cPrtDest = "BRRIO",
          .prtTrans = "Porto de Sao Sebastiao",
          .tpNav = tnCabotagem,
          .infTermCarreg = {{"BRSSZ001", "Terminal Um"}},
          .infTermDescarreg = {{"BRRIO002", "Terminal Dois"}},
          .infEmbComb = {{"BAL0001", "Balsa Azul"}},
          .infUnidCargaVazia = {{"MSCU7654321", ucPallet}},
          .infUnidTranspVazia = {{"JKL0M12", utRodoReboque}},
          .MMSI = "710000001"};
}

// The values go by position, so a new order of the fields in Tferrov or its wagons would move
// them, without an error where the types still fit. The 2 is the count of wagons in the list after
// it.
Tferrov Train() {
  return {"TRM0042", {2026, 3, 5, 11, 0},
          "ZSP",     "ZRJ",
          2,         {{80.5, 79.25, "GDT", "ABC", 1234567, 1, 60.125}, {70, 68, "", "ABD", 7654321, 0, 50}}};
}

void FillDocuments(TinfMunDescargaCollectionItem& town) {
  // The unit has the plate of the first trailer in FillRoad and holds one container, which gives
  // lists nested in lists.
  const std::vector<TinfUnidTranspCollectionItem> units = {
      {utRodoReboque, "DEF4G56", {{"LT-1"}}, {{ucContainer, "MSCU1234567", {{"LC-1"}, {"LC-2"}}, 12.5}}, 25}};
  const std::vector<TPeriCollectionItem> goods = {{"1203", "Gasolina", "3", "II", "5000 L", "25 tambores"}};
  const std::string barcode = "123456789012345678901234567890123456";

  // Replaces the CT-e of MinimalMDFe. The first document of each kind has the same goods and
  // units, which is why they cannot share one place in INI text; a second one has only its key.
  // The NF-e named inside the CT-e is number 9, apart from the town's own 1 and 2.
  town.infCTe = {{Key(57, 1), barcode, "1", units, goods, {10, 4}, tieSim, {{Key(55, 9)}}}, {.chCTe = Key(57, 2)}};
  town.infNFe = {{Key(55, 1), barcode, "1", units, goods}, {.chNFe = Key(55, 2)}};
  town.infMDFeTransp = {{Key(58, 1), "1", units, goods}};
}

}  // namespace

TMDFe MinimalMDFe() {
  TMDFe manifest;
  manifest.infMDFe.versao = kLayout300;
  manifest.Ide = {.cUF = 35,
                  .tpAmb = taHomologacao,
                  .modelo = "58",
                  .serie = 1,
                  .nMDF = kNumber,
                  .cMDF = 73519264,
                  .dhEmi = Issued(),
                  .verProc = "Zarvo 1.0",
                  .UFIni = "SP",
                  .UFFim = "RJ",
                  .infMunCarrega = {{kSaoPaulo, "São Paulo"}}};
  // CEP is held as a number, so the postal code 01001000 loses its leading zero and stands here
  // with seven digits.
  manifest.emit = {.CNPJCPF = std::string(kManifestIssuerCnpj),
                   .IE = "110042490114",
                   .xNome = "Transportes Exemplo Ltda",
                   .enderEmit = {.xLgr = "Avenida das Nações",
                                 .nro = "1500",
                                 .xBairro = "Centro",
                                 .cMun = kSaoPaulo,
                                 .xMun = "São Paulo",
                                 .CEP = 1001000,
                                 .UF = "SP"}};

  TveicTracao& truck = manifest.rodo.veicTracao;
  truck.placa = "ABC1D23";
  truck.tara = 9000;
  truck.condutor = {{"João Motorista", kCpf}};
  truck.tpRod = trCavaloMecanico;
  truck.tpCar = tcFechada;

  // One CT-e, to agree with the qCTe of 1 in the totals.
  manifest.infDoc.infMunDescarga = {{kRioDeJaneiro, "Rio de Janeiro", {{.chCTe = Key(57, 1)}}}};
  manifest.tot = {.qCTe = 1, .vCarga = 15000.75, .cUnid = uKG, .qCarga = 1250.5};
  return manifest;
}

TMDFe FullMDFe(TModalMDFe modal) {
  // The truck of MinimalMDFe stays in rodo for the other modals too; only a road manifest gets the
  // rest of that group.
  TMDFe manifest = MinimalMDFe();
  manifest.Ide.modal = modal;
  manifest.Ide.tpTransp = ttETC;
  manifest.Ide.infMunCarrega.push_back({3509502, "Campinas"});
  manifest.Ide.infPercurso = {{"MG"}};
  manifest.Ide.dhIniViagem = {2026, 3, 5, 10, 0};
  manifest.Ide.indCanalVerde = tiSim;
  manifest.emit.xFant = "Exemplo Cargas";
  manifest.emit.enderEmit.xCpl = "Galpão 2";
  manifest.emit.enderEmit.fone = "1133334444";
  manifest.emit.enderEmit.email = "cargas@example.com";

  switch (modal) {
    case moRodoviario: FillRoad(manifest.rodo); break;
    case moAereo: manifest.aereo = {"PR", "GTA", "AB1234", "GRU", "GIG", {2026, 3, 5}}; break;
    case moAquaviario: manifest.aquav = Waterway(); break;
    case moFerroviario: manifest.ferrov = Train(); break;
  }
  // The town gets all three kinds of document whatever the modal. The totals count those that the
  // manifest is to carry: 2 CT-e, or 2 NF-e and 1 manifest on the waterway.
  FillDocuments(manifest.infDoc.infMunDescarga.front());
  manifest.tot.qCTe = 2;
  if (modal == moAquaviario) {
    manifest.Ide.tpEmit = teTranspCargaPropria;
    manifest.tot.qCTe = 0;
    manifest.tot.qNFe = 2;
    manifest.tot.qMDFe = 1;
  }

  manifest.seg = {
      {rsTomadorServico, kOtherCnpj, "Seguradora Exemplo", "00000000000191", "AP-778899", {{"AV-1"}, {"AV-2"}}}};
  // One place is given by its CEP and the other by coordinates, so both forms are covered.
  manifest.prodPred = {tcPerigosaGranelLiquido, "Gasolina comum",
                       "7891234567895",         "27101259",
                       {.CEP = 1001000},        {.latitude = -22.906847, .longitude = -43.172896}};
  manifest.lacres = {{"LM-1"}, {"LM-2"}};
  manifest.autXML = {{kOtherCnpj}, {kCpf}};
  // The & in the second text has to be escaped in the XML and come back unchanged.
  manifest.infAdic = {"Regime especial 12/2026", "Entregar na doca 3 & avisar a portaria"};
  manifest.infRespTec = {kOtherCnpj, "Ana Desenvolvedora", "suporte@example.com", "1155556666"};
  manifest.infSolicNFF = {"Pedido 42 do aplicativo do fisco"};
  manifest.infPAA = {kOtherCnpj, {"c2lnbmF0dXJl", {"bW9kdWx1cw==", "AQAB"}}};
  manifest.infMDFeSupl.qrCodMDFe =
      "https://dfe-portal.svrs.rs.gov.br/mdfe/qrCode?chMDFe=" + SampleManifestKey() + "&tpAmb=2";
  return manifest;
}

std::string SampleManifestKey() { return Key(58, kNumber); }

TInfEvento SampleManifestEvent(TdfeTpEvento type) {
  TInfEvento event;
  event.tpAmb = taHomologacao;
  event.CNPJCPF = kManifestIssuerCnpj;
  event.chDFe = SampleManifestKey();
  // The day after Issued(), so that the event follows its manifest.
  event.dhEvento = {2026, 3, 6, 14, 7, 9};
  event.tpEvento = type;
  event.nSeqEvento = 1;
  // Filled whole, whatever the type. Its NF-e are numbers 3 and 4, which are new beside the 1 and
  // 2 of FillDocuments, as suits an event that adds documents.
  event.detEvento = {.nProt = std::string(kManifestProtocol),
                     .xJust = "Viagem cancelada pelo embarcador",
                     .dtEnc = {2026, 3, 6},
                     .cUF = 33,
                     .cMun = kRioDeJaneiro,
                     .xNome = "Maria Condutora",
                     .CPF = kOtherCpf,
                     .cMunCarrega = kSaoPaulo,
                     .xMunCarrega = "São Paulo",
                     .infDoc = {{kRioDeJaneiro, "Rio de Janeiro", Key(55, 3)}, {3303302, "Niterói", Key(55, 4)}},
                     .infViagens = {3, 2},
                     .infPag = Payments()};
  return event;
}

}  // namespace zarvo::test
