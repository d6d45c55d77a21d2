// Hosts that share one folder: two tills of a shop, each a process of its own.
#pragma once

#include <functional>
#include <vector>

namespace zarvo::test {

/// Runs each of `hosts` in a copy of this process, all at once, and waits for every one. The number of those that did
/// not end by themselves, or that threw.
int FailedSideBySide(const std::vector<std::function<void()>>& hosts);

}  // namespace zarvo::test
