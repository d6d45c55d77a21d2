// The failures that are the CT-e family's own.
#pragma once

#include "dfe/exception.h"

namespace zarvo::cte {

class EZUZeCTeException : public dfe::EZUZeDFeException {
 public:
  using EZUZeDFeException::EZUZeDFeException;
};

}  // namespace zarvo::cte
