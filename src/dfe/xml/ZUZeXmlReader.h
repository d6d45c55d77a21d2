// Reads typed values from a tree. A missing element reads as the empty value.
#pragma once

#include <string>

#include "base/text.h"
#include "dfe/xml/ZUZeXmlDocument.h"
#include "dfe/xml/field.h"

namespace zarvo::dfe {

/// `ObterConteudo(node)` is its trimmed text; `ObterConteudo<DateTime>(node, tcDatHor)` converts it as ParseField does.
template <typename Value = std::string>
Value ObterConteudo(TZUZeXmlNode node, TZUZeTipoCampo kind = tcStr) {
  Value value{};
  ParseField(kind, Trim(node.Content()), &value);
  return value;
}

/// The text of the child CNPJ or, when that is empty, of the child CPF.
std::string ObterCNPJCPF(TZUZeXmlNode parent);

/// What the readers of the document families have in common; each adds its `LerXml`.
struct TZUZeXmlReader {
  void CarregarArquivo(const std::string& path);

  /// The text to read.
  std::string Arquivo;
  TZUZeXmlDocument Document;
};

}  // namespace zarvo::dfe
