/*
 * Checks on a real file system what writing, appending and locking do when the path already holds
 * something. Replacing keeps a plain file's permissions but puts a new file where a link was,
 * while appending and locking refuse a link. Only the last part of a path is judged this way: a
 * linked folder is followed, and a pipe is refused.
 */
#include "platform/files.h"

#include <filesystem>
#include <functional>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "support/temp_folder.h"

namespace zarvo::platform {
namespace {

namespace fs = std::filesystem;

TEST(PosixFiles, ReplacingKeepsPermissions) {
  const test::TempFolder folder;
  const std::string file = folder.Write("private.xml", "old");
  fs::permissions(file, fs::perms(0640));
  WriteFile(file, "new");
  EXPECT_EQ(ReadFile(file), "new");
  EXPECT_EQ(fs::status(file).permissions(), fs::perms(0640));
}

// Whoever may write in a shared folder could else choose where a record, a mark, a log or the lock goes.
TEST(PosixFiles, ALinkWhereAFileGoesSendsNothingThrough) {
  const test::TempFolder outside;
  const test::TempFolder folder;
  const std::string target = outside.Write("target.xml", "kept");
  // The names serve as file names too, so each way of writing meets a fresh link to the same
  // target.
  const std::pair<const char*, std::function<void(const std::string&)>> writes[] = {
      {"replaced", [](const std::string& path) { WriteFile(path, "new"); }},
      {"cached", [](const std::string& path) { WriteFile(path, "new", Forcing::kCached); }},
      {"appended", [](const std::string& path) { EXPECT_THROW(AppendToFile(path, "new"), EFileError); }},
      {"locked", [](const std::string& path) { EXPECT_THROW(FileLock{path}, EFileError); }},
  };
  for (const auto& [name, write] : writes) {
    SCOPED_TRACE(name);
    const std::string link = folder.Path(name);
    fs::create_symlink(target, link);
    write(link);
    EXPECT_EQ(ReadFile(target), "kept");
    // The refused writes leave the link in place, and reading through it would only show the
    // target again.
    if (!fs::is_symlink(link)) {
      // The file took the link's place, with the permissions of a new file, not the link's.
      EXPECT_EQ(ReadFile(link), "new");
      // symlink_status does not follow links, so this looks at what stands at the path itself.
      EXPECT_EQ(fs::symlink_status(link).permissions() & fs::perms::others_write, fs::perms::none);
    }
  }
  EXPECT_FALSE(fs::is_symlink(folder.Path("replaced")));
  EXPECT_FALSE(fs::is_symlink(folder.Path("cached")));
}

TEST(PosixFiles, AFolderMayBeALink) {
  const test::TempFolder folder;
  fs::create_directory(folder.Path("real"));
  fs::create_directory_symlink(folder.Path("real"), folder.Path("linked"));
  WriteFile(folder.Path("linked/a.xml"), "new");
  AppendToFile(folder.Path("linked/a.log"), "line");
  { const FileLock lock(folder.Path("linked/a.lock")); }
  EXPECT_EQ(folder.Read("real/a.xml"), "new");
  EXPECT_EQ(folder.Read("real/a.log"), "line");
  EXPECT_TRUE(fs::exists(folder.Path("real/a.lock")));
}

TEST(PosixFiles, WhatIsNotAFileIsNotReplaced) {
  const test::TempFolder folder;
  // Opening a pipe for writing can block until a reader comes, so it has to be recognised by its
  // kind rather than tried.
  ASSERT_EQ(mkfifo(folder.Path("pipe").c_str(), 0600), 0);
  EXPECT_THROW(WriteFile(folder.Path("pipe"), "x"), EFileError);
  EXPECT_TRUE(fs::is_fifo(folder.Path("pipe")));
}

}  // namespace
}  // namespace zarvo::platform
