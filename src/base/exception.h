// The root of every exception that the libraries raise. Messages are Portuguese, UTF-8, and meant for the host's user.
#pragma once

#include <stdexcept>

namespace zarvo::inline base {

class EZUZeException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A text that is not the number or date it should be, or a value that does not fit its type.
class EConvertError : public EZUZeException {
 public:
  using EZUZeException::EZUZeException;
};

}  // namespace zarvo::inline base
