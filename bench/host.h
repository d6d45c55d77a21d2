// A host's program on the shipped Zarvo.NFe, linked as a C host links it: it fills a note once through the exports,
// then generates and signs it as often as it is asked, saving it each time as the library's own settings have it.
#pragma once

#include <string>

#include "workbench.h"

namespace zarvo::bench {

class NFeHost {
 public:
  /// Sets the library up for the bench's taxpayer in a working folder beside this program, which holds the published
  /// schemas, and fills a one-item NF-e. Raises std::runtime_error when an export fails.
  explicit NFeHost(const Workbench& bench);

  /// Gerar and then Assinar, which saves the signed note.
  void Issue() const;

  /// The file that Assinar saved last, and its bytes.
  const std::string& SavedFile() const { return saved_file_; }
  std::string SavedBytes() const;

 private:
  std::string saved_file_;
};

/// Writes `bytes` under a temporary name beside `path`, forces them to the disk and renames the file to `path`, by
/// bare POSIX calls: the least that keeping a legal record costs.
void ForceToDisk(const std::string& path, const std::string& bytes);

}  // namespace zarvo::bench
