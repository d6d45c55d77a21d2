/*
 * Turns the data of a CT-e into the strings, table rows and pointers that the DACTE prints. Most
 * of the choices hang on the kind of document: a simplified CT-e keeps its cargo, components and
 * totals in other places than a normal one, and the functions here hide that from the layouts. The
 * taker is found through the other parties, and the protocol texts share one notion of a decided
 * status. Nothing is stored; a party or cargo that is returned points into the caller's CT-e and
 * must not outlive it.
 */
#include "reports/dacte/texts.h"

#include <algorithm>
#include <utility>

#include <fmt/core.h>

#include "base/decimal.h"
#include "base/text.h"
#include "dfe/validation/access_key.h"
#include "dfe/validation/formatting.h"
#include "platform/locale.h"
#include "reports/forms/printed_text.h"

namespace zarvo::reports::dacte {
namespace {

// Just these three statuses count as decided. Any other value, zero included, leaves the document
// undecided.
constexpr int kAuthorised = 100;
constexpr int kCancelled = 101;
constexpr int kDenied = 110;

// Counts for one list of components. A simplified CT-e has a list for each leg, so its tables can
// hold more than twelve in all.
constexpr std::size_t kMostComponents = 12;

// Keeps the addresses of both arguments, so pass members of the CT-e and not temporaries.
Party IfNamed(const TParty& contact, const TEndereco& address) {
  return contact.xNome.empty() ? Party{} : Party{&contact, &address};
}

// The code is padded to at least three digits: 7 prints as "007", while a longer code prints
// whole.
std::string PlaceText(std::string_view town, std::string_view state, int code) {
  return fmt::format("{} - {} - {:03}", town, state, code);
}

// Generic because a quantity comes either as stored or, after the conversion from tonnes, as a
// double.
std::string QuantityText(auto quantity) { return FormatDecimal(quantity, 4, kBrazilianSeparators); }

// Returns a reference into `quantities` for the caller to append to. Case and outer spaces do not
// matter, so " Peso Bruto" is a gross weight; a name that matches nothing, even an empty one, goes
// to the measured weights.
std::vector<std::string>& WeightColumn(Quantities& quantities, std::string_view measure) {
  const std::string name = UpperCase(Trim(measure));
  if (name == "PESO BRUTO") return quantities.gross_weight;
  return name == "PESO BASE DE CALCULO" || name == "PESO BC" ? quantities.charged_weight : quantities.measured_weight;
}

// Leaves `substitution` empty; only the cst60 case fills it afterwards.
IcmsTexts Taxed(Currency base, Currency rate, Currency value, std::string reduction = {}) {
  return {AmountText(base), AmountText(rate), AmountText(value), std::move(reduction)};
}

}  // namespace

std::string KeyOf(const TCTe& cte) { return KeyCharacters(cte.infCTe.Id); }

std::string OptionalDateText(DateTime date) { return date > DateTime() ? DateText(date) : ""; }

// Sender and recipient are given even when their names are blank, unlike the two parties below.
Party Sender(const TCTe& cte) { return {&cte.rem, &cte.rem.enderReme}; }
Party Recipient(const TCTe& cte) { return {&cte.dest, &cte.dest.enderDest}; }
Party Dispatcher(const TCTe& cte) { return IfNamed(cte.exped, cte.exped.enderExped); }
Party Receiver(const TCTe& cte) { return IfNamed(cte.receb, cte.receb.enderReceb); }

// Looks in order at the taker's own group, at a named `toma4`, and at the role in `toma03`. The
// result is null when the role is unknown or points to a dispatcher or receiver without a name, so
// callers must test it.
Party Taker(const TCTe& cte) {
  if (IsOtherServices(cte) || IsSimplified(cte)) return {&cte.toma, &cte.toma.enderToma};
  if (const Party other = IfNamed(cte.ide.toma4, cte.ide.toma4.enderToma)) return other;
  switch (cte.ide.toma03.Toma) {
    case tmRemetente: return Sender(cte);
    case tmExpedidor: return Dispatcher(cte);
    case tmRecebedor: return Receiver(cte);
    case tmDestinatario: return Recipient(cte);
    default: return {};
  }
}

// Follows the same rule as the taker of a normal CT-e: a name in `toma4` outweighs the role in
// `toma03`.
std::string TakerRoleText(const TIde& ide) {
  return TpTomadorToStrText(ide.toma4.xNome.empty() ? ide.toma03.Toma : ide.toma4.toma);
}

std::vector<std::string> IssuerLines(const TEmit& emit) {
  const TEnderEmit& address = emit.enderEmit;
  // A street number of "0" means there is none, and the street is then printed alone.
  std::vector<std::string> lines = {address.nro == "0" ? address.xLgr : StreetText(address)};
  if (!address.xCpl.empty()) lines.push_back(address.xCpl);
  if (!address.xBairro.empty()) lines.push_back(address.xBairro);
  lines.push_back("CEP: " + FormatarCEP(address.CEP) + " - " + TownText(address));
  // The field may hold a person's CPF, which is recognised by its 11 characters.
  lines.push_back(emit.CNPJ.size() == 11 ? "CPF: " + FormatarCPF(emit.CNPJ) : "CNPJ: " + FormatarCNPJ(emit.CNPJ));
  lines.push_back("INSCRIÇÃO ESTADUAL: " + emit.IE);
  lines.push_back("TELEFONE: " + FormatarFone(address.fone));
  return lines;
}

std::string OperationText(const TIde& ide) { return fmt::format("{:04} - {}", ide.CFOP, ide.natOp); }
std::string OriginText(const TIde& ide) { return PlaceText(ide.xMunIni, ide.UFIni, ide.cMunIni); }
std::string DestinationText(const TIde& ide) { return PlaceText(ide.xMunFim, ide.UFFim, ide.cMunFim); }

const TInfCarga& CargoOf(const TCTe& cte) { return IsSimplified(cte) ? cte.infCarga : cte.infCTeNorm.infCarga; }

// A unit outside the cases below adds nothing to the result.
Quantities QuantitiesOf(const TInfCarga& cargo, std::string_view separator) {
  Quantities quantities;
  for (const auto& [unit, measure, quantity] : cargo.infQ) {
    switch (unit) {
      case uM3: quantities.cubic_metres.push_back(QuantityText(quantity)); break;
      case uKG: WeightColumn(quantities, measure).push_back(QuantityText(quantity)); break;
      // Tonnes join the kilograms in the same columns, so 1.5 becomes 1500 before it is formatted.
      case uTON: WeightColumn(quantities, measure).push_back(QuantityText(quantity.ToDouble() * 1000)); break;
      case uUNIDADE:
      case uLITROS:
      case uMMBTU:
        quantities.volumes.push_back(
            fmt::format("{}{}{} {}", measure, separator, QuantityText(quantity), UnidMedToDescricaoStr(unit)));
        break;
    }
  }
  return quantities;
}

// Deals the components out like cards, so that they read across the tables: five of them give 2, 2
// and 1 rows.
std::array<std::vector<TableRow>, 3> ComponentsOf(const TCTe& cte) {
  std::array<std::vector<TableRow>, 3> tables;
  const auto deal = [&](const std::vector<TCompCollectionItem>& components) {
    for (std::size_t i = 0; i < std::min(components.size(), kMostComponents); ++i) {
      tables[i % tables.size()].push_back({components[i].xNome, AmountText(components[i].vComp)});
    }
  };
  if (IsSimplified(cte)) {
    // Each leg starts again at the first table. Two legs with one component each put both rows
    // there and leave the other tables empty.
    for (const TdetCollectionItem& leg : cte.det) deal(leg.Comp);
  } else {
    deal(cte.vPrest.Comp);
  }
  return tables;
}

// Returned by value because a normal CT-e has no such total and one is put together here. The
// order of the two amounts must match the fields of `Ttotal`.
Ttotal TotalOf(const TCTe& cte) { return IsSimplified(cte) ? cte.total : Ttotal{cte.vPrest.vTPrest, cte.vPrest.vRec}; }

// Reads just the group that the tax situation names. A situation without a case here gives five
// empty texts.
IcmsTexts IcmsOf(const TCTe& cte) {
  const TICMS& icms = cte.imp.ICMS;
  const auto reduced = [](const auto& tax) { return Taxed(tax.vBC, tax.pICMS, tax.vICMS, AmountText(tax.pRedBC)); };
  switch (icms.SituTrib) {
    case cst00: return Taxed(icms.ICMS00.vBC, icms.ICMS00.pICMS, icms.ICMS00.vICMS);
    case cst20: return reduced(icms.ICMS20);
    case cst90: return reduced(icms.ICMS90);
    case cst60: {
      IcmsTexts texts = Taxed(icms.ICMS60.vBCSTRet, icms.ICMS60.pICMSSTRet, icms.ICMS60.vICMSSTRet);
      // Older layouts show the retained tax under substitution. The swap is with an empty text: a
      // value of 120 moves to `substitution` and leaves `value` empty.
      if (cte.infCTe.versao < kLayout300) std::swap(texts.value, texts.substitution);
      return texts;
    }
    case cstICMSOutraUF: {
      const TICMSOutraUF& tax = icms.ICMSOutraUF;
      return Taxed(tax.vBCOutraUF, tax.pICMSOutraUF, tax.vICMSOutraUF, AmountText(tax.pRedBCOutraUF));
    }
    default: return {};
  }
}

bool IsDecided(const TProcCTe& protocol) { return OneOf(protocol.cStat, kAuthorised, kCancelled, kDenied); }

bool AwaitsDecision(const TCTe& cte) {
  return OneOf(cte.ide.tpEmis, teContingencia, teFSDA) && !IsDecided(cte.procCTe);
}

std::string ProtocolCaption(const TProcCTe& protocol, std::string otherwise) {
  switch (protocol.cStat) {
    case kAuthorised: return "PROTOCOLO DE AUTORIZAÇÃO DE USO";
    case kCancelled: return "PROTOCOLO DE HOMOLOGAÇÃO DE CANCELAMENTO";
    case kDenied: return "PROTOCOLO DE DENEGAÇÃO DE USO";
    default: return otherwise;
  }
}

// The three spaces are there even without a number or a date, so the result is not empty for an
// empty protocol.
std::string ProtocolText(const TProcCTe& protocol) {
  return protocol.nProt + "   " + (protocol.dhRecbto.IsZero() ? "" : platform::DateTimeToStr(protocol.dhRecbto));
}

// An undecided status gives the authority's own reason, whatever `cancelled` says. Denial is
// tested next and so outweighs the flag; an authorised CT-e with the flag set reads as cancelled.
std::string StatusNotice(const TProcCTe& protocol, bool cancelled) {
  if (!IsDecided(protocol)) return protocol.xMotivo;
  if (protocol.cStat == kDenied) return "CT-e DENEGADO";
  return protocol.cStat == kCancelled || cancelled ? "CT-e CANCELADO" : "";
}

std::vector<std::string> RemarkLines(const std::string& opening, const std::vector<TObsContCollectionItem>& fields) {
  std::vector<std::string> lines;
  if (!IsBlank(opening)) lines.push_back(opening);
  for (const TObsContCollectionItem& field : fields) lines.push_back(field.xCampo + ": " + field.xTexto);
  return lines;
}

}  // namespace zarvo::reports::dacte
