/*
 * Validates tiny documents against a schema of two files in a temporary folder: a main one that
 * declares the element and an included one that defines its type. The tests rewrite either file
 * between calls on the same facade, so a schema remembered from an earlier call would show.
 * Failures come back as a message, except for a missing main schema, which raises an exception.
 */
#include "dfe/security/facade_fixture.h"
#include "support/temp_folder.h"

namespace zarvo::dfe {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::StartsWith;

std::string Schema(const std::string& content) {
  return "<xs:schema xmlns:xs='http://www.w3.org/2001/XMLSchema'>" + content + "</xs:schema>";
}

class SchemaTest : public testing::Test {
 protected:
  SchemaTest() {
    ssl.SetSSLXmlSignLib(xsMsXml);
    Include("tipos/simples.xsd");
    WriteType("xs:int");
  }

  void Write(const std::string& name, const std::string& text) const { folder.Write(kFolder + name, text); }
  void Include(const std::string& location) const {
    Write("nota_v4.00.xsd", Schema("<xs:include schemaLocation='" + location + "'/><xs:element name='n' type='T'/>"));
  }
  // The prolog goes before the root element, the one place where a DOCTYPE may stand.
  void WriteType(const std::string& base, const std::string& prolog = {}) const {
    Write("tipos/simples.xsd",
          prolog + Schema("<xs:simpleType name='T'><xs:restriction base='" + base + "'/></xs:simpleType>"));
  }

  // The default name has a capital N while the file on disk has a small one, so the lookup must
  // ignore case. The message starts as "stale", and a valid document must clear it, or the result
  // would read "validstale".
  std::string Verdict(std::string_view text, const std::string& schema = "Nota_v4.00.xsd") {
    std::string message = "stale";
    return ssl.Validar(text, folder.Path(kFolder + schema), message) ? "valid" + message : message;
  }

  // The accent, blank, "#" and "%20" would mean something else in a URI; here they must be taken
  // as plain characters of a path.
  static constexpr const char* kFolder = "Emissão #1 100%20/";
  const test::TempFolder folder;
  TDFeSSL ssl;
};

TEST_F(SchemaTest, JudgesByTheFilesAsTheyAreNow) {
  EXPECT_EQ(Verdict("<n>1</n>"), "valid");
  EXPECT_THAT(Verdict("<n>um</n>"), AllOf(StartsWith(" --> 1824 - Element 'n'"), HasSubstr("'um'")));
  // The same document was refused a line above as no integer; with the type now a string it
  // passes.
  WriteType("xs:string");
  EXPECT_EQ(Verdict("<n>um</n>"), "valid");
  // The base type does not exist, so the schema is at fault and not the document.
  WriteType("xs:nothing");
  EXPECT_THAT(Verdict("<n>um</n>"), StartsWith("Erro: Schema inválido --> "));
}

TEST_F(SchemaTest, ReportsWhatCannotBeRead) {
  // libxml2 prints errors to the standard error stream unless told otherwise; the last line
  // expects that nothing was printed.
  testing::internal::CaptureStderr();
  EXPECT_THAT(Verdict("<n>1"), StartsWith("Erro: Falha ao interpretar o XML \"xmlParseDoc\" --> 77 - "));
  EXPECT_THAT(FailureOf([&] { Verdict("<n>1</n>", "outro.xsd"); }), HasSubstr("outro.xsd\r\nNão encontrado"));
  Include("perdido.xsd");
  EXPECT_THAT(Verdict("<n>1</n>"), AllOf(StartsWith("Erro: Schema inválido"), HasSubstr("perdido.xsd")));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(SchemaTest, ReadsNothingButLocalSchemaFiles) {
  WriteType("xs:int", "<!DOCTYPE xs:schema SYSTEM 'http://127.0.0.1:1/schema.dtd'>");
  EXPECT_THAT(Verdict("<n>1</n>"), HasSubstr("DOCTYPE"));
  // The main file no longer includes the one with the DOCTYPE, so this refusal concerns the
  // address alone.
  Include("http://127.0.0.1:1/simples.xsd");
  EXPECT_THAT(Verdict("<n>1</n>"), HasSubstr("não é um arquivo local"));
}

}  // namespace
}  // namespace zarvo::dfe
