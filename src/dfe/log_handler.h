// How log lines reach the host.
#pragma once

#include <functional>
#include <string_view>

namespace zarvo::dfe {

/// Gives whether it has treated the line. A treated line is neither shown nor filed, and a treated error not raised.
using TZUZeGravarLog = std::function<bool(std::string_view ALogLine)>;

}  // namespace zarvo::dfe
