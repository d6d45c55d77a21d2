// The failure of the report engine.
#pragma once

#include "base/exception.h"

namespace zarvo::reports {

/// Pages that cannot be laid out, written or printed; a barcode that cannot be made.
class EReportError : public EZUZeException {
 public:
  using EZUZeException::EZUZeException;
};

}  // namespace zarvo::reports
