// A message for the person at the machine.
#pragma once

#include <functional>
#include <string_view>

#include "platform/replaceable.h"

namespace zarvo::platform {

/// On Windows a modal window, which returns when it is closed; on Linux a line on standard error.
void ShowMessage(std::string_view text);

/// While one of these lives, messages go to its function instead.
using ScopedMessageWindow = Replacement<std::function<void(std::string_view text)>, struct MessageWindowTag>;

namespace native {
void ShowMessage(std::string_view text);
}

}  // namespace zarvo::platform
