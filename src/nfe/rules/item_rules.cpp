// The rules on each item, the totals that the items must add up to, and the payments.
#include <algorithm>
#include <string_view>

#include "dfe/validation/document_number.h"
#include "dfe/validation/municipality.h"
#include "nfe/model/icms_rules.h"
#include "nfe/rules/rule_table.h"

namespace zarvo::nfe::rules {
namespace {

// The product on which rule 854 and both fuel rules turn.
constexpr int kLiquefiedPetroleumGas = 210203001;
// Scopes shared by the payment rules. The last one serves returns, where rule 871 asks for the
// opposite of what rule 899 asks of a sale.
constexpr Scope kNFCe400Sale{.modelo = kModeloNFCe, .layouts = Layouts::kFrom400, .purposes = Purposes::kSale};
constexpr Scope kSale400{.layouts = Layouts::kFrom400, .purposes = Purposes::kSale};
constexpr Scope kReturn400{.layouts = Layouts::kFrom400, .purposes = Purposes::kReturn};

/// The operations that an NFC-e may carry.
constexpr std::string_view kNFCeCFOP[] = {"5101", "5102", "5103", "5104", "5115",
                                          "5405", "5656", "5667", "5933", "5949"};
/// Shipments of medicines that need no batch: returns, remittances for another's account, and the like.
constexpr std::string_view kUntracedMedicineCFOP[] = {"5922", "6922", "5118", "6118", "5119", "6119", "5120", "6120"};

// The comparison is exact, so a code written with a dot or a blank is not found unless the caller
// strips it first. The size of the list is deduced, so entries can be added without changing a
// count.
template <std::size_t Count>
bool Listed(const std::string_view (&list)[Count], std::string_view text) {
  return std::ranges::find(list, text) != std::end(list);
}

// Either sign is enough: an NCM of "00" or a service list code. The rule on the NCM and
// `Sums::Add` share this test, so an item cannot be a service for one and goods for the other.
bool IsService(const TDetCollectionItem& item) {
  return SameText(Trim(item.Prod.NCM), "00") || !IsBlank(item.Imposto.ISSQN.cListServ);
}

// A CFOP that begins with 3 is an entry from abroad. Rule 743 bars it from an NFC-e, and one such
// item exempts the note from rule 610.
bool IsImport(const TProd& prod) { return SameText(Left(prod.CFOP, 1), "3"); }

bool IsNoGTIN(std::string_view GTIN) { return SameText(GTIN, "SEM GTIN"); }
/// A GTIN is given, and is to be checked.
bool NamesGTIN(const std::string& GTIN) { return !IsBlank(GTIN) && !IsNoGTIN(GTIN); }
// A blank GTIN and the words that declare there is none count alike. Rules 885 and 886 use this to
// demand that the GTINs of the item and of its taxable unit come together.
bool LacksGTIN(const std::string& GTIN) { return IsBlank(GTIN) || IsNoGTIN(Trim(GTIN)); }

// What an item rule sees. It holds references only, so it must not outlive the context or the item
// it was built from.
struct Item {
  const Context& c;
  const TDetCollectionItem& item;
  // Stays below `item`, as does `taxes`: members are initialised in order of declaration, and
  // these two are read from it.
  const TProd& prod = item.Prod;
  const TImposto& taxes = item.Imposto;
};

// Each row gives the code, the notes it applies to, a test that answers true when the rule is
// broken, and the text. The text ends in an open "[nItem: " because the finding belongs to one
// item, whose product is handed to `Check` as well. Rows do not exclude each other: `cst51` in an
// NFC-e breaks both 766 and 740.
constexpr Rule<Item> kItemRules[] = {
    {777, kAll, [](const Item& i) { return !IsService(i.item) && Length(Trim(i.prod.NCM)) < 8; },
     "777-Rejeição: Obrigatória a informação do NCM completo [nItem: "},
    {383, kNFCe, [](const Item& i) { return OneOf(i.taxes.ICMS.CSOSN, csosn101, csosn201, csosn202, csosn203); },
     "383-Rejeição: NFC-e Item com CSOSN indevido [nItem: "},
    {766, kNFCe, [](const Item& i) { return OneOf(i.taxes.ICMS.CST, cst10, cst30, cst50, cst51, cst70); },
     "766-Rejeição: NFC-e Item com CST indevido [nItem: "},
    {725, kNFCe, [](const Item& i) { return !Listed(kNFCeCFOP, OnlyNumber(i.prod.CFOP)); },
     "725-Rejeição: NFC-e com CFOP inválido [nItem: "},
    {774, kNFCe, [](const Item& i) { return i.prod.IndTot == itNaoSomaTotalNFe; },
     "774-Rejeição: NFC-e com indicador de item não participante do total [nItem: "},
    {736, kNFCe, [](const Item& i) { return !i.prod.veicProd.chassi.empty(); },
     "736-Rejeição: NFC-e com grupo de Veículos novos [nItem: "},
    {738, kNFCe, [](const Item& i) { return !i.prod.arma.empty(); },
     "738-Rejeição: NFC-e com grupo de Armamentos [nItem: "},
    {348, kNFCe, [](const Item& i) { return !i.prod.nRECOPI.empty(); },
     "348-Rejeição: NFC-e com grupo RECOPI [nItem: "},
    {740, kNFCe, [](const Item& i) { return i.taxes.ICMS.CST == cst51; },
     "740-Rejeição: NFC-e com CST 51-Diferimento [nItem: "},
    {741, kNFCe, [](const Item& i) { return OneOf(SituationOfGroup(i.taxes.ICMS), cstPart10, cstPart90); },
     "741-Rejeição: NFC-e com Partilha de ICMS entre UF [nItem: "},
    {742, kNFCe,
     [](const Item& i) {
       // The legal framing code alone is enough, without any amount.
       const TIPI& IPI = i.taxes.IPI;
       return !IPI.cEnq.empty() || AnyDiffersFromZero(IPI.vBC, IPI.qUnid, IPI.vUnid, IPI.pIPI, IPI.vIPI);
     },
     "742-Rejeição: NFC-e com grupo do IPI [nItem: "},
    {743, kNFCe,
     [](const Item& i) {
       // An import CFOP breaks the rule even when the four amounts are zero.
       const TII& II = i.taxes.II;
       return AnyAboveZero(II.vBc, II.vDespAdu, II.vII, II.vIOF) || IsImport(i.prod);
     },
     "743-Rejeição: NFC-e com grupo do II [nItem: "},
    {746, kNFCe,
     [](const Item& i) {
       const TPISST& PISST = i.taxes.PISST;
       return AnyAboveZero(PISST.vBc, PISST.pPis, PISST.qBCProd, PISST.vAliqProd, PISST.vPIS);
     },
     "746-Rejeição: NFC-e com grupo do PIS-ST [nItem: "},
    {749, kNFCe,
     [](const Item& i) {
       const TCOFINSST& COFINSST = i.taxes.COFINSST;
       return AnyAboveZero(COFINSST.vBC, COFINSST.pCOFINS, COFINSST.qBCProd, COFINSST.vAliqProd, COFINSST.vCOFINS);
     },
     "749-Rejeição: NFC-e com grupo da COFINS-ST [nItem: "},
    {528, kAll,
     [](const Item& i) {
       // Applies to normal notes and these four situations. The rate is a percentage, hence the
       // division by 100: a base of 1000 at 18 calls for 180, so 180.00 passes and 180.05 fails.
       // The tolerance leaves room for rounding to cents.
       const TICMS& ICMS = i.taxes.ICMS;
       return OneOf(ICMS.CST, cst00, cst10, cst20, cst70) && i.c.note.Ide.finNFe == fnNormal &&
              Differs(ICMS.vICMS, ICMS.vBC.ToDouble() * ICMS.pICMS.ToDouble() / 100, 0.01);
     },
     "528-Rejeição: Valor do ICMS difere do produto BC e Alíquota [nItem: "},
    {625, kAll, [](const Item& i) { return i.taxes.ICMS.motDesICMS == mdiSuframa && i.c.note.Dest.ISUF.empty(); },
     "625-Rejeição: Inscrição SUFRAMA deve ser informada na venda com isenção para ZFM [nItem: "},
    {530, kAll,
     [](const Item& i) {
       // Any trace of the tax calls for the issuer's municipal registration: an amount, a
       // municipality or a service code.
       const TISSQN& ISSQN = i.taxes.ISSQN;
       return i.c.note.Emit.IM.empty() &&
              (AnyAboveZero(ISSQN.vBC, ISSQN.vAliq, ISSQN.vISSQN) || ISSQN.cMunFG > 0 || !IsBlank(ISSQN.cListServ));
     },
     "530-Rejeição: Operação com tributação de ISSQN sem informar a Inscrição Municipal [nItem: "},
    {287, kAll, [](const Item& i) { return i.taxes.ISSQN.cMunFG > 0 && !ValidarMunicipio(i.taxes.ISSQN.cMunFG); },
     "287-Rejeição: Código Município do FG - ISSQN: dígito inválido [nItem: "},
    {611, kFrom400, [](const Item& i) { return NamesGTIN(i.prod.cEAN) && !IsValidGTIN(i.prod.cEAN); },
     "611-Rejeição: GTIN (cEAN) inválido [nItem: "},
    {882, kFrom400, [](const Item& i) { return NamesGTIN(i.prod.cEAN) && !IsValidPrefixoGTIN(i.prod.cEAN); },
     "882-Rejeição: GTIN (cEAN) com prefixo inválido [nItem: "},
    {885, kFrom400, [](const Item& i) { return NamesGTIN(i.prod.cEAN) && LacksGTIN(i.prod.cEANTrib); },
     "885-Rejeição: GTIN informado, mas não informado o GTIN da unidade tributável [nItem: "},
    {612, kFrom400, [](const Item& i) { return NamesGTIN(i.prod.cEANTrib) && !IsValidGTIN(i.prod.cEANTrib); },
     "612-Rejeição: GTIN da unidade tributável (cEANTrib) inválido [nItem: "},
    {884, kFrom400, [](const Item& i) { return NamesGTIN(i.prod.cEANTrib) && !IsValidPrefixoGTIN(i.prod.cEANTrib); },
     "884-Rejeição: GTIN da unidade tributável (cEANTrib) com prefixo inválido [nItem: "},
    {886, kFrom400, [](const Item& i) { return NamesGTIN(i.prod.cEANTrib) && LacksGTIN(i.prod.cEAN); },
     "886-Rejeição: GTIN da unidade tributável informado, mas não informado o GTIN [nItem: "},
    {889, kFrom400, [](const Item& i) { return IsBlank(i.prod.cEAN); },
     "889-Rejeição: Obrigatória a informação do GTIN para o produto [nItem: "},
    {879, kFrom400, [](const Item& i) { return i.prod.indEscala == ieNaoRelevante && i.prod.CNPJFab.empty(); },
     "879-Rejeição: Informado item Produzido em Escala NÃO Relevante e não informado CNPJ do Fabricante [nItem: "},
    {489, kFrom400, [](const Item& i) { return !i.prod.CNPJFab.empty() && !IsValidCNPJ(i.prod.CNPJFab); },
     "489-Rejeição: CNPJFab informado inválido (DV ou zeros) [nItem: "},
    {854, kFrom400,
     [](const Item& i) { return i.prod.comb.cProdANP == kLiquefiedPetroleumGas && !SameText(i.prod.uTrib, "KG"); },
     "854-Rejeição: Unidade Tributável (tag:uTrib) incompatível com produto informado [nItem: "},
};

// One batch with the item it belongs to; the rules reach the note through `i.c`. It is built for a
// single check and owns nothing.
struct Batch {
  const Item& i;
  const TRastroCollectionItem& batch;
};

// The date of manufacture is measured against the note's `dEmi`, and validity against manufacture.
// Equal dates pass both rules.
constexpr Rule<Batch> kBatchRules[] = {
    {877, kFrom400, [](const Batch& b) { return b.batch.dFab > b.i.c.note.Ide.dEmi; },
     "877-Rejeição: Data de fabricação maior que a data de processamento [nItem: "},
    {870, kFrom400, [](const Batch& b) { return b.batch.dVal < b.batch.dFab; },
     "870-Rejeição: Data de validade incompatível com data de fabricação [nItem: "},
};

// One medicine with its item, in the manner of `Batch`.
struct Medicine {
  const Item& i;
  const TMedCollectionItem& med;
};

constexpr Rule<Medicine> kMedicineRules[] = {
    {873, kFrom400,
     [](const Medicine& m) {
       // All conditions must hold for the rule to break, so each one is a way out: an item with
       // CFOP 5922 passes without a batch, and so does an incoming note. Batches are looked up on
       // the item, so one batch is enough for all its medicines.
       const TIde& ide = m.i.c.note.Ide;
       return !m.med.cProdANVISA.empty() && m.i.prod.rastro.empty() &&
              !OneOf(ide.finNFe, fnComplementar, fnAjuste, fnDevolucao) &&
              !OneOf(ide.indPres, pcInternet, pcTeleatendimento) && !Listed(kUntracedMedicineCFOP, m.i.prod.CFOP) &&
              ide.tpNF == tnSaida;
     },
     "873-Rejeição: Operação com medicamentos e não informado os campos de rastreabilidade [nItem: "},
};

// The two rules complement each other: other products must leave the three percentages empty, and
// this gas must have them add up to 100.
constexpr Rule<Item> kFuelRules[] = {
    {461, kFrom400,
     [](const Item& i) {
       const TComb& fuel = i.prod.comb;
       return fuel.cProdANP != kLiquefiedPetroleumGas && (fuel.pGLP > 0 || fuel.pGNn > 0 || fuel.pGNi > 0);
     },
     "461-Rejeição: Informado campos de percentual de GLP e/ou GLGNn e/ou GLGNi para produto diferente de GLP [nItem: "},
    {855, kFrom400,
     [](const Item& i) {
       // No tolerance is given: 60, 30 and 10 pass, while 60, 30 and 9.99 fail.
       const TComb& fuel = i.prod.comb;
       return fuel.cProdANP == kLiquefiedPetroleumGas && Plus(Plus(fuel.pGLP, fuel.pGNn), fuel.pGNi) != 100;
     },
     "855-Rejeição: Somatório percentuais de GLP derivado do petróleo, GLGNn e GLGNi diferente de 100 [nItem: "},
};

/// What the items add up to, in ten-thousandths, and what some of them reveal about the note.
struct Sums {
  // Summed over all items, whether or not they count towards the note's total.
  Currency vTotTrib, vFrete, vSeg, vOutro, vDesc, vII, vIPI, vIPIDevol, vICMSDeson;
  // The same two taxes split by `IsService`, because the note states them in two separate groups.
  Currency servicePIS, serviceCOFINS, goodsPIS, goodsCOFINS;
  // Summed only over items marked as part of the total. `vPISST` and `vCOFINSST` also need their
  // own indicator.
  Currency vBC, vICMS, vBCST, vST, vFCP, vFCPST, vFCPSTRet, vICMSMonoReten, vPISST, vCOFINSST, vProd;
  bool direct_billing = false;  ///< A vehicle sold by its maker straight to the buyer.
  // One such item is enough to leave the note's total unchecked by rule 610.
  bool imported = false;
  // Set by `CheckItemsAndTotals`, not by `Add`, since it depends on the layout.
  bool other_consumption_state = false;  ///< A fuel consumed in another state than the issuer's.

