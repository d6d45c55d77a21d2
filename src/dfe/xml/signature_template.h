// What the signers need of a document's text before they parse it.
#pragma once

#include <string>
#include <string_view>

#include "dfe/security/ssl_settings.h"

namespace zarvo::dfe {

/// Whether some element's name begins with "signature", in any letter case and without a prefix.
bool XmlEstaAssinado(std::string_view xml);

/// The value of the first `id_attribute` ("Id" when empty) from the start tag of `element` on, or in the whole text
/// when none is named. Empty when there is none; raises EZUZeDFeException when a double quote is missing.
std::string EncontrarURI(std::string_view xml, std::string_view element = {}, std::string_view id_attribute = {});

/// An enveloped `Signature` whose digest, value and certificate are still empty. `IdSignature` and `IdSignatureValue`
/// are empty or a whole attribute with its leading blank.
std::string SignatureElement(std::string_view URI, bool AddX509Data, std::string_view IdSignature = {},
                             TSSLDgst Digest = dgstSHA1, std::string_view IdSignatureValue = {});

}  // namespace zarvo::dfe
