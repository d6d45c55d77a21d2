// The key that a DACTE printed on security paper carries in place of the access key.

#include <functional>
#include <string>
#include <utility>

#include <gmock/gmock.h>

#include "cte/ZUZeCTe.h"
#include "cte/sample_documents.h"

namespace zarvo::cte {
namespace {

/// Taken by the sender, in São Paulo, on security paper.
TCTe OnSecurityPaper() {
  TCTe cte = test::MinimalCTe();
  cte.ide.tpEmis = teFSDA;
  cte.ide.dhEmi = DateTime(2026, 3, 7, 10, 0);
  cte.ide.toma03.Toma = tmRemetente;
  cte.ide.toma4 = {};
  cte.rem.CNPJCPF = "11222333000181";
  cte.rem.enderReme.UF = "SP";
  cte.rem.enderReme.cMun = 3550308;
  cte.vPrest.vTPrest = 1500;
  cte.imp.ICMS.ICMS00.vICMS = 10;
  cte.imp.ICMS.ICMSOutraUF.vICMSOutraUF = 0;
  return cte;
}

TEST(CTeContingencyKey, SpellsTheTakerTheValueAndTheDay) {
  // The taker's state and number, the emission form between them, the value in cents, whether there is ICMS of the
  // issuer and of another state (1 yes, 2 no), the day, and the check digit.
  const std::pair<std::function<void(TCTe&)>, const char*> cases[] = {
      {[](TCTe&) {}, "355112223330001810000000015000012072"},
      {[](TCTe& c) { c.rem.enderReme.UF = "EX"; }, "995000000000000000000000015000012078"},
      // A CNPJ with letters stays whole, and its letters weigh their code less that of "0": 767, 8 left by 11.
      {[](TCTe& c) { c.rem.CNPJCPF = "12.ABC.345/01DE-35"; }, "35512ABC34501DE350000000015000012073"},
      // Nobody of the document takes the service: neither a state nor a number, and too short for a check digit.
      {[](TCTe& c) { c.ide.toma03.Toma = tmOutros; }, "50000000015000012070"},
      {[](TCTe& c) {
         c.ide.tpEmis = teDPEC;
         c.imp.ICMS.ICMS00.vICMS = 0;
         c.imp.ICMS.ICMSOutraUF.vICMSOutraUF = 3;
       },
       "352112223330001810000000015000021077"},
  };
  for (const auto& [change, expected] : cases) {
    TCTe cte = OnSecurityPaper();
    change(cte);
    EXPECT_EQ(TZUZeCTe::GerarChaveContingencia(cte), expected);
  }
}

TEST(CTeContingencyKey, AnyOtherLengthThanThirtyFiveDigitsIsRefused) {
  int digit = -1;
  EXPECT_FALSE(TZUZeCTe::GerarDigito_Contingencia(digit, std::string(34, '1')));
  EXPECT_EQ(digit, 0);
  EXPECT_FALSE(TZUZeCTe::GerarDigito_Contingencia(digit, "355112223330001810000000015000012079"));
  EXPECT_EQ(digit, 2);
}

TEST(CTeContingencyKey, WeighsLettersOnlyWhereTheTakersCNPJMayHaveThem) {
  int digit = -1;
  EXPECT_TRUE(TZUZeCTe::GerarDigito_Contingencia(digit, "35512ABC34501DE35000000001500001207"));
  EXPECT_EQ(digit, 3);
  // A letter among the CNPJ's check digits, or in the value, is no key's.
  for (const char* text : {"35512ABC34501DEA5000000001500001207", "35512ABC34501DE3500000000150000A207"}) {
    digit = -1;
    EXPECT_FALSE(TZUZeCTe::GerarDigito_Contingencia(digit, text)) << text;
    EXPECT_EQ(digit, 0) << text;
  }
}

}  // namespace
}  // namespace zarvo::cte
