/*
 * Builds the CT-e documents that tests write, read and compare. Small helpers fill one part each;
 * the Minimal functions join them into the least a form needs, and the Full functions start from a
 * minimal document and complete or replace its groups, so their order of calls matters.
 * EverySampleCTe gathers the documents by layout version, each with a name for failure messages.
 * WriteCTe and ReadCTe are the way into XML and back, and SampleAccessKey supplies the keys by
 * which documents refer to others.
 */
#include "cte/sample_documents.h"

#include <utility>

#include "cte/xml/ZUZeCTe.XmlReader.h"
#include "cte/xml/ZUZeCTe.XmlWriter.h"
#include "dfe/validation/access_key.h"

namespace zarvo::test {

using namespace cte;

namespace {

// Shared by the parties below. The supplier's number also goes into the sample access keys,
// whereas the issuer of the documents has kCarrierCnpj.
constexpr const char* kCustomerCnpj = "11444777000161";
constexpr const char* kSupplierCnpj = "34028316000103";
constexpr const char* kCpf = "52998224725";
constexpr const char* kRegistrationSP = "110042490114";

DateTime Day(int day) { return {2026, 3, day}; }
// A time without a day, counted in seconds from the default DateTime: 18:30 is 1110 minutes or
// 66600 seconds. Hour(0) therefore equals a default DateTime.
DateTime Hour(int hour, int minute = 0) { return DateTime().PlusSeconds((hour * 60 + minute) * 60); }

// Parties

TPostalAddress SaoPaulo() {
  return {.xLgr = "Avenida Paulista",
          .nro = "1000",
          .xBairro = "Bela Vista",
          .cMun = 3550308,
          .xMun = "Sao Paulo",
          .CEP = 1310100,
          .UF = "SP"};
}

TPostalAddress Curitiba() {
  return {.xLgr = "Rua das Flores",
          .nro = "25",
          .xCpl = "Fundos",
          .xBairro = "Centro",
          .cMun = 4106902,
          .xMun = "Curitiba",
          .CEP = 80020000,
          .UF = "PR"};
}

TEndereco InBrazil(const TPostalAddress& address) { return {address, 1058, "Brasil"}; }

// Sets what the party types share. The address is left to the caller, because its field has
// another name in each type.
void Name(TParty& party, const char* number, const char* name) {
  party.CNPJCPF = number;
  party.xNome = name;
}

void AddContact(TParty& party, const char* registration) {
  party.IE = registration;
  party.fone = "1133334444";
  party.email = "fiscal@example.com";
}

void AddSenderAndAddressee(TCTe& cte) {
  Name(cte.rem, kSupplierCnpj, "Industria Remetente SA");
  cte.rem.enderReme = InBrazil(SaoPaulo());
  Name(cte.dest, kCustomerCnpj, "Comercio Destinatario Ltda");
  cte.dest.enderDest = InBrazil(Curitiba());
}

// Adds to the parties already named by AddSenderAndAddressee and leaves their numbers, names and
// addresses alone.
void CompleteSenderAndAddressee(TCTe& cte) {
  AddContact(cte.rem, kRegistrationSP);
  cte.rem.xFant = "Remetente";
  AddContact(cte.dest, "ISENTO");
  cte.dest.ISUF = "100698107";
}

void AddTaker(TCTe& cte) {
  Name(cte.toma, kCustomerCnpj, "Tomador do Servico Ltda");
  cte.toma.enderToma = InBrazil(SaoPaulo());
}

// The choice of taker is stored in two places, and both are set to tmOutros so that they agree
// with the party filled in below.
void AddThirdPartyTaker(TIde& ide) {
  ide.toma03.Toma = ide.toma4.toma = tmOutros;
  Name(ide.toma4, kCpf, "Maria da Silva");
  AddContact(ide.toma4, "ISENTO");
  ide.toma4.xFant = "Dona Maria";
  ide.toma4.enderToma = InBrazil(Curitiba());
}

// What the forms have in common

TCTe Issued(int modelo, TVersaoCTe versao) {
  // The start of the forms here. Number, code and date are fixed, so that the same arguments give
  // the same document on each run. Route, parties and price are left to the callers, as not all
  // forms have them.
  TCTe cte;
  cte.infCTe.versao = VersaoCTeToDbl(versao);
  TIde& ide = cte.ide;
  ide.cUF = 35;
  ide.cCT = 40718293;
  ide.CFOP = 6353;
  ide.natOp = "Prestacao de servico de transporte";
  ide.modelo = modelo;
  ide.serie = 1;
  ide.nCT = 123;
  ide.dhEmi = DateTime(2026, 3, 10, 14, 30);
  ide.tpImp = tiRetrato;
  ide.tpAmb = taHomologacao;
  ide.verProc = "1.0";
  ide.cMunEnv = 3550308;
  ide.xMunEnv = "Sao Paulo";
  ide.UFEnv = "SP";
  ide.retira = rtNao;
  // Replaces the whole issuer, so additions such as the trade name must come later. The tax regime
  // is given in layout 4.00 only.
  cte.emit = {.CNPJ = std::string(kCarrierCnpj),
              .IE = kRegistrationSP,
              .xNome = "Transportadora Exemplo Ltda",
              .enderEmit = {SaoPaulo(), ""},
              .CRT = versao == ve400 ? crtRegimeNormal : crtNenhum};
  return cte;
}

void AddRoute(TIde& ide) {
  ide.cMunIni = 3550308;
  ide.xMunIni = "Sao Paulo";
  ide.UFIni = "SP";
  ide.cMunFim = 4106902;
  ide.xMunFim = "Curitiba";
  ide.UFFim = "PR";
}

// The price and its tax agree: 12 percent of 1500 is 180.
void AddPrice(TCTe& cte) {
  cte.vPrest.vTPrest = cte.vPrest.vRec = 1500;
  cte.imp.ICMS.ICMS00 = {.vBC = 1500, .pICMS = 12, .vICMS = 180};
}

// The two parts add up to the price set by AddPrice: 1379.5 and 120.5 make 1500.
std::vector<TCompCollectionItem> PriceComponents() { return {{"Frete peso", 1379.5_cur}, {"Pedagio", 120.5_cur}}; }

TInfCarga Cargo() { return {.vCarga = 25000, .proPred = "Pecas de maquinas", .infQ = {{uKG, "02", 1250.1234_cur}}}; }

// Appends a second quantity to the one from Cargo, so it must run after the cargo has been
// assigned and only once.
void CompleteCargo(TInfCarga& cargo) {
  cargo.xOutCat = "Caixas";
  cargo.infQ.push_back({uUNIDADE, "99", 40});
  cargo.vCargaAverb = 26000.75_cur;
}

TInfNFeCollectionItem Invoice(int number) {
  TInfNFeCollectionItem invoice;
  invoice.chave = SampleAccessKey(55, number);
  return invoice;
}

TCobr Billing() {
  // The figures fit together: 1600 less a discount of 100 leaves 1500, which the instalments of
  // 700 and 800 cover.
  return {.fat = {"F-77", 1600, 100, 1500}, .dup = {{"F-77/1", Day(20), 700}, {"F-77/2", Day(30), 800}}};
}

TFluxo Flow() { return {.xOrig = "SAO", .pass = {{"REG"}, {"CAJ"}}, .xDest = "CWB", .xRota = "BR116"}; }

// Expects a document that came from Issued, since it only adds to the issuer. It serves the full
// documents of all four forms.
void CompleteCommonGroups(TCTe& cte) {
  cte.emit.xFant = "Exemplo Cargas";
  cte.emit.enderEmit.xCpl = "Galpao 2";
  cte.emit.enderEmit.fone = "1130304040";
  cte.Compl.xCaracAd = "Entrega";
  cte.Compl.xCaracSer = "Expresso";
  cte.Compl.xEmi = "Joana";
  // Holds an ampersand and angle brackets, so that a writer that fails to escape them breaks the
  // XML.
  cte.Compl.xObs = "Fragil & pesado: <nao> empilhar";
  cte.Compl.ObsCont = {{"Pedido", "4711"}, {"Motorista", "Jose"}};
  cte.Compl.ObsFisco = {{"Regime", "Especial 12"}};
  cte.autXML = {{kSupplierCnpj}, {kCpf}};
  cte.infRespTec = {.CNPJ = kSupplierCnpj, .xContato = "Suporte", .email = "suporte@example.com", .fone = "1140405050"};
}

/// What the authority's own applications for simple documents add, as far as the layout has it.
void AddIssuingApplication(TCTe& cte, TVersaoCTe versao) {
  cte.infSolicNFF = {"Pedido 42 do aplicativo do fisco"};
  // Only layout 4.00 gets this group, while the request above goes into each layout.
  if (versao == ve400) cte.infPAA = {kSupplierCnpj, {"c2lnbmF0dXJl", {"bW9kdWx1cw==", "AQAB"}}};
}

// Taxes

void ChooseIcms(TICMS& icms, TCSTIcms situation, TVersaoCTe versao) {
  // The groups are all filled whatever the situation, and SituTrib tells which one counts, so a
  // writer that looks at filled groups instead would be caught. In ICMS20 a cut of 20 percent
  // takes 1500 to 1200, and 12 percent of that is 144. The relief fields have values in layout
  // 4.00 and stay at their defaults before it.
  const TIcmsRelief relief = versao == ve400 ? TIcmsRelief{7.25, "SP020100"} : TIcmsRelief{};
  icms.SituTrib = situation;
  icms.ICMS20 = {relief, cst20, 20, 1200, 12, 144};
  icms.ICMS45 = {relief, cst41};
  icms.ICMS60 = {relief, cst60, 1500, 180, 12, 36};
  icms.ICMS90 = {relief, cst90, 10, 1350, 12, 162, 32.4_cur};
  icms.ICMSOutraUF = {relief, cstICMSOutraUF, 10, 1350, 7, 94.5_cur};
  icms.ICMSSN = {cstICMSSN, 1};
}

void CompleteTaxes(TCTe& cte) {
  TImp& imp = cte.imp;
  imp.vTotTrib = 310.45_cur;
  imp.infAdFisco = "Convenio 25/90";
  // The rates differ by 7.5 points, 19.5 less 12, which on 1500 gives the 112.5 of vICMSUFFim; 2
  // percent gives the 30 of vFCPUFFim.
  imp.ICMSUFFim = {.vBCUFFim = 1500,
                   .pFCPUFFim = 2,
                   .pICMSUFFim = 19.5_cur,
                   .pICMSInter = 12,
                   .vFCPUFFim = 30,
                   .vICMSUFFim = 112.5_cur,
                   .vICMSUFIni = 1};
  // The price of 1500 plus the IBS of 1.8 and the CBS of 13.5 set below.
  imp.vTotDFe = 1515.3;
  cte.ide.gCompraGov = {tcgEstados, 5.1234};
  imp.IBSCBS.CST = cst510;
  imp.IBSCBS.cClassTrib = "510001";
  imp.IBSCBS.indDoacao = tieSim;
  TgIBSCBS& reform = imp.IBSCBS.gIBSCBS;
  reform.vBC = 1500;
  // In each of the three groups the reduced rate follows from the full one: 0.1 less 20 percent is
  // 0.08, 0.05 less 21 percent is 0.0395, and 0.9 less 22 percent is 0.702.
  reform.gIBSUF = {{{10, 0.15}, {0.05}, {20, 0.08}}, 0.1, 1.2};
  reform.gIBSMun = {{{11, 0.08}, {0.02}, {21, 0.0395}}, 0.05, 0.6};
  // The sum of the state's 1.2 and the municipality's 0.6; change one and this and vTotDFe have to
  // follow.
  reform.vIBS = 1.8;
  reform.gCBS = {{{12, 1.62}, {0.3}, {22, 0.702}}, 0.9, 13.5};
  // The amounts here and in the next group are the rates applied to 1500: 0.1 percent gives 1.5
  // and 0.91 percent gives 13.65.
  reform.gTribRegular = {cst000, "000001", 0.1, 1.5, 0.05, 0.75, 0.9, 13.5};
  reform.gTribCompraGov = {0.11, 1.65, 0.06, 0.9, 0.91, 13.65};
  reform.gEstornoCred = {0.4, 3.2};
}

// Documents carried

TinfUnidCargaCollectionItem Container() { return {ucContainer, "MSKU1234567", {{"LC1"}, {"LC2"}}, 1.125}; }

// Takes the base type, so that paper invoices, electronic ones and other documents can all be
// loaded the same way. The units are nested, a container inside a vehicle, each with its own
// seals. Units the document had before are replaced.
void LoadOnTrailer(TCarriedDocument& document) {
  document.dPrev = Day(12);
  document.infUnidTransp = {{utRodoReboque, "ABC1D23", {{"LT1"}}, {Container()}, 2.5}};
}

TInfDoc PaperInvoices() {
  // Filled by position, so a field added in the middle of the type shifts the values after it. The
  // leading empty braces stand for the base part, which LoadOnTrailer fills next.
  TInfNFCollectionItem invoice{{}, "R-9", "P-8", moNFProdutor, "1",   "5544", Day(9),       100,
                               12, 200,   24,    24000,        25000, 6101,   1250.125_cur, "100698107"};
  LoadOnTrailer(invoice);
  return {.infNF = {invoice}};
}

TInfDoc ElectronicInvoices() {
  // The two invoices cover both ways of loading: the first has a vehicle with a container inside,
  // the second a container without a vehicle.
  TInfDoc documents{.infNFe = {Invoice(1), Invoice(2)}};
  documents.infNFe[0].PIN = "100698107";
  LoadOnTrailer(documents.infNFe[0]);
  documents.infNFe[1].infUnidCarga = {Container()};
  return documents;
}

TInfDoc OtherDocuments() {
  TInfOutrosCollectionItem other{{}, tdOutros, "Romaneio", "A-17", Day(8), 990.9_cur};
  LoadOnTrailer(other);
  return {.infOutros = {other}};
}

TDocAnt PreviousDocuments() {
  // Paper and electronic documents sit in separate groups. The first issuer has both, the second,
  // a person without registration or state, has only the paper.
  const TIdDocAntCollectionItem paper{.idDocAntPap = {{daDTA, "U", "1", "778", Day(2)}}};
  // The same key is given for both fields of the entry, so it is there whichever of them a layout
  // uses.
  const TIdDocAntCollectionItem electronic{.idDocAntEle = {{SampleAccessKey(57, 3), SampleAccessKey(57, 3)}}};
  return {{{kSupplierCnpj, kRegistrationSP, "SP", "Transportes Anteriores", {paper, electronic}},
           {kCpf, "", "", "Joao Autonomo", {paper}}}};
}

// Modals

TPeriCollectionItem DangerousGoods() {
  return {"1263", "Tinta", "3", "II", "12.5000", "2 tambores", "23", "2", umLitros};
}

TRodo Road() {
  // The owner is nested in the vehicle below, which is marked tpTerceiro to go with having one.
  const TProp owner{{kCpf, "Joao Autonomo", kRegistrationSP, "SP", tpTACIndependente}, "87654321"};
  return {.RNTRC = "12345678",
          .dPrev = Day(12),
          .lota = ltSim,
          .CIOT = "123456789012",
          .occ = {{"1", 901, Day(9), {kSupplierCnpj, "F1", kRegistrationSP, "SP", "1133334444"}}},
          .valePed = {{kSupplierCnpj, "556677", kCustomerCnpj, 120.5_cur}},
          .veic = {{"007", "12345678901", "ABC1234", 8000, 24000, 90, tpTerceiro, tvReboque, trCavaloMecanico, tcSider,
                    "SP", owner}},
          .lacRodo = {{"LR1"}},
          .moto = {{"Jose Motorista", kCpf}}};
}

TAereo Air() {
  // The handling codes mix values known to the older and the newer table with imPI966, for which
  // the older table has no code.
  return {.nMinu = 4567,
          .nOCA = "12345678901",
          .dPrevAereo = Day(11),
          .xLAgEmi = "GRU",
          .IdT = "T-1",
          .tarifa = {"G", "0123", 8.75_cur},
          .natCarga = {"100X200X300", {{imAPCDEA}, {imPI966}, {imOUTRO}}, "RFL"},
          .peri = {DangerousGoods()}};
}

TAquav Water() {
  // Of the two containers one lists a paper invoice and the other an electronic one, so both
  // branches of the container's documents are used.
  return {.vPrest = 1500,
          .vAFRMM = 120,
          .nBooking = "BK1",
          .nCtrl = "CT1",
          .xNavio = "Estrela do Sul",
          .balsa = {{"Balsa 1"}, {"Balsa 2"}},
          .nViag = "42",
          .direc = drSul,
          .prtEmb = "Santos",
          .prtTrans = "Cananeia",
          .prtDest = "Paranagua",
          .tpNav = tnCabotagem,
          .irin = "PP1234",
          .detCont = {{"MSKU1234567", {{"LC1"}}, {.infNF = {{"1", "5544", 1.5}}}},
                      {"MSKU7654321", {}, {.infNFe = {{SampleAccessKey(55, 1), 2.25}}}}}};
}

TFerrov Rail() {
  // The mutual traffic and its details go together: ttMutuo is what gives trafMut a meaning.
  return {.tpTraf = ttMutuo,
          .trafMut = {tmDestino, tmDestino, 640, SampleAccessKey(57, 4)},
          .fluxo = "FL-12",
          .idTrem = "T204",
          .vFrete = 860,
          .ferroEnv = {{"Ferrovia do Sul", "1234567850", kSupplierCnpj, "FS", Curitiba()}},
          .detVag = {{6123456, 80, "GDT", 71.5_cur, 75}}};
}

TDuto Pipeline(TVersaoCTe versao) {
  // Before layout 4.00 only the tariff and the two dates are given; the remaining fields keep
  // their defaults.
  if (versao < ve400) return {0.123456, Day(1), Day(9)};
  return {0.123456, Day(1), Day(9), tcdGasoduto, tcPontaPonto, "PE-01", "PS-09", "CT-2026"};
}

// Reads ide.modal, which must be set before the call. Each modal also brings its own tax
// situation, and the first four differ in documents, taker or delivery too, so that the full
// samples together cover these choices without a sample for each combination.
void ChooseByModal(TCTe& cte, TVersaoCTe versao) {
  TInfCTeNorm& norm = cte.infCTeNorm;
  TEntrega& delivery = cte.Compl.Entrega;
  TCSTIcms situation = cst00;
  switch (cte.ide.modal) {
    case mdRodoviario:
      norm.rodo = Road();
      // Replaces the single invoice from MinimalCTe, as the air and water cases do with their own
      // documents.
      norm.infDoc = ElectronicInvoices();
      AddThirdPartyTaker(cte.ide);
      situation = cst20;
      break;
    case mdAereo:
      norm.aereo = Air();
      norm.infDoc = PaperInvoices();
      // A latest date and a latest time here, a period and an interval in the water case, so the
      // two samples try different delivery groups.
      delivery = {.TipoData = tdNaData,
                  .TipoHora = thNoHorario,
                  .comData = {tdAteData, Day(12)},
                  .comHora = {thAteHorario, Hour(18, 30)}};
      situation = cst41;
      break;
    case mdAquaviario:
      norm.aquav = Water();
      norm.infDoc = OtherDocuments();
      delivery = {.TipoData = tdNoPeriodo,
                  .TipoHora = thNoIntervalo,
                  .noPeriodo = {tdNoPeriodo, Day(12), Day(15)},
                  .noInter = {thNoIntervalo, Hour(0), Hour(13)}};
      situation = cst60;
      break;
    case mdFerroviario:
      norm.ferrov = Rail();
      // Before layout 4.00 the invoice from MinimalCTe stays in place.
      if (versao == ve400) norm.infDoc = {.infDCe = {{SampleAccessKey(99, 5)}}};
      cte.ide.toma03.Toma = tmDestinatario;
      situation = cst90;
      break;
    case mdDutoviario:
      norm.duto = Pipeline(versao);
      // Contingency issue needs its moment and its reason, so the three fields are set together.
      cte.ide.tpEmis = teFSDA;
      cte.ide.dhCont = DateTime(2026, 3, 10, 14, 0);
      cte.ide.xJust = "Sem comunicacao com o autorizador";
      situation = cstICMSOutraUF;
      break;
    case mdMultimodal:
      norm.multimodal = {"OTM-0001", inNegociavel, "Seguradora Exemplo", kSupplierCnpj, "AP-1", "AV-2"};
      norm.infServVinc = {{{SampleAccessKey(57, 6)}}};
      cte.ide.tpServ = tsMultimodal;
      situation = cstICMSSN;
      break;
  }
  // Comes after the switch because the situation is known only then; it overwrites the groups but
  // leaves ICMS00 from AddPrice.
  ChooseIcms(cte.imp.ICMS, situation, versao);
}

// The other kinds of CT-e

TCTe Complement(TCTe cte) {
  // Works on a copy, as do the two functions after it, so one base document can serve several
  // samples. The keys take the model of the document itself: a complement of a model 67 document
  // refers to model 67.
  cte.ide.tpCTe = tcComplemento;
  cte.infCteComp = {SampleAccessKey(cte.ide.modelo, 7)};
  // The first key repeats the single field above and the second makes it a real list.
  cte.infCteComp10 = {{SampleAccessKey(cte.ide.modelo, 7)}, {SampleAccessKey(cte.ide.modelo, 8)}};
  return cte;
}

TCTe Annulment(TCTe cte) {
  cte.ide.tpCTe = tcAnulacao;
  cte.infCteAnu = {SampleAccessKey(cte.ide.modelo, 7), Day(9)};
  return cte;
}

TCTe Substitute(TCTe cte, TInfCteSub substitution) {
  cte.ide.tpCTe = tcSubstituto;
  // Set here for each kind of substitution, so callers give only the reason; a chCte they passed
  // would be overwritten.
  substitution.chCte = SampleAccessKey(cte.ide.modelo, 7);
  cte.infCTeNorm.infCteSub = std::move(substitution);
  return cte;
}

void AddOtherKinds(std::vector<SampleCTe>& samples, TVersaoCTe versao) {
  const TCTe cte = MinimalCTe(versao);
  const std::string other = SampleAccessKey(57, 9);
  samples.push_back({"Complement", Complement(cte)});
  samples.push_back(
      {"Substitute", Substitute(cte, {.refCteAnu = other, .tomaNaoICMS = {other}, .indAlteraToma = tiSim})});
  // Annulments and the substitutions proved by the taker's own document are left out of layout
  // 4.00. A sample that this layout should have must be added above this line.
  if (versao == ve400) return;
  samples.push_back({"Annulment", Annulment(cte)});
  samples.push_back({"SubstituteByNFe", Substitute(cte, {.tomaICMS = {.refNFe = SampleAccessKey(55, 9)}})});
  samples.push_back({"SubstituteByCTe", Substitute(cte, {.tomaICMS = {.refCte = other}})});
  samples.push_back(
      {"SubstituteByPaper", Substitute(cte, {.tomaICMS = {.refNF = {kCustomerCnpj, "01", 1, 2, 345, 1500, Day(9)}}})});
}

}  // namespace

std::string WriteCTe(TCTe document) {
  // The writer works on the parameter, which is a copy, so the caller's document does not change
  // when the XML is generated.
  TCTeXmlWriter writer(document);
  writer.GerarXml();
  return writer.Document.Xml();
}

TCTe ReadCTe(std::string_view xml) {
  TCTe document;
  // The reader fills the local document, and its text must be set before LerXml is called.
  TCTeXmlReader reader(document);
  reader.Arquivo = xml;
  reader.LerXml();
  return document;
}

std::string SampleAccessKey(int modelo, int number) {
  // Only model and number vary, so equal arguments give equal keys and tests can build an expected
  // key again instead of storing it.
  return GerarChaveAcesso(35, Day(5), kSupplierCnpj, 1, number, 1, 73910284, modelo);
}

TCTe MinimalCTe(TVersaoCTe versao) {
  TCTe cte = Issued(57, versao);
  AddRoute(cte.ide);
  AddSenderAndAddressee(cte);
  AddPrice(cte);
  cte.infCTeNorm.infCarga = Cargo();
  cte.infCTeNorm.infDoc.infNFe = {Invoice(1)};
  // The road group stays even when FullCTe chooses another modal, since ChooseByModal adds its
  // group without clearing this one.
  cte.infCTeNorm.rodo = {.RNTRC = "12345678", .dPrev = Day(12)};
  return cte;
}

TCTe MinimalCTeOS(TVersaoCTe versao) {
  // The taker is a party of its own here, in place of the sender and addressee of model 57.
  TCTe cte = Issued(67, versao);
  cte.ide.tpServ = tsTranspPessoas;
  AddTaker(cte);
  AddPrice(cte);
  cte.infCTeNorm.infServico.xDescServ = "Transporte de passageiros";
  cte.infCTeNorm.rodoOS.TAF = "123456789012";
  return cte;
}

TCTe MinimalGTVe(TVersaoCTe versao) {
  // Has no route or price; departure and arrival times and the valuables carried take their place.
  TCTe cte = Issued(64, versao);
  cte.ide.tpCTe = tcGTVe;
  cte.ide.tpServ = tsGTV;
  cte.ide.dhSaidaOrig = DateTime(2026, 3, 10, 15, 0);
  cte.ide.dhChegadaDest = DateTime(2026, 3, 10, 21, 0);
  AddSenderAndAddressee(cte);
  cte.detGTV = {.qCarga = 3, .infEspecie = {{teNumerario, 250000.5, tnNacional}}, .infVeiculo = {{"ABC1D23"}}};
  return cte;
}

TCTe MinimalCTeSimp() {
  // Always layout 4.00. Cargo, modal and totals belong to the document itself and not to
  // infCTeNorm, and the invoices hang on the single delivery in det.
  TCTe cte = Issued(57, ve400);
  cte.ide.tpCTe = tcCTeSimp;
  AddRoute(cte.ide);
  AddTaker(cte);
  AddPrice(cte);
  cte.infCarga = Cargo();
  cte.det = {{3550308, "Sao Paulo", 4106902, "Curitiba", 1500, 1500, {}, {Invoice(1)}}};
  cte.infModal.rodo.RNTRC = "12345678";
  cte.total = {1500, 1500};
  return cte;
}

TCTe FullCTe(TModal modal, TVersaoCTe versao) {
  // Starts from the minimal document, and the helpers add to it. CompleteCargo relies on the cargo
  // being there already, and the modal has to be stored before ChooseByModal reads it.
  TCTe cte = MinimalCTe(versao);
  CompleteCommonGroups(cte);
  CompleteSenderAndAddressee(cte);
  CompleteTaxes(cte);
  cte.ide.modal = modal;
  cte.ide.forPag = fpAPagar;
  cte.ide.refCTe = SampleAccessKey(57, 2);
  cte.ide.indGlobalizado = tiSim;
  cte.ide.retira = rtSim;
  cte.ide.xDetRetira = "Filial de Curitiba";
  cte.ide.indIEToma = inIsento;
  cte.Compl.fluxo = Flow();
  cte.Compl.origCalc = "Sao Paulo";
  cte.Compl.destCalc = "Curitiba";
  cte.emit.IEST = "1234567850";
  Name(cte.exped, kCpf, "Pedro Expedidor");
  AddContact(cte.exped, "ISENTO");
  cte.exped.enderExped = InBrazil(SaoPaulo());
  Name(cte.receb, kCustomerCnpj, "Armazem Recebedor");
  AddContact(cte.receb, "1234567850");
  cte.receb.enderReceb = InBrazil(Curitiba());
  cte.vPrest.Comp = PriceComponents();

  TInfCTeNorm& norm = cte.infCTeNorm;
  CompleteCargo(norm.infCarga);
  norm.docAnt = PreviousDocuments();
  norm.seg = {{rsEmitenteCTe, "Seguradora Exemplo", "AP-1", "12345678901234567890", 25000}};
  norm.peri = {DangerousGoods()};
  norm.veicNovos = {{"9BWZZZ377VT004251", "02", "Branco", "123456", 89900, 750}};
  norm.cobr = Billing();
  norm.infGlobalizado = {"Procedimento efetuado conforme a resolucao"};
  ChooseByModal(cte, versao);
  AddIssuingApplication(cte, versao);
  return cte;
}

TCTe FullCTeOS(TcteTipoServico service, TVersaoCTe versao) {
  TCTe cte = MinimalCTeOS(versao);
  CompleteCommonGroups(cte);
  CompleteTaxes(cte);
  AddRoute(cte.ide);
  cte.ide.tpServ = service;
  cte.ide.infPercurso = {{"MS"}, {"SC"}};
  AddContact(cte.toma, kRegistrationSP);
  cte.toma.xFant = "Tomador";
  cte.vPrest.Comp = PriceComponents();
  cte.imp.infTribFed = {9.75_cur, 45, 22.5_cur, 49.5_cur, 15};

  TInfCTeNorm& norm = cte.infCTeNorm;
  norm.infServico.qCarga = 42;
  norm.infDocRef = {{"8811", "1", "2", Day(9), 310.5_cur}, {.chBPe = SampleAccessKey(63, 1)}};
  norm.seg = {{rsTomadorServico, "Seguradora Exemplo", "AP-1"}};
  norm.cobr = Billing();
  // Valuables and passengers share the form but not these groups: the first gets references to
  // GTV-e documents, any other service a vehicle with its owner and the charter details.
  if (service == tsTranspValores) {
    norm.refCTeCanc = SampleAccessKey(67, 2);
    // The components of 900 and 600 add up to the price of 1500.
    norm.infGTVe = {{SampleAccessKey(64, 3), {{tcMalote, 900, "Malotes"}, {tcAdValorem, 600}}}};
  } else {
    const TPropOS owner{{kCpf, "Joao Autonomo", kRegistrationSP, "SP", tpOutros}, "", "1234567890123456789012345"};
    norm.rodoOS.veic = {"ABC1D23", "12345678901", "SP", owner};
    norm.rodoOS.infFretamento = {tfEventual, DateTime(2026, 3, 11, 6, 0)};
  }
  return cte;
}

TCTe FullGTVe(TVersaoCTe versao) {
  // The minimal document already has one kind of cash and one vehicle; the lines at the end append
  // a second of each, the cash in foreign currency with its name.
  TCTe cte = MinimalGTVe(versao);
  CompleteCommonGroups(cte);
  CompleteSenderAndAddressee(cte);
  AddThirdPartyTaker(cte.ide);
  cte.origem = {SaoPaulo(), "1133334444"};
  cte.destino = {Curitiba(), "4133334444"};
  cte.detGTV.infEspecie.push_back({teMoeda, 1200, tnEstrangeiro, "Euro"});
  cte.detGTV.infVeiculo.push_back({"XYZ9876", "SP", "12345678"});
  return cte;
}

TCTe FullCTeSimp(TModal modal) {
  TCTe cte = MinimalCTeSimp();
  CompleteCommonGroups(cte);
  CompleteTaxes(cte);
  CompleteCargo(cte.infCarga);
  // A substitute, which is why infCteSub is filled further down.
  cte.ide.tpCTe = tcSubstCTeSimpl;
  cte.ide.modal = modal;
  cte.Compl.fluxo = Flow();
  AddContact(cte.toma, "ISENTO");
  cte.toma.Toma = tmDestinatario;
  cte.toma.indIEToma = inIsento;
  cte.toma.ISUF = "100698107";
  cte.det[0].Comp = PriceComponents();
  cte.det[0].infNFe = ElectronicInvoices().infNFe;
  const TinfDocAntCollectionItem previous{SampleAccessKey(57, 3), tpParcial, {{SampleAccessKey(55, 4)}}};
  // A second delivery that carries a previous document instead of invoices. That document is
  // partial and so names the invoice it concerns.
  cte.det.push_back({3550308, "Sao Paulo", 4113700, "Londrina", 400, 380, {}, {}, {previous}});
  // All three modals are filled whatever the argument, and ide.modal says which one applies.
  cte.infModal = {Road(), Air(), Water()};
  cte.cobr = Billing();
  cte.infCteSub = {.chCte = SampleAccessKey(57, 7), .indAlteraToma = tiSim};
  AddIssuingApplication(cte, ve400);
  // The totals of both deliveries: 1500 and 400 make 1900, 1500 and 380 make 1880. Another
  // delivery has to be added here as well.
  cte.total = {1900, 1880};
  return cte;
}

std::vector<SampleCTe> EverySampleCTe(TVersaoCTe versao) {
  // Gives 13 samples for layout 2.00, 21 for 3.00 and 20 for 4.00. Names are unique within a
  // layout, so a failure message points to one document.
  std::vector<SampleCTe> samples{{"MinimalCTe", MinimalCTe(versao)}};
  for (const TModal modal : {mdRodoviario, mdAereo, mdAquaviario, mdFerroviario, mdDutoviario, mdMultimodal}) {
    samples.push_back({"FullCTe" + TpModalToStr(modal), FullCTe(modal, versao)});
  }
  AddOtherKinds(samples, versao);
  // The OS and GTV-e forms begin with layout 3.00, so 2.00 has model 57 alone.
  if (versao >= ve300) {
    samples.push_back({"MinimalCTeOS", MinimalCTeOS(versao)});
    samples.push_back({"Passengers", FullCTeOS(tsTranspPessoas, versao)});
    samples.push_back({"Valuables", FullCTeOS(tsTranspValores, versao)});
    samples.push_back({"ComplementOS", Complement(MinimalCTeOS(versao))});
    samples.push_back({"SubstituteOS", Substitute(MinimalCTeOS(versao), {.refCteAnu = SampleAccessKey(67, 9)})});
    samples.push_back({"MinimalGTVe", MinimalGTVe(versao)});
    samples.push_back({"FullGTVe", FullGTVe(versao)});
  }
  // Kept out of layout 4.00, just as AddOtherKinds leaves out the annulment of model 57.
  if (versao == ve300) samples.push_back({"AnnulmentOS", Annulment(MinimalCTeOS(versao))});
  if (versao == ve400) {
    samples.push_back({"MinimalCTeSimp", MinimalCTeSimp()});
    // Only the three modals that FullCTeSimp fills in infModal.
    for (const TModal modal : {mdRodoviario, mdAereo, mdAquaviario}) {
      samples.push_back({"FullCTeSimp" + TpModalToStr(modal), FullCTeSimp(modal)});
    }
  }
  return samples;
}

}  // namespace zarvo::test
