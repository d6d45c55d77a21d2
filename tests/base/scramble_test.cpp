/*
 * Checks that scrambling twice with the same key gives the text back.
 */
#include "base/scramble.h"

#include <gtest/gtest.h>

namespace zarvo {
namespace {

TEST(StrCrypt, CyclesTheKeyNeverGivesZeroAndUndoesItself) {
  // The second byte equals its key byte '2', so it stays as it is.
  EXPECT_EQ(StrCrypt("a2cd", "12"), "P2RV");
  EXPECT_EQ(StrCrypt("P2RV", "12"), "a2cd");
  EXPECT_EQ(StrCrypt("abc", ""), "abc");
}

}  // namespace
}  // namespace zarvo
