// The people and companies that a CT-e names, and their addresses.
#pragma once

#include <string>

#include "cte/model/codes.h"

namespace zarvo::cte {

/// What every address has.
struct TPostalAddress {
  std::string xLgr;
  std::string nro;
  std::string xCpl;
  std::string xBairro;
  int cMun = 0;
  std::string xMun;
  int CEP = 0;
  std::string UF;
};

struct TEndereco : TPostalAddress {
  int cPais = 0;  ///< Writing turns 0 into Brazil's code.
  std::string xPais;
};

/// The issuer's address; also where a GTV-e begins and ends.
struct TEnderEmit : TPostalAddress {
  std::string fone;
};

/// A place of pick-up or delivery. No current layout has an element for it.
struct TPlace {
  std::string CNPJCPF;
  std::string xNome;
  std::string xLgr;
  std::string nro;
  std::string xCpl;
  std::string xBairro;
  int cMun = 0;
  std::string xMun;
  std::string UF;
};

using TLocColeta = TPlace;
using TLocEnt = TPlace;

struct TEmit {
  std::string CNPJ;  ///< Or a CPF.
  std::string IE;
  std::string IEST;  ///< State registration as tax substitute.
  std::string xNome;
  std::string xFant;
  TEnderEmit enderEmit;
  TCRT CRT = crtNenhum;
};

/// What every party but the issuer has beside its address, which each names in its own way.
struct TParty {
  std::string CNPJCPF;
  std::string IE;
  std::string xNome;
  std::string fone;
  std::string email;
};

/// The sender.
struct TRem : TParty {
  std::string xFant;
  TEndereco enderReme;
  TLocColeta locColeta;
};

/// Hands the cargo to the carrier.
struct TExped : TParty {
  TEndereco enderExped;
};

/// Takes the cargo from the carrier.
struct TReceb : TParty {
  TEndereco enderReceb;
};

/// The addressee.
struct TDest : TParty {
  std::string ISUF;
  TEndereco enderDest;
  TLocEnt locEnt;
};

/// The service taker of a CT-e or GTV-e, when it is one of the four parties above.
struct TToma03 {
  TcteTomador Toma = tmRemetente;
};

/// The service taker of a CT-e or GTV-e, when it is none of them.
struct TToma4 : TParty {
  TcteTomador toma = tmRemetente;
  std::string xFant;
  TEndereco enderToma;
};

/// The service taker of a CT-e OS or a simplified CT-e.
struct TToma : TParty {
  std::string xFant;
  TEndereco enderToma;
  TcteTomador Toma = tmRemetente;
  TindIEDest indIEToma = inContribuinte;
  std::string ISUF;
};

}  // namespace zarvo::cte
