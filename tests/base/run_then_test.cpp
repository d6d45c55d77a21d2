/*
 * Checks that `RunThen` runs its last step whether or not the first one throws, and which failure
 * reaches the caller. `Tried` turns each run into an `Outcome`, so all four combinations can be
 * compared in one table.
 */
#include "base/run_then.h"

#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

namespace zarvo {
namespace {

/// What `RunThen` lets out, and whether its last step ran.
struct Outcome {
  std::string failure;
  bool tidied = false;
};

template <typename First, typename Last>
Outcome Tried(First first, Last last) {
  Outcome outcome;
  try {
    RunThen(first, [&] {
      // Set before `last` is called, so a last step that throws still counts as run.
      outcome.tidied = true;
      last();
    });
  } catch (const std::runtime_error& failure) {
    outcome.failure = failure.what();
  }
  return outcome;
}

TEST(RunThen, TheLastStepRunsAlwaysAndTheFirstFailureIsTheOneThatGoesOn) {
  const auto fine = [] {};
  const auto record = [] { throw std::runtime_error("record"); };
  const auto log = [] { throw std::runtime_error("log"); };
  // The runs happen while this table is being built, so `Tried` must catch their failures itself.
  const struct {
    const char* name;
    Outcome outcome;
    const char* failure;
  } cases[] = {
      {"neither fails", Tried(fine, fine), ""},
      {"the first fails", Tried(record, fine), "record"},
      {"the last fails", Tried(fine, log), "log"},
      {"both fail", Tried(record, log), "record"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(c.outcome.tidied);
    EXPECT_EQ(c.outcome.failure, c.failure);
  }
}

}  // namespace
}  // namespace zarvo
