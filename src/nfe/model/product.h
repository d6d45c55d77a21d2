// What an item sells, with the groups of special goods: imports, exports, batches, vehicles, medicines, weapons, fuels.
#pragma once

#include <string>
#include <vector>

#include "base/currency.h"
#include "base/date_time.h"
#include "nfe/model/codes.h"

namespace zarvo::nfe {

struct TNVECollectionItem {
  std::string NVE;
};

// Both figures are plain double here, unlike most other amounts in this header, which are
// Currency.
struct TCredPresumidoCollectionItem {
  std::string cCredPresumido;
  double pCredPresumido = 0;
  double vCredPresumido = 0;
};

/// An addition of an import declaration.
struct TAdiCollectionItem {
  int nAdicao = 0;
  int nSeqAdi = 0;
  std::string cFabricante;
  Currency vDescDI;
  std::string nDraw;
};

/// An import declaration.
struct TDICollectionItem {
  std::string nDi;
  DateTime dDi;
  std::string xLocDesemb;
  std::string UFDesemb;
  DateTime dDesemb;
  // A new declaration already names a transport route and, below, an intermediation type, so code
  // that fills one must overwrite both when they differ.
  TdfeTipoViaTransp tpViaTransp = tvMaritima;
  Currency vAFRMM;
  TdfeTipoIntermedio tpIntermedio = tiContaPropria;
  std::string CNPJ;  ///< Or a CPF.
  std::string UFTerceiro;
  std::string cExportador;
  // Held by value: copying a declaration copies its additions too, and an empty vector means it
  // has none.
  std::vector<TAdiCollectionItem> adi;
};

struct TdetExportCollectionItem {
  std::string nDraw;
  std::string nRE;
  std::string chNFe;
  Currency qExport;
};

/// A production batch.
struct TRastroCollectionItem {
  std::string nLote;
  Currency qLote;
  DateTime dFab;
  DateTime dVal;
  std::string cAgreg;
};

/// A new vehicle.
struct TveicProd {
  TdfeTipoOperacao tpOP = toVendaConcessionaria;
  std::string chassi;
  std::string cCor;
  std::string xCor;
  std::string pot;
  std::string Cilin;
  std::string pesoL;
  std::string pesoB;
  std::string nSerie;
  // Kept as text so that an unknown code survives as it was given; CombDescricao parses it only
  // for printing.
  std::string tpComb;
  std::string nMotor;
  std::string CMT;
  std::string dist;
  // Zero is the starting value of both years, so it stands for a year that was not filled in.
  int anoMod = 0;
  int anoFab = 0;
  std::string tpPint;
  int tpVeic = 0;
  int espVeic = 0;
  std::string VIN;
  TdfeCondicaoVeiculo condVeic = cvAcabado;
  std::string cMod;
  std::string cCorDENATRAN;
  int lota = 0;
  int tpRest = 0;

  /// The fuel as it is printed, "02 - GASOLINA"; `tpComb` itself when it is no known code.
  std::string CombDescricao() const;
};

struct TMedCollectionItem {
  std::string cProdANVISA;
  std::string xMotivoIsencao;
  std::string nLote;
  Currency qLote;
  DateTime dFab;
  DateTime dVal;
  Currency vPMC;
};

struct TArmaCollectionItem {
  TdfeTipoArma tpArma = taUsoPermitido;
  std::string nSerie;
  std::string nCano;
  std::string descr;
};

struct TCIDE {
  Currency qBCProd;
  Currency vAliqProd;
  Currency vCIDE;
};

struct TICMSComb {
  Currency vBCICMS;
  Currency vICMS;
  Currency vBCICMSST;
  Currency vICMSST;
};

struct TICMSInter {
  Currency vBCICMSSTDest;
  Currency vICMSSTDest;
};

struct TICMSCons {
  Currency vBCICMSSTCons;
  Currency vICMSSTCons;
  std::string UFcons;
};

/// The readings of a fuel pump's meter.
struct Tencerrante {
  int nBico = 0;
  int nBomba = 0;
  int nTanque = 0;
  Currency vEncIni;
  Currency vEncFin;
};

// One share of a fuel's origin; a fuel holds a vector of these, so several origins can stand side
// by side.
struct TorigCombCollectionItem {
  TindImport indImport = iiNacional;
  int cUFOrig = 0;
  Currency pOrig;
};

/// A fuel.
struct TComb {
  int cProdANP = 0;
  Currency pMixGN;
  std::string descANP;
  Currency pGLP;
  Currency pGNn;
  Currency pGNi;
  Currency vPart;
  std::string CODIF;
  Currency qTemp;
  std::string UFcons;
  // This group and the four after it are members by value, so they exist even when nothing was
  // filled in. There is no null to test: only their own members tell whether a group is in use.
  TCIDE CIDE;
  TICMSComb ICMS;
  TICMSInter ICMSInter;
  TICMSCons ICMSCons;
  Tencerrante encerrante;
  Currency pBio;
  std::vector<TorigCombCollectionItem> origComb;
};

/// How the authority's own application for simplified notes (NFF) codes the product.
struct TinfProdNFF {
  std::string cProdFisco;
  std::string cOperNFF;
};

/// The product's packaging, on a simplified note.
struct TinfProdEmb {
  std::string xEmb;
  Currency qVolEmb;
  std::string uEmb;
};

// One item's product data, with every special group inside it. The repeating groups are vectors,
// where empty means absent; the single ones are plain members that are always present. Copying a
// product therefore copies the whole tree, and no part is shared between items.
struct TProd {
  std::string cProd;
  int nItem = 0;
  std::string cEAN;
  std::string cBarra;
  std::string xProd;
  std::string NCM;
  std::vector<TNVECollectionItem> NVE;
  std::string EXTIPI;
  std::string CFOP;
  std::string uCom;
  Currency qCom;
  // The unit price is a double while the quantity and the total beside it are Currency, so
  // arithmetic across the three mixes two number types. The same holds for vUnTrib below.
  double vUnCom = 0;
  Currency vProd;
  std::string cEANTrib;
  std::string cBarraTrib;
  std::string uTrib;
  Currency qTrib;
  double vUnTrib = 0;
  Currency vFrete;
  Currency vSeg;
  Currency vDesc;
  Currency vOutro;
  // A new product counts towards the note's total unless this is changed.
  TdfeIndicadorTotal IndTot = itSomaTotalNFe;
  std::vector<TDICollectionItem> DI;
  std::string xPed;
  std::string nItemPed;
  std::vector<TdetExportCollectionItem> detExport;
  std::vector<TRastroCollectionItem> rastro;
  TinfProdNFF infProdNFF;
  TinfProdEmb infProdEmb;
  // Present for products that are no vehicle too. Its enum members start at real values,
  // toVendaConcessionaria for example, so they cannot show whether the group was filled in; a text
  // member such as chassi, which starts empty, can.
  TveicProd veicProd;
  std::vector<TMedCollectionItem> med;
  std::vector<TArmaCollectionItem> arma;
  TComb comb;
  std::string nRECOPI;
  std::string nFCI;
  std::string CEST;
  // Starts at a "none" value, as do the two indicators at the end of this struct, so an unset one
  // stays distinct from a real choice.
  TdfeIndEscala indEscala = ieNenhum;
  std::string CNPJFab;
  std::string cBenef;
  std::vector<TCredPresumidoCollectionItem> CredPresumido;
  TIndicadorEx indBemMovelUsado = tieNenhum;
  TTpCredPresIBSZFM tpCredPresIBSZFM = tcpNenhum;
};

}  // namespace zarvo::nfe
