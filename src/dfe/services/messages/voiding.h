// The request that voids a range of document numbers, and its answer, as far as the NF-e's and the CT-e's are alike.
#pragma once

#include <string>
#include <string_view>

#include "base/date_time.h"
#include "dfe/codes/ZUZeDFe.Conversao.h"
#include "dfe/xml/signature.h"

namespace zarvo::dfe {

struct VoidedRange {
  TZUZeTipoAmbiente tpAmb = taProducao;
  int cUF = 0;
  int ano = 0;
  std::string CNPJ;  ///< Or a CPF.
  int modelo = 0;
  int serie = 0;
  /// The elements `nNFIni` and `nNFFin`, or `nCTIni` and `nCTFin`.
  int nIni = 0;
  int nFin = 0;
  std::string xJust;
};

struct TRetInutDFe : VoidedRange {
  /// Reads the answer by itself, or within the proof that joins it to its request.
  bool LerXml();

  std::string XmlRetorno;

  std::string versao;
  std::string Id;
  std::string verAplic;
  int cStat = 0;
  std::string xMotivo;
  DateTime dhRecbto;
  std::string nProt;
};

/// A family derives its own, which writes the request.
struct TinutDFe : VoidedRange {
  /// Reads a request, an answer or a proof; false when the text is none of them.
  bool LerXMLFromString(std::string_view text);
  bool LerXML(std::string_view path);
  std::string ObterNomeArquivo() const;

  std::string Versao;
  /// Set by writing or reading.
  std::string ID;
  TSignature signature;
  TRetInutDFe RetInut;
  /// The text last read.
  std::string XML;
};

}  // namespace zarvo::dfe
