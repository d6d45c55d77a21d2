// An authorised document, event or voiding is a legal record, which nothing without a protocol may replace; nor may
// it replace a document that went out and awaits its answer.
#pragma once

#include <string>
#include <string_view>

namespace zarvo::dfe {

/// Whether the text has a protocol number from the authority; one that a request merely cites does not count.
bool HasProtocol(std::string_view xml);

/// Whether the text joins a document with its protocol, as `nfeProc`, `procEventoCTe` and `ProcInutNFe` do. An answer
/// as it was received is no record: the next one of its name replaces it.
bool IsLegalRecord(std::string_view xml);

/// The file in `folder`, where the messages are saved, that says that the document saved at `path` went out and that
/// its answer has not come: until its situation is known, that text is what the authority may have authorised.
std::string SentMarkOf(std::string_view folder, std::string_view path);
/// The text of that mark for the document at `path`, of that signature digest.
std::string SentMark(std::string_view path, std::string_view DigestValue);
/// The document that the mark in `folder` for a document file named `name` speaks of; empty when there is none.
std::string SentFile(std::string_view folder, std::string_view name);
/// The digest that the first signature of `xml` names.
std::string SignedDigestOf(std::string_view xml);
/// Whether `xml`, the text at `path`, went out and awaits its answer: its mark is in `folder`, and names its digest.
bool AwaitsAnswer(std::string_view folder, std::string_view path, std::string_view xml);

}  // namespace zarvo::dfe
