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
      {std::string("<\0?\0x\0m\0l\0 \0?\0>\0<\0a\0>\0\xE3\0<\0/\0a\0>\0", 32), ours + "<a>\xC3\xA3</a>"},
      {std::string("\0<\0?\0x\0m\0l\0 \0?\0>\0<\0a\0>\0\xE3\0<\0/\0a\0>", 32), ours + "<a>\xC3\xA3</a>"},
      {std::string("<\0a\0>\0\xE3\0<\0/\0a\0>\0", 16), "<a>\xC3\xA3</a>"},
      {"<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?><a>\xA4 \xBD\xA3</a>", ours + "<a>€ œ£</a>"},
      // Declared UTF-8 and one byte that is not: the rest stays UTF-8, and that byte is the Windows-1252 that it was
      // written in.
      {"<?xml version=\"1.0\" encoding=\"UTF-8\"?><a>Recep\xC3\xA7\xC3\xA3o n\xBA 2</a>",
       "<?xml version=\"1.0\" encoding=\"UTF-8\"?><a>Recepção nº 2</a>"},
      // None declared: the text alone.
      {"<a>S\xE3o</a>", "<a>S\xC3\xA3o</a>"},
      {"<a>Galp\xC3\xA3o n\xBA 3 \x93x\x94</a>", "<a>Galpão nº 3 “x”</a>"},
  };
  const test::TempFolder folder;
  for (const auto& [bytes, text] : cases) {
    EXPECT_EQ(ReadXmlFile(folder.Write("note.xml", bytes)), text) << bytes;
  }
}

}  // namespace
}  // namespace zarvo::dfe
