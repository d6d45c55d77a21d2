#include "dfe/ini/loader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/exception.h"
#include "support/temp_folder.h"

namespace zarvo::dfe {
namespace {

TEST(IniLoader, DecodesTheEscapesOfATextInOnePass) {
  const TMemIniFile ini = LerIniArquivoOuString(R"([a]\x0D\x0Ab=São Jos\xE9 \x5Cx41 \xZZ \x4)");
  EXPECT_EQ(ini.ReadString("a", "b"), R"(São José \x41 \xZZ \x4)");
}

TEST(IniLoader, LeavesAFilesEscapesAlone) {
  const test::TempFolder folder;
  const std::string path = folder.Write("a.ini", "[a]\r\nb=Jos\xE9 C:\\x41 \\x5Cx42");
  EXPECT_EQ(LerIniArquivoOuString(path).ReadString("a", "b"), R"(José C:\x41 \x42)");
}

TEST(IniLoader, RefusesWhatIsNeitherTextNorFile) {
  const auto fails_with = [](const char* message) {
    return testing::ThrowsMessage<EZUZeException>(testing::StrEq(message));
  };
  EXPECT_THAT([] { LerIniArquivoOuString("none.ini"); }, fails_with("Arquivo: none.ini não encontrado."));
  // A name is counted in characters.
  std::string longest;
  for (int i = 0; i < 254; ++i) longest += "ç";
  EXPECT_THAT([&] { LerIniArquivoOuString(longest); },
              fails_with(("Arquivo: " + longest + " não encontrado.").c_str()));
  for (const std::string& text : std::vector<std::string>{"", "<a/>", "{}", "[a]", std::string(255, 'a'), longest + "ç",
                                                          std::string(2000, 'a')}) {
    EXPECT_THAT([&] { LerIniArquivoOuString(text); }, fails_with("String INI informada não é válida.")) << text;
  }
}

}  // namespace
}  // namespace zarvo::dfe
