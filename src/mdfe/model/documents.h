// The fiscal documents whose cargo a manifest carries, by the municipality where it is unloaded.
#pragma once

#include <string>
#include <vector>

#include "base/date_time.h"
#include "dfe/model/transport_units.h"
#include "mdfe/model/mdfeConversaoMDFe.h"

namespace zarvo::mdfe {

/// A seal: of the manifest, the road vehicle, a transport unit or a cargo unit.
using TlacresCollectionItem = TLacreCollectionItem;

/// A dangerous product.
struct TPeriCollectionItem {
  std::string nONU;
  std::string xNomeAE;
  std::string xClaRisco;
  std::string grEmb;
  std::string qTotProd;
  std::string qVolTipo;
};

struct TinfEntregaParcial {
  double qtdTotal = 0;
  double qtdParcial = 0;
};

struct TinfNFePrestParcialCollectionItem {
  std::string chNFe;
};

struct TinfCTeCollectionItem {
  std::string chCTe;
  std::string SegCodBarra;
  std::string indReentrega;
  std::vector<TinfUnidTranspCollectionItem> infUnidTransp;
  std::vector<TPeriCollectionItem> peri;
  TinfEntregaParcial infEntregaParcial;  ///< Air modal only.
  TIndicadorEx indPrestacaoParcial = tieNenhum;
  std::vector<TinfNFePrestParcialCollectionItem> infNFePrestParcial;
};

/// A transport document on paper.
struct TinfCTCollectionItem {
  std::string nCT;
  int serie = 0;
  int subser = 0;
  DateTime dEmi;
  double vCarga = 0;
  std::vector<TinfUnidTranspCollectionItem> infUnidTransp;
};

struct TinfNFeCollectionItem {
  std::string chNFe;
  std::string SegCodBarra;
  std::string indReentrega;
  std::vector<TinfUnidTranspCollectionItem> infUnidTransp;
  std::vector<TPeriCollectionItem> peri;
};

/// An invoice on paper.
struct TinfNFCollectionItem {
  std::string CNPJ;
  std::string UF;
  int nNF = 0;
  int serie = 0;
  DateTime dEmi;
  double vNF = 0;
  int PIN = 0;
  std::vector<TinfUnidTranspCollectionItem> infUnidTransp;
};

/// Another manifest, whose vehicle travels on a vessel.
struct TinfMDFeTranspCollectionItem {
  std::string chMDFe;
  std::string indReentrega;
  std::vector<TinfUnidTranspCollectionItem> infUnidTransp;
  std::vector<TPeriCollectionItem> peri;
};

struct TinfMunDescargaCollectionItem {
  int cMunDescarga = 0;
  std::string xMunDescarga;
  std::vector<TinfCTeCollectionItem> infCTe;
  std::vector<TinfCTCollectionItem> infCT;
  std::vector<TinfNFeCollectionItem> infNFe;
  std::vector<TinfNFCollectionItem> infNF;
  std::vector<TinfMDFeTranspCollectionItem> infMDFeTransp;
};

struct TinfDoc {
  std::vector<TinfMunDescargaCollectionItem> infMunDescarga;
};

}  // namespace zarvo::mdfe
