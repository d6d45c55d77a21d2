// An authorised document, event or voiding is a legal record, which nothing without a protocol may replace; nor may
// it replace a document that went out and awaits its answer.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zarvo::dfe {

/// Whether the text has a protocol number from the authority; one that a request merely cites does not count.
bool HasProtocol(std::string_view xml);

/// Whether the text joins a document with its protocol, as `nfeProc`, `procEventoCTe` and `ProcInutNFe` do. An answer
/// as it was received is no record: the next one of its name replaces it.
bool IsLegalRecord(std::string_view xml);

/// The file in `folder`, where the messages are saved, that says that the document saved at `path` went out and that
/// its answer has not come: until its situation is known, that text is what the authority may have authorised.
std::string SentMarkOf(std::string_view folder, std::string_view path);
/// A text of a document that went out unanswered, as its mark lists it: where it lies, and its signature digest.
struct SentText {
  std::string path;
  std::string DigestValue;
};
/// The text of that mark for the document at `path`, of that signature digest.
std::string SentMark(std::string_view path, std::string_view DigestValue);
/// The text of a mark that lists every one of `texts`, the first text of the document first.
std::string SentMark(const std::vector<SentText>& texts);
/// Where, beside the mark in `folder`, a later text of the document file named `name` lies, the `number`th to go out.
std::string SentCopyOf(std::string_view folder, std::string_view name, std::size_t number);
/// Every text that the mark in `folder` for a document file named `name` lists, the first one first; none of them names
/// a file that it could not have written. Empty when there is no mark.
std::vector<SentText> SentTexts(std::string_view folder, std::string_view name);
/// The first text that the mark in `folder` for a document file named `name` speaks of; empty when there is none.
std::string SentFile(std::string_view folder, std::string_view name);
/// Takes the mark in `folder` of the document file named `name` away, with the later texts that it lists.
void RemoveSentMark(std::string_view folder, std::string_view name);
/// The digest that the first signature of `xml` names.
std::string SignedDigestOf(std::string_view xml);
/// Whether `xml`, a text of the document at `path`, went out and awaits its answer: its mark is in `folder`, and lists
/// its digest.
bool AwaitsAnswer(std::string_view folder, std::string_view path, std::string_view xml);

}  // namespace zarvo::dfe
