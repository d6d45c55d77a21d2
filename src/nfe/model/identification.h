// What identifies a note, and the documents that it refers to.
#pragma once

#include <string>
#include <vector>

#include "base/date_time.h"
#include "nfe/model/codes.h"

namespace zarvo::nfe {

/// The values of `TIde::modelo`.
inline constexpr int kModeloNFe = 55;
inline constexpr int kModeloNFCe = 65;

/// The `cNF` of a key whose numeric code is all zeros; a plain 0 asks for a code to be drawn.
inline constexpr int kZeroCode = -2;

struct TinfNFe {
  std::string ID;  ///< "NFe" and the access key.
  LayoutVersion Versao;
};

/// A paper note of model 1, 1A or 2.
struct TRefNF {
  int cUF = 0;
  std::string AAMM;
  std::string CNPJ;
  int modelo = 0;
  int serie = 0;
  int nNF = 0;
};

/// A rural producer's note.
struct TRefNFP {
  int cUF = 0;
  std::string AAMM;
  std::string CNPJCPF;
  std::string IE;
  std::string modelo;
  int serie = 0;
  int nNF = 0;
};

/// A fiscal printer's coupon.
struct TRefECF {
  TdfeECFModRef modelo = ECFModRefVazio;
  std::string nECF;
  std::string nCOO;
};

struct TNFrefCollectionItem {
  std::string refNFe;
  std::string refNFeSig;  ///< A key whose numeric code is zeroed, to keep that note secret.
  std::string refCTe;
  TRefNF RefNF;
  TRefECF RefECF;
  TRefNFP RefNFP;
};

/// A purchase by a government body.
struct TgCompraGov {
  TtpEnteGov tpEnteGov = tcgNenhum;
  double pRedutor = 0;
  TtpOperGov tpOperGov = togNenhum;
};

/// The note of an advance payment.
struct TgPagAntecipadoCollectionItem {
  std::string refNFe;
};

struct TIde {
  int cUF = 0;
  int cNF = 0;  ///< The numeric code of the key; 0 has the writer draw one.
  std::string natOp;
  TdfeIndicadorPagamento indPag = ipVista;
  int modelo = 0;
  int serie = 0;
  int nNF = 0;
  DateTime dEmi;
  DateTime dSaiEnt;
  DateTime hSaiEnt;  ///< Below layout 3.00, whose dates have no time.
  TTipoNFe tpNF = tnEntrada;
  TdfeDestinoOperacao idDest = doInterna;
  int cMunFG = 0;
  std::vector<TNFrefCollectionItem> NFref;
  TZUZeTipoImpressao tpImp = tiSemGeracao;
  TZUZeTipoEmissao tpEmis = teNormal;
  int cDV = 0;
  TZUZeTipoAmbiente tpAmb = taProducao;
  TdfeFinalidadeNFe finNFe = fnNormal;
  TdfeConsumidorFinal indFinal = cfNao;
  TdfePresencaComprador indPres = pcNao;
  TindIntermed indIntermed = iiSemOperacao;
  TZUZeProcessoEmissao procEmi = peAplicativoContribuinte;
  std::string verProc;
  DateTime dhCont;
  std::string xJust;
  DateTime dPrevEntrega;
  int cMunFGIBS = 0;
  TtpNFDebito tpNFDebito = tdNenhum;
  TtpNFCredito tpNFCredito = tcNenhum;
  TgCompraGov gCompraGov;
  std::vector<TgPagAntecipadoCollectionItem> gPagAntecipado;
};

}  // namespace zarvo::nfe
