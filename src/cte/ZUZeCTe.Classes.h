// One electronic transport document of any form (CT-e, CT-e OS, GTV-e, simplified CT-e) as plain data that mirrors
// the XML of layouts 2.00 to 4.00. Every group always exists; the writer decides which ones the XML gets.
#pragma once

#include <string>
#include <vector>

#include "cte/model/cargo.h"
#include "cte/model/codes.h"
#include "cte/model/content.h"
#include "cte/model/identification.h"
#include "cte/model/layouts.h"
#include "cte/model/modals.h"
#include "cte/model/parties.h"
#include "cte/model/protocol.h"
#include "cte/model/taxes.h"
#include "dfe/model/common_groups.h"
#include "dfe/xml/signature.h"

namespace zarvo::cte {

struct TInfCTe {
  std::string Id;  ///< "CTe" and the access key, set by the writer.
  LayoutVersion versao;
};

struct TinfCTeSupl {
  std::string qrCodCTe;
};

struct TCTe {
  TInfCTe infCTe;
  TIde ide;
  TCompl Compl;  ///< With a capital, because `compl` is a C++ keyword.
  TEmit emit;
  TToma toma;
  TRem rem;
  TExped exped;
  TReceb receb;
  TDest dest;
  TVPrest vPrest;
  TImp imp;
  TInfCTeNorm infCTeNorm;
  TInfCteComp infCteComp;                               ///< Up to layout 3.00.
  std::vector<TInfCteCompCollectionItem> infCteComp10;  ///< Layout 4.00.
  TInfCteAnu infCteAnu;
  std::vector<TautXMLCollectionItem> autXML;
  TinfRespTec infRespTec;
  TinfSolicNFF infSolicNFF;  ///< Of a CT-e, from layout 3.00, and of a simplified one.
  TinfPAA infPAA;            ///< The same, from layout 4.00.
  TinfCTeSupl infCTeSupl;
  TProcCTe procCTe;
  TSignature signature;

  // GTV-e
  TEnderEmit origem;
  TEnderEmit destino;
  TdetGTV detGTV;

  // Simplified CT-e
  TInfCarga infCarga;
  std::vector<TdetCollectionItem> det;
  TinfModal infModal;
  TCobr cobr;
  TInfCteSub infCteSub;
  Ttotal total;
};

/// Simplified by its `tpCTe`, else as its model number says.
inline TModeloCTe FormOf(const TCTe& cte) {
  return OneOf(cte.ide.tpCTe, tcCTeSimp, tcSubstCTeSimpl) ? moCTeSimp : StrToModeloCTe(std::to_string(cte.ide.modelo));
}

}  // namespace zarvo::cte
