// Manifests and their events for tests. Once signed, each is valid by the published schemas of layout 3.00. All are
// issued in homologation by one carrier of São Paulo, with a fixed numeric code.
#pragma once

#include <string>
#include <string_view>

#include "mdfe/ZUZeMDFe.Classes.h"
#include "mdfe/events/ZUZeMDFe.EventoClass.h"

namespace zarvo::test {

inline constexpr std::string_view kManifestIssuerCnpj = "11222333000181";
inline constexpr std::string_view kManifestProtocol = "935260000012345";

/// A road manifest of one CT-e, with the least that the schemas ask for.
mdfe::TMDFe MinimalMDFe();

/// Every group that the modal can have. The waterway one carries its issuer's own NF-e, the others carry CT-e. Writing
/// raises no alert, but for the train's prefix: the schema allows ten characters, and the writer asks for fourteen.
mdfe::TMDFe FullMDFe(mdfe::TModalMDFe modal = mdfe::moRodoviario);

/// The access key that each of these manifests gets.
std::string SampleManifestKey();

/// The events that an issuer can ask for.
inline constexpr dfe::TdfeTpEvento kManifestEventTypes[] = {
    dfe::teCancelamento,      dfe::teEncerramento,     dfe::teInclusaoCondutor,      dfe::teInclusaoDFe,
    dfe::tePagamentoOperacao, dfe::teConfirmaServMDFe, dfe::teAlteracaoPagtoServMDFe};

/// An event of that manifest, with a detail that serves every type.
mdfe::TInfEvento SampleManifestEvent(dfe::TdfeTpEvento type);

}  // namespace zarvo::test
