/*
 * Checks how a report splits a given path into folder and file name and joins them again, how one
 * print can borrow another path, and how numbers are written in Brazilian form. A derived struct
 * exposes the joined path, so the tests see what a print would use. Steps within a test build on
 * the state left by the steps before them, so their order matters.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "dfe/ZUZeDFeReport.h"
#include "platform/files.h"

namespace zarvo::dfe {
namespace {

struct SeparatingReport : TZUZeDFeReport {
  std::string GetSeparadorPathPDF(const std::string& folder) const override { return folder + "2026"; }
  std::string Target() const { return PathPDF() + NomeDocumento(); }
};

TEST(Report, FolderAndNameOfThePdfSetEachOther) {
  SeparatingReport report;
  EXPECT_EQ(report.Target(), platform::ProgramFolder() + "pdf/");
  // The blanks around the path go, and ".PDF" in any case marks a file, so this sets both folder
  // "/a/" and name "nota.PDF".
  report.SetPathPDF(" /a/nota.PDF ");
  EXPECT_EQ(report.Target(), "/a/nota.PDF");
  report.SetPathPDF("/v1.0/b");
  EXPECT_EQ(report.Target(), "/v1.0/b/nota.PDF");
  // A name that carries a folder replaces the folder too, and the two empty values after it change
  // neither.
  report.SetNomeDocumento("/c/outra");
  report.SetNomeDocumento("");
  report.SetPathPDF("");
  EXPECT_EQ(report.Target(), "/c/outra.pdf");
  report.SetPathPDF("/d/Notas.2026");  // Only ".pdf" names a file.
  EXPECT_EQ(report.Target(), "/d/Notas.2026/outra.pdf");
  report.UsaSeparadorPathPDF = true;
  EXPECT_EQ(report.Target(), "/d/Notas.2026/2026/outra.pdf");
}

TEST(Report, AFileNamedForOnePrintIsThatPrintsAlone) {
  SeparatingReport report;
  // A bare folder stays set after the callback, unlike the file paths below, which are undone even
  // when the callback throws.
  report.WithPathPDF("/a", [] {});
  std::string seen;
  report.WithPathPDF("/b/primeiro.pdf", [&] { seen = report.Target(); });
  EXPECT_EQ(seen, "/b/primeiro.pdf");
  EXPECT_EQ(report.Target(), "/a/");
  EXPECT_THROW(report.WithPathPDF("/c/segundo.pdf", [] { throw std::runtime_error("no room"); }), std::runtime_error);
  EXPECT_EQ(report.Target(), "/a/");
  report.WithPathPDF("", [&] { seen = report.Target(); });
  EXPECT_EQ(seen, "/a/");
}

TEST(Report, FormatsNumbersByDecimalsOrByMask) {
  TZUZeDFeReport report;
  EXPECT_EQ(report.FormatarQuantidade(1234.5, false), "1.234,50");
  // With false, a whole number loses its decimals and its thousands point.
  EXPECT_EQ(report.FormatarQuantidade(1234, false), "1234");

  // Out-of-range decimals are held to limits: 6 gives four places, 12 gives ten and -1 gives none,
  // so 1234.5 rounds up to 1235.
  report.CasasDecimais.SetqCom(6);
  report.CasasDecimais.SetvUnCom(12);
  report.CasasDecimais.SetAliquota(-1);
  EXPECT_EQ(report.FormatarQuantidade(3), "3,0000");
  EXPECT_EQ(report.FormatarValorUnitario(0.1), "0,1000000000");
  EXPECT_EQ(report.FormatarAliquota(1234.5), "1235");

  report.CasasDecimais.Formato = tdetMascara;
  // The mask groups thousands and asks for two to four decimals, so 1234.125 keeps three.
  report.CasasDecimais.MaskvUnCom = ",0.00##";
  EXPECT_EQ(report.FormatarValorUnitario(1234.125), "1.234,125");
}

}  // namespace
}  // namespace zarvo::dfe
