// Hosts that share one folder: two tills of a shop, each a process of its own.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

namespace zarvo::test {

/// Runs each of `hosts` in a copy of this process, all at once, and waits for every one. The number of those that did
/// not end by themselves, or that threw.
int FailedSideBySide(const std::vector<std::function<void()>>& hosts);

/// In one of those hosts: throws, for `FailedSideBySide` to count the host, when what it was told is not what
/// `expected` says; standard error shows what it was told.
void ExpectTold(const std::string& told, const testing::Matcher<std::string>& expected);

}  // namespace zarvo::test
