#include "platform/random.h"

#include <mutex>
#include <random>

#include "base/lasting.h"

namespace zarvo::platform {
namespace {

/// Set up once, as that costs more than a draw.
struct SystemSource {
  std::random_device device;
  std::mutex turn;
};

}  // namespace

int Random(int range) {
  if (range <= 0) return 0;
  if (const auto* draw = ScopedRandom::Current()) return (*draw)(range);
  // Straight from the system: a document's code is what keeps its access key from being guessed.
  SystemSource& system = Lasting<SystemSource>();
  const std::lock_guard lock(system.turn);
  return std::uniform_int_distribution<int>(0, range - 1)(system.device);
}

std::uint32_t Entropy() {
  SystemSource& system = Lasting<SystemSource>();
  const std::lock_guard lock(system.turn);
  return system.device();
}

}  // namespace zarvo::platform
