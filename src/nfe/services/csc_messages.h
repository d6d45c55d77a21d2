// The messages by which an NFC-e issuer lists, obtains and revokes the security codes (CSC) of its QR codes.
#pragma once

#include <string>
#include <vector>

#include "dfe/codes/general_codes.h"
#include "nfe/model/service_codes.h"

namespace zarvo::nfe {

struct TAdmCSCNFCe {
  std::string GerarXML() const;
  /// Named by the present time.
  static std::string ObterNomeArquivo();

  std::string Versao;
  TZUZeTipoAmbiente tpAmb = taProducao;
  TdfeIndOperacao indOp = ioConsultaCSC;
  std::string raizCNPJ;  ///< The first eight digits.
  // The code to revoke; no other operation sends it.
  int idCsc = 0;
  std::string codigoCsc;
};

struct TRetdadosCscCollectionItem {
  int idCsc = 0;
  std::string codigoCsc;
};

struct TRetAdmCSCNFCe {
  /// Reads `XmlRetorno`; false when that is empty or malformed.
  bool LerXml();

  std::string versao;
  TZUZeTipoAmbiente tpAmb = taProducao;
  TdfeIndOperacao indOp = ioConsultaCSC;
  int cStat = 0;
  std::string xMotivo;
  std::vector<TRetdadosCscCollectionItem> dadosCsc;
  std::string XmlRetorno;
};

}  // namespace zarvo::nfe
