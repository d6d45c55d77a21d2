// What outside programs find in a PDF: Poppler's tools and zbarimg. Linux only. Each throws when its tool complains.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zarvo::test {

/// In reading order, with every run of blanks as one. Pages count from 1; 0 is all of them.
std::string PdfText(std::string_view pdf, int page = 0);

/// A line of `pdfinfo`, such as "Title", "Pages" or "Page size"; empty when there is none.
std::string PdfProperty(std::string_view pdf, std::string_view name);

/// The sorted contents of the barcodes and QR codes on a page.
std::vector<std::string> PdfBarcodes(std::string_view pdf, int page = 1);

/// A page as a PNG file's bytes. At 96 dots an inch, a pixel is a design unit.
std::string PdfPicture(std::string_view pdf, int page = 1, int dots_per_inch = 96);

/// For looking at forms: writes `name`.pdf and a PNG a page into the folder ZARVO_KEEP_PAGES, when that is set.
void KeepPages(std::string_view pdf, std::string_view name);

}  // namespace zarvo::test
