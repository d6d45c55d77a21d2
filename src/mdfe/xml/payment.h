// The group `infPag`, which a road manifest and the two payment events have in common.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "dfe/xml/binder.h"
#include "mdfe/model/payment.h"

namespace zarvo::mdfe {

/// The limit of the many lists that the layouts leave practically open.
inline constexpr std::size_t kMostItems = 990;

/// The two differ in their alert IDs, and only the manifest knows `indAltoDesemp`.
enum class PaymentsIn { kManifest, kEvent };

void BindPayments(xml::Binder& x, std::vector<TinfPagCollectionItem>& payments, PaymentsIn place);

struct PartyIds {
  std::string_view xNome;
  std::string_view idEstrangeiro;
  std::string_view CNPJ;
  std::string_view CPF;
};

inline constexpr PartyIds kManifestPartyIds{"#25", "#26", "#26", "#26a"};

/// Who pays or contracts: a name, then a foreign identification or else a CNPJ or CPF.
template <typename Party>
void BindParty(xml::Binder& x, Party& party, const PartyIds& ids) {
  x.Field(ids.xNome, "xNome", party.xNome, tcStr, {2, 60}, kOptional, "Razão social ou Nome");
  x.Field(ids.idEstrangeiro, "idEstrangeiro", party.idEstrangeiro, tcStr, {2, 20}, kOptional,
          "Identificação do Estrangeiro");
  if (x.When(party.idEstrangeiro.empty())) x.CNPJCPF(ids.CNPJ, ids.CPF, party.CNPJCPF);
}

}  // namespace zarvo::mdfe
