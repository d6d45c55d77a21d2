// What a manifest says of its means of transport: road, air, waterway or rail.
#pragma once

#include <string>
#include <vector>

#include "base/date_time.h"
#include "mdfe/model/documents.h"
#include "mdfe/model/mdfeConversaoMDFe.h"
#include "mdfe/model/payment.h"

namespace zarvo::mdfe {

// Road

struct TinfCIOTCollectionItem {
  std::string CIOT;
  std::string CNPJCPF;
};

struct TinfContrato {
  std::string NroContrato;
  double vContratoGlobal = 0;
};

struct TinfContratanteCollectionItem {
  std::string xNome;
  std::string CNPJCPF;
  std::string idEstrangeiro;  ///< Takes the place of `CNPJCPF`.
  TinfContrato infContrato;
};

/// A toll voucher.
struct TdispCollectionItem {
  std::string CNPJForn;
  std::string CNPJPg;  ///< In layout 3.00 also a CPF.
  std::string nCompra;
  double vValePed = 0;
  TtpValePed tpValePed = tvpNenhum;
};

struct TvalePed {
  std::vector<TdispCollectionItem> disp;
  TcategCombVeic categCombVeic = tcNenhum;
};

struct TinfANTT {
  std::string RNTRC;
  std::vector<TinfCIOTCollectionItem> infCIOT;
  std::vector<TinfContratanteCollectionItem> infContratante;
  TvalePed valePed;
  std::vector<TinfPagCollectionItem> infPag;
};

/// The owner of a vehicle that is not the issuer's.
struct Tprop {
  std::string CNPJCPF;
  std::string RNTRC;
  std::string xNome;
  std::string IE;
  std::string UF;
  TcteProp tpProp = tpTACAgregado;
};

struct TcondutorCollectionItem {
  std::string xNome;
  std::string CPF;
};

/// What the traction vehicle and a trailer both have.
struct Vehicle {
  std::string cInt;
  std::string placa;
  std::string RENAVAM;
  int tara = 0;
  int capKG = 0;
  int capM3 = 0;
  Tprop prop;
  TcteTipoCarroceria tpCar = tcNaoAplicavel;
  std::string UF;
};

struct TveicTracao : Vehicle {
  std::vector<TcondutorCollectionItem> condutor;
  TcteTipoRodado tpRod = trNaoAplicavel;
};

using TveicReboqueCollectionItem = Vehicle;

struct Trodo {
  std::string RNTRC;  ///< Layout 1.00; layout 3.00 has it in `infANTT`, like `CIOT` and `valePed`.
  std::string CIOT;
  TinfANTT infANTT;
  TveicTracao veicTracao;
  std::vector<TveicReboqueCollectionItem> veicReboque;
  TvalePed valePed;
  std::string codAgPorto;
  std::vector<TlacresCollectionItem> lacRodo;
};

// Air

struct Taereo {
  std::string nac;
  std::string matr;
  std::string nVoo;
  std::string cAerEmb;
  std::string cAerDes;
  DateTime dVoo;
};

// Waterway

struct TinfTermCarregCollectionItem {
  std::string cTermCarreg;
  std::string xTermCarreg;
};

struct TinfTermDescarregCollectionItem {
  std::string cTermDescarreg;
  std::string xTermDescarreg;
};

struct TinfEmbCombCollectionItem {
  std::string cEmbComb;
  std::string xBalsa;
};

struct TinfUnidCargaVaziaCollectionItem {
  std::string idUnidCargaVazia;
  TdfeUnidCarga tpUnidCargaVazia = ucContainer;
};

struct TinfUnidTranspVaziaCollectionItem {
  std::string idUnidTranspVazia;
  TdfeUnidTransp tpUnidTranspVazia = utRodoTracao;
};

struct Taquav {
  std::string CNPJAgeNav;
  std::string irin;
  std::string tpEmb;
  std::string cEmbar;
  std::string xEmbar;
  std::string nViagem;  ///< The element `nViag`.
  std::string cPrtEmb;
  std::string cPrtDest;
  std::string prtTrans;
  TTipoNavegacao tpNav = tnInterior;
  std::vector<TinfTermCarregCollectionItem> infTermCarreg;
  std::vector<TinfTermDescarregCollectionItem> infTermDescarreg;
  std::vector<TinfEmbCombCollectionItem> infEmbComb;
  std::vector<TinfUnidCargaVaziaCollectionItem> infUnidCargaVazia;
  std::vector<TinfUnidTranspVaziaCollectionItem> infUnidTranspVazia;
  std::string MMSI;
};

// Rail

struct TvagCollectionItem {
  double pesoBC = 0;
  double pesoR = 0;
  std::string tpVag;
  std::string serie;
  int nVag = 0;
  int nSeq = 0;
  double TU = 0;
};

/// All but the wagons stands in the element `trem`.
struct Tferrov {
  std::string xPref;
  DateTime dhTrem;
  std::string xOri;
  std::string xDest;
  int qVag = 0;
  std::vector<TvagCollectionItem> vag;
};

}  // namespace zarvo::mdfe
