// A logo for the forms' tests.
#pragma once

#include <string>

namespace zarvo::test {

/// A BMP file's bytes: a blue field whose top left quarter is red. `width` is a multiple of four.
std::string SampleLogo(int width = 120, int height = 80);

}  // namespace zarvo::test
