/*
 * Turns CST 10 and 90 into their Part forms when `UFST` or `pBCOp` is set.
 */
#include "nfe/model/icms_rules.h"

namespace zarvo::nfe {

TCSTIcms SituationOfGroup(const TICMS& icms) {
  if (icms.UFST.empty() && icms.pBCOp == 0) return icms.CST;
  if (icms.CST == cst10) return cstPart10;
  return icms.CST == cst90 ? cstPart90 : icms.CST;
}

}  // namespace zarvo::nfe
