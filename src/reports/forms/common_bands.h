// Pieces that the DACTE, the DAMDFE and their event reports all have.
#pragma once

#include <string>
#include <vector>

#include "reports/engine/ZUZeDFeReportFortes.h"
#include "reports/engine/ruled_form.h"

namespace zarvo::reports {

/// The issuer's name over its logo and `lines`; with `ExpandeLogoMarca`, the logo alone. It has no frame, and the
/// logo asks for no height. Loads the logo, so a form makes it once.
Block IssuerBlock(const TZUZeDFeReport& settings, std::string name, const std::vector<std::string>& lines);

/// The image in that file, for the back of `Layers`; hidden when there is no such file.
Block WatermarkFile(std::string_view path);

inline constexpr Font kNoticeFont = Times(24).Bold().Colored(kGrey);
/// A warning in large grey letters, such as that the document is cancelled; hidden when empty.
Block Notice(std::string text, const Font& font = kNoticeFont);

/// A shaded heading over its rows.
Block Section(std::string heading, Blocks rows);

/// The small print under a form.
Block SystemLine(std::string left, std::string right);

}  // namespace zarvo::reports
