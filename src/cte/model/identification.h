// The groups that open every form of the CT-e: its identification and the free complement.
#pragma once

#include <string>
#include <vector>

#include "base/date_time.h"
#include "cte/model/codes.h"
#include "cte/model/parties.h"

namespace zarvo::cte {

struct TinfPercursoCollectionItem {
  std::string UFPer;
};

/// A purchase by a government body.
struct TgCompraGovReduzido {
  TtpEnteGov tpEnteGov = tcgNenhum;
  double pRedutor = 0;  ///< The percentage by which the rates are reduced.

  bool Applies() const { return tpEnteGov != tcgNenhum || pRedutor > 0; }
};

struct TIde {
  int cUF = 0;
  int cCT = 0;  ///< The key's numeric code, drawn at the first generation when 0.
  int CFOP = 0;
  std::string natOp;
  TcteFormaPagamento forPag = fpPago;
  int modelo = 0;  ///< 57, 64 or 67.
  int serie = 0;
  int nCT = 0;
  DateTime dhEmi;
  TZUZeTipoImpressao tpImp = tiSemGeracao;
  TZUZeTipoEmissao tpEmis = teNormal;
  int cDV = 0;
  TZUZeTipoAmbiente tpAmb = taProducao;
  TcteTipoCTe tpCTe = tcNormal;
  TZUZeProcessoEmissao procEmi = peAplicativoContribuinte;
  std::string verProc;
  TIndicador indGlobalizado = tiNao;
  std::string refCTe;
  int cMunEnv = 0;
  std::string xMunEnv;
  std::string UFEnv;
  TModal modal = mdRodoviario;
  TcteTipoServico tpServ = tsNormal;
  int cMunIni = 0;
  std::string xMunIni;
  std::string UFIni;
  int cMunFim = 0;
  std::string xMunFim;
  std::string UFFim;
  TcteRetira retira = rtSim;
  std::string xDetRetira;
  TindIEDest indIEToma = inContribuinte;
  DateTime dhSaidaOrig;
  DateTime dhChegadaDest;
  TToma03 toma03;
  TToma4 toma4;
  std::vector<TinfPercursoCollectionItem> infPercurso;  ///< The states that a CT-e OS crosses.
  DateTime dhCont;                                      ///< When contingency began.
  std::string xJust;
  TgCompraGovReduzido gCompraGov;
};

struct TPassCollectionItem {
  std::string xPass;
};

/// The route, in the carrier's own codes of places.
struct TFluxo {
  std::string xOrig;
  std::vector<TPassCollectionItem> pass;
  std::string xDest;
  std::string xRota;
};

struct TSemData {
  TcteTipoDataPeriodo tpPer = tdSemData;
};

struct TComData {
  TcteTipoDataPeriodo tpPer = tdSemData;
  DateTime dProg;
};

struct TNoPeriodo {
  TcteTipoDataPeriodo tpPer = tdSemData;
  DateTime dIni;
  DateTime dFim;
};

struct TSemHora {
  TcteTipoHorarioIntervalo tpHor = thSemHorario;
};

struct TComHora {
  TcteTipoHorarioIntervalo tpHor = thSemHorario;
  DateTime hProg;
};

struct TNoInter {
  TcteTipoHorarioIntervalo tpHor = thSemHorario;
  DateTime hIni;
  DateTime hFim;
};

/// The scheduled delivery. `TipoData` chooses one of the three date groups and `TipoHora` one of the time groups.
struct TEntrega {
  TcteTipoDataPeriodo TipoData = tdSemData;
  TcteTipoHorarioIntervalo TipoHora = thSemHorario;
  TSemData semData;
  TComData comData;
  TNoPeriodo noPeriodo;
  TSemHora semHora;
  TComHora comHora;
  TNoInter noInter;
};

struct TObsContCollectionItem {
  std::string xCampo;
  std::string xTexto;
};

struct TCompl {
  std::string xCaracAd;
  std::string xCaracSer;
  std::string xEmi;
  TFluxo fluxo;
  TEntrega Entrega;
  std::string origCalc;
  std::string destCalc;
  std::string xObs;
  std::vector<TObsContCollectionItem> ObsCont;
  std::vector<TObsContCollectionItem> ObsFisco;
};

}  // namespace zarvo::cte
