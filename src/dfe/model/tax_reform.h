// The groups of the IBS and the CBS that have one shape in the NF-e and the CT-e.
#pragma once

#include <string>

#include "dfe/codes/tax_reform_codes.h"

namespace zarvo::dfe {

/// A deferral.
struct TgDif {
  double pDif = 0;
  double vDif = 0;
};

/// Tax given back.
struct TgDevTrib {
  double vDevTrib = 0;
};

/// A reduction of the rate.
struct TgRed {
  double pRedAliq = 0;
  double pAliqEfet = 0;
};

/// What may lower the tax of each of the three spheres: state, municipality and Union.
struct SphereReliefs {
  TgDif gDif;
  TgDevTrib gDevTrib;
  TgRed gRed;
};

/// The tax that would be due if the condition of a suspension were not met.
struct TgTribRegular {
  TCSTIBSCBS CSTReg = cstNenhum;
  std::string cClassTribReg;
  double pAliqEfetRegIBSUF = 0;
  double vTribRegIBSUF = 0;
  double pAliqEfetRegIBSMun = 0;
  double vTribRegIBSMun = 0;
  double pAliqEfetRegCBS = 0;
  double vTribRegCBS = 0;
};

struct TgTribCompraGov {
  double pAliqIBSUF = 0;
  double vTribIBSUF = 0;
  double pAliqIBSMun = 0;
  double vTribIBSMun = 0;
  double pAliqCBS = 0;
  double vTribCBS = 0;
};

/// Credit reversed.
struct TgEstornoCred {
  double vIBSEstCred = 0;
  double vCBSEstCred = 0;
};

}  // namespace zarvo::dfe
