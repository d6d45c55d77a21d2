/*
 * Checks that Random stays below its range and reaches each value, and that a scope can replace
 * it.
 */
#include "platform/random.h"

#include <set>

#include <gtest/gtest.h>

namespace zarvo::platform {
namespace {

TEST(Random, CoversItsRangeUnlessReplaced) {
  {
    const ScopedRandom highest([](int range) { return range - 1; });
    EXPECT_EQ(Random(100'000'000), 99'999'999);
  }
  std::set<int> drawn;
  // The chance that 300 fair draws miss one of four values is about 1 in 10^37.
  for (int i = 0; i < 300; ++i) drawn.insert(Random(4));
  EXPECT_EQ(drawn, std::set({0, 1, 2, 3}));
  EXPECT_EQ(Random(0), 0);
}

}  // namespace
}  // namespace zarvo::platform
