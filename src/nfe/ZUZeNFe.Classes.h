// One NF-e (model 55) or NFC-e (model 65) as plain data that mirrors its XML. Every group always exists, and nothing
// here computes or checks: the writers decide from the values which groups a document gets.
#pragma once

#include <vector>

#include "dfe/model/common_groups.h"   // IWYU pragma: export
#include "dfe/xml/signature.h"         // IWYU pragma: export
#include "nfe/model/additional.h"      // IWYU pragma: export
#include "nfe/model/codes.h"           // IWYU pragma: export
#include "nfe/model/identification.h"  // IWYU pragma: export
#include "nfe/model/item.h"            // IWYU pragma: export
#include "nfe/model/parties.h"         // IWYU pragma: export
#include "nfe/model/payment.h"         // IWYU pragma: export
#include "nfe/model/protocol.h"        // IWYU pragma: export
#include "nfe/model/totals.h"          // IWYU pragma: export
#include "nfe/model/transport.h"       // IWYU pragma: export

namespace zarvo::nfe {

struct TNFe {
  TinfNFe infNFe;
  TIde Ide;
  TEmit Emit;
  TAvulsa Avulsa;
  TDest Dest;
  TRetirada Retirada;
  TEntrega Entrega;
  std::vector<TautXMLCollectionItem> autXML;
  std::vector<TDetCollectionItem> Det;
  TTotal Total;
  TTransp Transp;
  TCobr Cobr;
  TpagCollection pag;
  TinfIntermed infIntermed;
  TInfAdic InfAdic;
  TExporta exporta;
  TCompra compra;
  Tcana cana;
  TinfNFeSupl infNFeSupl;
  TSignature signature;
  TProcNFe procNFe;
  TinfRespTec infRespTec;
  TinfSolicNFF infSolicNFF;
  Tagropecuario agropecuario;
};

}  // namespace zarvo::nfe
