// The value of the transport service and its taxes.
#pragma once

#include <string>
#include <vector>

#include "base/currency.h"
#include "cte/model/codes.h"
#include "dfe/model/tax_reform.h"

namespace zarvo::cte {

struct TCompCollectionItem {
  std::string xNome;
  Currency vComp;
};

struct TVPrest {
  Currency vTPrest;
  Currency vRec;
  std::vector<TCompCollectionItem> Comp;
};

/// ICMS relieved under a tax benefit.
struct TIcmsRelief {
  double vICMSDeson = 0;
  std::string cBenef;
};

struct TCST00 {
  TCSTIcms CST = cst00;
  Currency vBC;
  Currency pICMS;
  Currency vICMS;
};

struct TCST20 : TIcmsRelief {
  TCSTIcms CST = cst00;
  Currency pRedBC;
  Currency vBC;
  Currency pICMS;
  Currency vICMS;
};

struct TCST45 : TIcmsRelief {
  TCSTIcms CST = cst00;
};

struct TCST60 : TIcmsRelief {
  TCSTIcms CST = cst00;
  Currency vBCSTRet;
  Currency vICMSSTRet;
  Currency pICMSSTRet;
  Currency vCred;
};

struct TCST90 : TIcmsRelief {
  TCSTIcms CST = cst00;
  Currency pRedBC;
  Currency vBC;
  Currency pICMS;
  Currency vICMS;
  Currency vCred;
};

struct TICMSOutraUF : TIcmsRelief {
  TCSTIcms CST = cst00;
  Currency pRedBCOutraUF;
  Currency vBCOutraUF;
  Currency pICMSOutraUF;
  Currency vICMSOutraUF;
};

struct TICMSSN {
  TCSTIcms CST = cst00;
  int indSN = 0;
};

/// `SituTrib` chooses the group that applies; each group is written with its own `CST`.
struct TICMS {
  TCSTIcms SituTrib = cst00;
  TCST00 ICMS00;
  TCST20 ICMS20;
  TCST45 ICMS45;
  TCST60 ICMS60;
  TCST90 ICMS90;
  TICMSOutraUF ICMSOutraUF;
  TICMSSN ICMSSN;
};

/// The ICMS owed to the state where the service ends.
struct TICMSUFFim {
  Currency vBCUFFim;
  Currency pFCPUFFim;
  Currency pICMSUFFim;
  Currency pICMSInter;
  Currency pICMSInterPart;
  Currency vFCPUFFim;
  Currency vICMSUFFim;
  Currency vICMSUFIni;
};

struct TinfTribFed {
  Currency vPIS;
  Currency vCOFINS;
  Currency vIR;
  Currency vINSS;
  Currency vCSLL;
};

struct TgIBSUFValores : SphereReliefs {
  double pIBS = 0;
  double vIBS = 0;
};

using TgIBSMunValores = TgIBSUFValores;

struct TgCBSValores : SphereReliefs {
  double pCBS = 0;
  double vCBS = 0;
};

struct TgIBSCBS {
  double vBC = 0;
  double vIBS = 0;
  TgIBSUFValores gIBSUF;
  TgIBSMunValores gIBSMun;
  TgCBSValores gCBS;
  TgTribRegular gTribRegular;
  TgTribCompraGov gTribCompraGov;
  TgEstornoCred gEstornoCred;  ///< In the XML it stands beside this group, not in it.
};

/// The taxes of the consumption-tax reform.
struct TIBSCBS {
  TCSTIBSCBS CST = cstNenhum;
  std::string cClassTrib;
  TIndicadorEx indDoacao = tieNenhum;
  TgIBSCBS gIBSCBS;
};

struct TImp {
  TICMS ICMS;
  Currency vTotTrib;
  std::string infAdFisco;
  TICMSUFFim ICMSUFFim;
  TinfTribFed infTribFed;
  TIBSCBS IBSCBS;
  double vTotDFe = 0;
};

}  // namespace zarvo::cte
