/*
 * Checks printing on Linux by putting small shell scripts in place of the system's programs. A
 * temporary folder is the whole PATH, so a test decides which programs exist, and the scripts
 * leave what they received in that folder for the test to read. Printing goes to lp with the PDF
 * on its standard input; a preview goes to xdg-open as a file.
 */
#include "reports/engine/printing.h"

#include <chrono>
#include <thread>

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "platform/files.h"
#include "reports/engine/content.h"
#include "reports/engine/error.h"
#include "reports/engine/flow.h"
#include "support/scoped_variable.h"
#include "support/temp_folder.h"

namespace zarvo::reports {
namespace {

using testing::HasSubstr;
using testing::StartsWith;
using testing::ThrowsMessage;

/// The PATH holds only the programs that a test installs.
class LinuxPrinting : public testing::Test {
 protected:
  // The script first sets a usual PATH, since the one it inherits has no cat or mv, and changes to
  // its own folder, so that the relative names it writes end up where the test looks for them.
  void Install(std::string_view program, const std::string& script) const {
    chmod(folder_.Write(program, "#!/bin/sh\nPATH=/usr/bin:/bin\ncd \"${0%/*}\"\n" + script).c_str(), 0700);
  }

  // Must be declared before the variable below, whose initialiser needs the folder's path.
  test::TempFolder folder_;
  test::ScopedVariable path_{"PATH", folder_.Path()};
  // The name contains characters that a shell would act on; it has to reach lp unchanged and as a
  // single argument.
  Document document_{.name = "nota; $(x)", .pages = LayOut({}, [](Flow& flow) { flow.Add(Label("x", Arial(9))); })};
};

TEST_F(LinuxPrinting, HandsThePdfAndTheOptionsToLp) {
  // printf repeats its format for each argument, so a bar closes every one and "Caixa 1" is seen
  // to be one argument, not two.
  Install("lp", "printf '%s|' \"$@\" >arguments; cat >input");
  Print(document_, {.printer = "Caixa 1", .copies = 2, .single_sided = true});
  EXPECT_EQ(folder_.Read("arguments"), "-n|2|-d|Caixa 1|-t|nota; $(x)|-o|sides=one-sided|");
  EXPECT_THAT(folder_.Read("input"), StartsWith("%PDF-"));
}

TEST_F(LinuxPrinting, NoSpoolerOrNoPrinterIsAClearFailure) {
  const auto print = [&] { Print(document_, {}); };
  // Has to come before lp is installed: here the program is missing, while below it runs, fails,
  // and its error output becomes part of the message.
  EXPECT_THAT(print, ThrowsMessage<EReportError>(HasSubstr("Não foi possível executar \"lp\"")));
  Install("lp", "echo 'lp: No default destination.' >&2; exit 1");
  EXPECT_THAT(print, ThrowsMessage<EReportError>("Erro ao imprimir. lp: No default destination."));
}

TEST_F(LinuxPrinting, ThePreviewNeedsADisplayAndGoesToTheDesktopsViewer) {
  // Moving in two steps matters: the first move may copy between file systems, but the second is a
  // rename within one folder, so "shown" appears only once it is complete.
  Install("xdg-open", "mv \"$1\" moving; mv moving shown");
  // With both variables empty the preview is refused, although the viewer is installed.
  const test::ScopedVariable wayland("WAYLAND_DISPLAY", "");
  const test::ScopedVariable no_display("DISPLAY", "");
  EXPECT_THAT([&] { Print(document_, {.preview = true}); }, ThrowsMessage<EReportError>(HasSubstr("DISPLAY")));

  const test::ScopedVariable display("DISPLAY", ":7");
  Print(document_, {.preview = true});
  // Print may return before the viewer has done its work, so the test waits for the file, for 30
  // seconds at the most.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!platform::FileExists(folder_.Path("shown")) && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::yield();
  }
  EXPECT_THAT(folder_.Read("shown"), StartsWith("%PDF-"));
}

}  // namespace
}  // namespace zarvo::reports
