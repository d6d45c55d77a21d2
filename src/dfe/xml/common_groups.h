// The XML of the groups that every family has. The families differ only in their alert IDs.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "dfe/codes/general_codes.h"
#include "dfe/model/common_groups.h"
#include "dfe/xml/binder.h"
#include "dfe/xml/protocol.h"
#include "dfe/xml/signature.h"

namespace zarvo::dfe::xml {

/// With which the technical responsible vouches for one access key.
struct CsrtProof {
  int idCSRT = 0;
  std::string hashCSRT;
};

/// The proof of the writer's own security code or, without one, the one that the document was read with. That one is
/// worthless for another key: a generation that changed the key removes it from `responsible` for good.
std::optional<CsrtProof> ChooseCsrtProof(TinfRespTec& responsible, int IdCSRT, std::string_view CSRT,
                                         std::string_view key, bool key_changed);

struct RespTecLayout {
  /// The alert IDs of the fields.
  std::string_view CNPJ, xContato, email, fone, idCSRT, hashCSRT;
  int idCSRT_digits = 3;
};

/// The children of `infRespTec`. `proof` is what is written for the security code; reading ignores it.
void Bind(Binder& x, TinfRespTec& responsible, const RespTecLayout& layout, const std::optional<CsrtProof>& proof);

/// `infSolicNFF`, written when the family's layout has it there and it holds a request of at most `longest` characters.
void Bind(Binder& x, TinfSolicNFF& request, bool in_layout, int longest);
/// `infPAA`, written when the family's layout has it there and it names a provider.
void Bind(Binder& x, TinfPAA& provider, bool in_layout);

/// Appends the protocol element of `family` ("NFe" gives `protNFe`) and returns its `infProt`, filled up to `xMotivo`.
/// The authority's words are neither filtered nor checked. `dhRecbto` is the time of receipt as the layout writes it.
TZUZeXmlNode WriteProtocol(TZUZeXmlNode wrapper, std::string_view family, std::string_view version,
                           const TProtDFe& protocol, std::string_view dhRecbto);
/// Leaves `protocol` alone when the wrapper has none.
void ReadProtocol(TZUZeXmlNode wrapper, std::string_view family, TProtDFe& protocol);

/// Whether a writer with that option gives the document its `Signature` element.
bool WritesSignature(TZUZeTagAssinatura option, const TSignature& signature);

}  // namespace zarvo::dfe::xml
