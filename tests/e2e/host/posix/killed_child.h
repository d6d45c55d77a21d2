// A host killed at a moment that nobody chooses: the power fails, or someone ends the program from the task list.
#pragma once

#include <chrono>
#include <functional>

namespace zarvo::test {

/// Runs `work` in a copy of this process, and kills the copy with SIGKILL once `delay` has passed, wherever it is.
/// False when the work had ended before.
bool KilledWhileRunning(const std::function<void()>& work, std::chrono::milliseconds delay);

}  // namespace zarvo::test
