/*
 * Checks the Windows side of the file functions: drive, share and extended paths, links, and the
 * access list of a file meant for one user. The path tests mostly compare texts, while the others
 * create files and then ask the system itself what came of them. The link test must do its refused
 * operations before WriteFile, which puts a plain file in the link's place.
 */
#include "platform/files.h"

#include <vector>

#include <aclapi.h>
#include <gtest/gtest.h>
#include <windows.h>

#include "platform/win32/wide_text.h"
#include "support/temp_folder.h"

namespace zarvo::platform {
namespace {

TEST(WindowsPaths, HaveDrivesSharesAndBothSlashes) {
  // Either slash ends a folder, so the cut falls after the last one of whichever kind.
  EXPECT_EQ(FolderOf(R"(C:\Notas/2026\a.xml)"), R"(C:\Notas/2026\)");
  // A drive's colon ends the folder part even without a slash.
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
  // Windows takes a path with this prefix literally and does not turn forward slashes into
  // backslashes, so the rest is written with backslashes only.
  const std::string path = R"(\\?\)" + folder.Path(R"(NFe\202603\)");
  CreateFolders(path);
  WriteFile(path + "a.xml", "x");
  EXPECT_TRUE(FolderExists(path));
  EXPECT_TRUE(FileExists(path + "a.xml"));
  EXPECT_EQ(ListFiles(path), std::vector<std::string>{"a.xml"});
  EXPECT_EQ(folder.Read("NFe/202603/a.xml"), "x");
}

// Whoever may write in a shared folder could else choose where a record, a log or the lock goes.
TEST(WindowsFiles, AReparsePointWhereAFileGoesSendsNothingThrough) {
  const test::TempFolder folder;
  const std::string target = folder.Write("target.xml", "kept");
  const std::string link = folder.Path("link.xml");
  constexpr DWORD kWithoutPrivilege = 0x2;  // SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE
  CreateSymbolicLinkW(ToWide(link).c_str(), ToWide(target).c_str(), kWithoutPrivilege);
  // The result of the creation is not relied on, because it may claim success without making a
  // link; the attributes tell what is really there.
  const DWORD attributes = GetFileAttributesW(ToWide(link).c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0) {
    // Wine makes none: its CreateSymbolicLinkW does nothing, and it shows no link of the system as one.
    GTEST_SKIP() << "This system made no symbolic link in " << folder.Path();
  }
  EXPECT_THROW(AppendToFile(link, "new"), EFileError);
  EXPECT_THROW(FileLock{link}, EFileError);
  EXPECT_EQ(ReadFile(target), "kept");
  WriteFile(link, "new");
  EXPECT_EQ(ReadFile(target), "kept");
  EXPECT_EQ(ReadFile(link), "new");
  EXPECT_EQ(GetFileAttributesW(ToWide(link).c_str()) & FILE_ATTRIBUTE_REPARSE_POINT, 0U);
}

TEST(WindowsFiles, AFileForItsOwnerAloneLetsNoOneElseIn) {
  const test::TempFolder folder;
  const std::string file = folder.Path("own.pfx");
  WriteFile(file, "key", Forcing::kToDisk, Readers::kOwner);
  EXPECT_EQ(ReadFile(file), "key");

  HANDLE token = nullptr;
  ASSERT_TRUE(OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token));
  DWORD size = 0;
  // The first call has no room for an answer and serves only to learn the size.
  GetTokenInformation(token, TokenUser, nullptr, 0, &size);
  // TOKEN_USER points to a SID stored in the same buffer, so the buffer must live until the
  // comparisons below.
  std::vector<BYTE> user(size);
  ASSERT_TRUE(GetTokenInformation(token, TokenUser, user.data(), size, &size));
  CloseHandle(token);

  // The system itself may be let in too, as Wine shows it.
  std::vector<BYTE> system(SECURITY_MAX_SID_SIZE);
  // The call reads the size as the room available and overwrites it with the room used.
  size = static_cast<DWORD>(system.size());
  ASSERT_TRUE(CreateWellKnownSid(WinLocalSystemSid, nullptr, system.data(), &size));

  ACL* list = nullptr;
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  ASSERT_EQ(GetNamedSecurityInfoW(ToWide(file).c_str(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr, nullptr,
                                  &list, nullptr, &descriptor),
            ERROR_SUCCESS);
  // A file with no list at all is open to everyone, so a null here is the opposite of an empty
  // list.
  ASSERT_NE(list, nullptr);
  for (WORD i = 0; i < list->AceCount; ++i) {
    void* entry = nullptr;
    ASSERT_TRUE(GetAce(list, i, &entry));
    const auto* allowed = static_cast<const ACCESS_ALLOWED_ACE*>(entry);
    // Entries of other types, such as denials, let nobody in by this route.
    if (allowed->Header.AceType != ACCESS_ALLOWED_ACE_TYPE) continue;
    // The SID lies inside the entry and begins at this field, so its address is the SID's address.
    const PSID who = const_cast<DWORD*>(&allowed->SidStart);
    EXPECT_TRUE(EqualSid(who, reinterpret_cast<TOKEN_USER*>(user.data())->User.Sid) || EqualSid(who, system.data()))
        << "entry " << i;
  }
  // The list is a part of the descriptor, so it is freed with it and only after the loop.
  LocalFree(descriptor);
}

}  // namespace
}  // namespace zarvo::platform
