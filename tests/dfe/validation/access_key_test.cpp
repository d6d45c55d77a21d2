#include "dfe/validation/access_key.h"

#include <gtest/gtest.h>

#include "base/exception.h"
#include "base/text.h"
#include "platform/random.h"

namespace zarvo::dfe {
namespace {

constexpr std::string_view kKey = "35240511222333000181550010000001231123456793";
constexpr std::string_view kPersonsKey = "35240500052998224725559200000001231123456790";

std::string Key(int number, int code, int site = -1) {
  return GerarChaveAcesso(35, DateTime(2024, 5, 31, 23, 59), "11.222.333/0001-81", 1, number, 1, code, 55, site);
}

TEST(AccessKey, IsComposedOfItsFields) {
  EXPECT_EQ(Key(123, 12345679), kKey);
  EXPECT_EQ(Key(1234567890, 12345679, 0), "35240511222333000181550011234567891012345675");
  EXPECT_EQ(Key(123, -5).substr(35, 8), "00000000");
}

TEST(AccessKey, DrawsAgainUntilTheCodeCannotBeGuessed) {
  const int draws[] = {0, 123, 77777777, 1234567, 90123456, 12345679};
  const int* next = draws;
  const platform::ScopedRandom random([&](int) { return *next++; });
  EXPECT_EQ(Key(123, 0), kKey);
  EXPECT_FALSE(ValidarCodigoDFe(123456, 1, 7));
  EXPECT_TRUE(ValidarCodigoDFe(123456, 1, 8));
}

TEST(AccessKey, IsValidWithTheRightDigitStateMonthAndIssuer) {
  EXPECT_TRUE(ValidarChave("NFe" + FormatarChaveAcesso(kKey)));
  EXPECT_TRUE(ValidarChave(kPersonsKey));
  EXPECT_TRUE(ValidarChave("52060433009911002506550120000007800267301615"));
  for (const char* key :
       {"", "3524051122233300018155001000000123112345679", "35240511222333000181550010000001231123456794",
        "99240511222333000181550010000001231123456790", "35241311222333000181550010000001231123456799",
        "35240511222333000182550010000001231123456795"}) {
    EXPECT_FALSE(ValidarChave(key)) << key;
  }
}

TEST(AccessKey, FieldsAreExtractedByModel) {
  EXPECT_EQ(ExtrairCNPJCPFChaveAcesso(kKey), "11222333000181");
  EXPECT_EQ(ExtrairCNPJCPFChaveAcesso(kPersonsKey), "52998224725");
  EXPECT_EQ(ExtrairCodigoChaveAcesso(kKey), 12345679);
  EXPECT_EQ(ExtrairCodigoChaveAcesso(std::string(kKey).replace(20, 2, "66")), 2345679);
  EXPECT_EQ(ExtrairCodigoChaveAcesso("3524"), 0);

  const std::string sat = std::string(kKey).replace(20, 2, "59");
  EXPECT_EQ(ExtrairSerieChaveAcesso(sat), 1000000);
  EXPECT_EQ(ExtrairTipoEmissaoChaveAcesso(sat), 0);
  EXPECT_EQ(FormatarChaveAcesso("12.345"), "1234 5");
}

// Each character weighs its code less that of "0": A 17, B 18, C 19, D 20, E 21. Over the 43 characters of this key
// the weights 2 to 9 from the right give 832, which leaves 7 by 11: the digit is 4.
constexpr std::string_view kLettersKey = "35240512ABC34501DE35550010000001231123456794";

TEST(AccessKey, CarriesACNPJWithLettersWhole) {
  EXPECT_EQ(GerarChaveAcesso(35, DateTime(2024, 5, 31, 23, 59), "12.abc.345/01de-35", 1, 123, 1, 12345679),
            kLettersKey);
  EXPECT_EQ(GerarDigito(Left(kLettersKey, 43)), 4);
  EXPECT_TRUE(ValidarChave("NFe" + std::string(kLettersKey)));
  EXPECT_TRUE(ValidarChave(FormatarChaveAcesso(kLettersKey)));
  EXPECT_EQ(FormatarChaveAcesso("CTe" + std::string(kLettersKey)),
            "3524 0512 ABC3 4501 DE35 5500 1000 0001 2311 2345 6794");
  EXPECT_EQ(ExtrairCNPJCPFChaveAcesso(kLettersKey), "12ABC34501DE35");
  EXPECT_EQ(ExtrairCodigoChaveAcesso(kLettersKey), 12345679);
  EXPECT_EQ(KeyCharacters("ID110111" + std::string(kLettersKey) + "01"), "110111" + std::string(kLettersKey) + "01");

  // A key from outside is read as it is written: lower-case letters, and letters outside the CNPJ, are no key's.
  for (const std::string& key :
       {std::string("35240512abc34501de35550010000001231123456794"), std::string(kLettersKey).replace(0, 1, "A"),
        std::string(kLettersKey).replace(38, 1, "A"), std::string(kLettersKey).replace(43, 1, "5")}) {
    EXPECT_FALSE(ValidarChave(key)) << key;
  }
}

TEST(AccessKey, TheContingencyKeyCarriesTheLettersOfACNPJ) {
  // 35, 1, the CNPJ, 1500.00 in 14 digits, 1, 2 and the 8th: the weights give 761, which leaves 2 by 11.
  EXPECT_EQ(WithContingencyDigit("35112ABC34501DE35000000001500001208"), "35112ABC34501DE350000000015000012089");
  // Letters only in the first twelve places of the CNPJ: its check digits, and what follows it, are digits.
  for (const std::string& text :
       {"351" + std::string(14, '0') + "0000000000150A1208", std::string("35112abc34501de35000000001500001208"),
        std::string("35112ABC34501DEA5000000001500001208"), std::string("35112ABC34501D3A5000000001500001208"),
        std::string("3A112ABC34501DE35000000001500001208"), std::string("35112ABC34501DE3500000000150000120")}) {
    EXPECT_EQ(ContingencyDigit(text), std::nullopt) << text;
    EXPECT_THROW(WithContingencyDigit(text), EConvertError) << text;
  }
}

TEST(AccessKey, HashOfTheTechnicalNotesExample) {
  EXPECT_EQ(CalcularHashCSRT("G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO", "41180678393592000146558900000006041028190697"),
            "aWv6LeEM4X6u4+qBI2OYZ8grigw=");
}

}  // namespace
}  // namespace zarvo::dfe
