#include "dfe/security/schema_validator.h"

#include <algorithm>
#include <optional>

#include <fmt/core.h>
#include <libxml/uri.h>
#include <libxml/xmlschemas.h>

#include "base/text.h"
#include "dfe/exception.h"
#include "dfe/security/xml_input.h"
#include "dfe/xml/libxml.h"
#include "platform/files.h"

namespace zarvo::dfe {
namespace {

using libxml::Owned;

constexpr std::string_view kInvalidSchema = "Erro: Schema inválido";

[[noreturn]] void RefuseSchema(std::string_view reason) {
  throw EZUZeDFeException(fmt::format("{} --> {}", kInvalidSchema, reason));
}

/// libxml2 resolves a schema's references as addresses, so the blanks and accents of a folder must be escaped.
std::string ToAddress(const std::string& path) {
  const std::string slashed = ReplaceAll(path, {&platform::kPathDelimiter, 1}, "/");
  return libxml::Take(xmlURIEscapeStr(libxml::Chars(slashed), libxml::Bytes("/:")));
}

/// The file that an `include`, `import` or `redefine` of the schema at `from` names.
std::string Resolve(const std::string& location, const std::string& from) {
  const bool is_remote = location.find(':', 2) != std::string::npos || location.starts_with("//");
  if (is_remote) RefuseSchema(fmt::format("\"{}\" não é um arquivo local", location));
  const std::string address = libxml::Take(xmlBuildURI(libxml::Chars(location), libxml::Chars(ToAddress(from))));
  return libxml::Take(reinterpret_cast<xmlChar*>(xmlURIUnescapeString(address.c_str(), 0, nullptr)));
}

}  // namespace

class SchemaValidator::Schema {
 public:
  explicit Schema(const std::string& path) {
    Inspect(path);
    const libxml::ErrorTrap errors;
    const Owned<xmlSchemaParserCtxt, xmlSchemaFreeParserCtxt> parser(xmlSchemaNewParserCtxt(ToAddress(path).c_str()));
    if (!parser) {
      throw EZUZeDFeException(WithErrorDetail("Error: não foi possivel criar um contexto de validação para o Schema"));
    }
    compiled_.reset(xmlSchemaParse(parser.get()));
    if (!compiled_) throw EZUZeDFeException(WithErrorDetail(kInvalidSchema));
  }

  bool IsCurrent() const {
    return std::ranges::all_of(files_, [](const auto& file) { return platform::StampOf(file.first) == file.second; });
  }

  /// What is wrong with the document, or with `element` alone; empty when nothing is.
  std::string Judge(const TZUZeXmlDocument& document, TZUZeXmlNode element) const {
    const libxml::ErrorTrap errors;
    xmlResetLastError();
    const Owned<xmlSchemaValidCtxt, xmlSchemaFreeValidCtxt> context(xmlSchemaNewValidCtxt(compiled_.get()));
    if (!context) return WithErrorDetail("Erro: Não foi possivel criar um contexto para o Schema");
    const int verdict = element ? xmlSchemaValidateOneElement(context.get(), element.Native())
                                : xmlSchemaValidateDoc(context.get(), document.Native());
    if (verdict == 0) return {};
    const std::string detail = WithErrorDetail({});
    return detail.empty() ? "Erro indefinido, ao validar o Documento com o Schema" : detail;
  }

 private:
  /// libxml2 would fetch whatever a schema refers to, and can be told otherwise only for the whole process. So we read
  /// the files first: each must be local and without a DTD. That also tells us which ones to watch.
  void Inspect(const std::string& path) {
    if (!files_.emplace(path, platform::StampOf(path)).second) return;
    TZUZeXmlDocument document;
    try {
      document.LoadFromFile(path);
    } catch (const EZUZeException& error) {
      RefuseSchema(error.what());
    }
    for (const TZUZeXmlNode child : document.Root().Childrens()) {
      const std::string location = child.NodeType() == ntElement ? child.Attribute("schemaLocation") : "";
      if (location.empty()) continue;
      if (!libxml::Take(xmlNodeGetBase(document.Native(), child.Native())).empty())
        RefuseSchema("xml:base não é aceito");
      Inspect(Resolve(Trim(location), path));
    }
  }

  std::map<std::string, std::optional<platform::FileStamp>> files_;
  Owned<xmlSchema, xmlSchemaFree> compiled_;
};

SchemaValidator::SchemaValidator() = default;
SchemaValidator::~SchemaValidator() = default;

bool SchemaValidator::Validar(std::string_view text, const std::string& schema_path, std::string& MsgErro) {
  const TZUZeXmlDocument document = ParseInput(text, MsgErro);
  return document.Root() && Validar(document, {}, schema_path, MsgErro);
}

bool SchemaValidator::Validar(const TZUZeXmlDocument& document, TZUZeXmlNode element, const std::string& schema_path,
                              std::string& MsgErro) {
  // The schemas are kept by their absolute paths, so a path that names one needs no resolving.
  auto kept = schemas_.find(schema_path);
  if (kept == schemas_.end()) kept = schemas_.try_emplace(platform::AbsolutePath(schema_path)).first;
  try {
    std::unique_ptr<Schema>& schema = kept->second;
    if (!schema || !schema->IsCurrent()) schema = std::make_unique<Schema>(kept->first);
    MsgErro = schema->Judge(document, element);
  } catch (const EZUZeDFeException& error) {
    MsgErro = error.what();
  }
  return MsgErro.empty();
}

}  // namespace zarvo::dfe
