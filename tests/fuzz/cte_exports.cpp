// Sequences of calls into the CT-e exports of the DF-e library with hostile arguments.
#include "cte_calls.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  zarvo::fuzz::BlockAFolder();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zarvo::fuzz;
  Check(CTe_Init("", "SP", "", "4.00", 2));
  Check(CTe_Limpar());
  Check(CTe_NovoCTe());
  Calls calls(data, size);
  RunCalls(calls, kCTeExports, [] {});
  return 0;
}
