#include "platform/files.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace zarvo::platform {
namespace {

TEST(WindowsPaths, HaveDrivesSharesAndBothSlashes) {
  EXPECT_EQ(FolderOf(R"(C:\Notas/2026\a.xml)"), R"(C:\Notas/2026\)");
  EXPECT_EQ(FileNameOf("C:a.xml"), "a.xml");
  EXPECT_EQ(JoinPath(R"(C:\Notas\)", "a.xml"), R"(C:\Notas\a.xml)");
  EXPECT_TRUE(IsAbsolutePath(R"(C:\Notas)"));
  EXPECT_TRUE(IsAbsolutePath(R"(\\servidor\notas\a.xml)"));
  EXPECT_EQ(AbsolutePath(R"(\\servidor\notas\2026\..\a.xml)"), R"(\\servidor\notas\a.xml)");
  EXPECT_TRUE(FolderExists(R"(C:\)"));
}

TEST(WindowsPaths, MayHaveAnExtendedPrefix) {
  // The form that a network share has too: what comes before the first folder cannot be examined or created.
  const test::TempFolder folder;
  const std::string path = R"(\\?\)" + folder.Path(R"(NFe\202603\)");
  CreateFolders(path);
  WriteFile(path + "a.xml", "x");
  EXPECT_TRUE(FolderExists(path));
  EXPECT_TRUE(FileExists(path + "a.xml"));
  EXPECT_EQ(ListFiles(path), std::vector<std::string>{"a.xml"});
  EXPECT_EQ(folder.Read("NFe/202603/a.xml"), "x");
}

}  // namespace
}  // namespace zarvo::platform
