// What the A4 and the A5 DACTE say about a CT-e, apart from where they say it.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "cte/ZUZeCTe.Classes.h"
#include "reports/engine/ruled_form.h"

namespace zarvo::reports::dacte {

using namespace cte;

inline bool IsOtherServices(const TCTe& cte) { return cte.ide.modelo == 67; }
inline bool IsSimplified(const TCTe& cte) { return OneOf(cte.ide.tpCTe, tcCTeSimp, tcSubstCTeSimpl); }

/// The digits of the access key.
std::string KeyOf(const TCTe& cte);
inline const char* YesOrNo(bool yes) { return yes ? "SIM" : "NÃO"; }
/// Empty for no date.
std::string OptionalDateText(DateTime date);

// Parties

/// Points into a CT-e; null for a party that it does not have.
struct Party {
  const TParty* contact = nullptr;
  const TEndereco* address = nullptr;

  explicit operator bool() const { return contact != nullptr; }
};

Party Sender(const TCTe& cte);
Party Recipient(const TCTe& cte);
/// These two are there when they have a name.
Party Dispatcher(const TCTe& cte);
Party Receiver(const TCTe& cte);
Party Taker(const TCTe& cte);
/// "REMETENTE", "OUTROS" ...
std::string TakerRoleText(const TIde& ide);

/// Address, numbers and telephone.
std::vector<std::string> IssuerLines(const TEmit& emit);

// The service

std::string OperationText(const TIde& ide);
std::string OriginText(const TIde& ide);
std::string DestinationText(const TIde& ide);

const TInfCarga& CargoOf(const TCTe& cte);

/// Weights are in kilograms.
struct Quantities {
  std::vector<std::string> gross_weight, charged_weight, measured_weight, cubic_metres, volumes;
};
/// `separator` stands between what a volume measures and its quantity.
Quantities QuantitiesOf(const TInfCarga& cargo, std::string_view separator);

/// Names and amounts, dealt out to three tables. A list's components beyond the twelfth are left out.
std::array<std::vector<TableRow>, 3> ComponentsOf(const TCTe& cte);
Ttotal TotalOf(const TCTe& cte);

struct IcmsTexts {
  std::string base, rate, value, reduction, substitution;
};
IcmsTexts IcmsOf(const TCTe& cte);

// The authority's word

/// Authorised, cancelled or denied.
bool IsDecided(const TProcCTe& protocol);
/// Issued on a security form, and not decided since.
bool AwaitsDecision(const TCTe& cte);

/// Names the protocol by its status; `otherwise` for an undecided one.
std::string ProtocolCaption(const TProcCTe& protocol, std::string otherwise);
std::string ProtocolText(const TProcCTe& protocol);
/// The warning for a production CT-e that has a status; empty for a valid one.
std::string StatusNotice(const TProcCTe& protocol, bool cancelled);

// Free text

inline constexpr const char* kContingencyRemark =
    "DACTE em Contingência - Impresso em decorrência de problemas técnicos.";

/// `opening`, unless it is blank, and a line for each field.
std::vector<std::string> RemarkLines(const std::string& opening, const std::vector<TObsContCollectionItem>& fields);

}  // namespace zarvo::reports::dacte
