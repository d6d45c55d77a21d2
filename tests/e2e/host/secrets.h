// What a run must leave nowhere: the certificate's password, the CSC and the CSRT.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "support/authority.h"
#include "support/scoped_variable.h"
#include "support/temp_folder.h"

namespace zarvo::test {

/// A password that opens no certificate, for a failure whose message must not repeat it.
inline constexpr std::string_view kWrongPassword = "senha-errada-do-teste";

/// A temporary folder of the test's own, which the system gives as the temporary folder while it lives, so that what a
/// library leaves there can be looked at.
class OwnTemporaryFolder : public TempFolder {
 private:
  const ScopedVariable tmpdir_{"TMPDIR", Path()}, tmp_{"TMP", Path()}, temp_{"TEMP", Path()};
};

/// "path: secret" for each file in `folders` and below them that holds one of `secrets`, in its bytes or in the text
/// of a PDF, whose pages are packed; and "service request: secret" for each request that reached the authority.
std::vector<std::string> Leaks(const Authority& authority, const std::vector<std::string>& folders,
                               const std::vector<std::string_view>& secrets);

/// The same for texts that a library gave, such as its answers and log lines; `what` names each.
std::vector<std::string> Leaks(const std::vector<std::pair<std::string, std::string>>& texts,
                               const std::vector<std::string_view>& secrets);

}  // namespace zarvo::test
