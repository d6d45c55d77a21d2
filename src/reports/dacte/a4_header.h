// The band at the top of every page of the A4 DACTE: issuer, identification, access key and authorisation.
#pragma once

#include "reports/dacte/ZUZeCTeDACTeRLClass.h"
#include "reports/dacte/texts.h"

namespace zarvo::reports::dacte {

/// Loads the logo and encodes the barcodes once for all pages. Refers to the CT-e.
class Cabecalho {
 public:
  Cabecalho(const TCTe& cte, const TZUZeCTeDACTeRL& printer);

  Block OnPage(int number, int count) const;

 private:
  const TCTe& cte_;
  Block issuer_;
  Block title_;
  Block codes_;
};

}  // namespace zarvo::reports::dacte
