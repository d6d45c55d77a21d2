// An authorised document, event or voiding is a legal record, which nothing without a protocol may replace; nor may
// it replace a document that went out and awaits its answer. Here are kept the marks of what went out unanswered, and
// the lock under which every process that shares the folders reads, decides and writes them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zarvo::dfe {

/// For as long as it lives, this thread alone reads, decides and writes the records, marks and files of events kept
/// through the folder `folder`, where the messages are saved: every process that shares the folder waits for it. A
/// thread that holds it may take it again. A process that ends, killed too, lets it go.
class RecordLock {
 public:
  explicit RecordLock(std::string_view folder);
  RecordLock(const RecordLock&) = delete;
  RecordLock& operator=(const RecordLock&) = delete;
  ~RecordLock();

 private:
  std::string path_;
};

/// Whether the text has a protocol number from the authority; one that a request merely cites does not count.
bool HasProtocol(std::string_view xml);

/// Whether the text joins a document with its protocol, as `nfeProc`, `procEventoCTe` and `ProcInutNFe` do. An answer
/// as it was received is no record: the next one of its name replaces it.
bool IsLegalRecord(std::string_view xml);

/// The file in `folder`, where the messages are saved, that says that the document saved at `path` went out and that
/// its answer has not come: until its situation is known, that text is what the authority may have authorised.
std::string SentMarkOf(std::string_view folder, std::string_view path);
/// A text of a document that went out unanswered, as its mark lists it: where it lies, its signature digest, and the
/// sends that rely on it.
struct SentText {
  std::string path;
  std::string DigestValue;
  /// Each send of the text, by the name that it took when it went out: only a send that did not leave after all takes
  /// its name away again. A text that names no send, as a mark written before sends had names or one that the disk
  /// has cut short lists it, may be relied on by any send, and no send takes it back.
  std::vector<std::string> sends;
  /// Of the first text alone, once every send of it has been taken back while later texts still await their answer:
  /// it did not go out, though the mark keeps its path, which is where the document file lies.
  bool taken_back = false;
};
/// The text of that mark for the document at `path`, of that signature digest, relied on by `send`.
std::string SentMark(std::string_view path, std::string_view DigestValue, std::string_view send = {});
/// The text of a mark that lists every one of `texts`, the first text of the document first.
std::string SentMark(const std::vector<SentText>& texts);
/// A name for a send that no other send, of this process or of another, takes.
std::string NewSendName();
/// Where, beside the mark in `folder`, a later text of the document file named `name` lies, the `number`th to go out.
std::string SentCopyOf(std::string_view folder, std::string_view name, std::size_t number);
/// Every text that the mark in `folder` for the document file at `path` lists, the first one first, and every later
/// text that lies beside it; none of them names a file that it could not have written. Empty when there is none. A
/// mark that the disk has damaged, so that it lists no text readably, is read as the worst that it could mean: the
/// text at `path` went out.
std::vector<SentText> SentTexts(std::string_view folder, std::string_view path);
/// Whether a mark of the document file named `name` lies in `folder`, readable or not: whether the file's text may have
/// gone out and await its answer. A text that the mark does not list is read so too, since only a mark that the disk
/// has damaged could leave it so; and the text at the path that the mark names first is the first one that went out.
bool IsMarkedSent(std::string_view folder, std::string_view name);
/// The first free name beside the mark in `folder` for a later text of the document file named `name`.
std::string NewSentCopyOf(std::string_view folder, std::string_view name);
/// The first text that the mark in `folder` for a document file named `name` speaks of; empty when there is none.
std::string SentFile(std::string_view folder, std::string_view name);
/// Takes the mark in `folder` of the document file named `name` away, with the later texts that it lists and that lie
/// beside it; the mark goes last, so that a failure leaves it to say what is still there.
void RemoveSentMark(std::string_view folder, std::string_view name);
/// Takes back, from the mark in `folder` of the document file named `name`, what the send `send` wrote there, once it
/// turns out that nothing of that send left: its name, and the text that it listed, with the copy of it beside the
/// mark, when no other send relies on that text. What another send wrote or relies on stays; the mark goes once it
/// speaks of nothing that went out. The copy goes before the mark changes, so that a failure leaves the mark to say
/// what is still there.
void TakeBackSent(std::string_view folder, std::string_view name, std::string_view send);
/// The digest that the first signature of `xml` names.
std::string SignedDigestOf(std::string_view xml);

}  // namespace zarvo::dfe
