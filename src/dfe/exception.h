// The failures of the document layer.
#pragma once

#include "base/exception.h"

namespace zarvo::dfe {

class EZUZeDFeException : public EZUZeException {
 public:
  using EZUZeException::EZUZeException;
};

/// A certificate that cannot sign.
class EZUZeDFeExceptionNoPrivateKey : public EZUZeDFeException {
 public:
  using EZUZeDFeException::EZUZeDFeException;
};

/// A request whose answer did not come in time: the authority may have processed it.
class EZUZeDFeExceptionTimeOut : public EZUZeDFeException {
 public:
  using EZUZeDFeException::EZUZeDFeException;
};

}  // namespace zarvo::dfe
