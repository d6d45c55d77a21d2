// Sequences of calls into the MDF-e exports of the DF-e library with hostile arguments.
#include "mdfe_calls.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  zarvo::fuzz::BlockAFolder();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zarvo::fuzz;
  Check(MDFe_Init("", "SP", "", 2));
  Calls calls(data, size);
  RunCalls(calls, kMDFeExports, [] {});
  return 0;
}
