// The taxes of an item.
#pragma once

#include <string>

#include "base/currency.h"
#include "nfe/model/codes.h"
#include "nfe/model/tax_reform.h"

namespace zarvo::nfe {

/// Every variant of the ICMS in one: `CST`, or `CSOSN` under the Simples Nacional, decides which fields count.
struct TICMS {
  TOrigemMercadoria orig = oeNacional;
  TCSTIcms CST = cstVazio;
  TCSOSNIcms CSOSN = csosnVazio;

  // The own operation
  TdfeDeterminacaoBaseIcms modBC = dbiMargemValorAgregado;
  Currency pRedBC;
  std::string cBenefRBC;
  Currency vBC;
  Currency pICMS;
  Currency vICMS;
  Currency vBCFCP;
  Currency pFCP;
  Currency vFCP;

  // Deferral
  Currency vICMSOp;
  Currency pDif;
  Currency vICMSDif;
  Currency pFCPDif;
  Currency vFCPDif;
  Currency vFCPEfet;

  // Substitution
  TdfeDeterminacaoBaseIcmsST modBCST = dbisPrecoTabelado;
  Currency pMVAST;
  Currency pRedBCST;
  Currency vBCST;
  Currency pICMSST;
  Currency vICMSST;
  Currency vBCFCPST;
  Currency pFCPST;
  Currency vFCPST;

  // Sharing between states, and passing on to the state of destination
  std::string UFST;
  Currency pBCOp;
  Currency vBCSTDest;
  Currency vICMSSTDest;

  // Retained earlier by substitution
  Currency vBCSTRet;
  Currency pST;
  Currency vICMSSubstituto;
  Currency vICMSSTRet;
  Currency vBCFCPSTRet;
  Currency pFCPSTRet;
  Currency vFCPSTRet;
  Currency pRedBCEfet;
  Currency vBCEfet;
  Currency pICMSEfet;
  Currency vICMSEfet;

  // Exemptions
  Currency vICMSDeson;
  TdfeMotivoDesoneracaoICMS motDesICMS = mdiTaxi;
  TIndicadorEx indDeduzDeson = tieNenhum;
  Currency vICMSSTDeson;
  TdfeMotivoDesoneracaoICMS motDesICMSST = mdiTaxi;

  // The credit under the Simples Nacional
  Currency pCredSN;
  Currency vCredICMSSN;

  // Fuels, taxed once and by quantity
  Currency qBCMono;
  Currency adRemICMS;
  Currency vICMSMono;
  Currency qBCMonoReten;
  Currency adRemICMSReten;
  Currency vICMSMonoReten;
  Currency pRedAdRem;
  TmotRedAdRem motRedAdRem = motTranspColetivo;
  Currency vICMSMonoOp;
  Currency vICMSMonoDif;
  Currency qBCMonoDif;
  Currency adRemICMSDif;
  Currency qBCMonoRet;
  Currency adRemICMSRet;
  Currency vICMSMonoRet;
};

struct TIPI {
  std::string clEnq;
  std::string CNPJProd;
  std::string cSelo;
  int qSelo = 0;
  std::string cEnq;
  TdfeCstIpi CST = ipi00;
  Currency vBC;
  Currency qUnid;
  Currency vUnid;
  Currency pIPI;
  Currency vIPI;
};

/// The import duty.
struct TII {
  Currency vBc;
  Currency vDespAdu;
  Currency vII;
  Currency vIOF;
};

struct TPIS {
  TCSTPis CST = pis01;
  Currency vBC;
  Currency pPIS;
  Currency vPIS;
  Currency qBCProd;
  Currency vAliqProd;
};

struct TPISST {
  Currency vBc;
  Currency pPis;
  Currency qBCProd;
  Currency vAliqProd;
  Currency vPIS;
  TIndSomaPISST indSomaPISST = ispNenhum;
};

struct TCOFINS {
  TCSTCofins CST = cof01;
  Currency vBC;
  Currency pCOFINS;
  Currency vCOFINS;
  Currency vBCProd;
  Currency vAliqProd;
  Currency qBCProd;
};

struct TCOFINSST {
  Currency vBC;
  Currency pCOFINS;
  Currency qBCProd;
  Currency vAliqProd;
  Currency vCOFINS;
  TIndSomaCOFINSST indSomaCOFINSST = iscNenhum;
};

/// The municipal tax on services.
struct TISSQN {
  Currency vBC;
  Currency vAliq;
  Currency vISSQN;
  int cMunFG = 0;
  std::string cListServ;
  TdfeISSQNcSitTrib cSitTrib = ISSQNcSitTribVazio;
  Currency vDeducao;
  Currency vOutro;
  Currency vDescIncond;
  Currency vDescCond;
  TdfeindISSRet indISSRet = iirSim;
  Currency vISSRet;
  TdfeindISS indISS = iiExigivel;
  std::string cServico;
  int cMun = 0;
  int cPais = 0;
  std::string nProcesso;
  TindIncentivo indIncentivo = iiSim;
};

/// The share of the recipient's state in an interstate sale to a final consumer.
struct TICMSUFDest {
  Currency vBCUFDest;
  Currency vBCFCPUFDest;
  Currency pFCPUFDest;
  Currency pICMSUFDest;
  Currency pICMSInter;
  Currency pICMSInterPart;
  Currency vFCPUFDest;
  Currency vICMSUFDest;
  Currency vICMSUFRemet;
};

struct TImposto {
  Currency vTotTrib;
  TICMS ICMS;
  TIPI IPI;
  TII II;
  TPIS PIS;
  TPISST PISST;
  TCOFINS COFINS;
  TCOFINSST COFINSST;
  TISSQN ISSQN;
  TICMSUFDest ICMSUFDest;
  TgIS ISel;
  TIBSCBS IBSCBS;
};

}  // namespace zarvo::nfe
