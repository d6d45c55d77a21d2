// A batch that is processed later: the receipt that the authority gives for it, and the query for its result.
#pragma once

#include <string>
#include <vector>

#include "dfe/xml/protocol.h"
#include "dfe/xml/text_generator.h"

namespace zarvo::dfe {

struct TInfRec {
  std::string nRec;
  DateTime dhRecbto;
  int tMed = 0;  ///< The mean time of processing, in seconds.
};

struct TretEnvDFe {
  std::string XmlRetorno;

  std::string versao;
  TZUZeTipoAmbiente tpAmb = taProducao;
  int cUF = 0;
  std::string verAplic;
  int cStat = 0;
  std::string xMotivo;
  TInfRec infRec;

  bool LerXml();
};

struct TConsReciDFe {
  std::string Versao;
  std::string NameSpace;    ///< The family's namespace URI.
  std::string tagGrupoMsg;  ///< "NFe", "CTe" or "MDFe".
  TZUZeTipoAmbiente tpAmb = taProducao;
  std::string nRec;
  TGerador Gerador;

  /// Leaves the text in `Gerador.ArquivoFormatoXML`, also when it answers false for an alert.
  bool GerarXML();
  std::string ObterNomeArquivo() const;
};

struct TProtDFeCollectionItem : TProtDFe {
  std::string XMLprotDFe;  ///< The element, byte for byte.
};

struct TRetConsReciDFe {
  std::string tagGrupoMsg;  ///< "NFe", "CTe" or "MDFe".
  std::string XmlRetorno;
  std::string NameSpace;  ///< The family's namespace URI, which a prefixed protocol is given.

  std::string versao;
  TZUZeTipoAmbiente tpAmb = taProducao;
  std::string verAplic;
  std::string nRec;
  int cStat = 0;
  std::string xMotivo;
  int cUF = 0;
  int cMsg = 0;
  std::string xMsg;
  /// Reading adds to it, and only when the batch has been processed.
  std::vector<TProtDFeCollectionItem> ProtDFe;

  bool LerXml();
};

}  // namespace zarvo::dfe
