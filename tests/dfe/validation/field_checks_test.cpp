/*
 * Holds the checks of Brazilian codes and document numbers to accepted and refused samples, then
 * completes municipalities from a semicolon-separated table of codes and names. Each table is
 * written to a temporary folder and passed on as a path, so no test relies on an installed one.
 * The number checks run under a fixed clock, since some of them compare a year in the number with
 * today's.
 */
#include <tuple>

#include <gtest/gtest.h>

#include "dfe/exception.h"
#include "dfe/validation/ZUZeDFeUtil.h"
#include "support/fake_clock.h"
#include "support/temp_folder.h"

namespace zarvo::dfe {
namespace {

// The result is 1, 0 or -1 and must be compared as a number: used as a bool, the -1 given for code
// 1 would count as true.
TEST(FieldChecks, Countries) {
  EXPECT_EQ(ValidarCodigoPais(1058), 1);
  EXPECT_EQ(ValidarCodigoPais(699), 1);
  EXPECT_EQ(ValidarCodigoPais(19), 0);
  EXPECT_EQ(ValidarCodigoPais(1), -1);
  EXPECT_EQ(ValidarCodigoPais(-1058), -1);
}

TEST(FieldChecks, NumbersWithYearsAndCheckDigits) {
  // The rows with a year hold only near this date: in ValidarNumeroDI a leading 25 passes and 24
  // fails, in ValidarNumeroRE 27 passes and 28 fails.
  const test::FakeClock clock(DateTime(2026, 3, 10));
  const struct {
    bool (*check)(std::string_view);
    const char* valid;
    std::vector<const char*> invalid;
  } cases[] = {
      {ValidarISUF, "101234562", {"101234563", "10.1234.562"}},
      {ValidarNumeroDI, "251234567890", {"241234567890", "25123456789"}},
      {ValidarNumeroDIComDV, "226/1234567-0", {"22612345671"}},
      {ValidarNumeroRE, "271234567001", {"271234567000", "281234567001"}},
      {ValidarNumeroDrawback, "20241234565", {"241234566"}},
      {ValidarNumeroRECOPI, "20260310143000123491", {"20260310143000123492", "20260310143000123481"}},
      {ValidarNVE, "Aa0001", {"A10001", "AA001"}},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(c.check(c.valid)) << c.valid;
    // Of these checks, ValidarNumeroRE alone accepts an empty number.
    EXPECT_EQ(c.check(""), c.check == ValidarNumeroRE) << c.valid;
    for (const char* number : c.invalid) EXPECT_FALSE(c.check(number)) << number;
  }
}

TEST(FieldChecks, HouseNumbers) {
  // Padding to three digits needs a value that is wholly numeric once trimmed; a letter leaves it
  // as it is.
  EXPECT_EQ(ExecutarAjusteTagNro(true, " 7 "), "007");
  EXPECT_EQ(ExecutarAjusteTagNro(true, "7A"), "7A");
  EXPECT_EQ(ExecutarAjusteTagNro(false, " 7 "), "7");
}

TEST(Municipality, Codes) {
  // For 355030, doubling every second digit and adding the digits of the products gives 12, hence
  // the check digit 8. The same sum gives 1 for 220191, yet 2201919 is the accepted code and
  // 2201911 is refused.
  for (const int code : {3550308, 5300108, 4106902, 2201919, 9999999}) EXPECT_TRUE(ValidarMunicipio(code)) << code;
  // 3500006 and 9950304 do end in the right digit; they fail because 0000 is no municipality and
  // 99 no state.
  for (const int code : {3550309, 2201911, 3500006, 9950304, 0, -355030}) EXPECT_FALSE(ValidarMunicipio(code)) << code;
}

TEST(Municipality, AnAddressIsCompletedFromTheFile) {
  const test::TempFolder folder;
  const std::string table =
      folder.Write("municipios.txt", "code;name\r\n2201903;Bom Jesus\r\n4302303;Bom Jesus\r\n3550308;S\xE3o Paulo\r\n");
  const auto adjusted = [&](int country, const Municipality& given, bool look_up = true) {
    const Municipality result = AjustarMunicipioUF(country, given, look_up, table);
    return result.xUF + "/" + result.xMun + "/" + std::to_string(result.cMun);
  };
  // Both towns have this name, so the state decides: RS codes begin with 43.
  EXPECT_EQ(adjusted(kBrazil, {"RS", "BOM JESUS"}), "RS/BOM JESUS/4302303");
  EXPECT_EQ(adjusted(kBrazil, {"SP", "sao paulo"}), "SP/sao paulo/3550308");
  EXPECT_EQ(adjusted(kBrazil, {"SP", "sao"}), "SP/sao/0");
  // A given code outranks the given state, so 35 turns RJ into SP; the name comes from the table,
  // converted from its single-byte encoding.
  EXPECT_EQ(adjusted(kBrazil, {"RJ", "", 3550308}), "SP/São Paulo/3550308");
  EXPECT_EQ(adjusted(kBrazil, {"RJ", "", 3304557}), "RJ//3304557");
  EXPECT_EQ(adjusted(kBrazil, {"SP", "", 3550308}, false), "SP//3550308");
  EXPECT_EQ(adjusted(0, {"SP", "São Paulo", 3550308}), "EX/EXTERIOR/9999999");
}

TEST(Municipality, AFolderMeansTheTableOfTheUsualNameInIt) {
  const test::TempFolder folder;
  folder.Write("ZUZeIBGE.txt", "3550308;São Paulo\n");
  EXPECT_EQ(ObterNomeMunicipio(3550308, folder.Path()).xMun, "São Paulo");
  EXPECT_EQ(ObterCodigoMunicipio("Sao Paulo", "SP", folder.Path()), 3550308);
}

TEST(Municipality, AMissingFileFailsOnlyTheLookUpsThatAskForIt) {
  const test::TempFolder folder;
  const std::string missing = folder.Path("municipios.txt");
  EXPECT_EQ(ObterNomeMunicipio(3550308, missing).xMun, "");
  EXPECT_THROW(ObterNomeMunicipio(3550308, missing, true), EZUZeDFeException);
  // The look-up by name raises unasked, while the one by code needs its third argument for that.
  EXPECT_THROW(ObterCodigoMunicipio("São Paulo", "SP", missing), EZUZeException);

  // An address is left as it was given, whichever part is missing.
  for (const Municipality& given : {Municipality{"SP", "São Paulo", 0}, Municipality{"SP", "", 3550308}}) {
    const Municipality adjusted = AjustarMunicipioUF(kBrazil, given, true, missing);
    EXPECT_EQ(std::tie(adjusted.xUF, adjusted.xMun, adjusted.cMun), std::tie(given.xUF, given.xMun, given.cMun));
  }
}

}  // namespace
}  // namespace zarvo::dfe
