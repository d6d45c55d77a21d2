#include "dfe/validation/access_key.h"

#include <gtest/gtest.h>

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

TEST(AccessKey, HashOfTheTechnicalNotesExample) {
  EXPECT_EQ(CalcularHashCSRT("G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO", "41180678393592000146558900000006041028190697"),
            "aWv6LeEM4X6u4+qBI2OYZ8grigw=");
}

}  // namespace
}  // namespace zarvo::dfe
