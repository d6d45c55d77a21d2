#include "platform/files.h"

#include <filesystem>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "support/temp_folder.h"

namespace zarvo::platform {
namespace {

namespace fs = std::filesystem;

TEST(PosixFiles, ReplacingKeepsPermissionsAndLinks) {
  const test::TempFolder folder;
  const std::string file = folder.Write("private.xml", "old");
  fs::permissions(file, fs::perms(0640));
  fs::create_symlink(file, folder.Path("link.xml"));
  WriteFile(folder.Path("link.xml"), "new");
  EXPECT_EQ(ReadFile(file), "new");
  EXPECT_EQ(fs::status(file).permissions(), fs::perms(0640));
}

TEST(PosixFiles, WhatIsNotAFileIsNotReplaced) {
  const test::TempFolder folder;
  ASSERT_EQ(mkfifo(folder.Path("pipe").c_str(), 0600), 0);
  fs::create_symlink(folder.Path("pipe"), folder.Path("link"));
  for (const char* name : {"pipe", "link"}) EXPECT_THROW(WriteFile(folder.Path(name), "x"), EFileError) << name;
  EXPECT_TRUE(fs::is_fifo(folder.Path("pipe")));
}

}  // namespace
}  // namespace zarvo::platform
