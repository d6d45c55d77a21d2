// Sequences of calls into the NF-e library with hostile arguments.
#include "nfe_calls.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  zarvo::fuzz::BlockAFolder();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zarvo::fuzz;
  Check(Inicializar("", "SP", "", 2, 1, "1", "0123456789ABCDEF0123456789ABCDEF0123", 0));
  Calls calls(data, size);
  RunCalls(calls, kNFeExports, [] { Check(GetUltimoErro()); });
  return 0;
}
