// The receipts that are signed on delivery and torn off the DACTE.
#pragma once

#include <string>

#include "reports/dacte/texts.h"
#include "reports/engine/ZUZeDFeReportFortes.h"

namespace zarvo::reports::dacte {

/// How a stub names its CT-e; each text has its caption.
struct StubLabel {
  std::string kind, number, series;
};

// A `summary` stands under the declaration, unless it is empty.

Block Recibo(const StubLabel& label, const std::string& summary = {});
/// With the key's barcode.
Block ReciboBarra(const TCTe& cte, const std::string& summary);
Block ReciboAereo();

/// Issuer, date, taker and amount.
std::string GetTextoResumoCanhoto(const TCTe& cte, const TZUZeDFeReport& settings);

}  // namespace zarvo::reports::dacte
