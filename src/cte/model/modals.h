// The data of each mode of transport: road, air, water, rail, pipeline and multimodal.
#pragma once

#include <string>
#include <vector>

#include "base/currency.h"
#include "base/date_time.h"
#include "cte/model/cargo.h"
#include "cte/model/codes.h"
#include "cte/model/parties.h"

namespace zarvo::cte {

// Road

struct TEmiOCC {
  std::string CNPJ;
  std::string cInt;
  std::string IE;
  std::string UF;
  std::string fone;
};

/// A collection order.
struct TOccCollectionItem {
  std::string serie;
  int nOcc = 0;
  DateTime dEmi;
  TEmiOCC emiOcc;
};

/// A toll voucher.
struct TValePedCollectionItem {
  std::string CNPJForn;
  std::string nCompra;
  std::string CNPJPg;
  Currency vValePed;
};

/// The owner of a vehicle, when that is not the issuer.
struct TVehicleOwner {
  std::string CNPJCPF;
  std::string xNome;
  std::string IE;
  std::string UF;
  TcteProp tpProp = tpTACAgregado;
};

struct TProp : TVehicleOwner {
  std::string RNTRC;
};

struct TVeicCollectionItem {
  std::string cInt;
  std::string RENAVAM;
  std::string placa;
  int tara = 0;
  int capKG = 0;
  int capM3 = 0;
  TcteTipoPropriedade tpProp = tpProprio;
  TcteTipoVeiculo tpVeic = tvTracao;
  TcteTipoRodado tpRod = trNaoAplicavel;
  TcteTipoCarroceria tpCar = tcNaoAplicavel;
  std::string UF;
  TProp Prop;
};

/// A driver.
struct TMotoCollectionItem {
  std::string xNome;
  std::string CPF;
};

/// From layout 3.00 only `RNTRC` and `occ` are written.
struct TRodo {
  std::string RNTRC;
  DateTime dPrev;
  TcteLotacao lota = ltNao;
  std::string CIOT;
  std::vector<TOccCollectionItem> occ;
  std::vector<TValePedCollectionItem> valePed;
  std::vector<TVeicCollectionItem> veic;
  std::vector<TLacreCollectionItem> lacRodo;
  std::vector<TMotoCollectionItem> moto;
};

struct TPropOS : TVehicleOwner {
  std::string TAF;
  std::string NroRegEstadual;
};

struct TVeicOS {
  std::string placa;
  std::string RENAVAM;
  std::string UF;
  TPropOS prop;
};

struct TinfFretamento {
  TtpFretamento tpFretamento = tfNenhum;
  DateTime dhViagem;
};

/// The road modal of a CT-e OS.
struct TRodoOS {
  std::string NroRegEstadual;
  std::string TAF;  ///< The chartering authorisation, which takes the place of the state's number.
  TVeicOS veic;
  TinfFretamento infFretamento;
};

// Air

struct TTarifa {
  std::string CL;
  std::string cTar;
  Currency vTar;
};

struct TpInfManuCollectionItem {
  TpInfManu nInfManu = imCEEAV;
};

struct TNatCarga {
  std::string xDime;
  std::vector<TpInfManuCollectionItem> cinfManu;
  std::string cIMP;
};

struct TAereo {
  int nMinu = 0;
  std::string nOCA;
  DateTime dPrevAereo;
  std::string xLAgEmi;
  std::string IdT;
  TTarifa tarifa;
  TNatCarga natCarga;
  std::vector<TPeriCollectionItem> peri;
};

// Water

struct TBalsaCollectionItem {
  std::string xBalsa;
};

struct TInfNFAquavCollectionItem {
  std::string serie;
  std::string nDoc;
  double unidRat = 0;
};

struct TInfNFeAquavCollectionItem {
  std::string chave;
  double unidRat = 0;
};

struct TInfDocAquav {
  std::vector<TInfNFAquavCollectionItem> infNF;
  std::vector<TInfNFeAquavCollectionItem> infNFe;
};

/// A container.
struct TdetContCollectionItem {
  std::string nCont;
  std::vector<TLacreCollectionItem> Lacre;
  TInfDocAquav infDoc;
};

struct TAquav {
  Currency vPrest;
  Currency vAFRMM;
  std::string nBooking;
  std::string nCtrl;
  std::string xNavio;
  std::vector<TBalsaCollectionItem> balsa;
  std::string nViag;
  TcteDirecao direc = drNorte;
  std::string prtEmb;
  std::string prtTrans;
  std::string prtDest;
  TTipoNavegacao tpNav = tnInterior;
  bool has_tpNav = true;  ///< False once read from an XML that left the optional element out.
  std::string irin;
  std::vector<TdetContCollectionItem> detCont;
};

// Rail

/// Traffic shared between railways.
struct TTrafMut {
  TcteTrafegoMutuo respFat = tmOrigem;
  TcteTrafegoMutuo ferrEmi = tmOrigem;
  Currency vFrete;
  std::string chCTeFerroOrigem;
};

using TEnderFerro = TPostalAddress;

/// A railway involved.
struct TFerroEnvCollectionItem {
  std::string xNome;
  std::string IE;
  std::string CNPJ;
  std::string cInt;
  TEnderFerro enderFerro;
};

/// A wagon. Capacity and weights are in tonnes.
struct TDetVagCollectionItem {
  int nVag = 0;
  Currency cap;
  std::string tpVag;
  Currency pesoR;
  Currency pesoBC;
};

struct TFerrov {
  TcteTipoTrafego tpTraf = ttProprio;
  TTrafMut trafMut;
  std::string fluxo;
  std::string idTrem;
  Currency vFrete;
  std::vector<TFerroEnvCollectionItem> ferroEnv;
  std::vector<TDetVagCollectionItem> detVag;
};

// Pipeline and multimodal

struct TDuto {
  double vTar = 0;  ///< Six decimals, more than a Currency holds.
  DateTime dIni;
  DateTime dFim;
  TclassDuto classDuto = tcdNenhum;
  TtpContratacao tpContratacao = tcNenhum;
  std::string codPontoEntrada;
  std::string codPontoSaida;
  std::string nContrato;
};

struct TMultimodal {
  std::string COTM;
  TdfeindNegociavel indNegociavel = inNaoNegociavel;
  std::string xSeg;
  std::string CNPJ;  ///< The insurer's.
  std::string nApol;
  std::string nAver;
};

}  // namespace zarvo::cte
