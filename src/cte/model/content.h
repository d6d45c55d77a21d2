// What each form and kind of CT-e says about its service: normal, substitute, complement, GTV-e, simplified.
#pragma once

#include <string>
#include <vector>

#include "base/currency.h"
#include "base/date_time.h"
#include "cte/model/cargo.h"
#include "cte/model/codes.h"
#include "cte/model/modals.h"
#include "cte/model/taxes.h"

namespace zarvo::cte {

// Billing

struct TFat {
  std::string nFat;
  Currency vOrig;
  Currency vDesc;
  Currency vLiq;
};

struct TDupCollectionItem {
  std::string nDup;
  DateTime dVenc;
  Currency vDup;
};

struct TCobr {
  TFat fat;
  std::vector<TDupCollectionItem> dup;
};

// Substitute, complement and annulment

/// A paper document issued by the taker.
struct TRefNF {
  std::string CNPJCPF;
  std::string modelo;
  int serie = 0;
  int subserie = 0;
  int nro = 0;
  Currency valor;
  DateTime dEmi;
};

/// The document with which a taker that pays ICMS undid the substituted CT-e.
struct TTomaICMS {
  std::string refNFe;
  TRefNF refNF;
  std::string refCte;
};

struct TTomaNaoICMS {
  std::string refCteAnu;
};

struct TInfCteSub {
  std::string chCte;
  std::string refCteAnu;
  TTomaICMS tomaICMS;
  TTomaNaoICMS tomaNaoICMS;
  TIndicador indAlteraToma = tiNao;
};

struct TInfCteComp {
  std::string chave;
};

struct TInfCteCompCollectionItem {
  std::string chCTe;
};

struct TInfCteAnu {
  std::string chCTe;
  DateTime dEmi;
};

// CT-e and CT-e OS

struct TInfGlobalizado {
  std::string xObs;
};

struct TInfCTeMultimodalCollectionItem {
  std::string chCTeMultimodal;
};

struct TInfServVinc {
  std::vector<TInfCTeMultimodalCollectionItem> infCTeMultimodal;
};

struct TInfServico {
  std::string xDescServ;
  Currency qCarga;
};

/// A document given by its data or, when `chBPe` is filled, by the key of an electronic ticket alone.
struct TinfDocRefCollectionItem {
  std::string nDoc;
  std::string serie;
  std::string subserie;
  DateTime dEmi;
  Currency vDoc;
  std::string chBPe;
};

struct TinfGTVeCompCollectionItem {
  TtpComp tpComp = tcCustodia;
  Currency vComp;
  std::string xComp;
};

struct TinfGTVeCollectionItem {
  std::string chCTe;
  std::vector<TinfGTVeCompCollectionItem> Comp;
};

struct TInfCTeNorm {
  TInfCarga infCarga;
  TInfDoc infDoc;
  TDocAnt docAnt;
  std::vector<TSegCollectionItem> seg;
  TRodo rodo;
  TRodoOS rodoOS;
  TAereo aereo;
  TAquav aquav;
  TFerrov ferrov;
  TDuto duto;
  TMultimodal multimodal;
  std::vector<TPeriCollectionItem> peri;
  std::vector<TVeicNovosCollectionItem> veicNovos;
  TCobr cobr;
  TInfCteSub infCteSub;
  TInfGlobalizado infGlobalizado;
  TInfServVinc infServVinc;
  TInfServico infServico;
  std::vector<TinfDocRefCollectionItem> infDocRef;
  std::string refCTeCanc;
  std::vector<TinfGTVeCollectionItem> infGTVe;
};

// GTV-e

struct TinfEspecieCollectionItem {
  TEspecie tpEspecie = teNumerario;
  double vEspecie = 0;
  TtpNumerario tpNumerario = tnNacional;
  std::string xMoedaEstr;
};

struct TinfVeiculoCollectionItem {
  std::string placa;
  std::string UF;
  std::string RNTRC;
};

struct TdetGTV {
  double qCarga = 0;
  std::vector<TinfEspecieCollectionItem> infEspecie;
  std::vector<TinfVeiculoCollectionItem> infVeiculo;
};

// Simplified CT-e

struct TinfNFeTranspParcialCollectionItem {
  std::string chNFe;
};

struct TinfDocAntCollectionItem {
  std::string chCTe;
  TtpPrest tpPrest = tpTotal;
  std::vector<TinfNFeTranspParcialCollectionItem> infNFeTranspParcial;
};

/// A leg.
struct TdetCollectionItem {
  int cMunIni = 0;
  std::string xMunIni;
  int cMunFim = 0;
  std::string xMunFim;
  Currency vPrest;
  Currency vRec;
  std::vector<TCompCollectionItem> Comp;
  std::vector<TInfNFeCollectionItem> infNFe;
  std::vector<TinfDocAntCollectionItem> infdocAnt;
};

struct TinfModal {
  TRodo rodo;
  TAereo aereo;
  TAquav aquav;
};

struct Ttotal {
  Currency vTPrest;
  Currency vTRec;
};

}  // namespace zarvo::cte
