/*
 * Takes whatever the work writes to standard error as the messages shown, one for each line that
 * is not empty.
 */
#include "e2e/host/message_windows.h"

#include <gtest/gtest.h>

#include "base/text.h"

namespace zarvo::test {

std::vector<std::string> MessagesShownBy(const std::function<void()>& work) {
  testing::internal::CaptureStderr();
  work();
  std::vector<std::string> lines = SplitLines(testing::internal::GetCapturedStderr());
  std::erase(lines, "");
  return lines;
}

}  // namespace zarvo::test
