// The cargo, the documents that travel with it, and those of the legs that it has already made.
#pragma once

#include <string>
#include <vector>

#include "base/currency.h"
#include "base/date_time.h"
#include "cte/model/codes.h"
#include "dfe/model/transport_units.h"

namespace zarvo::cte {

struct TInfQCollectionItem {
  TUnidMed cUnid = uM3;
  std::string tpMed;
  Currency qCarga;
};

struct TInfCarga {
  Currency vCarga;
  std::string proPred;
  std::string xOutCat;
  std::vector<TInfQCollectionItem> infQ;
  Currency vCargaAverb;  ///< The value declared to the insurer.
};

/// When the goods of a document are due, and the units in which they travel.
struct TCarriedDocument {
  DateTime dPrev;
  std::vector<TinfUnidTranspCollectionItem> infUnidTransp;
  std::vector<TinfUnidCargaCollectionItem> infUnidCarga;
};

/// A paper invoice.
struct TInfNFCollectionItem : TCarriedDocument {
  std::string nRoma;
  std::string nPed;
  TcteModeloNF modelo = moNF011AAvulsa;
  std::string serie;
  std::string nDoc;
  DateTime dEmi;
  Currency vBC;
  Currency vICMS;
  Currency vBCST;
  Currency vST;
  Currency vProd;
  Currency vNF;
  int nCFOP = 0;
  Currency nPeso;
  std::string PIN;
};

struct TInfNFeCollectionItem : TCarriedDocument {
  std::string chave;
  std::string PIN;
};

struct TInfOutrosCollectionItem : TCarriedDocument {
  TcteTipoDocumento tpDoc = tdDeclaracao;
  std::string descOutros;
  std::string nDoc;
  DateTime dEmi;
  Currency vDocFisc;
};

/// An electronic declaration of content.
struct TInfDCeCollectionItem {
  std::string chave;
};

struct TInfDoc {
  std::vector<TInfNFCollectionItem> infNF;
  std::vector<TInfNFeCollectionItem> infNFe;
  std::vector<TInfOutrosCollectionItem> infOutros;
  std::vector<TInfDCeCollectionItem> infDCe;
};

struct TIdDocAntPapCollectionItem {
  TcteTipoDocumentoAnterior tpDoc = daCTRC;
  std::string serie;
  std::string subser;
  std::string nDoc;
  DateTime dEmi;
};

struct TIdDocAntEleCollectionItem {
  std::string chave;  ///< Layout 2.00.
  std::string chCTe;  ///< From layout 3.00.
};

struct TIdDocAntCollectionItem {
  std::vector<TIdDocAntPapCollectionItem> idDocAntPap;
  std::vector<TIdDocAntEleCollectionItem> idDocAntEle;
};

struct TEmiDocAntCollectionItem {
  std::string CNPJCPF;
  std::string IE;
  std::string UF;
  std::string xNome;
  std::vector<TIdDocAntCollectionItem> idDocAnt;
};

/// The transport documents of previous carriers.
struct TDocAnt {
  std::vector<TEmiDocAntCollectionItem> emiDocAnt;
};

struct TSegCollectionItem {
  TcteRspSeg respSeg = rsRemetente;
  std::string xSeg;
  std::string nApol;
  std::string nAver;
  Currency vCarga;
};

/// Dangerous goods. The layouts give the quantities as text.
struct TPeriCollectionItem {
  std::string nONU;
  std::string xNomeAE;
  std::string xClaRisco;
  std::string grEmb;
  std::string qTotProd;
  std::string qVolTipo;
  std::string pontoFulgor;
  std::string qTotEmb;
  TpUniMed uniAP = umKG;
};

struct TVeicNovosCollectionItem {
  std::string chassi;
  std::string cCor;
  std::string xCor;
  std::string cMod;
  Currency vUnit;
  Currency vFrete;
};

}  // namespace zarvo::cte
