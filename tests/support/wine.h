// Tells Wine from Windows, for the few things that only Windows does.
#pragma once

namespace zarvo::test {

bool UnderWine();

}  // namespace zarvo::test
