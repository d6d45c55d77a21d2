// An environment variable that is set for the length of a test.
#pragma once

#include <string>
#include <utility>

#include "platform/environment.h"

namespace zarvo::test {

class ScopedVariable {
 public:
  /// An empty value removes the variable.
  ScopedVariable(std::string name, const std::string& value)
      : name_(std::move(name)), previous_(platform::EnvironmentVariable(name_)) {
    Set(value);
  }
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;
  ~ScopedVariable() { Set(previous_); }

 private:
  void Set(const std::string& value) const;

  std::string name_;
  std::string previous_;
};

}  // namespace zarvo::test
