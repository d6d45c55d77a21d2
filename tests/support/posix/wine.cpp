/*
 * Answers "no" on POSIX, where the tests run as native programs.
 */
#include "support/wine.h"

namespace zarvo::test {

bool UnderWine() { return false; }

}  // namespace zarvo::test
