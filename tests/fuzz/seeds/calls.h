// The seeds of the exports' fuzzing targets: the calls by which a host issues a whole document.
#pragma once

#include <string>
#include <vector>

namespace zarvo::fuzz {

struct CallSeed {
  std::string target;
  std::string name;
  std::string bytes;
};

std::vector<CallSeed> CallSeeds();

}  // namespace zarvo::fuzz
