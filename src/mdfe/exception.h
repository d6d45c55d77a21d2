// The failures that are the MDF-e family's own.
#pragma once

#include "dfe/exception.h"

namespace zarvo::mdfe {

class EZUZeMDFeException : public dfe::EZUZeDFeException {
 public:
  using EZUZeDFeException::EZUZeDFeException;
};

}  // namespace zarvo::mdfe
