// Joins a signed document and its protocol into the text that is kept as the legal record: `nfeProc`, `cteProc`,
// `mdfeProc` and their like. The document's bytes are copied, never parsed and written again.
//
//   constexpr WrappedKind kKinds[] = {{"nfeProc", "NFe"}};
//   const WrapperRules rules{.family = "NFe", .uri = kNamespaceNFe, .version = "4.00", .kinds = kKinds,
//                            .standalone = true, .offset_since = "3.10"};
//   const Wrapper wrapper = BuildWrapper(proc, rules);
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "dfe/xml/protocol.h"

namespace zarvo::dfe {

/// The names of a wrapper and of the document element in it.
struct WrappedKind {
  std::string_view wrapper;
  std::string_view document;
};

enum class ProtocolForm {
  /// NF-e and MDF-e: `Id` is "ID" and the number, and `infProt` always ends in `cMsg` and `xMsg`.
  kPlain,
  /// CT-e: `Id` is the authority's own or absent, and a message stands in a group `infFisco`.
  kWithInfFisco,
};

struct WrapperRules {
  std::string_view family;  ///< "NFe", as in `protNFe`, `chNFe` and the document's `Id`.
  std::string_view uri;     ///< The family's namespace.
  std::string_view version;
  /// The first kind whose document element is in the text applies.
  std::span<const WrappedKind> kinds;
  /// The text begins with an XML declaration, and `versao` stands before the namespace.
  bool standalone = false;
  ProtocolForm form = ProtocolForm::kPlain;
  /// From this version on, the `dhRecbto` of a composed protocol has a UTC offset.
  std::string_view offset_since;
};

enum class WrapperFault {
  kNoDocumentFile,
  kNoKey,
  kNoProtocolSource,  ///< No answer file is named, and there is neither a key nor a protocol number.
  kNoReceiptFile,
  kNoSituationFile,
  kNoProtocol,  ///< Of a receipt answer without the document's protocol, once for each other one.
  kNoDocument,
};

/// Has either a text or faults.
struct Wrapper {
  std::string xml;
  std::vector<WrapperFault> faults;
};

/// When both of `proc`'s texts are empty, they are first filled from its files, and `chDFe` and `nProt` with them. A
/// protocol from an answer file is taken only when it has the document's key and a number.
Wrapper BuildWrapper(TProcDFe& proc, const WrapperRules& rules);

/// The faults as alert lines. `document_tag` ("NFE") and `key_description` ("Numero da chave da NFe") are the family's.
std::vector<std::string> WrapperAlerts(const Wrapper& wrapper, std::string_view family, std::string_view document_tag,
                                       std::string_view key_description);

/// BuildWrapper for callers without an alert list: a missing file or key raises EZUZeException, a missing protocol or
/// document element gives the empty text. Of `nProt`, the file route keeps only the digits.
std::string GerarXML(TProcDFe& proc, const WrapperRules& rules);

/// The protocol element made of the fields.
std::string ComposeProtocol(const TProtDFe& protocol, const WrapperRules& rules);

/// Copies one simple element out of a larger text; a missing one is written empty.
std::string PreencherTAG(std::string_view tag, std::string_view text);

}  // namespace zarvo::dfe
