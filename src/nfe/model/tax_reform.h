// The groups of the consumption-tax reform, in items and totals: the selective tax (IS), the IBS and the CBS.
#pragma once

#include <string>

#include "base/date_time.h"
#include "dfe/model/tax_reform.h"
#include "nfe/model/codes.h"

namespace zarvo::nfe {

/// The selective tax.
struct TgIS {
  // Decides alone whether the group is given: while it stands at `cstisNenhum`, `IsPresent`
  // answers no, even if `vIS` or `pIS` is filled.
  TCSTIS CSTIS = cstisNenhum;
  std::string cClassTribIS;
  double vBCIS = 0;
  double pIS = 0;
  double pISEspec = 0;
  std::string uTrib;
  double qTrib = 0;
  double vIS = 0;
};

// The reliefs come from `SphereReliefs`, which `TgIBSMun` and `TgCBS` inherit as well, so a change
// there reaches all three.
struct TgIBSUF : SphereReliefs {
  double pIBSUF = 0;
  double vIBSUF = 0;
};

struct TgIBSMun : SphereReliefs {
  double pIBSMun = 0;
  double vIBSMun = 0;
};

struct TgCBS : SphereReliefs {
  double pCBS = 0;
  double vCBS = 0;
};

// Carries the amounts when `GroupOfSituation` answers `kIBSCBS`.
struct TgIBSCBS {
  double vBC = 0;
  double vIBS = 0;
  TgIBSUF gIBSUF;
  TgIBSMun gIBSMun;
  TgCBS gCBS;
  TgTribRegular gTribRegular;
  TgTribCompraGov gTribCompraGov;
};

struct TgMonoPadrao {
  // A quantity alone does not make the group present. With `qBCMono` at 100 and both rates and
  // both amounts at zero, `IsPresent` answers no.
  double qBCMono = 0;
  double adRemIBS = 0;
  double adRemCBS = 0;
  double vIBSMono = 0;
  double vCBSMono = 0;
};

struct TgMonoReten {
  double qBCMonoReten = 0;
  double adRemIBSReten = 0;
  double vIBSMonoReten = 0;
  double adRemCBSReten = 0;
  double vCBSMonoReten = 0;
};

struct TgMonoRet {
  double qBCMonoRet = 0;
  double adRemIBSRet = 0;
  double vIBSMonoRet = 0;
  double adRemCBSRet = 0;
  double vCBSMonoRet = 0;
};

struct TgMonoDif {
  double pDifIBS = 0;
  double vIBSMonoDif = 0;
  double pDifCBS = 0;
  double vCBSMonoDif = 0;
};

/// Fuels, taxed once and by quantity.
struct TgIBSCBSMono {
  TgMonoPadrao gMonoPadrao;
  TgMonoReten gMonoReten;
  TgMonoRet gMonoRet;
  TgMonoDif gMonoDif;
  double vTotIBSMonoItem = 0;
  double vTotCBSMonoItem = 0;
};

// Belongs to `cst800`, and `GroupOfSituation` picks it in an NF-e only.
struct TgTransfCred {
  double vIBS = 0;
  double vCBS = 0;
};

struct TgAjusteCompet {
  DateTime competApur;  ///< The month of assessment.
  double vIBS = 0;
  double vCBS = 0;
};

// One shape for both taxes: `TgCredPresOper` holds it once for the IBS and once for the CBS.
// Presence hangs on `pCredPres`, not on the two amounts.
struct TgIBSCBSCredPres {
  double pCredPres = 0;
  double vCredPres = 0;
  double vCredPresCondSus = 0;
};

/// The presumed credit of the operation.
struct TgCredPresOper {
  double vBCCredPres = 0;
  // Any value but `cpNenhum` makes the whole group present. The base and the two credits are not
  // looked at.
  TcCredPres cCredPres = cpNenhum;
  TgIBSCBSCredPres gIBSCredPres;
  TgIBSCBSCredPres gCBSCredPres;
};

/// The presumed credit of the Manaus free-trade zone.
struct TCredPresIBSZFM {
  DateTime competApur;
  TTpCredPresIBSZFM tpCredPresIBSZFM = tcpNenhum;
  double vCredPresIBSZFM = 0;
};

// Holds the alternatives side by side, by value. `CST` tells through `GroupOfSituation` which of
// them carries the amounts, so the others may stay at their zeros. The group counts as given once
// both `CST` and `cClassTrib` are set.
struct TIBSCBS {
  TCSTIBSCBS CST = cstNenhum;
  std::string cClassTrib;
  TIndicadorEx indDoacao = tieNenhum;
  TgIBSCBS gIBSCBS;
  TgIBSCBSMono gIBSCBSMono;
  TgTransfCred gTransfCred;
  TgAjusteCompet gAjusteCompet;
  TgEstornoCred gEstornoCred;
  TgCredPresOper gCredPresOper;
  TCredPresIBSZFM gCredPresIBSZFM;
};

// Totals

struct TISTot {
  double vIS = 0;
};

struct TgIBSUFTot {
  double vDif = 0;
  double vDevTrib = 0;
  double vIBSUF = 0;
};

struct TgIBSMunTot {
  double vDif = 0;
  double vDevTrib = 0;
  double vIBSMun = 0;
};

// The two credit fields do not make the group present; `vIBS` and the deferred and returned
// amounts of both parts do.
struct TgIBSTot {
  TgIBSUFTot gIBSUFTot;
  TgIBSMunTot gIBSMunTot;
  double vIBS = 0;
  double vCredPres = 0;
  double vCredPresCondSus = 0;
};

struct TgCBSTot {
  double vDif = 0;
  double vDevTrib = 0;
  double vCBS = 0;
  double vCredPres = 0;
  double vCredPresCondSus = 0;
};

// Sums of the amounts in the groups of `TgIBSCBSMono`, without their quantities and rates.
struct TgMono {
  double vIBSMono = 0;
  double vCBSMono = 0;
  double vIBSMonoReten = 0;
  double vCBSMonoReten = 0;
  double vIBSMonoRet = 0;
  double vCBSMonoRet = 0;
};

struct TIBSCBSTot {
  double vBCIBSCBS = 0;
  TgIBSTot gIBS;
  TgCBSTot gCBS;
  TgMono gMono;
  TgEstornoCred gEstornoCred;
};

}  // namespace zarvo::nfe
