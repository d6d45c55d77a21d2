// The failures of the document layer.
#pragma once

#include <string>
#include <string_view>
#include <utility>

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

/// A call of which nothing reached any server, and which stands as never made: it may be made again. Its message says
/// so, and why, before the failure itself.
class EZUZeDFeExceptionNothingSent : public EZUZeDFeException {
 public:
  EZUZeDFeExceptionNothingSent(std::string_view why, std::string failure)
      : EZUZeDFeException(std::string(why) + "\r\n" + failure), failure_(std::move(failure)) {}

  /// The message of the failure alone.
  const std::string& Failure() const { return failure_; }

 private:
  std::string failure_;
};

}  // namespace zarvo::dfe
