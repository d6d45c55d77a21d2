// A folder of a test's own.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zarvo::test {

/// Created empty, and removed with all that it holds.
class TempFolder {
 public:
  TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder();

  /// The folder, with a trailing delimiter; or the path of `name` in it.
  std::string Path(std::string_view name = {}) const;

  /// Writes a file, creating the folders in `name`, and gives its path.
  std::string Write(std::string_view name, std::string_view bytes) const;
  std::string Read(std::string_view name) const;

  /// Every file at any depth, sorted, as "sub/name".
  std::vector<std::string> Files() const;

 private:
  std::string path_;
};

}  // namespace zarvo::test
