// An authorised document, event or voiding is a legal record, which nothing without a protocol may replace.
#pragma once

#include <string_view>

namespace zarvo::dfe {

/// Whether the text has a protocol number from the authority; one that a request merely cites does not count.
bool HasProtocol(std::string_view xml);

/// Whether the text joins a document with its protocol, as `nfeProc`, `procEventoCTe` and `ProcInutNFe` do. An answer
/// as it was received is no record: the next one of its name replaces it.
bool IsLegalRecord(std::string_view xml);

}  // namespace zarvo::dfe
