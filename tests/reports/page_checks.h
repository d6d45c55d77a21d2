// Looks at laid-out pages as a proofreader would.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "reports/engine/printing.h"

namespace zarvo::test {

/// What is wrong with the pages, a sentence each: texts, pictures and codes that overlap each other or leave the paper,
/// texts and codes that a rule or a frame runs through, and texts smaller than `least_font_size`. Backdrops may lie
/// under anything.
std::vector<std::string> LayoutFaults(const std::vector<reports::Page>& pages, double least_font_size = 4);

/// The texts in the order they were drawn, a line each.
std::string TextOf(const reports::Page& page);
std::string TextOf(const std::vector<reports::Page>& pages);

/// How many PDF files a stream holds, one after the other.
std::size_t PdfCount(std::string_view stream);

/// The first line on the page that contains `part`; throws when there is none.
const reports::TextShape& FindText(const reports::Page& page, std::string_view part);

/// While it lives, keeps what would have gone to the printer or the preview.
struct CapturedPrints {
  struct Job {
    reports::Document document;
    reports::PrintOptions options;
  };

  std::vector<Job> jobs;
  reports::ScopedPrinter printer{[this](const reports::Document& document, const reports::PrintOptions& options) {
    jobs.push_back({document, options});
  }};
};

}  // namespace zarvo::test
