#include "platform/random.h"

#include <random>

namespace zarvo::platform {

int Random(int range) {
  if (range <= 0) return 0;
  if (const auto* draw = ScopedRandom::Current()) return (*draw)(range);
  // Straight from the system: a document's code is what keeps its access key from being guessed.
  std::random_device entropy;
  return std::uniform_int_distribution<int>(0, range - 1)(entropy);
}

}  // namespace zarvo::platform
