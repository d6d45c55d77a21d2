// The service that hands a party the documents and events in which it takes part, each under a sequence number (NSU).
#pragma once

#include <string>
#include <vector>

#include "dfe/services/messages/distributed_document.h"

namespace zarvo::dfe {

class TZUZeDFe;
class TZUZeXmlNode;

struct TDistDFeInt {
  std::string Versao;
  std::string NameSpace;    ///< The family's namespace URI.
  std::string tagGrupoMsg;  ///< An element around the whole request ("nfeDadosMsg"), if the family has one.
  std::string tpDFe;        ///< "NFe", as in `consChNFe` and `chNFe`.
  bool GerarcUFAutor = true;

  TZUZeTipoAmbiente tpAmb = taProducao;
  int cUFAutor = 0;
  std::string CNPJCPF;
  // The first of these that is given is asked for: one NSU, one key, or all after the last NSU.
  std::string NSU;
  std::string Chave;
  std::string ultNSU;

  std::string GerarXML() const;
  static std::string ObterNomeArquivo();
};

class TRetDistDFeInt {
 public:
  /// The owner's configuration gives the folders. `family` is "NFe", "CTe" or "MDFe".
  TRetDistDFeInt(TZUZeDFe& owner, std::string family);

  /// False also when a single document cannot be read, or is signed and not sound: its item then says why, and holds
  /// only the NSU or what it was read to be; the others are whole.
  bool LerXml();
  void CarregarArquivo(const std::string& path);
  /// Reads a saved answer and, when the owner saves files, saves its documents that are sound.
  bool LerXMLFromFile(const std::string& path, std::string family);

  /// Creates the folder, dated by the document or by today; empty for a schema that is not saved.
  std::string GerarPathDistribuicao(const TdocZipCollectionItem& item, bool by_emission = true) const;

  std::string XmlRetorno;
  std::string XML;  ///< The text last read: the answer, or its last document.

  std::string versao;
  TZUZeTipoAmbiente tpAmb = taProducao;
  std::string verAplic;
  int cStat = 0;
  std::string xMotivo;
  DateTime dhResp;
  std::string ultNSU;
  std::string maxNSU;
  std::vector<TdocZipCollectionItem> docZip;

 private:
  /// What the documents of one answer may still take, unpacked.
  struct Allowance {
    std::size_t bytes;
    std::size_t markup;  ///< Tags and attributes.
  };
  bool LerLoteDistDFeInt(TZUZeXmlNode batch);
  TdocZipCollectionItem Unpack(TZUZeXmlNode element, Allowance& allowance);

  TZUZeDFe* owner_;
  std::string family_;
};

}  // namespace zarvo::dfe
