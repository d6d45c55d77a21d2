#include "dfe/xml/ZUZeXmlReader.h"

#include "dfe/xml/declaration.h"

namespace zarvo::dfe {

std::string ObterCNPJCPF(TZUZeXmlNode parent) {
  std::string cnpj = ObterConteudo(parent.Find("CNPJ"));
  return cnpj.empty() ? ObterConteudo(parent.Find("CPF")) : cnpj;
}

void TZUZeXmlReader::CarregarArquivo(const std::string& path) { Arquivo = ReadXmlFile(path); }

}  // namespace zarvo::dfe
