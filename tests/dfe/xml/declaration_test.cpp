#include "dfe/xml/declaration.h"

#include <string>

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace zarvo::dfe {
namespace {

TEST(XmlFile, IsReadInUTF8WithADeclarationThatSaysSo) {
  const std::string ours(kUtf8Declaration);
  const struct {
    std::string bytes;
    std::string text;
  } cases[] = {
      // Already UTF-8: as it is, but for the byte-order mark.
      {"<?xml version=\"1.0\" encoding=\"utf-8\"?><a>S\xC3\xA3o</a>",
       "<?xml version=\"1.0\" encoding=\"utf-8\"?><a>S\xC3\xA3o</a>"},
      {"\xEF\xBB\xBF<a>S\xC3\xA3o</a>", "<a>S\xC3\xA3o</a>"},
      // Another encoding, declared: ours takes the place of its declaration.
      {"<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a>S\xE3o</a>", ours + "<a>S\xC3\xA3o</a>"},
      {std::string("\xFF\xFE<\0?\0x\0m\0l\0 \0?\0>\0<\0a\0>\0\xE3\0<\0/\0a\0>\0", 34), ours + "<a>\xC3\xA3</a>"},
      // None declared: the text alone.
      {"<a>S\xE3o</a>", "<a>S\xC3\xA3o</a>"},
  };
  const test::TempFolder folder;
  for (const auto& [bytes, text] : cases) {
    EXPECT_EQ(ReadXmlFile(folder.Write("note.xml", bytes)), text) << bytes;
  }
}

}  // namespace
}  // namespace zarvo::dfe
