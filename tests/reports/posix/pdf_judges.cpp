/*
 * Hands PDFs to command-line tools and returns what they print. Judge passes the PDF on standard
 * input and turns a complaint into an exception; the Poppler calls all go through it. Barcodes
 * take two steps: a page is drawn as a picture, then zbarimg reads that picture from a temporary
 * folder.
 */
#include "reports/pdf_judges.h"

#include <algorithm>
#include <stdexcept>

#include "base/text.h"
#include "platform/environment.h"
#include "platform/files.h"
#include "support/process.h"
#include "support/temp_folder.h"

namespace zarvo::test {
namespace {

std::string Judge(const std::vector<std::string>& command, std::string_view pdf) {
  const ProcessResult result = RunProcess(command, pdf);
  // Also looks at the error text, so trouble reported with a status of 0 still throws.
  if (result.status != 0 || Contains(result.errors, "Error"))
    throw std::runtime_error(command[0] + ": " + result.errors);
  return result.output;
}

}  // namespace

std::string PdfText(std::string_view pdf, int page) {
  const std::string number = std::to_string(page);
  return RemoverEspacosDuplos(Judge({"pdftotext", "-layout", "-f", number, "-l", number, "-", "-"}, pdf));
}

std::string PdfProperty(std::string_view pdf, std::string_view name) {
  // The added line break lets the first line match too, and ties the name to the start of a line.
  return Trim(RetornarConteudoEntre('\n' + Judge({"pdfinfo", "-"}, pdf), '\n' + std::string(name) + ':', "\n"));
}

std::string PdfPicture(std::string_view pdf, int page, int dots_per_inch) {
  const std::string number = std::to_string(page);
  return Judge({"pdftoppm", "-png", "-r", std::to_string(dots_per_inch), "-f", number, "-l", number, "-"}, pdf);
}

std::vector<std::string> PdfBarcodes(std::string_view pdf, int page) {
  const std::string number = std::to_string(page);
  const TempFolder folder;
  const std::string picture =
      folder.Write("page.pgm", Judge({"pdftoppm", "-gray", "-r", "300", "-f", number, "-l", number, "-"}, pdf));
  std::vector<std::string> codes = SplitLines(RunProcess({"zbarimg", "--quiet", "--raw", "--nodbus", picture}).output);
  // Sorted so that the result doesn't depend on the order of detection.
  std::ranges::sort(codes);
  return codes;
}

void KeepPages(std::string_view pdf, std::string_view name) {
  const std::string folder = platform::EnvironmentVariable("ZARVO_KEEP_PAGES");
  if (folder.empty()) return;
  platform::CreateFolders(folder);
  const std::string stem = platform::JoinPath(folder, name);
  platform::WriteFile(stem + ".pdf", pdf);
  // The stem is a prefix: pdftoppm adds the page number and ".png" to it.
  Judge({"pdftoppm", "-png", "-r", "144", "-", stem}, pdf);
}

}  // namespace zarvo::test