  // To be called once for each item, before any rule reads the sums; a second call for the same
  // item would count it twice.
  void Add(const TNFe& note, const TDetCollectionItem& item);
  /// What the note's total must be.
  Currency NoteTotal(const TNFe& note) const;
};

void Sums::Add(const TNFe& note, const TDetCollectionItem& item) {
  const TProd& prod = item.Prod;
  const TImposto& taxes = item.Imposto;
  const TICMS& ICMS = taxes.ICMS;
  // Goes through `Plus` for every sum, so all of them are added in the same way.
  const auto add = [](Currency& sum, Currency value) { sum = Plus(sum, value); };
  add(vTotTrib, taxes.vTotTrib);
  add(vFrete, prod.vFrete);
  add(vSeg, prod.vSeg);
  add(vOutro, prod.vOutro);
  add(vDesc, prod.vDesc);
  add(vII, taxes.II.vII);
  add(vIPI, taxes.IPI.vIPI);
  add(vIPIDevol, item.vIPIDevol);
  add(vICMSDeson, ICMS.vICMSDeson);
  const bool service = IsService(item);
  // The conditional yields the member itself, not a copy, so `add` writes into the sum that was
  // picked.
  add(service ? servicePIS : goodsPIS, taxes.PIS.vPIS);
  add(service ? serviceCOFINS : goodsCOFINS, taxes.COFINS.vCOFINS);
  // An item outside the total adds nothing to the bases, taxes and products below, but its
  // freight, discount and other charges have been counted above.
  if (prod.IndTot == itSomaTotalNFe) {
    add(vBC, ICMS.vBC);
    add(vICMS, ICMS.vICMS);
    add(vBCST, ICMS.vBCST);
    add(vST, ICMS.vICMSST);
    add(vFCP, ICMS.vFCP);
    add(vFCPST, ICMS.vFCPST);
    add(vFCPSTRet, ICMS.vFCPSTRet);
    add(vICMSMonoReten, ICMS.vICMSMonoReten);
    // This tax enters the note's total only where the item says so; otherwise its amount is left
    // out of the sum, not reported.
    if (taxes.PISST.indSomaPISST == ispPISSTCompoe) add(vPISST, taxes.PISST.vPIS);
    if (taxes.COFINSST.indSomaCOFINSST == iscCOFINSSTCompoe) add(vCOFINSST, taxes.COFINSST.vCOFINS);
    // Services count as products only in a note that adjusts.
    if (!service || note.Ide.finNFe == fnAjuste) add(vProd, prod.vProd);
  }
  // Once true the flags stay true, so a single item marks the whole note, wherever it stands.
  direct_billing = direct_billing || prod.veicProd.tpOP == toFaturamentoDireto;
  imported = imported || IsImport(prod);
}

// With products of 1000, substitution of 50, freight of 20 and a discount of 30 the total is 1040,
// or 990 in direct billing, where the 50 is left out. Services come from the note's own `vServ`,
// the one figure here that is not summed from the items.
Currency Sums::NoteTotal(const TNFe& note) const {
  Currency total = vProd;
  // In direct billing the maker collects what substitution would add.
  const Currency added[] = {direct_billing ? Currency() : vST,
                            vFrete,
                            vSeg,
                            vOutro,
                            vII,
                            vIPI,
                            note.Total.ISSQNtot.vServ,
                            direct_billing ? Currency() : vFCPST,
                            direct_billing ? Currency() : vICMSMonoReten,
                            direct_billing ? Currency() : vIPIDevol,
                            vPISST,
                            vCOFINSST};
  for (const Currency amount : added) total = Plus(total, amount);
  // Relieved ICMS is taken off like a discount. Rule 610 adds it back for its second comparison.
  return Minus(Minus(total, vDesc), vICMSDeson);
}

/// The note with the sums of its items.
struct Summed {
  const Context& c;
  const Sums& sums;
  // Read through `c`, which must therefore stay declared before it.
  const TICMSTot& totals = c.note.Total.ICMSTot;
};

constexpr Rule<Summed> kDestinationRules[] = {
    {772, kAll,
     [](const Summed& s) {
       // Breaks only if everything holds at once: the note claims to be interstate, the recipient
       // and the delivery are both in the issuer's state, and the recipient is another taxpayer.
       // Fuel consumed in another state lifts the rule, as the operation then does cross a border.
       const TNFe& note = s.c.note;
       const std::string& state = note.Emit.EnderEmit.UF;
       return !s.sums.other_consumption_state && note.Ide.idDest == doInterestadual &&
              SameText(note.Dest.EnderDest.UF, state) && !SameText(note.Dest.CNPJCPF, note.Emit.CNPJCPF) &&
              SameText(note.Entrega.UF, state);
     },
     "772-Rejeição: Operação Interestadual e UF de destino igual à UF do emitente"},
};

// Each row sets one given total against the sum of the same field over the items. PIS and COFINS
// appear twice, once for goods and once for services, each against its own group of totals.
constexpr Rule<Summed> kTotalRules[] = {
    {531, kAll, [](const Summed& s) { return Differs(s.totals.vBC, s.sums.vBC); },
     "531-Rejeição: Total da BC ICMS difere do somatório dos itens"},
    {532, kAll, [](const Summed& s) { return Differs(s.totals.vICMS, s.sums.vICMS); },
     "532-Rejeição: Total do ICMS difere do somatório dos itens"},
    {795, kAll, [](const Summed& s) { return Differs(s.totals.vICMSDeson, s.sums.vICMSDeson); },
     "795-Rejeição: Total do ICMS desonerado difere do somatório dos itens"},
    {533, kAll, [](const Summed& s) { return Differs(s.totals.vBCST, s.sums.vBCST); },
     "533-Rejeição: Total da BC ICMS-ST difere do somatório dos itens"},
    {534, kAll, [](const Summed& s) { return Differs(s.totals.vST, s.sums.vST); },
     "534-Rejeição: Total do ICMS-ST difere do somatório dos itens"},
    {564, kAll, [](const Summed& s) { return Differs(s.totals.vProd, s.sums.vProd); },
     "564-Rejeição: Total do Produto / Serviço difere do somatório dos itens"},
    {535, kAll, [](const Summed& s) { return Differs(s.totals.vFrete, s.sums.vFrete); },
     "535-Rejeição: Total do Frete difere do somatório dos itens"},
    {536, kAll, [](const Summed& s) { return Differs(s.totals.vSeg, s.sums.vSeg); },
     "536-Rejeição: Total do Seguro difere do somatório dos itens"},
    {537, kAll, [](const Summed& s) { return Differs(s.totals.vDesc, s.sums.vDesc); },
     "537-Rejeição: Total do Desconto difere do somatório dos itens"},
    {601, kAll, [](const Summed& s) { return Differs(s.totals.vII, s.sums.vII); },
     "601-Rejeição: Total do II difere do somatório dos itens"},
    {538, kAll, [](const Summed& s) { return Differs(s.totals.vIPI, s.sums.vIPI); },
     "538-Rejeição: Total do IPI difere do somatório dos itens"},
    {602, kAll, [](const Summed& s) { return Differs(s.totals.vPIS, s.sums.goodsPIS); },
     "602-Rejeição: Total do PIS difere do somatório dos itens sujeitos ao ICMS"},
    {603, kAll, [](const Summed& s) { return Differs(s.totals.vCOFINS, s.sums.goodsCOFINS); },
     "603-Rejeição: Total da COFINS difere do somatório dos itens sujeitos ao ICMS"},
    {604, kAll, [](const Summed& s) { return Differs(s.totals.vOutro, s.sums.vOutro); },
     "604-Rejeição: Total do vOutro difere do somatório dos itens"},
    {608, kAll, [](const Summed& s) { return Differs(s.c.note.Total.ISSQNtot.vPIS, s.sums.servicePIS); },
     "608-Rejeição: Total do PIS difere do somatório dos itens sujeitos ao ISSQN"},
    {609, kAll, [](const Summed& s) { return Differs(s.c.note.Total.ISSQNtot.vCOFINS, s.sums.serviceCOFINS); },
     "609-Rejeição: Total da COFINS difere do somatório dos itens sujeitos ao ISSQN"},
    {861, kAll, [](const Summed& s) { return Differs(s.totals.vFCP, s.sums.vFCP); },
     "861-Rejeição: Total do FCP difere do somatório dos itens"},
    {862, kNFe, [](const Summed& s) { return Differs(s.totals.vFCPST, s.sums.vFCPST); },
     "862-Rejeição: Total do FCP ST difere do somatório dos itens"},
    {859, kNFe, [](const Summed& s) { return Differs(s.totals.vFCPSTRet, s.sums.vFCPSTRet); },
     "859-Rejeição: Total do FCP retido anteriormente por Substituição Tributária difere do somatório dos itens"},
    {863, kNFe, [](const Summed& s) { return Differs(s.totals.vIPIDevol, s.sums.vIPIDevol); },
     "863-Rejeição: Total do IPI devolvido difere do somatório dos itens"},
    // Imports add costs that the items do not show, so their total is not recomputed. A total that includes the
    // relieved ICMS passes too.
    {610, kAll,
     [](const Summed& s) {
       // The tolerance is just under a cent, so a difference of one cent is reported. With a
       // computed total of 990 and relieved ICMS of 10, a note that states 990 or 1000 passes and
       // one that states 995 fails.
       const Currency total = s.sums.NoteTotal(s.c.note);
       return !s.sums.imported && Differs(s.totals.vNF, total, 0.009) &&
              Differs(s.totals.vNF, Plus(total, s.sums.vICMSDeson), 0.009);
     },
     "610-Rejeição: Total da NF difere do somatório dos Valores compõe o valor Total da NF."},
    {685, kAll, [](const Summed& s) { return Differs(s.totals.vTotTrib, s.sums.vTotTrib); },
     "685-Rejeição: Total do Valor Aproximado dos Tributos difere do somatório dos itens"},
};

// The gross sum of the payments, before any change is taken off; no payments give zero.
Currency Paid(const TpagCollection& payments) {
  Currency sum;
  for (const TpagCollectionItem& payment : payments) sum = Plus(sum, payment.vPag);
  return sum;
}

// Below layout 4.00 the payments must equal the total. From there on they may exceed it, provided
// that the change explains the difference.
constexpr Rule<Summed> kPaymentRules[] = {
    {767,
     {.modelo = kModeloNFCe, .layouts = Layouts::kBelow400},
     [](const Summed& s) { return Differs(s.totals.vNF, Paid(s.c.note.pag)); },
     "767-Rejeição: NFC-e com somatório dos pagamentos diferente do total da Nota Fiscal"},
    {899, kNFCe400Sale,
     [](const Summed& s) {
       // One such payment breaks the rule, even among others that do name a means.
       return std::ranges::any_of(s.c.note.pag,
                                  [](const TpagCollectionItem& payment) { return payment.tPag == fpSemPagamento; });
     },
     "899-Rejeição: Informado incorretamente o campo meio de pagamento"},
    {865, kNFCe400Sale, [](const Summed& s) { return Less(Paid(s.c.note.pag), s.totals.vNF); },
     "865-Rejeição: Total dos pagamentos menor que o total da nota"},
    {866, kSale400,
     [](const Summed& s) {
       // Only tells that change is missing; whether its amount is right is left to rule 869.
       // Paying 100 for a note of 95 without change breaks this rule.
       return !AnyDiffersFromZero(s.c.note.pag.vTroco) && Greater(Paid(s.c.note.pag), s.totals.vNF);
     },
     "866-Rejeição: Ausência de troco quando o valor dos pagamentos informados for maior que o total da nota"},
    {869, kSale400,
     [](const Summed& s) {
       // Looks at the amount once change is given. For a note of 95 paid with 100, change of 5
       // passes, while change of 4 leaves 96 and fails.
       const TpagCollection& payments = s.c.note.pag;
       return AnyAboveZero(payments.vTroco) && Differs(s.totals.vNF, Amount(Paid(payments)) - payments.vTroco);
     },
     "869-Rejeição: Valor do troco incorreto"},
};

struct Payment {
  const Context& c;
  const TpagCollectionItem& payment;
};

// Judged one payment at a time, so each payment of a return that names a means gives its own
// finding.
constexpr Rule<Payment> kReturnPaymentRules[] = {
    {871, kReturn400, [](const Payment& p) { return p.payment.tPag != fpSemPagamento; },
     "871-Rejeição: O campo Meio de Pagamento deve ser preenchido com a opção Sem Pagamento"},
};

// A line that lost its code would name another rejection.
static_assert(LinesBeginWithTheirCodes(kItemRules));
// Every table needs its own line here: a new one compiles without it, but its texts are then not
// compared with its codes.
static_assert(LinesBeginWithTheirCodes(kBatchRules));
static_assert(LinesBeginWithTheirCodes(kMedicineRules));
static_assert(LinesBeginWithTheirCodes(kFuelRules));
static_assert(LinesBeginWithTheirCodes(kDestinationRules));
static_assert(LinesBeginWithTheirCodes(kTotalRules));
static_assert(LinesBeginWithTheirCodes(kPaymentRules));
static_assert(LinesBeginWithTheirCodes(kReturnPaymentRules));

}  // namespace

// Makes one pass over the items, checking each and adding it to the sums, then checks the rules
// that need the whole note. A note without items skips the pass, and its totals are compared with
// zero.
void CheckItemsAndTotals(const Context& context, Findings& findings) {
  const TNFe& note = context.note;
  Sums sums;
  for (const TDetCollectionItem& det : note.Det) {
    // Lives for one turn of the loop; the batches and medicines below refer to it.
    const Item item{context, det};
    findings.Check(kItemRules, item, note, &det.Prod);
    // Looked up from layout 4.00 on, and only until one item answers yes. It must be settled
    // before the destination rules run, since rule 772 depends on it.
    if (note.infNFe.Versao >= kLayout400 && !sums.other_consumption_state) {
      const std::string& state = det.Prod.comb.UFcons;
      sums.other_consumption_state = !state.empty() && !SameText(state, note.Emit.EnderEmit.UF);
    }
    // An item without batches or medicines simply skips these checks. That a medicine lacks its
    // batch is found from the medicine's side, by rule 873.
    for (const TRastroCollectionItem& batch : det.Prod.rastro)
      findings.Check(kBatchRules, {item, batch}, note, &det.Prod);
    for (const TMedCollectionItem& med : det.Prod.med) findings.Check(kMedicineRules, {item, med}, note, &det.Prod);
    findings.Check(kFuelRules, item, note, &det.Prod);
    sums.Add(note, det);
  }

  // Must come after the loop: built earlier, the rules below would read partial sums and report
  // differences that do not exist.
  const Summed summed{context, sums};
  findings.Check(kDestinationRules, summed, note);
  findings.Check(kTotalRules, summed, note);
  findings.Check(kPaymentRules, summed, note);
  // Runs for every note; the scope of the rule confines it to returns from layout 4.00 on.
  for (const TpagCollectionItem& payment : note.pag) findings.Check(kReturnPaymentRules, {context, payment}, note);
}

}  // namespace zarvo::nfe::rules
