// The message windows that a library shows while a host calls it.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace zarvo::test {

/// Runs `work`, closing each window that the library shows as a user would, and gives their texts in order. On Linux
/// these are the lines that stand in for them on standard error.
std::vector<std::string> MessagesShownBy(const std::function<void()>& work);

}  // namespace zarvo::test
