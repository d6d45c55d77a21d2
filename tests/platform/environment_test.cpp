/*
 * Checks that a variable reads as UTF-8 while it is set, and as an empty string once its
 * ScopedVariable is gone.
 */
#include "platform/environment.h"

#include <gtest/gtest.h>

#include "support/scoped_variable.h"

namespace zarvo::platform {
namespace {

TEST(Environment, GivesThePresentValueAsUtf8) {
  {
    const test::ScopedVariable variable("ZARVO_TEST_VARIABLE", "pão=文");
    EXPECT_EQ(EnvironmentVariable("ZARVO_TEST_VARIABLE"), "pão=文");
  }
  EXPECT_EQ(EnvironmentVariable("ZARVO_TEST_VARIABLE"), "");
}

}  // namespace
}  // namespace zarvo::platform
