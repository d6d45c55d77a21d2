// The failures that are the NF-e family's own.
#pragma once

#include "dfe/exception.h"

namespace zarvo::nfe {

class EZUZeNFeException : public dfe::EZUZeDFeException {
 public:
  using EZUZeDFeException::EZUZeDFeException;
};

}  // namespace zarvo::nfe
