// The rules on the note as a whole: those that every note meets, those of each model, and those on its parties,
// places, carrier and the parties allowed to download it.
#include <algorithm>

#include "dfe/codes/states.h"
#include "dfe/validation/access_key.h"
#include "dfe/validation/document_number.h"
#include "dfe/validation/municipality.h"
#include "nfe/rules/rule_table.h"

namespace zarvo::nfe::rules {
namespace {

// Stands in for a municipality code abroad, where there is no Brazilian municipality to name. Its
// first two digits give the 99 that WrongStateOfPlace expects for a place whose state is EX, so
// the two must change together.
constexpr int kAbroad = 9999999;
// Payment became part of the NF-e with this layout: rule 769 demands it under this scope, while
// 768 forbids it under the layouts below 400. The two scopes must not overlap, or a note could
// satisfy neither rule.
constexpr Scope kNFe400{.modelo = kModeloNFe, .layouts = Layouts::kFrom400};
// Narrows the bill and instalment rules to sales, so a return or a complementary note is not held
// to the arithmetic of its invoice.
constexpr Scope kNFe400Sale{.modelo = kModeloNFe, .layouts = Layouts::kFrom400, .purposes = Purposes::kSale};

/// The states whose authority refuses home delivery by NFC-e. None does so today.
constexpr std::string_view kNoHomeDelivery[] = {"XX"};

// EX is the state written for a place outside Brazil. Callers use this to leave such places out of
// the municipality check, since their code is not that of a Brazilian municipality.
bool IsAbroad(std::string_view UF) { return SameText(UF, "EX"); }

// Taken from the state named in the issuer's address, not from the municipality code there. That
// is what lets rule 273 set the two against each other.
int IssuerState(const TNFe& note) { return UFparaCodigoUF(note.Emit.EnderEmit.UF); }

/// The single note that a complementary note refers to.
const TNFrefCollectionItem* Complemented(const TNFe& note) {
  // With no reference or with several, the result is null and the rules that use it stay silent.
  // Rules 254 and 255 already report those two cases, so the note is not also blamed for a
  // mismatch. The pointer looks into the note and is valid only as long as the note's list is
  // unchanged.
  const bool complements_one = note.Ide.finNFe == fnComplementar && note.Ide.NFref.size() == 1;
  return complements_one ? &note.Ide.NFref.front() : nullptr;
}

// An empty document counts as no mismatch. Rule 269 relies on this, because it asks about both
// kinds of reference and the one not used has nothing to compare.
bool OtherIssuer(const std::string& document, const TNFe& note) {
  return !document.empty() && !SameText(document, note.Emit.CNPJCPF);
}

/// The code of a place's municipality, where the place names its state.
bool WrongStateOfPlace(const TLocal& place) {
  // A municipality code starts with the two-digit code of its state. With UF SP, whose code is 35,
  // 3550308 agrees and 3304557 does not, as it begins with 33. Abroad, 9999999 begins with 99.
  const int expected = IsAbroad(place.UF) ? 99 : UFparaCodigoUF(place.UF);
  // A place without a state or without a code is left alone, so a note that gives no separate
  // pick-up or delivery place passes. The value worked out above is then ignored.
  return !place.UF.empty() && place.cMun > 0 && FirstTwoDigits(place.cMun) != expected;
}

// The municipality's name decides whether the place was filled in. Without that test, a note with
// no such place would have its unset code looked up and be refused.
bool UnknownMunicipalityOfPlace(const TLocal& place) {
  return !IsAbroad(place.UF) && !place.xMun.empty() && !ValidarMunicipio(place.cMun);
}

bool IsHomeDelivery(const TNFe& note) { return note.Ide.indPres == pcEntregaDomicilio; }

// Any one of the three fields is enough to count as a vehicle, so partly filled data is also
// caught by rules 868 and 756.
bool HasVehicle(const TTransp& transp) {
  return AnyFilled(transp.veicTransp.placa, transp.veicTransp.UF, transp.veicTransp.RNTC);
}

// True as soon as one field is filled, which suits rule 754, where any trace of a carrier is
// refused. Rule 786 needs the opposite, a complete identification, and so tests its fields itself.
bool NamesCarrier(const TTransporta& carrier) {
  return AnyFilled(carrier.CNPJCPF, carrier.xNome, carrier.IE, carrier.xEnder, carrier.xMun, carrier.UF);
}

// Each entry holds the rejection code, the scope it applies to, a test and the message. The test
// returns true when the note is to be refused, so a new rule must describe the fault and not the
// correct state. The message must open with the same code, or the build stops at the assertions
// below.
constexpr Rule<Context> kAlways[] = {
    {226, kAll,
     [](const Context& c) { return Left(std::to_string(c.note.Emit.EnderEmit.cMun), 2) != std::to_string(c.CodigoUF); },
     "226-Rejeição: Código da UF do Emitente diverge da UF autorizadora"},
    {228, kAll, [](const Context& c) { return MoreThanDaysApart(c.agora, c.note.Ide.dEmi, 30); },
     "228-Rejeição: Data de Emissão muito atrasada"},
    {701, kAll, [](const Context& c) { return c.note.infNFe.Versao < kLayout310; }, "701-Rejeição: Versão inválida"},
    {703, kAll, [](const Context& c) { return c.note.Ide.dEmi > c.agora; },
     "703-Rejeição: Data-Hora de Emissão posterior ao horário de recebimento"},
    {897, kAll, [](const Context& c) { return !ValidarCodigoDFe(c.note.Ide.cNF, c.note.Ide.nNF, 8); },
     "897-Rejeição: Código numérico em formato inválido "},
};

// The tests on references divide the cases between them: 254 takes a complementary note with none,
// 255 one with several, and 269 and 678 compare the contents when there is exactly one.
constexpr Rule<Context> kNFeRules[] = {
    {321, kNFe,
     [](const Context& c) {
       // A return may name its original note either item by item or in the note's own list. One
       // item with a key is enough to satisfy the rule for the whole note.
       const bool refers_by_item = std::ranges::any_of(
           c.note.Det, [](const TDetCollectionItem& item) { return !item.DFeReferenciado.chaveAcesso.empty(); });
       return !refers_by_item && c.note.Ide.finNFe == fnDevolucao && c.note.Ide.NFref.empty();
     },
     "321-Rejeição: NF-e devolução não possui NF referenciada"},
    {504, kNFe, [](const Context& c) { return MoreThanDaysApart(c.note.Ide.dSaiEnt, c.agora, 30); },
     "504-Rejeição: Data de Entrada/Saída posterior ao permitido"},
    {505, kNFe,
     [](const Context& c) {
       // The date is optional. Without the zero test, an absent date would count as one far in the
       // past and be refused as too old. Rule 506 has the same guard for the same reason, while
       // 504 looks for dates too far ahead and needs none.
       return !c.note.Ide.dSaiEnt.IsZero() && MoreThanDaysApart(c.agora, c.note.Ide.dSaiEnt, 30);
     },
     "505-Rejeição: Data de Entrada/Saída anterior ao permitido"},
    {506, kNFe, [](const Context& c) { return !c.note.Ide.dSaiEnt.IsZero() && c.note.Ide.dSaiEnt < c.note.Ide.dEmi; },
     "506-Rejeição: Data de Saída menor que a Data de Emissão"},
    {710, kNFe, [](const Context& c) { return OneOf(c.note.Ide.tpImp, tiNFCe, tiMsgEletronica); },
     "710-Rejeição: NF-e com formato de DANFE inválido"},
    {711, kNFe, [](const Context& c) { return c.note.Ide.tpEmis == teOffLine; },
     "711-Rejeição: NF-e com contingência off-line"},
    {254, kNFe, [](const Context& c) { return c.note.Ide.finNFe == fnComplementar && c.note.Ide.NFref.empty(); },
     "254-Rejeição: NF-e complementar não possui NF referenciada"},
    {255, kNFe, [](const Context& c) { return c.note.Ide.finNFe == fnComplementar && c.note.Ide.NFref.size() > 1; },
     "255-Rejeição: NF-e complementar possui mais de uma NF referenciada"},
    {269, kNFe,
     [](const Context& c) {
       const TNFrefCollectionItem* referred = Complemented(c.note);
       // Either kind of reference may be the one filled in, so both are compared with the issuer's
       // document.
       return referred != nullptr &&
              (OtherIssuer(referred->RefNF.CNPJ, c.note) || OtherIssuer(referred->RefNFP.CNPJCPF, c.note));
     },
     "269-Rejeição: CNPJ Emitente da NF Complementar difere do CNPJ da NF Referenciada"},
    {678, kNFe,
     [](const Context& c) {
       const TNFrefCollectionItem* referred = Complemented(c.note);
       if (referred == nullptr) return false;
       const int state = IssuerState(c.note);
       // A number above zero shows which kind of reference was filled in. Without that test, the
       // state code of the unused one, left unset, would differ from the issuer's and refuse a
       // correct note.
       return (referred->RefNF.nNF > 0 && referred->RefNF.cUF != state) ||
              (referred->RefNFP.nNF > 0 && referred->RefNFP.cUF != state);
     },
     "678-Rejeição: NF referenciada com UF diferente da NF-e complementar"},
    {794, kNFe, [](const Context& c) { return IsHomeDelivery(c.note); },
     "794-Rejeição: NF-e com indicativo de NFC-e com entrega a domicílio"},
    {237, kNFe,
     [](const Context& c) {
       // The length decides which test a document gets: up to 11 characters it is judged here as a
       // CPF, and from 14 on as a CNPJ by rule 208. An empty one passes here, as its absence is
       // the concern of other rules, such as 721.
       const std::string characters = CNPJCPFCharacters(c.note.Dest.CNPJCPF);
       return !characters.empty() && characters.size() <= 11 && !IsValidCPF(c.note.Dest.CNPJCPF);
     },
     "237-Rejeição: CPF do destinatário inválido"},
    {721, kNFe, [](const Context& c) { return c.note.Ide.idDest == doInterestadual && IsBlank(c.note.Dest.CNPJCPF); },
     "721-Rejeição: Operação interestadual deve informar CNPJ ou CPF"},
    {723, kNFe,
     [](const Context& c) {
       return c.note.Ide.idDest == doInterna && !IsBlank(c.note.Dest.idEstrangeiro) &&
              c.note.Ide.indFinal != cfConsumidorFinal;
     },
     "723-Rejeição: Operação interna com idEstrangeiro informado deve ser para consumidor final"},
    {724, kNFe, [](const Context& c) { return IsBlank(c.note.Dest.xNome); },
     "724-Rejeição: NF-e sem o nome do destinatário"},
    {726, kNFe, [](const Context& c) { return IsBlank(c.note.Dest.EnderDest.xLgr); },
     "726-Rejeição: NF-e sem a informação de endereço do destinatário"},
    {509, kNFe,
     [](const Context& c) {
       return !IsAbroad(c.note.Dest.EnderDest.UF) && !ValidarMunicipio(c.note.Dest.EnderDest.cMun);
     },
     "509-Rejeição: Informado código de município diferente de \"9999999\" para operação com o exterior"},
    {727, kNFe, [](const Context& c) { return c.note.Ide.idDest == doExterior && !IsAbroad(c.note.Dest.EnderDest.UF); },
     "727-Rejeição: Operação com Exterior e UF diferente de EX"},
    {771, kNFe,
     [](const Context& c) { return c.note.Ide.idDest == doInterestadual && IsAbroad(c.note.Dest.EnderDest.UF); },
     "771-Rejeição: Operação Interestadual e UF de destino com EX"},
    {773, kNFe,
     [](const Context& c) {
       // A buyer from another state may still shop in person at the issuer's premises, which makes
       // the operation internal although the states differ. For this reason pcPresencial is
       // exempt.
       return c.note.Ide.idDest == doInterna && !SameText(c.note.Dest.EnderDest.UF, c.note.Emit.EnderEmit.UF) &&
              c.note.Ide.indPres != pcPresencial;
     },
     "773-Rejeição: Operação Interna e UF de destino difere da UF do emitente - não presencial"},
    {790, kNFe,
     [](const Context& c) { return c.note.Ide.idDest == doExterior && c.note.Dest.indIEDest != inNaoContribuinte; },
     "790-Rejeição: Operação com Exterior para destinatário Contribuinte de ICMS"},
    {768,
     {.modelo = kModeloNFe, .layouts = Layouts::kBelow400},
     [](const Context& c) { return !c.note.pag.empty(); },
     "768-Rejeição: NF-e não deve possuir o grupo de Formas de Pagamento"},
    {769, kNFe400, [](const Context& c) { return c.note.pag.empty(); },
     "769-Rejeição: NF-e deve possuir o grupo de Formas de Pagamento"},
    {864, kNFe400,
     [](const Context& c) { return c.note.Ide.indPres == pcPresencialForaEstabelecimento && c.note.Ide.NFref.empty(); },
     "864-Rejeição: NF-e com indicativo de Operação presencial, fora do estabelecimento e não informada NF referenciada"},
    {868, kNFe400,
     [](const Context& c) {
       // Either a vehicle or a trailer is enough for refusal, but only when the operation is
       // between states.
       return c.note.Ide.idDest == doInterestadual && (HasVehicle(c.note.Transp) || !c.note.Transp.Reboque.empty());
     },
     "868-Rejeição: Grupos Veiculo Transporte e Reboque não devem ser informados"},
    {895, kNFe400Sale, [](const Context& c) { return Greater(c.note.Cobr.Fat.vDesc, c.note.Cobr.Fat.vOrig); },
     "895-Rejeição: Valor do Desconto da Fatura maior que Valor Original da Fatura"},
    {902, kNFe400Sale,
     [](const Context& c) {
       const TFat& invoice = c.note.Cobr.Fat;
       // With an original value of 1000.00 and a discount of 50.00, the net value must be 950.00.
       // A bill left wholly at zero compares 0 with 0 and passes.
       return Differs(invoice.vLiq, Amount(invoice.vOrig) - invoice.vDesc);
     },
     "902-Rejeição: Valor Liquido da Fatura difere do Valor Original menos o Valor do Desconto"},
};

/// An instalment, with the due date of the one before it: for the first, the day of emission.
struct Instalment {
  // The note's context and the instalment are held by reference, so this must not outlive the loop
  // step in CheckNote that builds it. The previous date is a copy, and later changes to the loop's
  // variable do not reach it.
  const Context& c;
  const TDupCollectionItem& dup;
  DateTime previous;
};

// Both date tests are strict, so an instalment due on the day of emission, or on the same day as
// the one before it, passes. An unset due date is earlier than both and fails them. For the first
// instalment the two tests compare with the same day, so emission on 10 March and a due date of 5
// March meets 894 and 867 alike.
constexpr Rule<Instalment> kInstalmentRules[] = {
    {857, kNFe400Sale, [](const Instalment& i) { return i.dup.nDup.empty(); },
     "857-Rejeição: Número da parcela inválido ou não informado"},
    {894, kNFe400Sale, [](const Instalment& i) { return i.dup.dVenc < i.c.note.Ide.dEmi.Date(); },
     "894-Rejeição: Data de vencimento da parcela não informada ou menor que Data de Emissão"},
    {867, kNFe400Sale, [](const Instalment& i) { return i.dup.dVenc < i.previous; },
     "867-Rejeição: Data de vencimento da parcela não informada ou menor que a Data de vencimento da parcela anterior"},
};

// Kept apart from the table of single instalments because it needs the whole list at once and is
// checked after the last of them.
constexpr Rule<Context> kInstalmentSum[] = {
    // Only a sum that falls short is refused.
    {851, kNFe400Sale,
     [](const Context& c) {
       const TCobr& billing = c.note.Cobr;
       Currency sum;
       for (const TDupCollectionItem& dup : billing.Dup) sum = Plus(sum, dup.vDup);
       // The sum is held against the stated net value, if one is given, and also against original
       // less discount. For 1000.00 less 50.00, three instalments of 316.66 make 949.98 and are
       // refused, while three of 316.67 make 950.01 and pass. A bill without instalments is not
       // judged.
       return !billing.Dup.empty() && ((AnyAboveZero(billing.Fat.vLiq) && Less(sum, billing.Fat.vLiq)) ||
                                       Less(sum, Amount(billing.Fat.vOrig) - billing.Fat.vDesc));
     },
     "851-Rejeição: Soma do valor das parcelas difere do Valor Líquido da Fatura"},
};

// Many of these rules forbid groups that an NF-e may carry. Home delivery is the exception that
// runs through them: it lifts the ban on freight and carrier in 753 and 754, and in exchange 786
// and 787 demand a carrier and an address.
constexpr Rule<Context> kNFCeRules[] = {
    {789, kNFCe, [](const Context& c) { return c.note.Dest.indIEDest != inNaoContribuinte; },
     "789-Rejeição: NFC-e para destinatário contribuinte de ICMS"},
    {704, kNFCe,
     [](const Context& c) {
       // The limit is ten hours before receipt, and exactly ten still passes: received at 20:00, a
       // note of 10:00 is accepted and one of 09:59 is not. Off-line emission is not in the list,
       // since such notes are sent after the sale and may arrive later.
       return c.note.Ide.dEmi < c.agora.PlusSeconds(-10 * 60 * 60) &&
              OneOf(c.note.Ide.tpEmis, teNormal, teSCAN, teSVCAN, teSVCRS);
     },
     "704-Rejeição: NFC-e com Data-Hora de emissão atrasada"},
    {705, kNFCe, [](const Context& c) { return !c.note.Ide.dSaiEnt.IsZero(); },
     "705-Rejeição: NFC-e com data de entrada/saída"},
    {706, kNFCe, [](const Context& c) { return c.note.Ide.tpNF == tnEntrada; },
     "706-Rejeição: NFC-e para operação de entrada"},
    {707, kNFCe, [](const Context& c) { return c.note.Ide.idDest != doInterna; },
     "707-NFC-e para operação interestadual ou com o exterior"},
    {709, kNFCe, [](const Context& c) { return !OneOf(c.note.Ide.tpImp, tiNFCe, tiMsgEletronica); },
     "709-Rejeição: NFC-e com formato de DANFE inválido"},
    {782, kNFCe, [](const Context& c) { return c.note.Ide.tpEmis == teSCAN; },
     "782-Rejeição: NFC-e não é autorizada pelo SCAN"},
    {783, kNFCe, [](const Context& c) { return OneOf(c.note.Ide.tpEmis, teSVCAN, teSVCRS); },
     "783-Rejeição: NFC-e não é autorizada pela SVC"},
    {715, kNFCe, [](const Context& c) { return c.note.Ide.finNFe != fnNormal; },
     "715-Rejeição: Rejeição: NFC-e com finalidade inválida"},
    {716, kNFCe, [](const Context& c) { return c.note.Ide.indFinal == cfNao; },
     "716-Rejeição: NFC-e em operação não destinada a consumidor final"},
    {717, kNFCe, [](const Context& c) { return !OneOf(c.note.Ide.indPres, pcPresencial, pcEntregaDomicilio); },
     "717-Rejeição: NFC-e em operação não presencial"},
    {785, kNFCe,
     [](const Context& c) {
       // The comparison is exact, so a state added to the list must be written in the same
       // capitals as in the issuer's address.
       return IsHomeDelivery(c.note) &&
              std::ranges::find(kNoHomeDelivery, std::string_view(c.note.Emit.EnderEmit.UF)) !=
                  std::end(kNoHomeDelivery);
     },
     "785-Rejeição: NFC-e com entrega a domicílio não permitida pela UF"},
    {708, kNFCe, [](const Context& c) { return !c.note.Ide.NFref.empty(); },
     "708-Rejeição: NFC-e não pode referenciar documento fiscal"},
    {718, kNFCe, [](const Context& c) { return !IsBlank(c.note.Emit.IEST); },
     "718-Rejeição: NFC-e não deve informar IE de Substituto Tributário"},
    {787, kNFCe,
     [](const Context& c) {
       // The address may stand in the delivery place or in the recipient's own data. The rule
       // applies only when both lack a street.
       return IsHomeDelivery(c.note) && IsBlank(c.note.Entrega.xLgr) && IsBlank(c.note.Dest.EnderDest.xLgr);
     },
     "787-Rejeição: NFC-e de entrega a domicílio sem a identificação do destinatário"},
    {729, kNFCe, [](const Context& c) { return !IsBlank(c.note.Dest.IE); },
     "729-Rejeição: NFC-e com informação da IE do destinatário"},
    {730, kNFCe, [](const Context& c) { return !IsBlank(c.note.Dest.ISUF); },
     "730-Rejeição: NFC-e com Inscrição Suframa"},
    {753, kNFCe, [](const Context& c) { return c.note.Transp.modFrete != mfSemFrete && !IsHomeDelivery(c.note); },
     "753-Rejeição: NFC-e com Frete"},
    {754, kNFCe, [](const Context& c) { return !IsHomeDelivery(c.note) && NamesCarrier(c.note.Transp.Transporta); },
     "754-Rejeição: NFC-e com dados do Transportador"},
    {786, kNFCe,
     [](const Context& c) {
       const TTransporta& carrier = c.note.Transp.Transporta;
       // Both the document and the name are required, so a carrier with just one of them is
       // refused.
       return IsHomeDelivery(c.note) && (IsBlank(carrier.CNPJCPF) || IsBlank(carrier.xNome));
     },
     "786-Rejeição: NFC-e de entrega a domicílio sem dados do Transportador"},
    {755, kNFCe,
     [](const Context& c) {
       const TretTransp& withheld = c.note.Transp.retTransp;
       // One filled field is enough. The amounts, the CFOP and the municipality are tested
       // separately because each kind of field has its own way of being empty.
       return AnyAboveZero(withheld.vServ, withheld.vBCRet, withheld.pICMSRet, withheld.vICMSRet) ||
              !IsBlank(withheld.CFOP) || withheld.cMunFG > 0;
     },
     "755-Rejeição: NFC-e com dados de Retenção do ICMS no Transporte"},
    {756, kNFCe, [](const Context& c) { return HasVehicle(c.note.Transp); },
     "756-Rejeição: NFC-e com dados do veículo de Transporte"},
    {757, kNFCe, [](const Context& c) { return !c.note.Transp.Reboque.empty(); },
     "757-Rejeição: NFC-e com dados de Reboque do veículo de Transporte"},
    {758, kNFCe, [](const Context& c) { return !IsBlank(c.note.Transp.vagao); },
     "758-Rejeição: NFC-e com dados do Vagão de Transporte"},
    {759, kNFCe, [](const Context& c) { return !IsBlank(c.note.Transp.balsa); },
     "759-Rejeição: NFC-e com dados da Balsa de Transporte"},
    {760, kNFCe,
     [](const Context& c) {
       const TCobr& billing = c.note.Cobr;
       // The invoice number, any amount above zero or a single instalment is enough to count as
       // billing data.
       return !IsBlank(billing.Fat.nFat) || AnyAboveZero(billing.Fat.vOrig, billing.Fat.vDesc, billing.Fat.vLiq) ||
              !billing.Dup.empty();
     },
     "760-Rejeição: NFC-e com dados de cobrança (Fatura, Duplicata)"},
    {769, kNFCe, [](const Context& c) { return c.note.pag.empty(); },
     "769-Rejeição: NFC-e deve possuir o grupo de Formas de Pagamento"},
    {762, kNFCe,
     [](const Context& c) { return AnyFilled(c.note.compra.xNEmp, c.note.compra.xPed, c.note.compra.xCont); },
     "762-Rejeição: NFC-e com dados de compras (Empenho, Pedido, Contrato)"},
    {763, kNFCe,
     [](const Context& c) {
       const Tcana& cane = c.note.cana;
       return AnyFilled(cane.safra, cane.ref) || !cane.fordia.empty() || !cane.deduc.empty();
     },
     "763-Rejeição: NFC-e com dados de aquisição de Cana"},
};

// Rules 570, 571 and 713 compare two emission types: the one written in the note and c.tpEmis,
// which comes from the context. With c.tpEmis at 6 and a note of normal emission, 713 applies.
constexpr Rule<Context> kGeneralRules[] = {
    {253, kAll, [](const Context& c) { return !ValidarChave(c.note.infNFe.ID); },
     "253-Rejeição: Digito Verificador da chave de acesso composta inválida"},
    {270, kAll, [](const Context& c) { return !ValidarMunicipio(c.note.Ide.cMunFG); },
     "270-Rejeição: Código Município do Fato Gerador: dígito inválido"},
    {271, kAll, [](const Context& c) { return FirstTwoDigits(c.note.Ide.cMunFG) != IssuerState(c.note); },
     "271-Rejeição: Código Município do Fato Gerador: difere da UF do emitente"},
    {570, kAll, [](const Context& c) { return OneOf(c.note.Ide.tpEmis, teSCAN, teSVCAN, teSVCRS) && c.tpEmis == 1; },
     "570-Rejeição: Tipo de Emissão 3, 6 ou 7 só é válido nas contingências SCAN/SVC"},
    {571, kAll, [](const Context& c) { return c.note.Ide.tpEmis != teSCAN && c.tpEmis == 3; },
     "571-Rejeição: Tipo de Emissão informado diferente de 3 para contingência SCAN"},
    {713, kAll, [](const Context& c) { return OneOf(c.tpEmis, 6, 7) && !OneOf(c.note.Ide.tpEmis, teSVCAN, teSVCRS); },
     "713-Rejeição: Tipo de Emissão diferente de 6 ou 7 para contingência da SVC acessada"},
    {252, kAll, [](const Context& c) { return c.note.Ide.tpAmb != c.Ambiente; },
     "252-Rejeição: Ambiente informado diverge do Ambiente de recebimento (Tipo do ambiente da NF-e difere do ambiente do "
     "Web Service)"},
    {370, kAll,
     [](const Context& c) {
       // An avulsa note may only use normal emission, whichever of the two kinds it is.
       return OneOf(c.note.Ide.procEmi, peAvulsaFisco, peAvulsaContribuinte) && c.note.Ide.tpEmis != teNormal;
     },
     "370-Rejeição: Nota Fiscal Avulsa com tipo de emissão inválido"},
    {556, kAll,
     [](const Context& c) {
       // Under normal emission neither the reason nor the date of contingency may be present.
       // Either one alone is enough for refusal.
       return c.note.Ide.tpEmis == teNormal && (!c.note.Ide.xJust.empty() || !c.note.Ide.dhCont.IsZero());
     },
     "556-Justificativa de entrada em contingência não deve ser informada para tipo de emissão normal"},
    {557, kAll,
     [](const Context& c) {
       // Only these three types must give a reason. SCAN and SVC emission is not held to it here.
       return OneOf(c.note.Ide.tpEmis, teContingencia, teFSDA, teOffLine) && c.note.Ide.xJust.empty();
     },
     "557-A Justificativa de entrada em contingência deve ser informada"},
    {558, kAll, [](const Context& c) { return c.note.Ide.dhCont.Date() > c.agora.Date(); },
     "558-Rejeição: Data de entrada em contingência posterior a data de recebimento"},
    {569, kAll,
     [](const Context& c) {
       // The comparison with a default DateTime leaves out notes that give no contingency date,
       // which would otherwise seem decades late. Rule 558 needs no such guard, and it compares
       // whole days, so a later hour on the day of receipt passes.
       return c.note.Ide.dhCont > DateTime() && MoreThanDaysApart(c.agora, c.note.Ide.dhCont, 30);
     },
     "569-Rejeição: Data de entrada em contingência muito atrasada"},
    {207, kAll, [](const Context& c) { return !IsValidCNPJouCPF(c.note.Emit.CNPJCPF); },
     "207-Rejeição: CNPJ do emitente inválido"},
    {272, kAll, [](const Context& c) { return !ValidarMunicipio(c.note.Emit.EnderEmit.cMun); },
     "272-Rejeição: Código Município do Emitente: dígito inválido"},
    {273, kAll, [](const Context& c) { return FirstTwoDigits(c.note.Emit.EnderEmit.cMun) != IssuerState(c.note); },
     "273-Rejeição: Código Município do Emitente: difere da UF do emitente"},
    {229, kAll, [](const Context& c) { return c.note.Emit.IE.empty(); }, "229-Rejeição: IE do emitente não informada"},
    {209, kAll, [](const Context& c) { return !IsValidIE(c.note.Emit.IE, c.note.Emit.EnderEmit.UF); },
     "209-Rejeição: IE do emitente inválida "},
    {208, kAll,
     [](const Context& c) {
       // The counterpart of rule 237 for longer documents. An empty recipient has no characters
       // and so never reaches the CNPJ test.
       return CNPJCPFCharacters(c.note.Dest.CNPJCPF).size() >= 14 && !IsValidCNPJ(c.note.Dest.CNPJCPF);
     },
     "208-Rejeição: CNPJ do destinatário inválido"},
    {513, kAll, [](const Context& c) { return IsAbroad(c.note.Retirada.UF) && c.note.Retirada.cMun != kAbroad; },
     "513-Rejeição: Código Município do Local de Retirada deve ser 9999999 para UF retirada = \"EX\""},
    {276, kAll, [](const Context& c) { return UnknownMunicipalityOfPlace(c.note.Retirada); },
     "276-Rejeição: Código Município do Local de Retirada: dígito inválido"},
    {277, kAll, [](const Context& c) { return WrongStateOfPlace(c.note.Retirada); },
     "277-Rejeição: Código Município do Local de Retirada: difere da UF do Local de Retirada"},
    // Unlike the pick-up place's, the state of delivery is compared exactly.
    {515, kAll, [](const Context& c) { return c.note.Entrega.UF == "EX" && c.note.Entrega.cMun != kAbroad; },
     "515-Rejeição: Código Município do Local de Entrega deve ser 9999999 para UF entrega = \"EX\""},
    {278, kAll, [](const Context& c) { return UnknownMunicipalityOfPlace(c.note.Entrega); },
     "278-Rejeição: Código Município do Local de Entrega: dígito inválido"},
    {279, kAll, [](const Context& c) { return WrongStateOfPlace(c.note.Entrega); },
     "279-Rejeição: Código Município do Local de Entrega: difere da UF do Local de Entrega"},
    {542, kAll,
     [](const Context& c) {
       const std::string& document = c.note.Transp.Transporta.CNPJCPF;
       return !IsBlank(document) && CNPJCPFCharacters(document).size() >= 14 && !IsValidCNPJ(document);
     },
     "542-Rejeição: CNPJ do Transportador inválido"},
    {543, kAll,
     [](const Context& c) {
       const std::string& document = c.note.Transp.Transporta.CNPJCPF;
       // The blank test matters here: a note without a carrier has a document of no characters,
       // which is also 11 or fewer, and would be put to the CPF test.
       return !IsBlank(document) && CNPJCPFCharacters(document).size() <= 11 && !IsValidCPF(document);
     },
     "543-Rejeição: CPF do Transportador inválido"},
    {559, kAll,
     [](const Context& c) { return !IsBlank(c.note.Transp.Transporta.IE) && IsBlank(c.note.Transp.Transporta.UF); },
     "559-Rejeição: UF do Transportador não informada"},
    {544, kAll,
     [](const Context& c) {
       const TTransporta& carrier = c.note.Transp.Transporta;
       // A registration number is checked by the rules of the state that issued it, so the result
       // depends on the carrier's UF. Rule 559, just above, reports the case where that state is
       // missing.
       return !IsBlank(carrier.IE) && !IsValidIE(carrier.IE, carrier.UF);
     },
     "544-Rejeição: IE do Transportador inválida"},
};

// Pairs one entry of the download list with the context. Both are references and last only for the
// check of that entry.
struct Downloader {
  const Context& c;
  const TautXMLCollectionItem& entry;
};

// The split at 11 and 12 characters gives every length to exactly one of the two rules. An empty
// entry falls to the CPF test, unlike an empty recipient or carrier, because an entry in this list
// exists only to name someone.
constexpr Rule<Downloader> kDownloaderRules[] = {
    {325, kAll,
     [](const Downloader& d) {
       return CNPJCPFCharacters(d.entry.CNPJCPF).size() <= 11 && !IsValidCPF(d.entry.CNPJCPF);
     },
     "325-Rejeição: CPF autorizado para download inválido"},
    {323, kAll,
     [](const Downloader& d) {
       return CNPJCPFCharacters(d.entry.CNPJCPF).size() >= 12 && !IsValidCNPJ(d.entry.CNPJCPF);
     },
     "323-Rejeição: CNPJ autorizado para download inválido"},
};

// A line that lost its code would name another rejection.
static_assert(LinesBeginWithTheirCodes(kAlways));
static_assert(LinesBeginWithTheirCodes(kNFeRules));
static_assert(LinesBeginWithTheirCodes(kInstalmentRules));
static_assert(LinesBeginWithTheirCodes(kInstalmentSum));
static_assert(LinesBeginWithTheirCodes(kNFCeRules));
static_assert(LinesBeginWithTheirCodes(kGeneralRules));
// The check is made table by table, so a new table needs its own assertion here.
static_assert(LinesBeginWithTheirCodes(kDownloaderRules));

}  // namespace

// There is no branch on the model: the NF-e and NFC-e tables are both passed for any note, and the
// scope in each rule has to tell which apply. A rule added with too wide a scope would therefore
// reach notes of the other model.
void CheckNote(const Context& context, Findings& findings) {
  const TNFe& note = context.note;
  findings.Check(kAlways, context, note);

  findings.Check(kNFeRules, context, note);
  // The time of day is dropped because due dates are compared as days. Against an emission at
  // 14:30, a due date of the same day at midnight would otherwise seem earlier.
  DateTime previous = note.Ide.dEmi.Date();
  for (const TDupCollectionItem& dup : note.Cobr.Dup) {
    findings.Check(kInstalmentRules, {context, dup, previous}, note);
    // This must follow the check, or each instalment would be compared with itself and rule 867
    // could never apply. The date moves on even after a refusal: with due dates of 10 April, 10
    // March and 20 March, the second fails, and the third is compared with 10 March and passes.
    previous = dup.dVenc;
  }
  findings.Check(kInstalmentSum, context, note);
  findings.Check(kNFCeRules, context, note);

  findings.Check(kGeneralRules, context, note);
  // Each entry is checked separately, so several bad documents can each be reported. An empty list
  // adds nothing.
  for (const TautXMLCollectionItem& entry : note.autXML) findings.Check(kDownloaderRules, {context, entry}, note);
}

}  // namespace zarvo::nfe::rules
