// The query for the situation of one document. Its answer has the form of a synchronous authorisation's, too.
#pragma once

#include <string>
#include <vector>

#include "dfe/services/family.h"
#include "dfe/xml/protocol.h"

namespace zarvo::dfe {

struct TConsSitDFe {
  const Family& family;
  std::string Versao;
  TZUZeTipoAmbiente tpAmb = taProducao;
  std::string chDFe;

  std::string GerarXML() const;
  std::string ObterNomeArquivo() const;
};

/// A cancellation of the old layouts, before that became an event.
struct TRetCancDFe {
  std::string versao;
  TZUZeTipoAmbiente tpAmb = taProducao;
  std::string verAplic;
  int cStat = 0;
  std::string xMotivo;
  int cUF = 0;
  std::string chDFe;
  DateTime dhRecbto;
  std::string nProt;
};

/// The protocol under which a manifest was passed on to the transport infrastructure service.
struct TProcInfraSA {
  std::string nProtDTe;
  DateTime dhProt;
};

class TRetConsSitDFe {
 public:
  explicit TRetConsSitDFe(const Family& family) : family_(&family) {}

  bool LerXml();

  std::string XmlRetorno;

  std::string versao;
  TZUZeTipoAmbiente tpAmb = taProducao;
  std::string verAplic;
  int cStat = 0;
  std::string xMotivo;
  int cUF = 0;
  DateTime dhRecbto;
  /// The root's, else the protocol's.
  std::string chDFe;
  std::string nRec;
  /// With the element, as it was received, in `XML_prot`.
  TProcDFe protDFe;
  TRetCancDFe retCancDFe;
  TProcInfraSA procInfraSA;
  /// Each processed event as it was received, with its namespace declared.
  std::vector<std::string> procEventoDFe;

 private:
  const Family* family_;
};

}  // namespace zarvo::dfe
