// A customer's disk at its worst, for the libraries to meet: a folder that cannot be made, a write cut short.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>

namespace zarvo::test {

/// What a host is told of a document that the authority has decided on and that could not be saved: which one, by
/// what protocol, and that a query of its situation saves it.
inline testing::Matcher<std::string> TellsOfTheUnsavedRecord(const std::string& key, const std::string& nProt) {
  return testing::AllOf(testing::HasSubstr("O documento " + key + " tem o protocolo " + nProt + " ("),
                        testing::HasSubstr("mas não foi salvo. Consulte a situação do documento para salvá-lo."));
}

/// A regular file where a folder must be, for as long as this lives: nothing can be made in it or below it, not even
/// by root, whom permissions do not stop. A folder that was there is put aside and given back afterwards.
class BlockedFolder {
 public:
  explicit BlockedFolder(std::string path);
  BlockedFolder(const BlockedFolder&) = delete;
  BlockedFolder& operator=(const BlockedFolder&) = delete;
  ~BlockedFolder();

 private:
  std::string path_;
  std::string aside_;
};

/// A folder where a file must be, for as long as this lives: the file cannot be written, while the folder around it
/// takes every other file.
class BlockedFile {
 public:
  explicit BlockedFile(std::string path);
  BlockedFile(const BlockedFile&) = delete;
  BlockedFile& operator=(const BlockedFile&) = delete;
  ~BlockedFile();

 private:
  std::string path_;
};

/// A name such as "CTe/Docs" as the system writes it, to find it in a library's messages.
std::string Native(std::string_view name);

/// Whether `file` is the lock under which the library writes the files of a folder of saved messages, which stays.
bool IsRecordLock(std::string_view file);

/// Whether a write left `file` behind under a temporary name.
bool IsTemporary(std::string_view file);
/// Those of `files` that a write left behind under a temporary name.
std::vector<std::string> Temporaries(const std::vector<std::string>& files);

}  // namespace zarvo::test
