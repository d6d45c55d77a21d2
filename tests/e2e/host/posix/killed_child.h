// A host killed at a moment that nobody chooses: the power fails, or someone ends the program from the task list.
#pragma once

#include <chrono>
#include <functional>
#include <string_view>

namespace zarvo::test {

/// Where in a host's work a kill may be aimed. The host reaches each of them again and again.
enum class Moment {
  kAny,            ///< Wherever the host is when the time is up.
  kWritingRecord,  ///< Flushing a file, or a folder, below Autorizados: before its rename, or before it is durable.
  kSigning,        ///< Signing a document or an event.
  kPolling,        ///< Asking the authority for a result or a situation, or just having its answer.
  kSavingEvent,    ///< Renaming a file into place while an event is sent and its answer saved.
};

/// How a drill names the moment, in its figures.
std::string_view NameOf(Moment moment);

/// What the host is about to do, as its drill says before the export that does it.
enum class Step { kPreparing, kSending, kQuerying, kSendingEvent };

/// Tells the copy that `KilledWhileRunning` runs what it now does; does nothing in the test itself.
void Doing(Step step);

struct Aim {
  Moment moment = Moment::kAny;
  int occurrence = 1;  ///< The kill comes at this reaching of the moment, from 1,
  /// or once this has passed, whichever is first; for `kAny`, only then.
  std::chrono::milliseconds delay{0};
};

enum class Killed { kNot, kAtMoment, kAfterDelay };

/// Runs `work` in a copy of this process, and kills the copy with SIGKILL where `aim` says, wherever it is.
Killed KilledWhileRunning(const std::function<void()>& work, const Aim& aim);

}  // namespace zarvo::test
