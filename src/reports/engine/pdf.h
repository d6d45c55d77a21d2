// Pages as PDF: searchable text in the standard fonts, and codes as vectors.
#pragma once

#include <string>

#include "reports/engine/page.h"

namespace zarvo::reports {

/// The file's bytes. Raises EReportError, also for a document without pages.
std::string ToPdf(const Document& document);

}  // namespace zarvo::reports
