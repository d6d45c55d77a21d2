/*
 * Exercises the file, lock and path functions on real files inside a TempFolder that belongs to
 * the one test. Apart from the content, many tests compare the folder's whole list of files, which
 * also shows leftover temporary files. Failures are expected as EFileError with the file's name in
 * the message, while questions about existence or a stamp answer false or empty instead.
 */
#include "platform/files.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include <gmock/gmock.h>

#include "support/temp_folder.h"

namespace zarvo::platform {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

TEST(Files, KeepEveryByteUnderAnyName) {
  const test::TempFolder folder;
  const std::string path = folder.Path("ação-文.xml");
  // The s suffix keeps what follows the zero byte. Line ends, 0x1A and 0xFF are there to catch a
  // text mode or a conversion of characters.
  const std::string bytes = "a\r\nb\n\0\x1A\xFF"s + std::string(100'000, 'x');
  WriteFile(path, bytes);
  EXPECT_TRUE(ReadFile(path) == bytes);
  // Shorter than the old content, so a tail left over from it would show.
  WriteFile(path, "short");
  AppendToFile(path, "\ner");
  EXPECT_EQ(ReadFile(path), "short\ner");
  EXPECT_THAT(folder.Files(), ElementsAre("ação-文.xml"));
}

TEST(Files, FailuresNameTheFileAndLeaveNothingBehind) {
  const test::TempFolder folder;
  const std::string kept = folder.Write("taken/kept", "proof");
  const auto names = [](const char* name) { return ThrowsMessage<EFileError>(HasSubstr(name)); };
  EXPECT_THAT([&] { ReadFile(folder.Path("missing.xml")); }, names("missing.xml"));
  EXPECT_THAT([&] { ReadFile(folder.Path("taken")); }, names("taken"));
  EXPECT_THAT([&] { WriteFile(folder.Path("no/folder.xml"), "x"); }, names("folder.xml"));
  EXPECT_THAT([&] { WriteFile(folder.Path("taken"), "x"); }, names("taken"));
  // Cut at the zero byte, this name would be that of the existing file. The write must fail, and
  // "proof" must still be there at the end.
  EXPECT_THAT([&] { WriteFile(kept + "\0.xml"s, "x"); }, names("kept"));
  // A file stands where the path needs a folder.
  EXPECT_THAT([&] { CreateFolders(kept + "/below"); }, names("below"));
  EXPECT_THAT([&] { RenameFile(folder.Path("missing.xml"), kept); }, names("missing.xml"));
  EXPECT_THAT(folder.Files(), ElementsAre("taken/kept"));
  EXPECT_EQ(ReadFile(kept), "proof");
}

TEST(Files, ALockIsHeldByOneHolderAtATime) {
  const test::TempFolder folder;
  const std::string path = folder.Path("a.lock");
  std::atomic<int> holders = 0;
  std::atomic<int> most = 0;
  std::vector<std::thread> threads;
  for (int i = 0; i < 4; ++i) {
    threads.emplace_back([&] {
      for (int round = 0; round < 50; ++round) {
        const FileLock lock(path);
        // With two holders at once ++holders would give 2, and most would keep it.
        most = std::max(most.load(), ++holders);
        // Held for a while, so that the others come while it is held.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // Counted down before the lock is released, which happens at the end of the round when its
        // destructor runs. The other order would count two holders without a fault.
        --holders;
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(most, 1);
  EXPECT_THAT([&] { FileLock(folder.Path("no/folder.lock")); }, ThrowsMessage<EFileError>(HasSubstr("folder.lock")));
}

TEST(Files, AWriteRemovesTheTemporaryFilesThatWritesStoppedLongAgoLeftInItsFolder) {
  const test::TempFolder folder;
  // As writes that were killed left them, an hour ago and a moment ago, and files of others.
  const auto leave = [&](const std::string& name, std::chrono::minutes age) {
    const std::filesystem::path path = folder.Path(name);
    std::ofstream(path) << "cut";
    std::filesystem::last_write_time(path, std::filesystem::file_time_type::clock::now() - age);
  };
  // Of these four just the first goes: it has the form of a temporary name and is 61 minutes old.
  // The second is too recent and may belong to a write still running, and the last two do not have
  // that form.
  leave("~0123456789abcdef.tmp", std::chrono::minutes(61));
  leave("~fedcba9876543210.tmp", std::chrono::minutes(1));
  leave("~mine.tmp", std::chrono::minutes(61));
  leave("~0123456789abcdef.xml", std::chrono::minutes(61));
  WriteFile(folder.Path("a.xml"), "new");
  EXPECT_THAT(folder.Files(), ElementsAre("a.xml", "~0123456789abcdef.xml", "~fedcba9876543210.tmp", "~mine.tmp"));
}

TEST(Files, AreToldFromFoldersRenamedAndRemoved) {
  const test::TempFolder folder;
  CreateFolders(folder.Path("a/b/"));
  EXPECT_TRUE(FolderExists(folder.Path("a/b/")));
  EXPECT_FALSE(FileExists(folder.Path("a/b")));
  // A folder is refused with false, not with an exception.
  EXPECT_FALSE(RemoveFile(folder.Path("a/b")));
  // XML text handed over in place of a path must count as no file, despite its length and its
  // invalid UTF-8.
  EXPECT_FALSE(FileExists("<xml>\xFF" + std::string(50'000, 'x')));

  const std::string target = folder.Write("a/target", "old");
  // Renaming onto an existing file replaces it.
  RenameFile(folder.Write("source", "new"), target);
  EXPECT_EQ(ReadFile(target), "new");
  EXPECT_TRUE(RemoveFile(target));
  // The folders a and a/b still exist; the list holds files and not folders.
  EXPECT_THAT(folder.Files(), IsEmpty());
}

TEST(Files, AreStampedWithTheirSizeAndTimeOfWriting) {
  const test::TempFolder folder;
  // A minute's margin on both sides allows for a file system whose times are coarser than the
  // clock's.
  const auto before = std::chrono::system_clock::now() - std::chrono::minutes(1);
  const std::string path = folder.Write("ação.xml", "12345");
  const std::optional<FileStamp> stamp = StampOf(path);
  ASSERT_TRUE(stamp);
  EXPECT_EQ(stamp->size, 5U);
  EXPECT_GT(stamp->modified, before);
  EXPECT_LT(stamp->modified, std::chrono::system_clock::now() + std::chrono::minutes(1));
  WriteFile(path, "123456");
  // The size goes from 5 to 6, so the stamps differ even if both writes get the same time.
  EXPECT_NE(StampOf(path), stamp);
  for (const std::string& none : {folder.Path(""), folder.Path("missing.xml"), "<xml>\xFF" + std::string(50'000, 'x')})
    EXPECT_FALSE(StampOf(none)) << none.substr(0, 40);
}

TEST(Files, AreListedAndFoundWhateverTheirCase) {
  const test::TempFolder folder;
  for (const char* name : {"nfe_v4.00.xsd", "consSitNFe.XSD", "notes.txt", "old.xsd/inner.xsd"})
    folder.Write(name, name);
  // The extension is matched without regard to case, and the file in the subfolder old.xsd is not
  // listed.
  EXPECT_THAT(ListFiles(folder.Path(), ".xsd"), ElementsAre("consSitNFe.XSD", "nfe_v4.00.xsd"));
  EXPECT_THAT(ListFiles(folder.Path("missing")), IsEmpty());
  // The files contain their own names, so the content tells which one was found.
  EXPECT_EQ(ReadFile(FindFileIgnoringCase(folder.Path("conssitnfe.xsd")).value()), "consSitNFe.XSD");
  EXPECT_FALSE(FindFileIgnoringCase(folder.Path("cte.xsd")));
}

TEST(Paths, AreSplitAndJoined) {
  EXPECT_EQ(FolderOf("a.b/c/d.e.xml"), "a.b/c/");
  EXPECT_EQ(FolderOf("d.xml"), "");
  EXPECT_EQ(FileNameOf("a.b/c/d.e.xml"), "d.e.xml");
  // The dot belongs to the folder a.b, so it starts no extension.
  EXPECT_EQ(ExtensionOf("a.b/c"), "");
  EXPECT_EQ(WithExtension("a.b/d.e.xml", ".pdf"), "a.b/d.e.pdf");
  EXPECT_EQ(WithExtension("a.b/d", ".pdf"), "a.b/d.pdf");
  // The backslash is turned into the platform's delimiter before the comparison.
  EXPECT_EQ(JoinPath("a", "b"), WithNativeDelimiters("a\\b"));
  EXPECT_EQ(JoinPath("a/", "/b"), "a/b");
  // An empty first part adds no delimiter of its own, and the one in "/b" is kept.
  EXPECT_EQ(JoinPath("", "/b"), "/b");
  EXPECT_EQ(WithoutTrailingDelimiter("a//"), "a");
  // The root keeps its delimiter, since without it nothing would be left.
  EXPECT_EQ(WithoutTrailingDelimiter("/"), "/");
}

TEST(Paths, KnowTheProgramAndTheWorkingFolder) {
  // Relies on the test program's file name starting with platform_tests; renaming the program
  // breaks this line.
  EXPECT_THAT(ListFiles(ProgramFolder()), testing::Contains(testing::StartsWith("platform_tests")));
  // WorkingFolder ends with a delimiter, so the name can be appended directly.
  EXPECT_EQ(AbsolutePath("a/../b.xml"), WorkingFolder() + "b.xml");
  EXPECT_TRUE(IsAbsolutePath(WorkingFolder()));
  EXPECT_FALSE(IsAbsolutePath("a/b"));
}

}  // namespace
}  // namespace zarvo::platform
