// Keeps the proofs of a document's registered events with the document, in "<key>-NFeDFe.xml" (or "-CTeDFe.xml",
// "-MDFeDFe.xml") beside its record: the authorised document, where it is at hand, and the processed event of every
// event that was registered for it. Events are only ever added to the file.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "dfe/events/event.h"

namespace zarvo::dfe {

class Component;
class Document;
struct Family;

/// Whether `proof` is a processed event of the document `key` that the authority registered: the signed event, and the
/// authority's result for that very event, of the same key, environment, type and sequence, with a protocol.
bool IsSoundProof(const Family& family, std::string_view proof, std::string_view key);

/// Why `proof`, a processed event that another party hands out, may not be kept; empty when it is sound: its signature
/// holds, and the authority's result is the registration of that very event, as `IsSoundProof` asks, under the
/// identifier that names its file.
std::string WhyUnsoundEvent(Component& owner, std::string_view proof);

/// The versions written on the two groups of the file, where the file does not give them yet.
struct ProofVersions {
  std::string_view document;
  std::string_view events;
};

/// Writes the proof `text` at `path`: empty when it is on the disk, else why it is not, naming the file.
std::string SaveProof(Component& owner, const std::string& path, std::string_view text);

/// What the host is told, after the authority's reason, of a decision whose proof could not be saved: `decided` ("A
/// inutilização foi homologada"), its protocol and the failure. One line without "|", for an answer of fields, which
/// carries the proof itself.
std::string UnsavedProofNote(std::string_view decided, std::string_view nProt, std::string_view failure);
/// That of a registered event whose proof could not be filed with its document; empty when it was.
std::string UnfiledEventNote(const TRetInfEvento& result);
/// The authority's reason for the event, followed, on a line of its own, by that.
std::string EventReason(const TRetInfEvento& result);

/// Adds to the file of the document `key` the sound ones among `proofs` that it does not hold yet, after those that it
/// holds. `document`, when it is the authorised one joined to its protocol, is written in it; else the file keeps the
/// one that it holds. A file that the disk has cut short is kept beside, whole, under a name of its own, before the new
/// one takes its place. Gives the file's text, which is written only where the settings save files; empty when there
/// is nothing to file. Raises, naming the file, when it is not written.
std::string FileEventProofs(Component& owner, std::string_view key, std::span<const std::string> proofs,
                            Document* document, ProofVersions versions);

}  // namespace zarvo::dfe
